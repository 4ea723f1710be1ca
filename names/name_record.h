#pragma once
// The names made in this run, newest first: each name once, with how many
// times it came up. Only the latest kCapacity names are kept; a name that falls
// off the end and comes up again starts counting afresh.
//
// A table model (name, count) so that a view can show it as it grows; it needs
// no widget.
#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class NameRecord : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kCapacity = 500;
    enum Column { NameColumn, CountColumn, ColumnCount };

    explicit NameRecord(QObject *parent = nullptr);

    // Puts the name at the top, adding one to its count. An empty or blank
    // name is not recorded (false).
    bool record(const QString &name);

    int size() const { return static_cast<int>(entries_.size()); }
    QString nameAt(int row) const;
    int countAt(int row) const;
    QStringList names() const;  // newest first

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Entry {
        QString name;
        int count = 0;
    };
    std::vector<Entry> entries_;  // newest first
};
