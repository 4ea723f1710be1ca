/*
 * Builds and drives the tutorials window. Two title lists, one per catalogue page, occupy the same
 * place, and the Page 1 and Page 2 buttons swap them. Choosing a title writes its author into the
 * credit label and its body, in view form, into the text view MemoX. The catalogue is the built-in
 * one unless the constructor is given another. buildWindow() must run before the handlers, which
 * use the widgets it creates; bodyViewText() and creditText() also answer before it.
 */
#include "tutorials/tform14.h"

#include "app/failure_guard.h"
#include "app/fonts.h"
#include "app/graphic_panel.h"
#include "app/push_button.h"
#include "app/system_colors.h"
#include "app/window_ops.h"
#include "file_browser/browser_dialogs.h"
#include "generator/text_file.h"
#include "tutorials/body_text.h"

#include <QFontMetricsF>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

TForm14 *Form14 = nullptr;

namespace {

// The same size serves as the form's client size and as the panel's geometry.
constexpr QSize kClientSize{745, 456};
// With uniform item sizes, every title row is this many pixels high whatever the font.
constexpr int kTitleRowHeight = 13;
// The credit label's name, used as its key for addLabel, labelText and setLabelText.
const QString kCredit = QStringLiteral("Label3");
// Body form, with CR LF after its one line, as catalogue bodies are. toView() converts it for the
// view, and bodyViewText() returns it as it is before the window is built.
const QString kNothingLoaded = QStringLiteral("Nothing loaded yet.\r\n");

}  // namespace

TForm14::TForm14(QWidget *owner)
    : TForm(owner, QStringLiteral("Vexo Tutorials"), {200, 121}, kClientSize), catalogue_(nullptr) {
    setObjectName(QStringLiteral("Form14"));
    setFont(fonts::msSansSerif());
}

// Only a pointer is kept, so the catalogue passed in must outlive the window.
TForm14::TForm14(QWidget *owner, const tutorials::Catalogue &catalogue) : TForm14(owner) { catalogue_ = &catalogue; }

const tutorials::Catalogue &TForm14::catalogue() const {
    return catalogue_ ? *catalogue_ : tutorials::Catalogue::builtIn();
}

void TForm14::buildWindow() {
    client = new GraphicPanel(this);
    client->setGeometry(QRect(QPoint(0, 0), kClientSize));
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, syscolors::kButtonFace);
    palette.setColor(QPalette::WindowText, syscolors::kWindowText);
    client->setPalette(palette);

    using namespace syscolors;
    client->addLabel(QStringLiteral("Label1"), {48, 8}, fonts::arial(24, true), QStringLiteral("Tutorials"), kWindowText,
                     QColor(192, 192, 192));
    client->addLabel(QStringLiteral("Label2"), {200, 24}, fonts::msSansSerif(), QStringLiteral("This tutorial was made by:"),
                     kWindowText, kButtonFace);
    client->addLabel(kCredit, {328, 24}, fonts::msSansSerif(), QString(), kWindowText, kButtonFace);
    client->addRect(QStringLiteral("Shape1"), {8, 40, 729, 369}, QColor(128, 128, 128));

    // Both lists take the same rectangle; page 2 starts hidden and disabled, so only one is
    // visible and usable at a time.
    ListBox1 = titleList(1, {16, 48, 177, 353});
    // clicked also fires on a row that is already selected, so clicking it again restores its body
    // in a view that has been edited; selection changes cover the keyboard.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, failures::guarded([this] { ListBox1Click(); }));
    connect(ListBox1, &QListWidget::clicked, this, failures::guarded([this] { ListBox1Click(); }));
    ListBox2 = titleList(2, {16, 48, 177, 353});
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, failures::guarded([this] { ListBox2Click(); }));
    connect(ListBox2, &QListWidget::clicked, this, failures::guarded([this] { ListBox2Click(); }));
    ListBox2->setVisible(false);
    ListBox2->setEnabled(false);

    MemoX = new QPlainTextEdit(client);
    MemoX->setObjectName(QStringLiteral("MemoX"));
    MemoX->setAccessibleName(QStringLiteral("Tutorial"));
    MemoX->setGeometry(208, 48, 521, 353);
    MemoX->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoX->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoX->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoX->setTabChangesFocus(true);
    // Tab stops every eight average characters, as in the desktop's text boxes.
    MemoX->setTabStopDistance(8 * QFontMetricsF(MemoX->font()).averageCharWidth());
    MemoX->setPlainText(bodytext::toView(kNothingLoaded));

    Button3 = makePushButton(client, QStringLiteral("Page 1"), {16, 416, 81, 33}, QStringLiteral("Button3"));
    Button3->setEnabled(false);
    connect(Button3, &QPushButton::clicked, this, failures::guarded([this] { Button3Click(); }));
    Button4 = makePushButton(client, QStringLiteral("Page 2"), {112, 416, 81, 33}, QStringLiteral("Button4"));
    connect(Button4, &QPushButton::clicked, this, failures::guarded([this] { Button4Click(); }));
    Button1 = makePushButton(client, QStringLiteral("Save To file"), {408, 416, 113, 33}, QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, failures::guarded([this] { Button1Click(); }));
    Button2 = makePushButton(client, QStringLiteral("Close Window"), {528, 416, 113, 33}, QStringLiteral("Button2"));
    connect(Button2, &QPushButton::clicked, this, failures::guarded([this] { Button2Click(); }));

    // Chains the focus order ListBox1, MemoX, Button1, Button2, ListBox2, Button3, Button4. Focus
    // passes over whichever list and button are hidden or disabled.
    QWidget *order[] = {ListBox1, MemoX, Button1, Button2, ListBox2, Button3, Button4};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    ListBox1->setFocus();  // the first control of the tab order has the focus when the window first opens
}

QListWidget *TForm14::titleList(int page, const QRect &geometry) {
    auto *list = new QListWidget(client);
    list->setObjectName(page == 1 ? QStringLiteral("ListBox1") : QStringLiteral("ListBox2"));
    list->setAccessibleName(QStringLiteral("Page %1").arg(page));
    list->setGeometry(geometry);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideNone);  // a title too wide for the list is cut at its edge
    // Row i shows the i-th title of titles(page), which are in position order.
    list->addItems(catalogue().titles(page));
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(QSize(0, kTitleRowHeight));
    return list;
}

// Asks every position of the page, in order, and shows the entry of each
// selected one. The credit label and the body view are written only when their
// text differs, so an unedited view keeps its caret and scroll position.
void TForm14::SelectionStep(QListWidget *list, int page) {
    for (int position = 0; position < list->count(); ++position) {
        if (!list->item(position)->isSelected())
            continue;
        // A row with no entry at that position is skipped, and the label and view keep what they
        // showed.
        const tutorials::CatalogueEntry *entry = catalogue().entry(page, position);
        if (!entry)
            continue;
        if (client->labelText(kCredit) != entry->credit)
            client->setLabelText(kCredit, entry->credit);
        // A body whose file is missing becomes an empty view.
        const QString view = bodytext::toView(catalogue().body(*entry));
        if (bodytext::normalizeRaw(MemoX->document()->toRawText()) != view)
            MemoX->setPlainText(view);
    }
}

void TForm14::ListBox1Click() { SelectionStep(ListBox1, 1); }

void TForm14::ListBox2Click() { SelectionStep(ListBox2, 2); }

void TForm14::Button1Click() { windows::Show(Form12); }

void TForm14::Button2Click() { windows::Close(this); }

void TForm14::Button3Click() {
    // The hidden list keeps its selection, and the credit and body shown stay as they were.
    ListBox2->setVisible(false);
    ListBox2->setEnabled(false);
    ListBox1->setVisible(true);
    ListBox1->setEnabled(true);
    // Only the button of the page not shown can be pressed; Button4Click mirrors this.
    Button4->setEnabled(true);
    Button3->setEnabled(false);
}

void TForm14::Button4Click() {
    ListBox1->setVisible(false);
    ListBox1->setEnabled(false);
    ListBox2->setVisible(true);
    ListBox2->setEnabled(true);
    Button4->setEnabled(false);
    Button3->setEnabled(true);
}

// Before the window is built its body view and credit would hold their start texts.
QString TForm14::bodyViewText() const {
    // Converts the view back to body form. The start text round-trips: "Nothing loaded yet.\r\n"
    // is shown as two blocks, the second empty, whose raw text "Nothing loaded yet." plus U+2029
    // becomes "Nothing loaded yet.\r\n" again.
    return MemoX ? bodytext::fromView(MemoX->document()->toRawText()) : kNothingLoaded;
}

// Empty before the window is built.
QString TForm14::creditText() const { return client ? client->labelText(kCredit) : QString(); }

// Saves what the view holds now, edits included, as UTF-8 in body form.
void TForm14::SaveBodyTo(const QString &fileName) const { textfile::writeFileSafely(fileName, bodyViewText().toUtf8()); }
