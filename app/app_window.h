#pragma once
// The base of the program's twelve windows: a fixed-size top-level window with a
// caption, a stored screen position and a client size. Closing a secondary
// window hides it with everything in it; closing the main window ends the
// program.
#include <QWidget>

class AppWindow : public QWidget {
    Q_OBJECT
public:
    // owner: the main window for every other window (so they share its task-bar
    // entry and minimize with it); nullptr for the main window itself.
    AppWindow(QWidget *owner, const QString &caption, QPoint framePosition, QSize clientSize);

    // Runs each time the keyboard focus enters this window from another window
    // of the program (see ActivationTracker).
    virtual void windowActivated() {}

    bool isMainWindow() const { return parentWidget() == nullptr; }

    // Creates the window's controls, once. A window is built when it is first
    // shown, so that start-up does no work for windows the user never opens;
    // whoever needs a control before that calls this first.
    void ensureBuilt();
    bool isBuilt() const { return built_; }
    void setVisible(bool visible) override;

protected:
    // What ensureBuilt() runs. The main window builds itself in its constructor.
    virtual void buildWindow() {}

    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool built_ = false;
};
