/*
 * Keeps the recent names in a vector, newest first, and reports every change through the model's
 * begin and end calls so that an attached view stays in step. record() either inserts a new name
 * at row 0 and cuts the tail past kCapacity, or moves a known name to row 0 and adds one to its
 * count.
 */
#include "names/name_record.h"

#include <algorithm>

NameRecord::NameRecord(QObject *parent) : QAbstractTableModel(parent) {}

bool NameRecord::record(const QString &name) {
    // Names are matched after trimming and with case: "Ana" and "ana" are two entries.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry &e) { return e.name == trimmed; });
    if (found == entries_.end()) {
        beginInsertRows({}, 0, 0);
        entries_.insert(entries_.begin(), Entry{trimmed, 1});
        endInsertRows();
        // Insert first, then cut: with 500 names, a new one briefly makes 501 rows, and row 500 is
        // removed.
        if (size() > kCapacity) {
            beginRemoveRows({}, kCapacity, size() - 1);
            entries_.resize(kCapacity);
            endRemoveRows();
        }
        return true;
    }
    const int row = static_cast<int>(found - entries_.begin());
    if (row > 0) {
        // Moved, not removed and inserted, so a view keeps its selection on it.
        beginMoveRows({}, row, row, {}, 0);
        // Rotating the first row+1 entries brings the found one to the front and shifts those
        // before it down by one: row 3 of A B C D gives D A B C.
        std::rotate(entries_.begin(), entries_.begin() + row, entries_.begin() + row + 1);
        endMoveRows();
    }
    ++entries_.front().count;
    emit dataChanged(index(0, CountColumn), index(0, CountColumn));
    return true;
}

QString NameRecord::nameAt(int row) const {
    return row >= 0 && row < size() ? entries_[static_cast<size_t>(row)].name : QString();
}

int NameRecord::countAt(int row) const {
    return row >= 0 && row < size() ? entries_[static_cast<size_t>(row)].count : 0;
}

QStringList NameRecord::names() const {
    QStringList list;
    list.reserve(size());
    for (const Entry &e : entries_)
        list << e.name;
    return list;
}

int NameRecord::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : size(); }

int NameRecord::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant NameRecord::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= size())
        return {};
    const Entry &e = entries_[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return index.column() == NameColumn ? QVariant(e.name) : QVariant(e.count);
    if (role == Qt::TextAlignmentRole && index.column() == CountColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant NameRecord::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Every section other than the name column gets the count header.
    return section == NameColumn ? QStringLiteral("Nom") : QStringLiteral("Fois");
}
