#pragma once
// The five file browser dialogs. The open-list-1 dialog names its controls
// with the number 1; the other four share a layout whose controls carry 12.
#include "file_browser/file_browser_dialog.h"

class TForm2 : public FileBrowserDialog {  // open word list 1
    Q_OBJECT
public:
    explicit TForm2(QWidget *owner);

    FileListBox *const FileListBox1;
    DriveComboBox *const DriveComboBox1;
    DirectoryListBox *const DirectoryListBox1;
    FilterComboBox *const FilterComboBox1;
    QPushButton *const Button1;
    QLineEdit *const Edit1;

    void Button1Click();
};

class FileBrowserDialog12 : public FileBrowserDialog {
    Q_OBJECT
public:
    FileListBox *const FileListBox12;
    DriveComboBox *const DriveComboBox12;
    DirectoryListBox *const DirectoryListBox12;
    FilterComboBox *const FilterComboBox12;
    QPushButton *const Button12;
    QLineEdit *const Edit12;

    void Button12Click();

protected:
    FileBrowserDialog12(QWidget *owner, const DialogDesign &design);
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

extern TForm2 *Form2;
extern TForm4 *Form4;
extern TForm3 *Form3;
extern TForm6 *Form6;
extern TForm12 *Form12;
