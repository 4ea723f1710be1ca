#pragma once
// The file browser dialog that saves a list of names: the design of the
// program's save dialogs, a sixth instance. The names window tells it, each
// time it shows it, which list to save and under what caption.
#include "file_browser/file_browser_dialog.h"

class SaveNamesDialog : public FileBrowserDialog {
    Q_OBJECT
public:
    explicit SaveNamesDialog(QWidget *owner);
};
