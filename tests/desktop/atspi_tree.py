"""Reading the program through AT-SPI as a screen reader does: finding it on
the accessibility bus, walking its tree, and waiting on what it shows. Every
wait is a poll with a time limit."""
import argparse
import sys
import time

import pyatspi

TIMEOUT = 30.0

# What went wrong, in order; a check goes on after a failure so that one run
# shows every fault.
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it returns something true; fails after the time limit."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # the tree changes under us while windows open
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(0.1)


def fresh(accessible):
    """The accessible with its cached properties dropped, so names are read anew."""
    accessible.clear_cache()
    return accessible


def walk(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def shown_frame(app, caption):
    for i in range(fresh(app).childCount):
        frame = app.getChildAtIndex(i)
        if frame is not None and frame.name == caption and showing(frame):
            return frame
    return None


def main_frame(app):
    for i in range(fresh(app).childCount):
        frame = app.getChildAtIndex(i)
        if frame is not None and frame.name.startswith("Vexo Tool V 2.1") and showing(frame):
            return frame
    return None


def extents(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def trigger_menu_item(frame, caption):
    for node in walk(frame):
        # The menu bar's own entries are menu items too, with their menu as child.
        if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == caption and node.childCount == 0:
            node.queryAction().doAction(0)
            return
    raise LookupError("no menu item " + caption)


def run_checks(check, passed):
    """Runs check(app, main window, arguments) on the program that
    atspi_checks.sh started, and gives the test's exit code: what failed is
    printed, or the passed message."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--source-dir", required=True)
    args = parser.parse_args()
    try:
        app = wait_for("the program on the accessibility bus", lambda: find_application(args.pid), timeout=60)
        check(app, wait_for("the main window", lambda: main_frame(app), timeout=60), args)
    except (TimeoutError, LookupError) as error:
        fail(str(error))
    if failures:
        return 1
    print(passed)
    return 0
