"""Every opening of the program's context menus, as a screen reader reads it
through AT-SPI: each item there, by name, in order, however many times the
menu has been opened before.

Started by atspi_checks.sh with the program already running on a private X
server and accessibility bus. A menu is opened as a person opens it, with a
right click on its control or with the Menu key while the control has the
focus (xdotool), and closed with Escape. Every wait is a poll with a time
limit.
"""
import shutil
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_tree import extents, fail, fresh, run_checks, showing, shown_frame, trigger_menu_item, wait_for, walk

# A result pane's menu: its own commands, then the main window's "Copier le
# nom". "-" stands for a separator.
RESULT_PANE_MENU = ["Copier", "-", "Tout sélectionner", "-", "Copier le nom"]
MAIN_WINDOW = None
NAMES_WINDOW = "Noms générés"

# Each control with a context menu: the window it lies in (None for the main
# window), its accessible name and role, and its menu's items.
CONTROLS = [
    (MAIN_WINDOW, "Premier mot", pyatspi.ROLE_TEXT, RESULT_PANE_MENU),
    (MAIN_WINDOW, "Second mot", pyatspi.ROLE_TEXT, RESULT_PANE_MENU),
    (NAMES_WINDOW, "Noms générés", pyatspi.ROLE_TREE, ["Copier", "Ajouter aux favoris"]),
    (NAMES_WINDOW, "Favoris", pyatspi.ROLE_LIST, ["Copier", "Retirer des favoris"]),
]
# Each menu is opened this many times in a row, alternating the two ways.
OPENINGS = 3


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=10)


def control_in(frame, name, role):
    for node in walk(frame):
        if node.getRole() == role and node.name == name and showing(node):
            return node
    raise LookupError("no control %r" % name)


class ShownMenus:
    """The popup menus the program announces as shown, as a screen reader
    learns of them: a popup is no child of the application's, so only its
    "showing" event leads to it."""

    def __init__(self):
        self.shown = []
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")

    def on_showing(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
                self.shown.append(event.source)
        except Exception:  # gone again before it could be read
            pass

    def take(self):
        """The menus announced since the last call that are still on the screen."""
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        taken, self.shown = self.shown, []
        return [menu for menu in taken if not closed(menu)]


def closed(menu):
    try:
        return not showing(fresh(menu))
    except Exception:  # a menu made for one opening is gone with it
        return True


def open_menu(menus, control, way, opening):
    menus.take()  # whatever was announced before this opening
    if way == "right click":
        # Each opening clicks another spot across the control: two right
        # clicks in a row on one spot would make a double click.
        box = extents(control)
        x = box.x + box.width * opening // (OPENINGS + 1)
        xdotool("mousemove", str(x), str(box.y + box.height // 2), "click", "3")
    else:
        control.queryComponent().grabFocus()
        wait_for("the focus on " + control.name,
                 lambda: fresh(control).getState().contains(pyatspi.STATE_FOCUSED), timeout=10)
        xdotool("key", "Menu")
    return wait_for("the context menu of %s (%s)" % (control.name, way), menus.take, timeout=10)[0]


def read_items(menu):
    """The menu's items as a screen reader meets them: each item's name, "-" for
    a separator, None where AT-SPI gives no object for the item."""
    items = []
    for i in range(fresh(menu).childCount):
        item = menu.getChildAtIndex(i)
        if item is None:
            items.append(None)
        elif item.getRole() == pyatspi.ROLE_SEPARATOR:
            items.append("-")
        elif item.getRole() == pyatspi.ROLE_MENU_ITEM:
            items.append(fresh(item).name)
        else:
            items.append("a %s %r" % (item.getRoleName(), item.name))
    return items


def check_menus(app, main, _):
    if shutil.which("xdotool") is None:
        raise LookupError("xdotool is missing (package xdotool)")
    menus = ShownMenus()
    frames = {MAIN_WINDOW: main}
    for window, name, role, captions in CONTROLS:
        # A window is opened once the main window's own controls are done, as
        # it may lie over them.
        if window not in frames:
            trigger_menu_item(main, window)
            frames[window] = wait_for("the window " + window, lambda: shown_frame(app, window))
            # Active once the window manager has framed and placed it.
            wait_for("the window %s to be active" % window,
                     lambda: fresh(frames[window]).getState().contains(pyatspi.STATE_ACTIVE))
        control = control_in(frames[window], name, role)
        for opening in range(1, OPENINGS + 1):
            way = "right click" if opening % 2 else "Menu key"
            menu = open_menu(menus, control, way, opening)
            items = read_items(menu)
            if items != captions:
                fail("%s, opening %d (%s): the menu reads %r, expected %r" % (name, opening, way, items, captions))
            xdotool("key", "Escape")
            wait_for("the menu of %s to close" % name, lambda: closed(menu), timeout=10)


if __name__ == "__main__":
    sys.exit(run_checks(check_menus, "every item of every context menu read through AT-SPI at every opening"))
