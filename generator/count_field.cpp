/*
 * Turns a count field's text into a signed 32-bit number. tryParse skips leading blanks, then
 * reads either a hexadecimal number after a prefix or a signed decimal one. It gives nullopt for
 * any stray character, missing digits or out-of-range value, and parse throws where tryParse gives
 * nullopt.
 */
#include "generator/count_field.h"

#include "app/failure.h"

namespace countfield {
namespace {

int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::int32_t> tryParse(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i == n)
        return std::nullopt;

    // A lone "$", "x" or "X", or a "0x"/"0X" pair, starts hex digits; a "0" followed by anything
    // else is read as decimal, so "010" gives 10.
    auto isHexPrefix = [&](qsizetype at, qsizetype &digitsAt) {
        const QChar c = text[at];
        if (c == QLatin1Char('$') || c == QLatin1Char('x') || c == QLatin1Char('X')) {
            digitsAt = at + 1;
            return true;
        }
        if (c == QLatin1Char('0') && at + 1 < n && (text[at + 1] == QLatin1Char('x') || text[at + 1] == QLatin1Char('X'))) {
            digitsAt = at + 2;
            return true;
        }
        return false;
    };

    qsizetype digitsAt = 0;
    if (isHexPrefix(i, digitsAt)) {
        if (digitsAt == n)
            return std::nullopt;
        std::uint64_t value = 0;
        for (qsizetype k = digitsAt; k < n; ++k) {
            const int d = hexDigit(text[k].unicode());
            if (d < 0)
                return std::nullopt;
            value = value * 16 + static_cast<unsigned>(d);
            // Summing in 64 bits lets this check stop a number that is too long before the value
            // can wrap.
            if (value > 0xFFFFFFFFull)
                return std::nullopt;
        }
        // Values above 0x7FFFFFFF come out negative: "0xFFFFFFFF" gives -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == n)
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // The bound admits 2147483648 so that "-2147483648" parses; a positive 2147483648 is
        // turned away by the check after the sign.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t parse(const QString &text) {
    if (auto v = tryParse(text))
        return *v;
    throw Failure::notAnInteger(text);
}

}  // namespace countfield
