#include "app/focus_hand_back.h"

#include "app/activation_tracker.h"
#include "app/window_ops.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace focus {
namespace {

// A shown window of the program has the keyboard focus (a failure message
// counts too).
bool shownWindowHasFocus() {
    const QWindow *window = QGuiApplication::focusWindow();
    return window && window->isVisible();
}

// Lives from the hiding until the focus has landed; then deletes itself.
class HandOn : public QObject {
public:
    HandOn() : QObject(qApp), showsBefore_(windows::showSequence()) {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] {
            if (shownWindowHasFocus())
                finish();
        });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // A window shown meanwhile (one dialog hidden, another shown in
            // the same command) keeps the focus it asked for.
            if (windows::showSequence() == showsBefore_ && !shownWindowHasFocus()) {
                if (QWidget *next = ActivationTracker::instance().frontmostShown()) {
                    next->raise();
                    next->activateWindow();
                }
            }
            finish();
        });
        timer_.start(kWindowManagerMomentMs);
    }

private:
    void finish() {
        timer_.stop();
        disconnect(qGuiApp, nullptr, this, nullptr);
        deleteLater();
    }
    const unsigned showsBefore_;
    QTimer timer_;
};

}  // namespace

void handOnAfterHiding() { new HandOn; }

}  // namespace focus
