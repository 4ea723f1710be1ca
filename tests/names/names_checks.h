#pragma once
// The failures of calls and a short way to write UTF-8 text, for the tests
// of keeping names (whole files as bytes come from file_bytes.h).
#include "app/failure.h"
#include "app/text_literal.h"
#include "file_bytes.h"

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
