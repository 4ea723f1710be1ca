#pragma once
// The order of the browser's lists: by text without regard to case; texts
// equal but for case keep a fixed order among themselves.
#include <QList>
#include <QStringView>
#include <functional>
#include <type_traits>

namespace browser {

bool showsBefore(QStringView a, QStringView b);

// For each place in the order showsBefore gives the texts, the number of the
// text that goes there; the function gives a text by its number. Each text is
// folded once into a key whose first bytes sort as showsBefore does; the keys
// are sorted by those bytes (a radix sort), and showsBefore itself decides
// only between texts whose first bytes are equal. So sorting many texts costs
// little more than reading them.
QList<quint32> shownOrder(quint32 count, const std::function<QStringView(quint32)> &text);

// Moves the items to their places: item from[place] goes to place.
template <class T>
void arrange(QList<T> &items, QList<quint32> from) {
    // Each cycle of places is walked once, every item moved once; a place
    // done is marked as its own source.
    for (quint32 start = 0; start < quint32(from.size()); ++start) {
        if (from[start] == start)
            continue;
        T held = std::move(items[start]);
        quint32 to = start;
        for (quint32 source = from[to]; source != start; source = from[to]) {
            items[to] = std::move(items[source]);
            from[to] = to;
            to = source;
        }
        items[to] = std::move(held);
        from[to] = to;
    }
}

// Puts the items in the order showsBefore gives the texts the function shows
// for them: a reference to a string an item holds, or a view of a string that
// outlives the sort.
template <class T, class Text>
void sortShown(QList<T> &items, Text text) {
    using Shown = std::invoke_result_t<Text, const T &>;
    static_assert(std::is_lvalue_reference_v<Shown> || std::is_same_v<Shown, QStringView>,
                  "the texts must outlive the sort");
    arrange(items, shownOrder(quint32(items.size()), [&](quint32 i) { return QStringView(text(items.at(i))); }));
}

}  // namespace browser
