#include "file_browser/file_browser_forms.h"

#include "app/failure_guard.h"

#include <QPushButton>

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

void TForm2::buildWindow() {
    FileBrowserDialog::buildWindow();
    exposeControls(FileListBox1, DriveComboBox1, DirectoryListBox1, FilterComboBox1, Button1, Edit1);
    connect(Button1, &QPushButton::clicked, this, failures::guarded([this] { Button1Click(); }));
}

void TForm2::Button1Click() { performAction(); }

FileBrowserDialog12::FileBrowserDialog12(QWidget *owner, const DialogDesign &design)
    : FileBrowserDialog(owner, design) {}

void FileBrowserDialog12::buildWindow() {
    FileBrowserDialog::buildWindow();
    exposeControls(FileListBox12, DriveComboBox12, DirectoryListBox12, FilterComboBox12, Button12, Edit12);
    connect(Button12, &QPushButton::clicked, this, failures::guarded([this] { Button12Click(); }));
}

void FileBrowserDialog12::Button12Click() { performAction(); }

TForm4::TForm4(QWidget *owner)
    : FileBrowserDialog12(owner, {QStringLiteral("Open Wordlist 2"), kOpenCaption, {187, 105}, {407, 289}, 0, kTwelve, false}) {
    setObjectName(QStringLiteral("Form4"));
}

TForm3::TForm3(QWidget *owner)
    : FileBrowserDialog12(owner, {QStringLiteral("Save Wordlist"), kSaveCaption, {191, 104}, {406, 286}, 0, kTwelve, true}) {
    setObjectName(QStringLiteral("Form3"));
}

TForm6::TForm6(QWidget *owner)
    : FileBrowserDialog12(owner, {QStringLiteral("Save Wordlist 2"), kSaveCaption, {206, 150}, {407, 287}, 0, kTwelve, true}) {
    setObjectName(QStringLiteral("Form6"));
}

TForm12::TForm12(QWidget *owner)
    : FileBrowserDialog12(owner, {QStringLiteral("Save Tutorial "), QStringLiteral("Save Tutorial"), {347, 236}, {405, 284}, 0, kTwelve, true}) {
    setObjectName(QStringLiteral("Form12"));
}
