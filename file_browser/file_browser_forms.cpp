/*
 * Defines the five dialogs as FileBrowserDialog designs that differ in caption, frame position,
 * client size, control offset, control number and whether they load or save. Also defines one
 * global pointer per dialog, each null at start.
 */
#include "file_browser/file_browser_forms.h"

TForm2 *Form2 = nullptr;
TForm4 *Form4 = nullptr;
TForm3 *Form3 = nullptr;
TForm6 *Form6 = nullptr;
TForm12 *Form12 = nullptr;

namespace {
const QString kOpenCaption = QStringLiteral("Ouvrir une liste de mots");
const QString kSaveCaption = QStringLiteral("Sauvegarder une liste de mots");
const QString kOne = QStringLiteral("1");
const QString kTwelve = QStringLiteral("12");
}  // namespace

TForm2::TForm2(QWidget *owner)
    : FileBrowserDialog(owner, {kOpenCaption, kOpenCaption, {250, 160}, {409, 306}, 16, kOne, false}) {
    setObjectName(QStringLiteral("Form2"));
}

TForm4::TForm4(QWidget *owner)
    : FileBrowserDialog(owner, {QStringLiteral("Open Wordlist 2"), kOpenCaption, {187, 105}, {407, 289}, 0, kTwelve, false}) {
    setObjectName(QStringLiteral("Form4"));
}

TForm3::TForm3(QWidget *owner)
    : FileBrowserDialog(owner, {QStringLiteral("Save Wordlist"), kSaveCaption, {191, 104}, {406, 286}, 0, kTwelve, true}) {
    setObjectName(QStringLiteral("Form3"));
}

TForm6::TForm6(QWidget *owner)
    : FileBrowserDialog(owner, {QStringLiteral("Save Wordlist 2"), kSaveCaption, {206, 150}, {407, 287}, 0, kTwelve, true}) {
    setObjectName(QStringLiteral("Form6"));
}

TForm12::TForm12(QWidget *owner)
    : FileBrowserDialog(owner, {QStringLiteral("Save Tutorial "), QStringLiteral("Save Tutorial"), {347, 236}, {405, 284}, 0, kTwelve, true}) {
    setObjectName(QStringLiteral("Form12"));
}
