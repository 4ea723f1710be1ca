/*
 * Builds the five dialogs, each a FileBrowserDialog with its own list of settings, and gives each
 * an object name of its own. Both open dialogs share one caption text and the two list-saving
 * dialogs another, and the last setting is false for the opens and true for the three saves.
 */
#include "file_browser/browser_dialogs.h"

namespace {
const QString kOpenCaption = QStringLiteral("Ouvrir une liste de mots");
const QString kSaveCaption = QStringLiteral("Sauvegarder une liste de mots");
const QString kOne = QStringLiteral("1");
const QString kTwelve = QStringLiteral("12");
}  // namespace

// Only this dialog passes 16 and "1"; the other four pass 0 and "12".
OpenList1Dialog::OpenList1Dialog(QWidget *owner)
    : FileBrowserDialog(owner, {kOpenCaption, kOpenCaption, {250, 160}, {409, 306}, 16, kOne, false}) {
    setObjectName(QStringLiteral("Form2"));
}

OpenList2Dialog::OpenList2Dialog(QWidget *owner)
    : FileBrowserDialog(owner, {QStringLiteral("Open Wordlist 2"), kOpenCaption, {187, 105}, {407, 289}, 0, kTwelve, false}) {
    setObjectName(QStringLiteral("Form4"));
}

SaveList1Dialog::SaveList1Dialog(QWidget *owner)
    : FileBrowserDialog(owner, {QStringLiteral("Save Wordlist"), kSaveCaption, {191, 104}, {406, 286}, 0, kTwelve, true}) {
    setObjectName(QStringLiteral("Form3"));
}

SaveList2Dialog::SaveList2Dialog(QWidget *owner)
    : FileBrowserDialog(owner, {QStringLiteral("Save Wordlist 2"), kSaveCaption, {206, 150}, {407, 287}, 0, kTwelve, true}) {
    setObjectName(QStringLiteral("Form6"));
}

SaveTutorialDialog::SaveTutorialDialog(QWidget *owner)
    : FileBrowserDialog(owner, {QStringLiteral("Save Tutorial "), QStringLiteral("Save Tutorial"), {347, 236}, {405, 284}, 0, kTwelve, true}) {
    setObjectName(QStringLiteral("Form12"));
}
