/*
 * Keeps the program's windows in a front-to-back order and turns Qt's focus-window changes into
 * activations. A focus change to a tracked window brings it to the front of the order. Only when
 * that window differs from the last one activated does it become lastActive() and get
 * windowActivated(), run under the failure guard. frontmostShown() reads the same order, passing
 * over windows that are hidden, disabled or minimized.
 */
#include "app/activation_tracker.h"

#include "app/failure_guard.h"
#include "app/app_window.h"

#include <QGuiApplication>
#include <QWindow>

ActivationTracker &ActivationTracker::instance() {
    static ActivationTracker *tracker = new ActivationTracker;  // lives as long as the application
    return *tracker;
}

ActivationTracker::ActivationTracker() {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ActivationTracker::focusWindowChanged);
}

void ActivationTracker::track(AppWindow *form) {
    forms_.emplace_back(form);
    order_.addBehind(form);
}

AppWindow *ActivationTracker::lastActive() const { return last_; }

void ActivationTracker::broughtToFront(QWidget *window) { order_.bringToFront(window); }

QWidget *ActivationTracker::frontmostShown() const {
    return qobject_cast<QWidget *>(order_.frontmost([](QObject *o) {
        const auto *w = qobject_cast<QWidget *>(o);
        return w && w->isVisible() && w->isEnabled() && !w->isMinimized();
    }));
}

void ActivationTracker::focusWindowChanged(QWindow *window) {
    if (!window)
        return;
    for (const QPointer<AppWindow> &form : forms_) {
        // Destroyed windows remain as null pointers and are skipped; a focus window belonging to
        // no tracked form matches nothing, so last_ is left unchanged.
        if (!form || form->windowHandle() != window)
            continue;
        order_.bringToFront(form);
        // Focus coming back to the last activated window still reorders, but is no new activation.
        if (form == last_)
            return;
        last_ = form;
        failures::runGuarded([f = form] { if (f) f->windowActivated(); });
        return;
    }
}
