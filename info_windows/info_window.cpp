/*
 * Builds an information window from its record. The constructor hands the record's caption, frame
 * position and client size to AppWindow and keeps the record. buildWindow then lays out the client
 * surface, the labels, the optional signature picture and the OK button. A click on OK ends in
 * windows::Close through closeClicked.
 */
#include "info_windows/info_window.h"

#include "app/dialog_face.h"
#include "app/failure_guard.h"
#include "app/fonts.h"
#include "app/graphic_panel.h"
#include "app/system_colors.h"
#include "app/text_literal.h"
#include "app/window_ops.h"
#include "info_windows/signature_picture.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <utility>


namespace {

using info_windows::Face;

// Regular and RepairMark fall out of the switch to the default face, the same one the constructor
// sets as the window's font.
QFont fontOf(Face face) {
    switch (face) {
    case Face::Bold8:
        return fonts::msSansSerif(11, true);
    case Face::Bold10:
        return fonts::msSansSerif(13, true);
    case Face::Bold14:
        return fonts::msSansSerif(19, true);
    case Face::Strike8:
        return fonts::msSansSerif(11, false, true);
    case Face::BoldStrike10:
        return fonts::msSansSerif(13, true, true);
    case Face::Regular:
    case Face::RepairMark:
        break;
    }
    return fonts::msSansSerif();
}

// Text colour of repair-mark labels only; their background is the menu colour instead of the
// button face.
const QColor kRepairGreen{0, 255, 0};

}  // namespace

// The base is built before record_ and reads record first, so moving record into record_
// afterwards still leaves the base its caption, position and size.
InfoWindow::InfoWindow(QWidget *owner, info_windows::Record record)
    : AppWindow(owner, record.caption, record.framePosition, record.clientSize), record_(std::move(record)) {
    setObjectName(record_.objectName);
    setFont(fonts::msSansSerif());
}

// The client surface fills the whole window and is painted before anything is placed on it; the
// button comes last and takes the focus.
void InfoWindow::buildWindow() {
    client = new GraphicPanel(this);
    client->setGeometry(rect());
    syscolors::paintDialogFace(client);
    addLabels();
    if (record_.signatureBox)
        addPicture(*record_.signatureBox);
    addOkButton();
}

void InfoWindow::addLabels() {
    for (const info_windows::Label &label : record_.labels) {
        const bool mark = label.face == Face::RepairMark;
        client->addLabel(label.name, label.topLeft, fontOf(label.face), label.text,
                         mark ? kRepairGreen : syscolors::kWindowText, mark ? syscolors::kMenu : syscolors::kButtonFace);
    }
}

// The click passes through failures::guarded before it reaches closeClicked; the accessible
// description names the window by its current title.
void InfoWindow::addOkButton() {
    okButton = new QPushButton(QStringLiteral("OK"), client);
    okButton->setObjectName(QStringLiteral("Button1"));
    okButton->setAccessibleName(QStringLiteral("OK"));
    okButton->setAccessibleDescription(u8("Ferme la fenêtre « %1 »").arg(windowTitle()));
    okButton->setGeometry(record_.okButton);
    okButton->setAutoDefault(true);  // Enter clicks it while it has the focus; it is not the window's default
    okButton->setFocus();
    connect(okButton, &QPushButton::clicked, this, failures::guarded([this] { closeClicked(); }));
}

// When signature::picture() is null the box gets no pixmap and shows only the background.
void InfoWindow::addPicture(const QRect &box) {
    signaturePicture = new QLabel(client);
    signaturePicture->setObjectName(QStringLiteral("Image1"));
    signaturePicture->setAccessibleName(u8("Signature de l'auteur"));
    signaturePicture->setAccessibleDescription(QStringLiteral("VEXO, vexo@example.org"));
    signaturePicture->setGeometry(box);
    signaturePicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    signaturePicture->setScaledContents(false);
    signaturePicture->setFocusPolicy(Qt::NoFocus);
    const QImage &picture = signature::picture();
    if (!picture.isNull())
        signaturePicture->setPixmap(QPixmap::fromImage(picture));
}

void InfoWindow::closeClicked() { windows::Close(this); }
