#pragma once
// The one way a failure reaches the user. Every handler of every window runs
// through guarded(): a Failure (or any other exception) ends the handler there
// and is shown in a modal message box; no exception ever travels through Qt's
// event loop.
#include <QString>
#include <exception>
#include <functional>

namespace failures {

// Shows the failure: the message with its full stop, the application title as
// caption, a stop icon and one OK button, modal for the whole program.
void report(const QString &message);

// Tests replace the message box with a recorder of their own.
using Reporter = std::function<void(const QString &displayText)>;
void setReporter(Reporter reporter);

void runGuarded(const std::function<void()> &handler);

template <class F>
auto guarded(F handler) {
    return [handler = std::move(handler)](auto &&...) { runGuarded(handler); };
}

}  // namespace failures
