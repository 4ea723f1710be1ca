#pragma once
// The output formats of names in bulk, all in UTF-8: plain text (one name a
// line), CSV (a "name" header, then one record a name, quoted where RFC 4180
// asks for it, CR LF after each record) and JSON (an array of strings). Each
// format is written piece by piece, so any number of names streams out.
#include <QByteArray>
#include <QString>
#include <optional>

namespace nameformat {

enum class Format { Text, Csv, Json };

std::optional<Format> formatNamed(QStringView name);

QByteArray csvField(const QString &text);
QByteArray jsonString(const QString &text);

class NameWriter {
public:
    explicit NameWriter(Format format) : format_(format) {}
    // What comes before the first name, before each name, and after the last.
    QByteArray begin() const;
    QByteArray name(const QString &name);
    QByteArray end() const;

private:
    Format format_;
    bool first_ = true;
};

}  // namespace nameformat
