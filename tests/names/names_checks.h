#pragma once
// The failures of calls and a short way to write UTF-8 text, for the tests
// of keeping names (whole files as bytes come from file_bytes.h).
#include "app/failure.h"
#include "file_bytes.h"

inline QString u8(const char *text) { return QString::fromUtf8(text); }

// The failure message of the call, or "" when it did not fail.
template <class F>
QString failureOf(F call) {
    try {
        call();
    } catch (const Failure &failure) {
        return failure.message();
    }
    return {};
}
