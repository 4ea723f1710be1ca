#pragma once
// Activation: a window of the program is activated when the keyboard focus
// enters it from another window of the program, its first showing included.
// Returning from another application to the same window, and the closing of a
// failure message, menu or popup, are not activations.
#include <QObject>
#include <QPointer>
#include <vector>

class QWindow;
class TForm;

class ActivationTracker : public QObject {
    Q_OBJECT
public:
    static ActivationTracker &instance();

    void track(TForm *form);
    // The focus moved to this window (nullptr: to another application).
    void focusWindowChanged(QWindow *window);
    TForm *lastActive() const { return last_; }

private:
    ActivationTracker();
    std::vector<QPointer<TForm>> forms_;
    QPointer<TForm> last_;
};
