/*
 * Builds and runs the tutorial library window. buildWindow creates a graphic panel with labels,
 * two stacked title lists filled from the catalogue, an editable body view and four buttons, and
 * routes each signal through failures::guarded. Only one title list is shown and enabled at a
 * time, and the button of the page already shown is disabled. Picking a title calls showPicked,
 * which puts the entry's credit into the Label3 label and its body, through bodytext::toView, into
 * the body view. Saving is only signalled here; saveBodyTo later writes bodyViewText as UTF-8.
 */
#include "tutorials/tutorial_library_window.h"

#include "app/dialog_face.h"
#include "app/failure_guard.h"
#include "app/fonts.h"
#include "app/graphic_panel.h"
#include "app/push_button.h"
#include "app/system_colors.h"
#include "app/window_ops.h"
#include "generator/text_file.h"
#include "tutorials/body_text.h"

#include <QFontMetricsF>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Used both as the client size given to AppWindow and as the panel's geometry, so the two stay the
// same size.
constexpr QSize kClientSize{745, 456};
constexpr int kTitleRowHeight = 13;
// Object name of the credit label; it is used to create the label and to read and write its text.
const QString kCredit = QStringLiteral("Label3");
// Start text of the body view, ending in CR LF; bodyViewText also returns it before the window is
// built.
const QString kNothingLoaded = QStringLiteral("Nothing loaded yet.\r\n");

}  // namespace

TutorialLibraryWindow::TutorialLibraryWindow(QWidget *owner)
    : AppWindow(owner, QStringLiteral("Vexo Tutorials"), {200, 121}, kClientSize), catalogue_(nullptr) {
    setObjectName(QStringLiteral("Form14"));
    setFont(fonts::msSansSerif());
}

// Only the address is kept, so the given catalogue must outlive the window.
TutorialLibraryWindow::TutorialLibraryWindow(QWidget *owner, const tutorials::Catalogue &catalogue) : TutorialLibraryWindow(owner) { catalogue_ = &catalogue; }

const tutorials::Catalogue &TutorialLibraryWindow::catalogue() const {
    // With no catalogue given (catalogue_ null), the built-in one is used.
    return catalogue_ ? *catalogue_ : tutorials::Catalogue::builtIn();
}

void TutorialLibraryWindow::buildWindow() {
    client = new GraphicPanel(this);
    client->setGeometry(QRect(QPoint(0, 0), kClientSize));
    syscolors::paintDialogFace(client);

    using namespace syscolors;
    client->addLabel(QStringLiteral("Label1"), {48, 8}, fonts::arial(24, true), QStringLiteral("Tutorials"), kWindowText,
                     QColor(192, 192, 192));
    client->addLabel(QStringLiteral("Label2"), {200, 24}, fonts::msSansSerif(), QStringLiteral("This tutorial was made by:"),
                     kWindowText, kButtonFace);
    client->addLabel(kCredit, {328, 24}, fonts::msSansSerif(), QString(), kWindowText, kButtonFace);
    client->addRect(QStringLiteral("Shape1"), {8, 40, 729, 369}, QColor(128, 128, 128));

    // Both lists share one rectangle. Page 2 starts hidden and disabled, which matches page1Button
    // starting disabled.
    page1List = titleList(1, {16, 48, 177, 353});
    // A click calls the handler as well as a selection change. Clicking the title already selected
    // then reloads its body if the view was edited.
    connect(page1List, &QListWidget::itemSelectionChanged, this, failures::guarded([this] { pickFromPage1(); }));
    connect(page1List, &QListWidget::clicked, this, failures::guarded([this] { pickFromPage1(); }));
    page2List = titleList(2, {16, 48, 177, 353});
    connect(page2List, &QListWidget::itemSelectionChanged, this, failures::guarded([this] { pickFromPage2(); }));
    connect(page2List, &QListWidget::clicked, this, failures::guarded([this] { pickFromPage2(); }));
    page2List->setVisible(false);
    page2List->setEnabled(false);

    bodyView = new QPlainTextEdit(client);
    bodyView->setObjectName(QStringLiteral("MemoX"));
    bodyView->setAccessibleName(QStringLiteral("Tutorial"));
    bodyView->setGeometry(208, 48, 521, 353);
    bodyView->setLineWrapMode(QPlainTextEdit::NoWrap);
    bodyView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bodyView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bodyView->setTabChangesFocus(true);
    // Tab stops every eight average characters, as in the desktop's text boxes.
    bodyView->setTabStopDistance(8 * QFontMetricsF(bodyView->font()).averageCharWidth());
    bodyView->setPlainText(bodytext::toView(kNothingLoaded));

    page1Button = makePushButton(client, QStringLiteral("Page 1"), {16, 416, 81, 33}, QStringLiteral("Button3"));
    page1Button->setEnabled(false);
    connect(page1Button, &QPushButton::clicked, this, failures::guarded([this] { showPage1(); }));
    page2Button = makePushButton(client, QStringLiteral("Page 2"), {112, 416, 81, 33}, QStringLiteral("Button4"));
    connect(page2Button, &QPushButton::clicked, this, failures::guarded([this] { showPage2(); }));
    saveToFileButton = makePushButton(client, QStringLiteral("Save To file"), {408, 416, 113, 33}, QStringLiteral("Button1"));
    connect(saveToFileButton, &QPushButton::clicked, this, failures::guarded([this] { saveToFile(); }));
    closeButton = makePushButton(client, QStringLiteral("Close Window"), {528, 416, 113, 33}, QStringLiteral("Button2"));
    connect(closeButton, &QPushButton::clicked, this, failures::guarded([this] { closeWindow(); }));

    // Links each control to the next: seven controls give six setTabOrder calls, from page1List to
    // page2Button.
    QWidget *order[] = {page1List, bodyView, saveToFileButton, closeButton, page2List, page1Button, page2Button};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    page1List->setFocus();  // the first control of the tab order has the focus when the window first opens
}

QListWidget *TutorialLibraryWindow::titleList(int page, const QRect &geometry) {
    auto *list = new QListWidget(client);
    list->setObjectName(page == 1 ? QStringLiteral("ListBox1") : QStringLiteral("ListBox2"));
    list->setAccessibleName(QStringLiteral("Page %1").arg(page));
    list->setGeometry(geometry);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideNone);  // a title too wide for the list is cut at its edge
    list->addItems(catalogue().titles(page));
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(QSize(0, kTitleRowHeight));
    return list;
}

// Asks every position of the page, in order, and shows the entry of each
// selected one. The credit label and the body view are written only when their
// text differs, so an unedited view keeps its caret and scroll position.
void TutorialLibraryWindow::showPicked(QListWidget *list, int page) {
    // The lists allow a single selection, but every position is still checked. A position with no
    // catalogue entry is skipped.
    for (int position = 0; position < list->count(); ++position) {
        if (!list->item(position)->isSelected())
            continue;
        const tutorials::CatalogueEntry *entry = catalogue().entry(page, position);
        if (!entry)
            continue;
        if (client->labelText(kCredit) != entry->credit)
            client->setLabelText(kCredit, entry->credit);
        const QString view = bodytext::toView(catalogue().body(*entry));
        // setPlainText would reset the caret and scroll position. The document's raw text is
        // normalized and compared in view form, so an unchanged body is not rewritten.
        if (bodytext::normalizeRaw(bodyView->document()->toRawText()) != view)
            bodyView->setPlainText(view);
    }
}

// Page 1 positions are looked up in page 1 of the catalogue.
void TutorialLibraryWindow::pickFromPage1() { showPicked(page1List, 1); }

void TutorialLibraryWindow::pickFromPage2() { showPicked(page2List, 2); }

// The file name comes back later through saveBodyTo.
void TutorialLibraryWindow::saveToFile() { emit saveToFileRequested(); }

void TutorialLibraryWindow::closeWindow() { windows::Close(this); }

// Hides and disables page 2 before showing page 1. The Page 1 button is disabled while its page is
// shown.
void TutorialLibraryWindow::showPage1() {
    page2List->setVisible(false);
    page2List->setEnabled(false);
    page1List->setVisible(true);
    page1List->setEnabled(true);
    page2Button->setEnabled(true);
    page1Button->setEnabled(false);
}

// Mirror of showPage1.
void TutorialLibraryWindow::showPage2() {
    page1List->setVisible(false);
    page1List->setEnabled(false);
    page2List->setVisible(true);
    page2List->setEnabled(true);
    page2Button->setEnabled(false);
    page1Button->setEnabled(true);
}

// Before the window is built its body view and credit would hold their start texts.
QString TutorialLibraryWindow::bodyViewText() const {
    // bodytext::fromView turns the view's raw text back into body form.
    return bodyView ? bodytext::fromView(bodyView->document()->toRawText()) : kNothingLoaded;
}

// Empty until the window is built.
QString TutorialLibraryWindow::creditText() const { return client ? client->labelText(kCredit) : QString(); }

// Writes the UTF-8 bytes of bodyViewText at the moment of the call, so edits made in the view are
// saved.
void TutorialLibraryWindow::saveBodyTo(const QString &fileName) const { textfile::writeFileSafely(fileName, bodyViewText().toUtf8()); }
