#pragma once
// The five file browser dialogs. The open-list-1 dialog names its controls
// with the number 1; the other four share a layout whose controls carry 12.
#include "file_browser/file_browser_dialog.h"

class TForm2 : public FileBrowserDialog {  // open word list 1
    Q_OBJECT
public:
    explicit TForm2(QWidget *owner);

    // The controls, by their names in the design; null until the dialog is built.
    FileListBox *FileListBox1 = nullptr;
    DriveComboBox *DriveComboBox1 = nullptr;
    DirectoryListBox *DirectoryListBox1 = nullptr;
    FilterComboBox *FilterComboBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QLineEdit *Edit1 = nullptr;

    void Button1Click();

protected:
    void buildWindow() override;
};

class FileBrowserDialog12 : public FileBrowserDialog {
    Q_OBJECT
public:
    // The controls, by their names in the design; null until the dialog is built.
    FileListBox *FileListBox12 = nullptr;
    DriveComboBox *DriveComboBox12 = nullptr;
    DirectoryListBox *DirectoryListBox12 = nullptr;
    FilterComboBox *FilterComboBox12 = nullptr;
    QPushButton *Button12 = nullptr;
    QLineEdit *Edit12 = nullptr;

    void Button12Click();

protected:
    FileBrowserDialog12(QWidget *owner, const DialogDesign &design);
    void buildWindow() override;
};

class TForm4 : public FileBrowserDialog12 {  // open word list 2
    Q_OBJECT
public:
    explicit TForm4(QWidget *owner);
};

class TForm3 : public FileBrowserDialog12 {  // save word list 1
    Q_OBJECT
public:
    explicit TForm3(QWidget *owner);
};

class TForm6 : public FileBrowserDialog12 {  // save word list 2
    Q_OBJECT
public:
    explicit TForm6(QWidget *owner);
};

class TForm12 : public FileBrowserDialog12 {  // save the shown tutorial
    Q_OBJECT
public:
    explicit TForm12(QWidget *owner);
};
