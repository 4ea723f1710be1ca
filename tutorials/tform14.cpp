#include "tutorials/tform14.h"

#include <QPlainTextEdit>

TForm14 *Form14 = nullptr;

TForm14::TForm14(QWidget *owner)
    : TForm(owner, QStringLiteral("Vexo Tutorials"), {200, 121}, {745, 456}) {
    MemoX = new QPlainTextEdit(this);
    MemoX->setGeometry(208, 48, 521, 353);
}

void TForm14::SaveBodyTo(const QString &) const {}
