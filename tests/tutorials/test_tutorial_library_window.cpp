// The tutorial library window: its layout, the selection step, paging, hiding,
// the export of the body view and the "Save To file" button. The program's own
// windows are built once; behaviour that needs particular bodies (long ones,
// line feeds inside lines) runs on windows built over a small catalogue of
// their own.
#include "app/accessible_labels.h"  // tests/app
#include "app/failure_guard.h"
#include "app/graphic_panel.h"
#include "app/window_ops.h"
#include "file_browser/browser_dialogs.h"
#include "main_window/main_window.h"
#include "program/window_registry.h"
#include "tutorials/body_text.h"
#include "tutorials/tutorial_library_window.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include "app/designed_faces.h"
#include <QTest>
#include <QTextBlock>
#include <memory>

using tutorials::Catalogue;
using tutorials::CatalogueEntry;

namespace {

QString longBody() {
    QString body;
    for (int i = 1; i <= 300; ++i)
        body += QStringLiteral("Row %1 of the long body;").arg(i).leftJustified(40 + (i * 7) % 180, u'.') +
                QStringLiteral("\r\n");
    return body;
}

const QString kShortBody = QStringLiteral("First line\r\nSecond line\r\n");
const QString kOddBody = QStringLiteral("tab\there\r\nline\nfeed inside\r\ncarriage\rreturn\r\n") +
                         QString::fromUtf8("caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D\xC2\xA0\xE2\x80\xA6\r\n");

const Catalogue &fixture() {
    static const QHash<QString, QString> bodies{
        {QStringLiteral("short.txt"), kShortBody},
        {QStringLiteral("long.txt"), longBody()},
        {QStringLiteral("odd.txt"), kOddBody},
        {QStringLiteral("other.txt"), QStringLiteral("Page two text\r\n")},
        {QStringLiteral("shared.txt"), QStringLiteral("Shares a credit\r\n")},
    };
    static const Catalogue catalogue(
        {{1, 0, QStringLiteral("short.txt"), QStringLiteral("Ann"), QStringLiteral("Short One")},
         {1, 1, QStringLiteral("long.txt"), QStringLiteral("Bob"), QStringLiteral("Long One")},
         {1, 2, QStringLiteral("odd.txt"), QStringLiteral("Cy"), QStringLiteral("Odd Bytes")},
         {2, 0, QStringLiteral("other.txt"), QStringLiteral("Dee"), QStringLiteral("Other Page")},
         {2, 1, QStringLiteral("shared.txt"), QStringLiteral("Ann"), QStringLiteral("Same Credit")}},
        [](const QString &name) -> std::optional<QByteArray> {
            const auto it = bodies.find(name);
            if (it == bodies.end())
                return std::nullopt;
            return it->toUtf8();
        });
    return catalogue;
}

void clickTitle(QListWidget *list, int row) {
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void goToPage(TutorialLibraryWindow *window, int page) {
    QPushButton *button = page == 1 ? window->page1Button : window->page2Button;
    if (button->isEnabled())
        QTest::mouseClick(button, Qt::LeftButton);
}

QByteArray exported(const TutorialLibraryWindow *window) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("tutorial.txt"));
    window->saveBodyTo(name);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("(no file)");
    return file.readAll();
}

struct PageState {
    bool list1Shown, list1Enabled, list2Shown, list2Enabled, page1Enabled, page2Enabled;
};

void comparePage(TutorialLibraryWindow *w, int page) {
    const PageState expected = page == 1 ? PageState{true, true, false, false, false, true}
                                         : PageState{false, false, true, true, true, false};
    QCOMPARE(w->page1List->isVisibleTo(w), expected.list1Shown);
    QCOMPARE(w->page1List->isEnabled(), expected.list1Enabled);
    QCOMPARE(w->page2List->isVisibleTo(w), expected.list2Shown);
    QCOMPARE(w->page2List->isEnabled(), expected.list2Enabled);
    QCOMPARE(w->page1Button->isEnabled(), expected.page1Enabled);
    QCOMPARE(w->page2Button->isEnabled(), expected.page2Enabled);
}

int selectedRow(QListWidget *list) {
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.size() == 1 ? list->row(selected.front()) : -selected.size() - 1;
}

}  // namespace

class TestTutorialLibraryWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void layout_data();
    void layout();
    void labelsAndTitleRows();
    void textsFitTheirPlaces();
    void exportBeforeAnyPick();
    void everyTitleShowsItsEntry_data();
    void everyTitleShowsItsEntry();
    void saveToFileShowsTheOneDialog();

    void keyboardMoveShowsEntry();
    void samePickKeepsUneditedView();
    void editedViewRestoredBySamePick();
    void lonelyBreaksStayInsideLines();
    void exportFile_data();
    void exportFile();
    void pagingKeepsSelectionsAndView();
    void hideAndShowKeepEverything_data();
    void hideAndShowKeepEverything();
    void focusOrder_data();
    void focusOrder();

private:
    std::unique_ptr<TutorialLibraryWindow> fixtureWindow();
    QStringList reported_;
};

void TestTutorialLibraryWindow::initTestCase() {
    failures::setReporter([this](const QString &text) { reported_ << text; });
    registry::createAllWindows();
    QVERIFY(registry::windows().tutorialLibrary());
    QVERIFY(registry::windows().saveTutorialDialog());
}

void TestTutorialLibraryWindow::cleanup() {
    QVERIFY2(reported_.isEmpty(), qPrintable(reported_.join(u'\n')));
    reported_.clear();
}

std::unique_ptr<TutorialLibraryWindow> TestTutorialLibraryWindow::fixtureWindow() {
    auto window = std::make_unique<TutorialLibraryWindow>(registry::windows().mainWindow(), fixture());
    windows::Show(window.get());
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("window not exposed");
    return window;
}

// The program's window as built at its first showing, before anyone touched it.
void TestTutorialLibraryWindow::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("caption");
    QTest::newRow("ListBox1") << "ListBox1" << QRect(16, 48, 177, 353) << true << true << QString();
    QTest::newRow("ListBox2") << "ListBox2" << QRect(16, 48, 177, 353) << false << false << QString();
    QTest::newRow("MemoX") << "MemoX" << QRect(208, 48, 521, 353) << true << true << QString();
    QTest::newRow("Button3") << "Button3" << QRect(16, 416, 81, 33) << true << false << "Page 1";
    QTest::newRow("Button4") << "Button4" << QRect(112, 416, 81, 33) << true << true << "Page 2";
    QTest::newRow("Button1") << "Button1" << QRect(408, 416, 113, 33) << true << true << "Save To file";
    QTest::newRow("Button2") << "Button2" << QRect(528, 416, 113, 33) << true << true << "Close Window";
}

void TestTutorialLibraryWindow::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    QFETCH(QString, caption);
    registry::windows().tutorialLibrary()->ensureBuilt();
    QCOMPARE(registry::windows().tutorialLibrary()->windowTitle(), QStringLiteral("Vexo Tutorials"));
    QCOMPARE(registry::windows().tutorialLibrary()->size(), QSize(745, 456));
    QVERIFY(!registry::windows().tutorialLibrary()->isVisible());
    QWidget *control = registry::windows().tutorialLibrary()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->mapTo(registry::windows().tutorialLibrary(), QPoint(0, 0)), geometry.topLeft());
    QCOMPARE(control->isVisibleTo(registry::windows().tutorialLibrary()), shown);
    QCOMPARE(control->isEnabled(), enabled);
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault());
    }
}

void TestTutorialLibraryWindow::labelsAndTitleRows() {
    GraphicPanel *client = registry::windows().tutorialLibrary()->client;
    QCOMPARE(client->labelNames(), (QStringList{"Label1", "Label2", "Label3"}));
    QCOMPARE(client->labelText("Label1"), QStringLiteral("Tutorials"));
    QCOMPARE(client->labelRect("Label1").topLeft(), QPoint(48, 8));
    QVERIFY(client->labelFont("Label1").bold());
    QCOMPARE(client->labelFont("Label1").pixelSize(), 24);
    QCOMPARE(client->labelText("Label2"), QStringLiteral("This tutorial was made by:"));
    QCOMPARE(client->labelRect("Label2").topLeft(), QPoint(200, 24));
    QCOMPARE(client->labelRect("Label3").topLeft(), QPoint(328, 24));
    QCOMPARE(registry::windows().tutorialLibrary()->creditText(), QString());
    QVERIFY(client->coversPoint({8, 40}));
    QVERIFY(client->coversPoint({736, 408}));
    QVERIFY(!client->coversPoint({737, 409}));

    for (QListWidget *list : {registry::windows().tutorialLibrary()->page1List, registry::windows().tutorialLibrary()->page2List})
        QCOMPARE(list->visualItemRect(list->item(0)).height(), 13);
    QCOMPARE(registry::windows().tutorialLibrary()->page1List->count(), 40);
    QCOMPARE(registry::windows().tutorialLibrary()->page2List->count(), 8);
    QCOMPARE(registry::windows().tutorialLibrary()->page1List->selectedItems().size(), 0);
    QCOMPARE(registry::windows().tutorialLibrary()->page2List->selectedItems().size(), 0);

    QPlainTextEdit *view = registry::windows().tutorialLibrary()->bodyView;
    QCOMPARE(view->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!view->isReadOnly());
    QVERIFY(view->tabChangesFocus());
}

// The caption and the title rows in the window's font: the widths the window
// is designed with (within a pixel or two: the stand-in fonts round their
// letters' widths differently), the credit clear of its caption, and titles
// that show whole.
void TestTutorialLibraryWindow::textsFitTheirPlaces() {
    SKIP_WITHOUT_DESIGNED_FACES();
    windows::Show(registry::windows().tutorialLibrary());
    QVERIFY(QTest::qWaitForWindowExposed(registry::windows().tutorialLibrary()));
    GraphicPanel *client = registry::windows().tutorialLibrary()->client;
    const QRect title = client->labelRect(QStringLiteral("Label1"));
    const QRect caption = client->labelRect(QStringLiteral("Label2"));
    QVERIFY2(qAbs(title.width() - 102) <= 2, qPrintable(QString::number(title.width())));
    QVERIFY2(qAbs(caption.width() - 122) <= 1, qPrintable(QString::number(caption.width())));
    QVERIFY2(caption.right() < client->labelRect(QStringLiteral("Label3")).left(),
             qPrintable(QString::number(caption.right())));

    // A row too wide for the list is cut with an ellipsis; the longest titles
    // of page 1 must show whole beside the scroll bar.
    QListWidget *list = registry::windows().tutorialLibrary()->page1List;
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QFontMetrics metrics(list->font());
    for (const char *text : {"Snowboarding Minigame & More", "Character Transformation Skill",
                             "RPG Background Story (cool !)", "Switches, Variables and Forks"}) {
        const QList<QListWidgetItem *> rows = list->findItems(QString::fromUtf8(text), Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        const int room = list->visualItemRect(rows.first()).width() - 2 * margin;
        QVERIFY2(metrics.horizontalAdvance(rows.first()->text()) <= room,
                 qPrintable(QStringLiteral("%1: %2 > %3").arg(QString::fromUtf8(text))
                                .arg(metrics.horizontalAdvance(rows.first()->text())).arg(room)));
    }
    windows::Close(registry::windows().tutorialLibrary());
}

void TestTutorialLibraryWindow::exportBeforeAnyPick() {
    // A window never opened exports the same start text as one never picked from.
    {
        TutorialLibraryWindow unopened(registry::windows().mainWindow(), fixture());
        QCOMPARE(exported(&unopened), QByteArray("Nothing loaded yet.\r\n"));
        QCOMPARE(unopened.creditText(), QString());
        QVERIFY(!unopened.isBuilt());
    }
    QCOMPARE(registry::windows().tutorialLibrary()->bodyViewText(), QStringLiteral("Nothing loaded yet.\r\n"));
    const QByteArray bytes = exported(registry::windows().tutorialLibrary());
    QCOMPARE(bytes, QByteArray("Nothing loaded yet.\r\n"));
    QCOMPARE(bytes.size(), 21);
}

void TestTutorialLibraryWindow::everyTitleShowsItsEntry_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("position");
    for (const CatalogueEntry &e : Catalogue::builtIn().entries())
        QTest::addRow("p%d %02d %s", e.page, e.position, qPrintable(e.title)) << e.page << e.position;
}

void TestTutorialLibraryWindow::everyTitleShowsItsEntry() {
    QFETCH(int, page);
    QFETCH(int, position);
    const Catalogue &catalogue = Catalogue::builtIn();
    const CatalogueEntry *entry = catalogue.entry(page, position);
    QVERIFY(entry);
    windows::Show(registry::windows().tutorialLibrary());
    QVERIFY(QTest::qWaitForWindowExposed(registry::windows().tutorialLibrary()));
    goToPage(registry::windows().tutorialLibrary(), page);
    QListWidget *list = page == 1 ? registry::windows().tutorialLibrary()->page1List : registry::windows().tutorialLibrary()->page2List;
    QCOMPARE(list->item(position)->text(), entry->title);
    clickTitle(list, position);
    QCOMPARE(selectedRow(list), position);
    QCOMPARE(registry::windows().tutorialLibrary()->creditText(), entry->credit);
    QAccessibleInterface *credit = accessible_labels::find(registry::windows().tutorialLibrary()->client, QStringLiteral("Label3"));
    QVERIFY(credit);
    QCOMPARE(credit->text(QAccessible::Name), entry->credit);
    const QString body = catalogue.body(*entry);
    QCOMPARE(registry::windows().tutorialLibrary()->bodyViewText(), body);
    QCOMPARE(exported(registry::windows().tutorialLibrary()), body.toUtf8());
}

void TestTutorialLibraryWindow::saveToFileShowsTheOneDialog() {
    windows::Show(registry::windows().tutorialLibrary());
    QVERIFY(QTest::qWaitForWindowActive(registry::windows().tutorialLibrary()));
    QTest::mouseClick(registry::windows().tutorialLibrary()->saveToFileButton, Qt::LeftButton);
    QVERIFY(registry::windows().saveTutorialDialog()->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(registry::windows().saveTutorialDialog()));

    windows::Show(registry::windows().tutorialLibrary());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(registry::windows().tutorialLibrary()));
    QTest::mouseClick(registry::windows().tutorialLibrary()->saveToFileButton, Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(registry::windows().saveTutorialDialog()));
    int dialogs = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<SaveTutorialDialog *>(w))
            ++dialogs;
    QCOMPARE(dialogs, 1);
    QVERIFY(registry::windows().tutorialLibrary()->isVisible());  // the library stays open beside the dialog
    windows::Close(registry::windows().saveTutorialDialog());
}

void TestTutorialLibraryWindow::keyboardMoveShowsEntry() {
    auto w = fixtureWindow();
    clickTitle(w->page1List, 0);
    QCOMPARE(w->creditText(), QStringLiteral("Ann"));
    QTest::keyClick(w->page1List, Qt::Key_Down);
    QCOMPARE(w->creditText(), QStringLiteral("Bob"));
    QCOMPARE(w->bodyViewText(), longBody());
    QTest::keyClick(w->page1List, Qt::Key_End);
    QCOMPARE(w->creditText(), QStringLiteral("Cy"));
    QCOMPARE(w->bodyViewText(), kOddBody);
    QTest::keyClick(w->page1List, Qt::Key_Up);
    QCOMPARE(w->bodyViewText(), longBody());
}

void TestTutorialLibraryWindow::samePickKeepsUneditedView() {
    auto w = fixtureWindow();
    clickTitle(w->page1List, 1);
    QPlainTextEdit *view = w->bodyView;
    QTextCursor cursor(view->document()->findBlockByNumber(150));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 30);
    view->setTextCursor(cursor);
    QScrollBar *vertical = view->verticalScrollBar();
    QScrollBar *horizontal = view->horizontalScrollBar();
    QVERIFY(vertical->maximum() > 100);
    QVERIFY(horizontal->maximum() > 100);
    vertical->setValue(120);
    horizontal->setValue(60);
    const int caret = view->textCursor().position();
    QVERIFY(caret > 0);

    clickTitle(w->page1List, 1);
    QCOMPARE(view->textCursor().position(), caret);
    QCOMPARE(vertical->value(), 120);
    QCOMPARE(horizontal->value(), 60);
    QCOMPARE(w->bodyViewText(), longBody());
}

void TestTutorialLibraryWindow::editedViewRestoredBySamePick() {
    auto w = fixtureWindow();
    clickTitle(w->page1List, 2);
    w->bodyView->setFocus();
    QTest::keyClicks(w->bodyView, QStringLiteral("Edited "));
    QCOMPARE(w->bodyViewText(), QStringLiteral("Edited ") + kOddBody);
    QCOMPARE(exported(w.get()), (QStringLiteral("Edited ") + kOddBody).toUtf8());

    clickTitle(w->page1List, 2);
    QCOMPARE(w->bodyViewText(), kOddBody);
    QCOMPARE(w->creditText(), QStringLiteral("Cy"));
}

void TestTutorialLibraryWindow::lonelyBreaksStayInsideLines() {
    auto w = fixtureWindow();
    clickTitle(w->page1List, 2);
    const QTextDocument *document = w->bodyView->document();
    QCOMPARE(document->blockCount(), 5);  // four lines and the empty one after the last CR LF
    QCOMPARE(document->findBlockByNumber(1).text(), QStringLiteral("line") + QChar(bodytext::kLoneLineFeed) +
                                                        QStringLiteral("feed inside"));
    QCOMPARE(document->findBlockByNumber(2).text(), QStringLiteral("carriage") + QChar(bodytext::kLoneCarriageReturn) +
                                                        QStringLiteral("return"));
    QCOMPARE(document->findBlockByNumber(3).text(),
             QString::fromUtf8("caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D\xC2\xA0\xE2\x80\xA6"));
}

// What the export file holds, byte for byte, after a few things a user does.
void TestTutorialLibraryWindow::exportFile_data() {
    QTest::addColumn<int>("pick");  // page-1 position, or -1 for none
    QTest::addColumn<QString>("typed");  // typed at the end of the first line; '\n' is Enter
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("before any pick") << -1 << QString() << QByteArray("Nothing loaded yet.\r\n");
    QTest::newRow("typed before any pick") << -1 << QStringLiteral("\nOK") << QByteArray("Nothing loaded yet.\r\nOK\r\n");
    QTest::newRow("picked") << 0 << QString() << QByteArray("First line\r\nSecond line\r\n");
    QTest::newRow("picked, line feed and CR inside lines") << 2 << QString() << kOddBody.toUtf8();
    QTest::newRow("edited with a line break") << 0 << QStringLiteral("!\nnew")
                                              << QByteArray("First line!\r\nnew\r\nSecond line\r\n");
    QTest::newRow("edited next to a line feed inside a line")
        << 2 << QStringLiteral("\t.") << QStringLiteral("tab\there\t.\r\nline\nfeed inside\r\ncarriage\rreturn\r\n").toUtf8() +
                                             kOddBody.toUtf8().mid(kOddBody.toUtf8().lastIndexOf("caf"));
    QTest::newRow("long body") << 1 << QString() << longBody().toUtf8();
}

void TestTutorialLibraryWindow::exportFile() {
    QFETCH(int, pick);
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    auto w = fixtureWindow();
    if (pick >= 0)
        clickTitle(w->page1List, pick);
    if (!typed.isEmpty()) {
        QTextCursor cursor(w->bodyView->document());
        cursor.movePosition(QTextCursor::EndOfBlock);
        w->bodyView->setTextCursor(cursor);
        w->bodyView->setTabChangesFocus(false);  // so that a typed tab lands in the text
        w->bodyView->setFocus();
        for (const QChar c : typed) {
            if (c == u'\n')
                QTest::keyClick(w->bodyView, Qt::Key_Return);
            else if (c == u'\t')
                QTest::keyClick(w->bodyView, Qt::Key_Tab);
            else
                QTest::keyClicks(w->bodyView, QString(c));
        }
    }
    QCOMPARE(exported(w.get()), bytes);
}

// Paging changes six properties and nothing else: both selections, the credit
// and the view stay, even when the view shows the other page's entry.
void TestTutorialLibraryWindow::pagingKeepsSelectionsAndView() {
    auto w = fixtureWindow();
    comparePage(w.get(), 1);
    QTest::mouseClick(w->page1Button, Qt::LeftButton);  // disabled on page 1
    comparePage(w.get(), 1);

    clickTitle(w->page1List, 2);
    QTest::mouseClick(w->page2Button, Qt::LeftButton);
    comparePage(w.get(), 2);
    QCOMPARE(selectedRow(w->page1List), 2);
    QCOMPARE(w->creditText(), QStringLiteral("Cy"));
    QCOMPARE(w->bodyViewText(), kOddBody);
    QTest::mouseClick(w->page2Button, Qt::LeftButton);  // disabled on page 2
    comparePage(w.get(), 2);

    clickTitle(w->page2List, 1);
    QCOMPARE(w->creditText(), QStringLiteral("Ann"));
    QCOMPARE(w->bodyViewText(), QStringLiteral("Shares a credit\r\n"));
    QTest::mouseClick(w->page1Button, Qt::LeftButton);
    comparePage(w.get(), 1);
    QCOMPARE(selectedRow(w->page1List), 2);
    QCOMPARE(selectedRow(w->page2List), 1);
    QCOMPARE(w->creditText(), QStringLiteral("Ann"));
    QCOMPARE(w->bodyViewText(), QStringLiteral("Shares a credit\r\n"));

    clickTitle(w->page1List, 2);  // the highlighted title shows its entry again
    QCOMPARE(w->creditText(), QStringLiteral("Cy"));
    QCOMPARE(w->bodyViewText(), kOddBody);
    QTest::mouseClick(w->page2Button, Qt::LeftButton);
    QCOMPARE(selectedRow(w->page2List), 1);
}

void TestTutorialLibraryWindow::hideAndShowKeepEverything_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Close Window") << false;
    QTest::newRow("close box") << true;
}

void TestTutorialLibraryWindow::hideAndShowKeepEverything() {
    QFETCH(bool, closeBox);
    auto w = fixtureWindow();
    QTest::mouseClick(w->page2Button, Qt::LeftButton);
    clickTitle(w->page2List, 0);
    QTextCursor cursor(w->bodyView->document());
    cursor.movePosition(QTextCursor::End);
    w->bodyView->setTextCursor(cursor);
    w->bodyView->setFocus();
    QTest::keyClicks(w->bodyView, QStringLiteral("more"));
    const QString text = w->bodyViewText();
    const int caret = w->bodyView->textCursor().position();

    if (closeBox)
        w->close();
    else
        QTest::mouseClick(w->closeButton, Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QCOMPARE(exported(w.get()), text.toUtf8());  // a hidden window's view can still be saved

    windows::Show(w.get());
    QVERIFY(w->isVisible());
    comparePage(w.get(), 2);
    QCOMPARE(selectedRow(w->page2List), 0);
    QCOMPARE(selectedRow(w->page1List), -1);
    QCOMPARE(w->creditText(), QStringLiteral("Dee"));
    QCOMPARE(w->bodyViewText(), text);
    QCOMPARE(w->bodyView->textCursor().position(), caret);
}

void TestTutorialLibraryWindow::focusOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("cycle");
    QTest::newRow("page 1") << 1 << QStringList{"ListBox1", "MemoX", "Button1", "Button2", "Button4"};
    QTest::newRow("page 2") << 2 << QStringList{"MemoX", "Button1", "Button2", "ListBox2", "Button3"};
}

void TestTutorialLibraryWindow::focusOrder() {
    QFETCH(int, page);
    QFETCH(QStringList, cycle);
    auto w = fixtureWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    goToPage(w.get(), page);
    w->findChild<QWidget *>(cycle.front())->setFocus();
    QStringList visited;
    for (int i = 0; i < cycle.size() * 2; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, cycle + cycle);
}

QTEST_MAIN(TestTutorialLibraryWindow)
#include "test_tutorial_library_window.moc"
