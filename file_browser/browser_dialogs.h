#pragma once
// The five file browser dialogs: one design, each with its caption, place and
// action. The open-list-1 dialog names its controls with the number 1 and sits
// them 16 px lower; the other four carry 12.
#include "file_browser/file_browser_dialog.h"

class OpenList1Dialog : public FileBrowserDialog {  // open word list 1
    Q_OBJECT
public:
    explicit OpenList1Dialog(QWidget *owner);
};

class OpenList2Dialog : public FileBrowserDialog {  // open word list 2
    Q_OBJECT
public:
    explicit OpenList2Dialog(QWidget *owner);
};

class SaveList1Dialog : public FileBrowserDialog {  // save word list 1
    Q_OBJECT
public:
    explicit SaveList1Dialog(QWidget *owner);
};

class SaveList2Dialog : public FileBrowserDialog {  // save word list 2
    Q_OBJECT
public:
    explicit SaveList2Dialog(QWidget *owner);
};

class SaveTutorialDialog : public FileBrowserDialog {  // save the shown tutorial
    Q_OBJECT
public:
    explicit SaveTutorialDialog(QWidget *owner);
};
