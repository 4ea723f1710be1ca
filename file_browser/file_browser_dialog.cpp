#include "file_browser/file_browser_dialog.h"

FileBrowserDialog::FileBrowserDialog(QWidget *owner, const DialogDesign &design)
    : TForm(owner, design.caption, design.framePosition, design.clientSize) {}
