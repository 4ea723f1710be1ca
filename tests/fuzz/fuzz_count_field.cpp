// The count field's conversion of text to a whole number, against a model of
// its rules written from the rules alone: blanks at the start, then either an
// optional sign and decimal digits within the 32-bit signed range, or a
// hexadecimal number of at most 32 bits after "$", "x", "X", "0x" or "0X";
// nothing after the digits.
#include "app/failure.h"
#include "fuzz_support.h"
#include "generator/count_field.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// Bytes below 0x80 are those characters; the others stand for characters that
// look like digits, signs or blanks without being any of them.
QString textOf(const std::uint8_t *data, std::size_t size) {
    static const char16_t kLookalikes[] = {
        u'\u00a0', u'\u2007', u'\u3000', u'\uff10', u'\uff11', u'\uff19', u'\u0660', u'\u0669',
        u'\u06f5', u'\u2212', u'\uff0b', u'\uff04', u'\uff58', u'\u00b2', u'\u2460', u'\u0131',
        u'\u0130', u'\u017f', u'\u212a', u'\ufeff', u'\u200b', u'\ufffd', u'\u00bd', u'\u0000'};
    QString text;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = data[i];
        text += b < 0x80 ? QChar(b) : QChar(kLookalikes[b % std::size(kLookalikes)]);
    }
    return text;
}

bool isDecimal(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isHex(char16_t c) { return isDecimal(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// The digits after leading zeros, so that their count gives the size.
std::u16string significant(const std::u16string &digits) {
    const auto first = digits.find_first_not_of(u'0');
    return first == std::u16string::npos ? std::u16string() : digits.substr(first);
}

std::optional<std::int32_t> model(const QString &field) {
    std::u16string s(reinterpret_cast<const char16_t *>(field.utf16()), static_cast<std::size_t>(field.size()));
    s.erase(0, std::min(s.find_first_not_of(u' '), s.size()));
    for (const std::u16string prefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (s.rfind(prefix, 0) != 0)
            continue;
        const std::u16string digits = s.substr(prefix.size());
        if (digits.empty())
            return std::nullopt;
        for (char16_t c : digits)
            if (!isHex(c))
                return std::nullopt;
        const std::u16string value = significant(digits);
        if (value.size() > 8)
            return std::nullopt;
        std::uint32_t v = 0;
        for (char16_t c : value)
            v = v * 16 + static_cast<std::uint32_t>(isDecimal(c) ? c - u'0' : (c | 0x20) - u'a' + 10);
        return static_cast<std::int32_t>(v);
    }
    bool negative = false;
    if (!s.empty() && (s[0] == u'+' || s[0] == u'-')) {
        negative = s[0] == u'-';
        s.erase(0, 1);
    }
    if (s.empty())
        return std::nullopt;
    for (char16_t c : s)
        if (!isDecimal(c))
            return std::nullopt;
    const std::u16string value = significant(s);
    if (value.size() > 10)
        return std::nullopt;
    std::int64_t v = 0;
    for (char16_t c : value)
        v = v * 10 + (c - u'0');
    if (negative)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

QString shownResult(const std::optional<std::int32_t> &v) {
    return v ? QString::number(*v) : QStringLiteral("fails");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString field = textOf(data, size);
    const std::optional<std::int32_t> expected = model(field);
    const std::optional<std::int32_t> got = countfield::tryParse(field);
    fuzzing::check(got == expected, "the conversion agrees with the rules",
                   QStringLiteral("text %1: converted %2, rules say %3")
                       .arg(fuzzing::shown(field), shownResult(got), shownResult(expected)));
    try {
        const std::int32_t value = countfield::parse(field);
        fuzzing::check(expected && value == *expected, "parse returns the value of the rules", fuzzing::shown(field));
    } catch (const Failure &failure) {
        fuzzing::check(!expected, "parse fails only where the rules fail", fuzzing::shown(field));
        fuzzing::check(failure.message() == QLatin1Char('\'') + field + QStringLiteral("' ist kein gültiger Integerwert"),
                       "the failure quotes the whole text", fuzzing::shown(failure.message()));
    }
    return 0;
}
