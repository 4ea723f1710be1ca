/*
 * Keeps the windows as weak pointers, frontmost first, with each window at most once.
 */
#include "app/front_to_back_order.h"

#include <algorithm>

void FrontToBackOrder::bringToFront(QObject *window) {
    if (!window)
        return;
    // Removes destroyed windows and any earlier entry for this one before it is inserted at the
    // front.
    std::erase_if(frontFirst_, [window](const QPointer<QObject> &w) { return !w || w == window; });
    frontFirst_.insert(frontFirst_.begin(), window);
}

void FrontToBackOrder::addBehind(QObject *window) {
    if (window && std::find(frontFirst_.begin(), frontFirst_.end(), window) == frontFirst_.end())
        frontFirst_.emplace_back(window);
}

QObject *FrontToBackOrder::frontmost(const std::function<bool(QObject *)> &eligible) const {
    for (const QPointer<QObject> &window : frontFirst_) {
        if (window && eligible(window))
            return window;
    }
    return nullptr;
}
