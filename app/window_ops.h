#pragma once
// The window operations every command uses.
class QWidget;

namespace windows {

// Makes the window visible and brings it to the front; an already visible
// window is only brought to the front (a minimized one stays minimized).
void Show(QWidget *window);
// The window's own close: hides a secondary window, ends the program for the
// main window.
void Close(QWidget *window);
// Ends the event loop after the running handler; the process exits with 0.
void Quit();

// Counts the calls of Show(), so that a later step can tell whether a window
// was shown meanwhile.
unsigned showSequence();

void setMainWindow(QWidget *window);
QWidget *mainWindow();

}  // namespace windows
