"""What a screen reader reads of the program's painted labels, through AT-SPI.

Started by atspi_checks.sh with the program already running on a private X
server and accessibility bus. Windows are opened by triggering menu items
through their accessible action, as assistive technology would, so nothing
else on the desktop moves. Every wait is a poll with a time limit.
"""
import os
import sys

import pyatspi

from atspi_tree import extents, fail, fresh, run_checks, showing, shown_frame, trigger_menu_item, wait_for, walk

# The information windows: the menu item that opens each, its caption, and its
# labels in painting order as (text, left, top) at a scale factor of 1. A text
# of None is the program's own wording, which must only be there.
INFO_WINDOWS = [
    ("Version", "Version", [
        ("Version 2.1", 112, 16), (None, 88, 32), ("Programmé par:", 96, 56)]),
    ("Connaitre les bugs", "Connaitre les bugs", [
        ('Ce programme contient juste deux "bugs":', 96, 16),
        ("1) Champs Vide", 16, 40),
        ("Ce bug provient de la liste des mots. Quand un nom est généré,", 16, 64),
        ("il se peut que l'un des champs sois resté blanc.", 16, 80),
        ("Je travaille actuellement sur la réparation de ce bug.", 16, 96),
        ("2) Longue liste = Longue Attente", 16, 120),
        ("Il s'agit d'un bug assez ennuyeux qui met beaucoup de temps à", 16, 144),
        ("générer un nom a partir d'une très longue liste de mots (Cela peut", 16, 160),
        ("aller jusqu'a 12 secondes pour un fichier pas si gros que ça....", 16, 176),
        ("Peut être que je vais diviser les listes par ordre alphabétique..", 16, 192),
        ("REPARE", 208, 96),
        ("REPARE", 272, 192)]),
    ("Support", "Support", [
        ("Si vous avez trouvé un bug ou que vous avez besoin d'aide", 10, 112),
        ("envoyez un mail:", 119, 128), (None, 40, 144), ("Traduction :", 122, 160), (None, 82, 176)]),
    ("Quoi de neuf ?", "Quoi de neuf ?", [
        ("Les changements dans la V 2.1 :", 80, 16),
        ('- Le bug "Champ Blanc" a été réparé', 8, 40),
        ("- Plus besoin d'attendre longtemps (!)", 8, 56),
        ("- Des listes de mots encore plus grand", 8, 72),
        ("- La vitesse et l'efficacité ont étés accrues", 8, 88),
        (None, 8, 104)]),
]
CREDITS_LABELS = 31

MAIN_LABELS = ["Liste de mots n°1", "Liste de mots n°2", "Nombre de mots utilisés:",
               "Nombre de mots utilisés:", "Random Game Title"]

def labels(frame):
    """The frame's labels in tree order, each as (accessible, name, extents relative to the
    surface they are painted on, which is their parent). A label without text has no
    extents (Qt gives an empty one none)."""
    found = []
    for surface in walk(frame):
        for i in range(surface.childCount):
            node = surface.getChildAtIndex(i)
            if node is not None and node.getRole() == pyatspi.ROLE_LABEL:
                fresh(node)
                place = None
                if "Component" in node.get_interfaces():
                    box, origin = extents(node), extents(surface)
                    place = (box.x - origin.x, box.y - origin.y, box.width, box.height)
                found.append((node, node.name, place))
    return found


def wait_labels(frame, count, window):
    """The frame's labels once there are as many as expected (a window builds
    its controls when it first shows) and three readings in a row agree (the
    window manager frames and moves a window just after it shows); what is
    there after the time limit."""
    previous = []

    def settled():
        found = labels(frame)
        reading = [(name, place) for _, name, place in found]
        agreed = len(found) >= count and previous[-2:] == [reading, reading]
        previous.append(reading)
        return found if agreed else None
    try:
        return wait_for("%d labels in %s" % (count, window), settled, timeout=10)
    except TimeoutError:
        return labels(frame)


def check_labels(window, found, expected, scale):
    names = [name for _, name, _ in found]
    if len(found) != len(expected):
        fail("%s: %d labels %r, expected %d" % (window, len(found), names, len(expected)))
        return
    for (_, name, place), (text, left, top) in zip(found, expected):
        if text is None and not name.strip():
            fail("%s: an empty label at %d, %d" % (window, left, top))
        elif text is not None and name != text:
            fail("%s: label %r, expected %r" % (window, name, text))
        if place is None:
            fail("%s: %r has no place on the screen" % (window, name))
            continue
        x, y, width, height = place
        # Extents come in the display's pixels or in the window's own, by
        # platform: both are accepted, nothing else.
        if (x, y) not in ((left, top), (left * scale, top * scale)):
            fail("%s: %r at %d, %d, expected at %d, %d" % (window, name, x, y, left, top))
        if width <= 0 or height <= 0:
            fail("%s: %r has no size (%d x %d)" % (window, name, width, height))


def credit_of(catalogue, page, position):
    with open(catalogue, encoding="utf-8") as lines:
        for line in lines:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 5 and fields[0] == str(page) and fields[1] == str(position):
                return fields[3], fields[4]
    raise LookupError("no tutorial %d/%d in %s" % (page, position, catalogue))


def check_main_window(app, main, scale):
    found = wait_labels(main, len(MAIN_LABELS), "the main window")
    check_labels("main window", found,
                 [(text, left, top) for text, (left, top) in
                  zip(MAIN_LABELS, [(25, 64), (535, 64), (192, 104), (408, 104), (192, 72)])], scale)
    # A mode change renames the heading.
    trigger_menu_item(main, "Générateur de noms de héro")
    heading = found[4][0]
    try:
        wait_for("the hero heading", lambda: fresh(heading).name == "Random Hero Names", timeout=10)
    except TimeoutError:
        fail("main window: heading reads %r after the hero mode, expected 'Random Hero Names'" % heading.name)
    trigger_menu_item(main, "Générateur de noms de titre")
    wait_for("the game-title heading", lambda: fresh(heading).name == "Random Game Title", timeout=10)


def check_information_windows(app, main, scale):
    for item, caption, expected in INFO_WINDOWS:
        trigger_menu_item(main, item)
        frame = wait_for("the window " + caption, lambda: shown_frame(app, caption))
        check_labels(caption, wait_labels(frame, len(expected), caption), expected, scale)
    trigger_menu_item(main, "Credits")
    frame = wait_for("the window Credits", lambda: shown_frame(app, "Credits"))
    found = wait_labels(frame, CREDITS_LABELS, "Credits")
    names = [name for _, name, _ in found]
    if len(found) != CREDITS_LABELS or not all(name.strip() for name in names):
        fail("Credits: %d labels %r, expected %d with text" % (len(found), names, CREDITS_LABELS))
    elif names[0] != "J'aimerai remercier tous les gens qui ":
        fail("Credits: first label %r" % names[0])


def check_tutorial_credit(app, main, catalogue):
    trigger_menu_item(main, "Tutoriels")
    frame = wait_for("the tutorial library", lambda: shown_frame(app, "Vexo Tutorials"))
    found = wait_labels(frame, 3, "the tutorial library")
    names = [name for _, name, _ in found]
    if names != ["Tutorials", "This tutorial was made by:", ""]:
        fail("tutorial library: labels %r before a pick" % names)
        return
    credit_label = found[2][0]

    position = 14
    credit, title = credit_of(catalogue, 1, position)
    titles = next(node for node in walk(frame) if node.getRole() == pyatspi.ROLE_LIST and showing(node))
    row = titles.getChildAtIndex(position)
    if row.name != title:
        fail("tutorial library: row %d reads %r, expected %r" % (position, row.name, title))
    row.queryAction().doAction(0)  # "Toggle" selects the row, as a click would
    try:
        wait_for("the credit " + credit, lambda: fresh(credit_label).name == credit, timeout=10)
    except TimeoutError:
        fail("tutorial library: credit reads %r after picking %r, expected %r" % (credit_label.name, title, credit))
        return
    # The credit stands clear of its caption, as the texts are measured in the program's own font.
    caption_box = extents(found[1][0])
    credit_box = extents(credit_label)
    if caption_box.x + caption_box.width > credit_box.x:
        fail("tutorial library: the caption ends at %d, past the credit's left edge %d"
             % (caption_box.x + caption_box.width, credit_box.x))
    if credit_box.width <= 0:
        fail("tutorial library: the credit has no width")


def check_all(app, main_window, args):
    check_main_window(app, main_window, args.scale)
    check_information_windows(app, main_window, args.scale)
    check_tutorial_credit(app, main_window, os.path.join(args.source_dir, "tutorials", "catalogue", "index.tsv"))


if __name__ == "__main__":
    sys.exit(run_checks(check_all, "every label read through AT-SPI"))
