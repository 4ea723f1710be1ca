#pragma once
// How the main window shows its two word lists, for whatever counts a list as
// the window does without making the window (the command line): the fonts of
// the two list panes and the width their lines wrap at.
#include "app/fonts.h"

namespace wordlists {

// The font of list pane 1 ("Arial") or list pane 2 ("MS Sans Serif").
inline QFont paneFont(int list) { return list == 1 ? fonts::arial(11) : fonts::msSansSerif(); }

// The panes are 161 pixels wide; less their frame and vertical scroll bar, and
// a 4-pixel margin on each side, their lines wrap at this width.
inline constexpr qreal kPaneWrapWidth = 137;

}  // namespace wordlists
