#include "file_browser/list_order.h"

#include <algorithm>
#include <vector>

namespace browser {
namespace {

// A text's place in the sort: the first 20 bytes of its folded form (see
// keyed) as numbers that compare as those bytes do. Texts whose first bytes are
// equal are compared whole.
struct Keyed {
    quint64 head[2];
    quint32 headEnd;
    quint32 index;
};
constexpr int kHeadBytes = 20;

// Writes a value below 0x110000 in UTF-8's scheme of bytes, which keeps the
// order of values when the bytes are compared, for surrogate values too;
// gives how many bytes it wrote (none past the end).
int putOrdered(unsigned char *out, const unsigned char *end, char32_t v) {
    unsigned char bytes[4];
    int n;
    if (v < 0x80) {
        bytes[0] = static_cast<unsigned char>(v);
        n = 1;
    } else if (v < 0x800) {
        bytes[0] = static_cast<unsigned char>(0xC0 | (v >> 6));
        bytes[1] = static_cast<unsigned char>(0x80 | (v & 0x3F));
        n = 2;
    } else if (v < 0x10000) {
        bytes[0] = static_cast<unsigned char>(0xE0 | (v >> 12));
        bytes[1] = static_cast<unsigned char>(0x80 | ((v >> 6) & 0x3F));
        bytes[2] = static_cast<unsigned char>(0x80 | (v & 0x3F));
        n = 3;
    } else {
        bytes[0] = static_cast<unsigned char>(0xF0 | (v >> 18));
        bytes[1] = static_cast<unsigned char>(0x80 | ((v >> 12) & 0x3F));
        bytes[2] = static_cast<unsigned char>(0x80 | ((v >> 6) & 0x3F));
        bytes[3] = static_cast<unsigned char>(0x80 | (v & 0x3F));
        n = 4;
    }
    n = std::min<int>(n, int(end - out));
    std::copy_n(bytes, n, out);
    return n;
}

// The head of a text's folded form: the text folded as a comparison without
// regard to case folds it, each UTF-16 unit on its own (the second unit of a
// surrogate pair standing for the whole character), each folded unit written
// in an order-keeping form of bytes, zeros after the end.
Keyed keyed(QStringView text, quint32 index) {
    unsigned char head[kHeadBytes] = {};
    unsigned char *out = head;
    const unsigned char *end = head + kHeadBytes;
    char16_t last = 0;
    for (qsizetype i = 0; i < text.size() && out < end; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            *out++ = static_cast<unsigned char>(unit >= 'A' && unit <= 'Z' ? unit + ('a' - 'A') : unit);
        } else {
            const char32_t code = QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(last)
                                      ? QChar::surrogateToUcs4(last, unit)
                                      : char32_t(unit);
            out += putOrdered(out, end, QChar::toCaseFolded(code));
        }
        last = unit;
    }
    Keyed k{{0, 0}, 0, index};
    for (int b = 0; b < 16; ++b)
        k.head[b / 8] |= quint64(head[b]) << (56 - 8 * (b % 8));
    for (int b = 16; b < kHeadBytes; ++b)
        k.headEnd |= quint32(head[b]) << (24 - 8 * (b % 4));
    return k;
}

}  // namespace

bool showsBefore(QStringView a, QStringView b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    if (folded != 0)
        return folded < 0;
    return a.compare(b, Qt::CaseSensitive) < 0;
}

QList<quint32> shownOrder(quint32 count, const std::function<QStringView(quint32)> &text) {
    std::vector<Keyed> order;
    order.reserve(count);
    for (quint32 i = 0; i < count; ++i)
        order.push_back(keyed(text(i), i));
    std::sort(order.begin(), order.end(), [&](const Keyed &a, const Keyed &b) {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0];
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1];
        if (a.headEnd != b.headEnd)
            return a.headEnd < b.headEnd;
        return showsBefore(text(a.index), text(b.index));
    });
    QList<quint32> positions;
    positions.reserve(count);
    for (const Keyed &k : order)
        positions.append(k.index);
    return positions;
}

}  // namespace browser
