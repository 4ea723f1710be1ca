/*
 * Builds and runs the file browser dialog. buildWindow creates the six controls and the label at
 * fixed positions shifted by the design's offset, and names them from its control number. The
 * first show event fills the drive selector and reads the start directory, once. windowActivated
 * links the controls to each other. The button, or Enter, runs performAction, whose failures go
 * through the failure guard.
 */
#include "file_browser/file_browser_dialog.h"

#include "app/dialog_face.h"
#include "app/failure.h"
#include "app/failure_guard.h"
#include "app/fonts.h"
#include "app/graphic_panel.h"
#include "app/system_colors.h"
#include "file_browser/browser_controls.h"
#include "file_browser/directory_entries.h"
#include "file_browser/volumes.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kFilter = QStringLiteral("Tous les fichiers (*.*)|*.*");
}

FileBrowserDialog::FileBrowserDialog(QWidget *owner, const DialogDesign &design)
    : AppWindow(owner, design.caption, design.framePosition, design.clientSize),
      design_(design),
      labelName_(QStringLiteral("Label") + design.controlNumber),
      startDirectory_(QDir::currentPath()) {
    setFont(fonts::msSansSerif());
}

void FileBrowserDialog::buildWindow() {
    const DialogDesign &design = design_;
    const QFont font = fonts::msSansSerif();
    client_ = new GraphicPanel(this);
    client_->setGeometry(QRect(QPoint(0, 0), design.clientSize));
    syscolors::paintDialogFace(client_);

    // Every control moves down together by this offset; only the open-list-1 design sets it (16).
    const int dy = design.controlsOffset;
    const QString &n = design.controlNumber;
    fileList_ = new FileListBox(client_);
    fileList_->setObjectName(QStringLiteral("FileListBox") + n);
    fileList_->setGeometry(216, 40 + dy, 177, 161);
    driveCombo_ = new DriveComboBox(client_);
    driveCombo_->setObjectName(QStringLiteral("DriveComboBox") + n);
    driveCombo_->setGeometry(16, 16 + dy, 185, 22);
    dirList_ = new DirectoryListBox(client_);
    dirList_->setObjectName(QStringLiteral("DirectoryListBox") + n);
    dirList_->setGeometry(16, 40 + dy, 185, 161);
    filterCombo_ = new FilterComboBox(client_);
    filterCombo_->setObjectName(QStringLiteral("FilterComboBox") + n);
    filterCombo_->setGeometry(16, 208 + dy, 185, 21);
    filterCombo_->setFilter(kFilter);
    button_ = new QPushButton(design.buttonCaption, client_);
    button_->setObjectName(QStringLiteral("Button") + n);
    button_->setGeometry(216, 240 + dy, 177, 33);
    edit_ = new QLineEdit(client_);
    edit_->setObjectName(QStringLiteral("Edit") + n);
    edit_->setGeometry(216, 208 + dy, 177, 21);
    client_->addLabel(labelName_, {216, 16 + dy}, font, QString(), syscolors::kWindowText, syscolors::kButtonFace);

    // Names for screen readers; the button is named by its caption.
    fileList_->setAccessibleName(QStringLiteral("Fichiers"));
    driveCombo_->setAccessibleName(QStringLiteral("Lecteur"));
    dirList_->setAccessibleName(QStringLiteral("Dossiers"));
    filterCombo_->setAccessibleName(QStringLiteral("Type de fichiers"));
    edit_->setAccessibleName(QStringLiteral("Nom du fichier"));

    // Tab moves in this order, from the file list to the name box.
    QWidget *tabOrder[] = {fileList_, driveCombo_, dirList_, filterCombo_, button_, edit_};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    fileList_->setFocus();  // where the focus starts at the first showing

    // A move into another volume's tree shows that volume in the drive selector.
    connect(dirList_, &DirectoryListBox::directoryChanged, driveCombo_, &DriveComboBox::followDirectory);
    connect(button_, &QPushButton::clicked, this, failures::guarded([this] { performAction(); }));
}

// Empty until buildWindow has made the directory list.
QString FileBrowserDialog::directory() const { return dirList_ ? dirList_->directory() : QString(); }

QString FileBrowserDialog::labelText() const { return client_ ? client_->labelText(labelName_) : QString(); }

void FileBrowserDialog::showEvent(QShowEvent *event) {
    AppWindow::showEvent(event);
    // The drive selector and the lists are filled at the first showing only; later showings keep
    // their state.
    if (shownBefore_)
        return;
    shownBefore_ = true;
    failures::runGuarded([this] { firstShowing(); });
}

void FileBrowserDialog::firstShowing() {
    driveCombo_->fill(browser::mountedVolumes());
    driveCombo_->followDirectory(startDirectory_);
    // The file list's reading makes the directory current, and the directory
    // list takes its subdirectories from the same read. A directory that
    // cannot be entered still shows its path.
    try {
        // If reading the directory throws, the directory list is still built from the path alone
        // before the failure goes on to runGuarded.
        fileList_->setDirectory(startDirectory_);
    } catch (...) {
        dirList_->build(startDirectory_);
        throw;
    }
    // The subdirectory names come from the file list's read, so the directory is not read twice.
    dirList_->build(startDirectory_, fileList_->subdirectories());
}

void FileBrowserDialog::windowActivated() {
    fileList_->setFileEdit(edit_);
    filterCombo_->setFileList(fileList_);
    dirList_->setFileList(fileList_);
    dirList_->setDirLabel([this](const QString &text) { client_->setLabelText(labelName_, text); },
                          client_->labelFont(labelName_));
    driveCombo_->setDirList(dirList_);
    button_->setDefault(true);
}

void FileBrowserDialog::performAction() {
    const QString name = edit_->text();
    // A saving dialog reports that it cannot create the name, a loading one that it cannot open
    // it.
    if (browser::isWildcardName(name))
        throw design_.saves ? Failure::cannotCreate(name) : Failure::cannotOpen(name);
    if (action_)
        action_(name);
    // A throw from the action skips this hide, so the dialog stays shown.
    hide();
}

void FileBrowserDialog::keyPressEvent(QKeyEvent *event) {
    // Enter reaches the window when the focused control leaves it alone (the
    // lists, the name box, a closed selector): the default button acts.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is masked off so keypad Enter also counts; Enter with Shift, Ctrl or Alt
    // goes to the base class. The button is the default only after windowActivated.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button_->isDefault()) {
        button_->click();
        return;
    }
    AppWindow::keyPressEvent(event);
}
