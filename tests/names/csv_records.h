#pragma once
// A small RFC 4180 reader for the tests: the records of a one-column CSV text
// whose records end with CR LF. An unterminated record is marked.
#include <QByteArray>
#include <QString>
#include <QStringList>

inline QStringList csvRecords(const QByteArray &csv) {
    QStringList records;
    const QString text = QString::fromUtf8(csv);
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            records << field;
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || quoted)
        records << field + QStringLiteral("<unterminated>");
    return records;
}
