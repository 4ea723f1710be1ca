#pragma once
// Where the keyboard focus goes when the program hides its active window: to
// the frontmost window of the program that is still shown, the main window
// only when no other shown window lies in front of it. A window manager
// usually does this itself, so the program gives it a moment and acts only
// when no window of the program has the focus by then (a bare display server;
// on the offscreen platform it acts at once). Nothing is raised over the window
// that gets it.
namespace focus {

// Call once the active window has been hidden.
void handOnAfterHiding();

// How long the window manager gets to activate a window itself.
constexpr int kWindowManagerMomentMs = 250;

}  // namespace focus
