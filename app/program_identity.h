#pragma once
// Names the program shows about itself in several windows.
#include <QString>

namespace identity {
inline const QString kTranslatorName = QStringLiteral("Aurèle Vance");
inline const QString kTranslatorWeb = QStringLiteral("aurele-vance.example.org");
inline const QString kMainCaption =
    QStringLiteral("Vexo Tool V 2.1 Traduction française : %1 (%2)").arg(kTranslatorName, kTranslatorWeb);
}  // namespace identity
