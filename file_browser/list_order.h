#pragma once
// The order of the browser's lists: by text without regard to case; texts
// equal but for case keep a fixed order among themselves.
#include <QList>
#include <QStringView>
#include <functional>
#include <type_traits>

namespace browser {

bool showsBefore(QStringView a, QStringView b);

// For each place in the order showsBefore gives, the position of the text that
// goes there. Each text is folded once into a key whose bytes sort as
// showsBefore does, so that sorting many texts costs little more than sorting
// their bytes.
QList<quint32> shownOrder(quint32 count, const std::function<QStringView(quint32)> &text);

// Puts the items in the order showsBefore gives the texts the function shows
// for them; it gives a reference to a text each item holds.
template <class T, class Text>
void sortShown(QList<T> &items, Text text) {
    static_assert(std::is_lvalue_reference_v<std::invoke_result_t<Text, const T &>>, "the texts must outlive the sort");
    QList<quint32> from = shownOrder(quint32(items.size()), [&](quint32 i) { return QStringView(text(items.at(i))); });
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

}  // namespace browser
