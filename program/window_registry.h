#pragma once
// Creates the program's twelve windows, then the generated-names window and
// its save dialog, all hidden, in their fixed order (each
// secondary window builds its controls when first shown), and connects what
// links them: the dialogs' targets, the menu shortcuts present
// in every window, and activation tracking.
namespace registry {
void createAllWindows();
void destroyAllWindows();
}  // namespace registry
