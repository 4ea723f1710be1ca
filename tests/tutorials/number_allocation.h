// The numbers the tutorials use (switches, variables, pictures, timers,
// common events, event IDs), found in a body's text by the catalogue's
// notation and checked against the blocks of allocation.tsv.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace allocation {

enum class Kind { Switch, Variable, Picture, Timer, CommonEvent, EventId };

QString kindName(Kind kind);  // as in the table: "switch", "common_event", ...

// One number (or an en-dash range) a body writes.
struct Use {
    int line = 0;  // 1-based
    Kind kind = Kind::Variable;
    int first = 0;
    int last = 0;
};

struct Scan {
    QList<Use> uses;
    QStringList problems;  // "line N: ..." where the notation is broken
};

// Every number the body writes in the notation, and where it breaks it.
Scan scanBody(const QString &text);

struct Block {
    QString body;  // for a shared block, empty; see sharedBy
    Kind kind = Kind::Variable;
    int first = 0;
    int last = 0;
    int line = 0;  // in the table
    QStringList sharedBy;
};

struct Table {
    QList<Block> blocks;                        // own rows and shared rows
    QList<QPair<QString, QString>> alternatives;
    QStringList withoutNumbers;                 // bodies with a "none" row
    QStringList problems;                       // rows that do not parse
};

// knownBodies: the bodies' short names (p1_00 ...); a row naming another is a problem.
Table parseTable(const QByteArray &text, const QStringList &knownBodies);

// Every number of one body outside its blocks, or a body with no rows.
QStringList checkBody(const QString &body, const Scan &scan, const Table &table);

// Blocks of two bodies that overlap outside alternatives and shared rows.
QStringList checkOverlaps(const Table &table);

}  // namespace allocation
