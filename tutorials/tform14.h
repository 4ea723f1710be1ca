#pragma once
// The tutorial library window.
#include "app/tform.h"

class QPlainTextEdit;

class TForm14 : public TForm {
    Q_OBJECT
public:
    explicit TForm14(QWidget *owner);

    // Writes the body view's text as it stands now to the named file.
    void SaveBodyTo(const QString &fileName) const;

    QPlainTextEdit *MemoX = nullptr;
};

extern TForm14 *Form14;
