#pragma once
// The five file browser dialogs: one design, each with its caption, place and
// action. The open-list-1 dialog names its controls with the number 1 and sits
// them 16 px lower; the other four carry 12.
#include "file_browser/file_browser_dialog.h"

class TForm2 : public FileBrowserDialog {  // open word list 1
    Q_OBJECT
public:
    explicit TForm2(QWidget *owner);
};

class TForm4 : public FileBrowserDialog {  // open word list 2
    Q_OBJECT
public:
    explicit TForm4(QWidget *owner);
};

class TForm3 : public FileBrowserDialog {  // save word list 1
    Q_OBJECT
public:
    explicit TForm3(QWidget *owner);
};

class TForm6 : public FileBrowserDialog {  // save word list 2
    Q_OBJECT
public:
    explicit TForm6(QWidget *owner);
};

class TForm12 : public FileBrowserDialog {  // save the shown tutorial
    Q_OBJECT
public:
    explicit TForm12(QWidget *owner);
};

extern TForm2 *Form2;
extern TForm4 *Form4;
extern TForm3 *Form3;
extern TForm6 *Form6;
extern TForm12 *Form12;
