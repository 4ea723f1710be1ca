#pragma once
// The file browser dialog: one design, five windows. The user walks drives and
// directories, picks or types a name, and the action button loads a pane from
// that file or writes a pane to it.
#include "app/app_window.h"

#include <QString>
#include <functional>

class DirectoryListBox;
class DriveComboBox;
class FileListBox;
class FilterComboBox;
class GraphicPanel;
class QLineEdit;
class QPushButton;

struct DialogDesign {
    QString caption;
    QString buttonCaption;
    QPoint framePosition;
    QSize clientSize;
    int controlsOffset = 0;  // the open-list-1 dialog has its controls 16 px lower
    QString controlNumber;   // the number in the controls' names: "1" or "12"
    bool saves = false;      // the action writes the file (else it reads it)
};

class FileBrowserDialog : public AppWindow {
    Q_OBJECT
public:
    using Action = std::function<void(const QString &name)>;

    FileBrowserDialog(QWidget *owner, const DialogDesign &design);
    // What the action button does with the name box's text (load or save).
    void setAction(Action action) { action_ = std::move(action); }

    // Links the controls to each other, fills the name box from the file list,
    // sets the directory label and makes the action button the default.
    void windowActivated() override;

    // The dialog's directory, as its directory list shows it ("" before the
    // first showing).
    QString directory() const;
    GraphicPanel *client() const { return client_; }  // null until built
    // The controls, each with its name in the design as its objectName (the
    // number is 1 in the open-list-1 dialog, 12 in the others); null until
    // the dialog is built.
    FileListBox *fileList() const { return fileList_; }                // "FileListBox1"
    DriveComboBox *driveCombo() const { return driveCombo_; }          // "DriveComboBox1"
    DirectoryListBox *directoryList() const { return dirList_; }       // "DirectoryListBox1"
    FilterComboBox *filterCombo() const { return filterCombo_; }       // "FilterComboBox1"
    QPushButton *actionButton() const { return button_; }              // "Button1": open or save
    QLineEdit *nameEdit() const { return edit_; }                      // "Edit1": the file's name
    QString labelName() const { return labelName_; }
    QString labelText() const;

protected:
    // Takes the name box's text exactly as it stands, runs the action on it and
    // hides the dialog; a failure of the action leaves the dialog shown.
    void performAction();

    // Creates the controls of the design.
    void buildWindow() override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void firstShowing();

    GraphicPanel *client_ = nullptr;
    FileListBox *fileList_ = nullptr;
    DriveComboBox *driveCombo_ = nullptr;
    DirectoryListBox *dirList_ = nullptr;
    FilterComboBox *filterCombo_ = nullptr;
    QPushButton *button_ = nullptr;
    QLineEdit *edit_ = nullptr;
    Action action_;
    const DialogDesign design_;
    QString labelName_;
    QString startDirectory_;  // the current directory when the dialog was made
    bool shownBefore_ = false;
};
