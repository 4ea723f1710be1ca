#pragma once
// What assistive technology reads and edits of a list pane: its whole text, the
// caret, the selection, the place of a character; an editable multi-line text.

namespace list_pane_accessibility {

// Lets Qt's accessibility describe every ListPane this way. Called by the pane;
// installing twice does nothing.
void install();

}  // namespace list_pane_accessibility
