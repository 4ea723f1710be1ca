#pragma once
// The program's own record of which of its windows lies in front of which. The
// program cannot ask every desktop for the stacking order of its windows, but
// it knows when it brings one to the front: when it shows one and when the
// keyboard focus enters one. A window not yet brought to the front lies behind
// all that were.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class FrontToBackOrder {
public:
    void bringToFront(QObject *window);
    // Puts a window not yet in the order behind all others.
    void addBehind(QObject *window);
    // The frontmost window for which `eligible` holds; nullptr when none does.
    // Windows destroyed meanwhile are passed over.
    QObject *frontmost(const std::function<bool(QObject *)> &eligible) const;

private:
    std::vector<QPointer<QObject>> frontFirst_;
};
