/*
 * Turns names into bytes in three formats. NameWriter is called as begin(), then name() for each
 * name, then end(). first_ records whether any name has been written yet, which JSON needs for its
 * commas and for the empty-array form.
 */
#include "names/name_format.h"

namespace nameformat {

std::optional<Format> formatNamed(QStringView name) {
    if (name == u"text")
        return Format::Text;
    if (name == u"csv")
        return Format::Csv;
    if (name == u"json")
        return Format::Json;
    return std::nullopt;
}

// A field is quoted when it contains a comma, a double quote, a CR or an LF, and inner quotes are
// doubled: a"b becomes "a""b".
QByteArray csvField(const QString &text) {
    QByteArray bytes = text.toUtf8();
    static const QByteArray special = QByteArrayLiteral(",\"\r\n");
    bool quote = false;
    for (char c : bytes)
        quote = quote || special.contains(c);
    if (!quote)
        return bytes;
    bytes.replace('"', QByteArrayLiteral("\"\""));
    return '"' + bytes + '"';
}

QByteArray jsonString(const QString &text) {
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char c : text.toUtf8()) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += QByteArrayLiteral("\\u00") + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                out += c;  // UTF-8 passes as it is
        }
    }
    out += '"';
    return out;
}

QByteArray NameWriter::begin() const {
    switch (format_) {
    case Format::Text: return {};
    case Format::Csv: return QByteArrayLiteral("name\r\n");
    case Format::Json: return QByteArrayLiteral("[");
    }
    return {};
}

// JSON puts the separator before each name: the names a and b give [, then \n  "a", then ,\n  "b",
// and end() closes the array.
QByteArray NameWriter::name(const QString &name) {
    const bool first = first_;
    first_ = false;
    switch (format_) {
    case Format::Text: return name.toUtf8() + '\n';
    case Format::Csv: return csvField(name) + "\r\n";
    case Format::Json: return (first ? QByteArrayLiteral("\n  ") : QByteArrayLiteral(",\n  ")) + jsonString(name);
    }
    return {};
}

// With no names, the result is []\n; otherwise the closing bracket goes on its own line.
QByteArray NameWriter::end() const {
    if (format_ == Format::Json)
        return first_ ? QByteArrayLiteral("]\n") : QByteArrayLiteral("\n]\n");
    return {};
}

}  // namespace nameformat
