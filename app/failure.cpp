/*
 * Builds the Failure messages the program shows, and the two texts the failure box needs: the
 * shown message and the caption.
 */
#include "app/failure.h"

// what() gets the text through toStdString(), while message() returns the QString unchanged.
Failure::Failure(QString message)
    : std::runtime_error(message.toStdString()), message_(std::move(message)) {}

Failure Failure::cannotOpen(const QString &fileName) {
    return Failure(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(fileName));
}

Failure Failure::cannotCreate(const QString &fileName) {
    return Failure(QStringLiteral("Datei %1 kann nicht erstellt werden").arg(fileName));
}

Failure Failure::writeFailed() { return Failure(QStringLiteral("Stream-Write-Fehler")); }

Failure Failure::paneCapacity() { return Failure(QStringLiteral("Text überschreitet Memo-Kapazität")); }

Failure Failure::notAnInteger(const QString &fieldText) {
    return Failure(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(fieldText));
}

// Codes 2 to 5 have fixed texts; any other code is shown with its number, so 32 gives "E/A-Fehler
// 32".
Failure Failure::directoryChange(int code) {
    switch (code) {
    case 2: return Failure(QStringLiteral("Datei nicht gefunden"));
    case 3: return Failure(QStringLiteral("Ungültiger Dateiname"));
    case 4: return Failure(QStringLiteral("Zu viele geöffnete Dateien"));
    case 5: return Failure(QStringLiteral("Dateizugriff verweigert"));
    default: return Failure(QStringLiteral("E/A-Fehler %1").arg(code));
    }
}

QString failureDisplayText(const QString &message) {
    // "Datei nicht gefunden" ends in 'n', which sorts after '.', so it gets a full stop; a message
    // ending in '.' or '!' is left as it is, and so is an empty one.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString applicationTitleFor(const QString &programPath) {
    // With no '/', lastIndexOf gives -1 and the whole path is kept; "/opt/TOOL.bin" gives
    // "TOOL.bin", then "TOOL", then "Tool".
    QString name = programPath.mid(programPath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}
