#pragma once
// Activation: a window of the program is activated when the keyboard focus
// enters it from another window of the program, its first showing included.
// Returning from another application to the same window, and the closing of a
// failure message, menu or popup, are not activations.
#include "app/front_to_back_order.h"

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;
class QWindow;
class AppWindow;

class ActivationTracker : public QObject {
    Q_OBJECT
public:
    static ActivationTracker &instance();

    // Tracks the window's activations; windows tracked later lie behind.
    void track(AppWindow *form);
    // The focus moved to this window (nullptr: to another application).
    void focusWindowChanged(QWindow *window);
    AppWindow *lastActive() const;

    // The program brought the window to the front without waiting for the
    // focus to follow (a focus change brings its window to the front too).
    void broughtToFront(QWidget *window);
    // The frontmost window of the program that is shown, enabled and not
    // minimized; nullptr when there is none.
    QWidget *frontmostShown() const;

private:
    ActivationTracker();
    std::vector<QPointer<AppWindow>> forms_;
    QPointer<AppWindow> last_;
    FrontToBackOrder order_;
};
