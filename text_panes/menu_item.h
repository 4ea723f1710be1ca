#pragma once
// Putting a long-lived command into a menu made for one opening.
//
// Qt's accessibility keeps one entry per QAction, tied to the menu it was
// first read in: once that menu is gone the entry stays behind, invalid, and
// every later menu holding the same action gives a screen reader nothing in
// that item's place. A menu made for one opening therefore shows such
// commands through items of its own.

class QAction;
class QMenu;

namespace menus {

// Adds to the menu an item of its own (destroyed with it) that reads as the
// command reads, follows its changes while the menu is open, and triggers it.
QAction *addItemFor(QMenu *menu, QAction *command);

}  // namespace menus
