#include "file_browser/list_order.h"

#include <QtEndian>
#include <algorithm>
#include <vector>

namespace browser {
namespace {

// A text's place in the sort: the first 20 bytes of its folded form (see
// keyOf) as numbers that compare as those bytes do.
struct Key {
    quint64 head[2];
    quint32 headEnd;
    quint32 number;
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
Key keyOf(QStringView text, quint32 number) {
    unsigned char head[kHeadBytes] = {};
    unsigned char *out = head;
    const unsigned char *const end = head + kHeadBytes;
    const char16_t *unit = text.utf16();
    const char16_t *const last = unit + text.size();
    // Plain ASCII, the usual case, first: a byte for each character.
    const char16_t *const asciiEnd = unit + std::min<qsizetype>(text.size(), kHeadBytes);
    for (; unit < asciiEnd && *unit < 0x80; ++unit) {
        const char16_t c = *unit;
        *out++ = static_cast<unsigned char>(unsigned(c - u'A') < 26u ? c + ('a' - 'A') : c);
    }
    for (; unit < last && out < end; ++unit) {
        const char16_t before = unit > text.utf16() ? unit[-1] : 0;
        const char32_t code = QChar::isLowSurrogate(*unit) && QChar::isHighSurrogate(before)
                                  ? QChar::surrogateToUcs4(before, *unit)
                                  : char32_t(*unit);
        out += putOrdered(out, end, QChar::toCaseFolded(code));
    }
    return {{qFromBigEndian<quint64>(head), qFromBigEndian<quint64>(head + 8)}, qFromBigEndian<quint32>(head + 16), number};
}

// Byte `depth` of each key's head.
struct ByteOf {
    explicit ByteOf(int depth)
        : word(depth / 8), shift(depth < 16 ? 56 - 8 * (depth % 8) : 24 - 8 * (depth - 16)) {}
    unsigned operator()(const Key &key) const {
        return unsigned((word < 2 ? key.head[word] : key.headEnd) >> shift) & 0xFF;
    }
    int word;
    int shift;
};

// Sorts the keys in place by their head bytes from byte `depth` on, all the
// keys being equal in the bytes before (an American flag sort); short runs and
// keys equal in all head bytes go to std::sort with the whole comparison.
template <class Less>
void flagSort(Key *keys, size_t count, int depth, const Less &less) {
    if (count < 64 || depth == kHeadBytes) {
        std::sort(keys, keys + count, less);
        return;
    }
    const ByteOf byteOf(depth);
    size_t sizes[256] = {};
    for (size_t i = 0; i < count; ++i)
        ++sizes[byteOf(keys[i])];
    if (sizes[byteOf(keys[0])] == count) {
        flagSort(keys, count, depth + 1, less);
        return;
    }
    size_t starts[256], next[256];
    for (size_t b = 0, at = 0; b < 256; at += sizes[b++])
        starts[b] = next[b] = at;
    for (unsigned b = 0; b < 256; ++b) {
        const size_t end = starts[b] + sizes[b];
        while (next[b] < end) {
            const unsigned belongs = byteOf(keys[next[b]]);
            if (belongs == b)
                ++next[b];
            else
                std::swap(keys[next[b]], keys[next[belongs]++]);
        }
    }
    for (unsigned b = 0; b < 256; ++b)
        if (sizes[b] > 1)
            flagSort(keys + starts[b], sizes[b], depth + 1, less);
}

}  // namespace

bool showsBefore(QStringView a, QStringView b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    if (folded != 0)
        return folded < 0;
    return a.compare(b, Qt::CaseSensitive) < 0;
}

QList<quint32> shownOrder(quint32 count, const std::function<QStringView(quint32)> &text) {
    std::vector<Key> keys;
    keys.reserve(count);
    for (quint32 i = 0; i < count; ++i)
        keys.push_back(keyOf(text(i), i));
    flagSort(keys.data(), keys.size(), 0, [&](const Key &a, const Key &b) {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0];
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1];
        if (a.headEnd != b.headEnd)
            return a.headEnd < b.headEnd;
        return showsBefore(text(a.number), text(b.number));
    });
    QList<quint32> from;
    from.reserve(count);
    for (const Key &key : keys)
        from.append(key.number);
    return from;
}

}  // namespace browser
