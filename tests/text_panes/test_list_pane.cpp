// The list pane widget: what it shows agrees with Qt's own text box, loading
// and saving follow the pane's rules, and it edits like a text box.
#include "app/fonts.h"
#include "text_panes/list_pane.h"
#include "pane_file_cases.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace {

// Entries of many shapes: short and long, with and without blanks, with tabs,
// accents, other scripts and blanks at the end.
QString variedList(int entries) {
    static const char *words[] = {"Ash", "Blade", "of", "the", "Crimson", "Moon", "Éternelle", "Wandering",
                                  "Sky", "Shattered", "Crown", "and\t", "Lanternsandlanternsandlanterns", "Ωmega",
                                  "x", "Iron ", "Жар", "龍の", "", "W"};
    QRandomGenerator rng(4711);
    QStringList lines;
    for (int i = 0; i < entries; ++i) {
        QStringList entry;
        for (int k = int(rng.bounded(0, 10)); k > 0; --k)
            entry << QString::fromUtf8(words[rng.bounded(int(std::size(words)))]);
        lines << entry.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void setUpLike(QAbstractScrollArea *pane, QWidget *parent) {
    pane->setParent(parent);
    pane->setGeometry(16, 96, 161, 209);
    pane->setFont(fonts::arial(11));
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

using panefiles::writeFile;

QPoint pointOf(ListPane &pane, int offset) { return pane.characterRect(offset).center(); }

}  // namespace

class TestListPane : public QObject {
    Q_OBJECT
    QWidget window;
    ListPane *pane = nullptr;
    QLineEdit *next = nullptr;

private slots:
    void initTestCase() {
        window.resize(400, 400);
        pane = new ListPane;
        setUpLike(pane, &window);
        next = new QLineEdit(&window);
        next->move(200, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    void init() {
        pane->setPaneText(QString());
        window.activateWindow();  // a closed popup leaves no window active
        pane->setFocus();
        QTRY_VERIFY(pane->hasFocus());
    }

    // Per entry, the number of displayed lines is the number of lines the
    // QPlainTextEdit of the same size and font lays out, over entries of all
    // kinds, at two fonts.
    void displayedLinesAgreeWithPlainTextEdit_data() {
        QTest::addColumn<QFont>("font");
        QTest::newRow("list 1 font") << fonts::arial(11);
        QTest::newRow("window font") << fonts::msSansSerif();
    }
    void displayedLinesAgreeWithPlainTextEdit() {
        QFETCH(QFont, font);
        // Side by side in the shown window, the pane under test hidden behind them.
        auto edit = std::make_unique<QPlainTextEdit>();
        auto ours = std::make_unique<ListPane>();
        setUpLike(edit.get(), &window);
        setUpLike(ours.get(), &window);
        edit->setFont(font);
        ours->setFont(font);
        edit->show();
        ours->show();
        const QString text = variedList(400);
        edit->setPlainText(text);
        ours->setPaneText(text);
        QCoreApplication::processEvents();
        QCOMPARE(ours->viewport()->width(), edit->viewport()->width());
        QTextDocument *doc = edit->document();
        int line = 0;
        int wrapped = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++line) {
            doc->documentLayout()->blockBoundingRect(b);  // lays the block out
            QVERIFY(b.layout()->lineCount() > 0);
            QCOMPARE(ours->lines().displayedLinesOf(line), b.layout()->lineCount());
            wrapped += b.layout()->lineCount() > 1;
        }
        QCOMPARE(line, ours->lines().lineCount());
        QVERIFY(wrapped > 20);
        // Lines stacked at the same height.
        QCOMPARE(ours->lineHeight(), doc->begin().layout()->lineAt(0).height());
        // What the pane paints: scrolled to the end, the last entry sits on the
        // last visible line.
        QScrollBar *bar = ours->verticalScrollBar();
        QCOMPARE(bar->maximum(), ours->lines().displayedLineCount() - bar->pageStep());
        bar->setValue(bar->maximum());
        ours->setCaretPosition(ours->lines().characterCount());
        QCOMPARE(qRound((ours->caretRect().top() - ListPane::kMargin) / ours->lineHeight()), bar->pageStep() - 1);
        QVERIFY(!ours->grab().isNull());
    }

    void loadAndSaveByteForByte_data() { panefiles::addRoundTripRows(); }
    void loadAndSaveByteForByte() { panefiles::checkRoundTrip<ListPane>(); }

    void loadOfTheSameTextKeepsCaretAndScroll() {
        QTemporaryDir dir;
        QString list;
        for (int i = 0; i < 300; ++i)
            list += QStringLiteral("entry %1\n").arg(i);
        const QString a = dir.filePath(QStringLiteral("a.txt"));
        const QString b = dir.filePath(QStringLiteral("b.txt"));
        writeFile(a, QString(list).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());
        writeFile(b, list.toUtf8());
        pane->load(a);
        pane->setCaretPosition(500);
        pane->verticalScrollBar()->setValue(40);
        pane->load(b);
        QCOMPARE(pane->caretPosition(), 500);
        QCOMPARE(pane->verticalScrollBar()->value(), 40);
        writeFile(b, "Frost\nNova\n");
        pane->load(b);
        QCOMPARE(pane->text(), QStringLiteral("Frost\r\nNova\r\n"));
        QCOMPARE(pane->caretPosition(), 0);
        QCOMPARE(pane->verticalScrollBar()->value(), 0);
        QCOMPARE(pane->count(), 2);
        QVERIFY_THROWS_EXCEPTION(std::exception, pane->load(dir.filePath(QStringLiteral("missing.txt"))));
        QCOMPARE(pane->text(), QStringLiteral("Frost\r\nNova\r\n"));
    }

    // Keys on a pane holding "alpha\nbeta\ngamma" with the caret at a place:
    // the text afterwards, the caret, and undo brings the text back.
    void keys_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretAfter");
        const QString start = QStringLiteral("alpha\nbeta\ngamma");
        QTest::newRow("enter") << 8 << QKeySequence(Qt::Key_Return) << "alpha\nbe\nta\ngamma" << 9;
        QTest::newRow("backspace at a line start") << 6 << QKeySequence(Qt::Key_Backspace) << "alphabeta\ngamma" << 5;
        QTest::newRow("backspace in a line") << 8 << QKeySequence(Qt::Key_Backspace) << "alpha\nbta\ngamma" << 7;
        QTest::newRow("delete at a line end") << 10 << QKeySequence(Qt::Key_Delete) << "alpha\nbetagamma" << 10;
        QTest::newRow("ctrl+backspace") << 10 << QKeySequence(Qt::CTRL | Qt::Key_Backspace) << "alpha\n\ngamma" << 6;
        QTest::newRow("ctrl+delete") << 6 << QKeySequence(Qt::CTRL | Qt::Key_Delete) << "alpha\n\ngamma" << 6;
        QTest::newRow("tab is never inserted") << 8 << QKeySequence(Qt::Key_Tab) << start << 8;
    }
    void keys() {
        QFETCH(int, caret);
        QFETCH(QKeySequence, key);
        QFETCH(QString, text);
        QFETCH(int, caretAfter);
        const QString start = QStringLiteral("alpha\nbeta\ngamma");
        pane->setPaneText(start);
        pane->setCaretPosition(caret);
        QTest::keySequence(pane, key);
        QCOMPARE(pane->lines().plainText(), text);
        QCOMPARE(pane->caretPosition(), caretAfter);
        if (text != start) {
            QTest::keySequence(pane, QKeySequence(Qt::CTRL | Qt::Key_Z));
            QCOMPARE(pane->lines().plainText(), start);
            QTest::keySequence(pane, QKeySequence(Qt::CTRL | Qt::Key_Y));
            QCOMPARE(pane->lines().plainText(), text);
            QTest::keySequence(pane, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));  // nothing left to redo
            QCOMPARE(pane->lines().plainText(), text);
        } else {
            QVERIFY(!pane->hasFocus());  // the focus went on
        }
    }

    void typingCountsAndUndoes() {
        pane->setPaneText(QStringLiteral("a\nb"));
        pane->moveCaretToEnd();
        QTest::keyClick(pane, Qt::Key_Return);
        QCOMPARE(pane->count(), 2);  // an empty last line is not an entry
        QTest::keyClicks(pane, QStringLiteral("Wyvern"));
        QCOMPARE(pane->count(), 3);
        QCOMPARE(pane->line(2), QStringLiteral("Wyvern"));
        QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);  // the typed word in one step
        QCOMPARE(pane->lines().plainText(), QStringLiteral("a\nb\n"));
        QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pane->lines().plainText(), QStringLiteral("a\nb"));
        QCOMPARE(pane->count(), 2);
    }

    // Selection by keys: each row moves with Shift from a place and gives the
    // selected text.
    void keyboardSelection_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("selected");
        QTest::newRow("shift+right") << 1 << QKeySequence(Qt::SHIFT | Qt::Key_Right) << "l";
        QTest::newRow("shift+left across a break") << 6 << QKeySequence(Qt::SHIFT | Qt::Key_Left) << "\n";
        QTest::newRow("shift+end") << 7 << QKeySequence(Qt::SHIFT | Qt::Key_End) << "eta";
        QTest::newRow("shift+home") << 9 << QKeySequence(Qt::SHIFT | Qt::Key_Home) << "bet";
        QTest::newRow("shift+down") << 0 << QKeySequence(Qt::SHIFT | Qt::Key_Down) << "alpha\n";
        QTest::newRow("shift+up") << 11 << QKeySequence(Qt::SHIFT | Qt::Key_Up) << "beta\n";
        QTest::newRow("ctrl+shift+right") << 11 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right) << "gamma";
        QTest::newRow("ctrl+shift+home") << 8 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Home) << "alpha\nbe";
        QTest::newRow("ctrl+shift+end") << 8 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_End) << "ta\ngamma";
    }
    void keyboardSelection() {
        QFETCH(int, caret);
        QFETCH(QKeySequence, key);
        QFETCH(QString, selected);
        pane->setPaneText(QStringLiteral("alpha\nbeta\ngamma"));
        pane->setCaretPosition(caret);
        QTest::keySequence(pane, key);
        QCOMPARE(pane->selectedText(), selected);
        const int from = std::min(pane->anchorPosition(), pane->caretPosition());
        QTest::keyClicks(pane, QStringLiteral("Q"));  // typing replaces the selection
        QString expected = QStringLiteral("alpha\nbeta\ngamma");
        expected.replace(from, selected.size(), QStringLiteral("Q"));
        QCOMPARE(pane->lines().plainText(), expected);
    }

    // The clipboard's line breaks, whichever kind, become the pane's own.
    void pasteAndCopy_data() {
        QTest::addColumn<QString>("clip");
        QTest::newRow("LF") << "one\ntwo\n";
        QTest::newRow("CR LF") << "one\r\ntwo\r\n";
        QTest::newRow("CR") << "one\rtwo\r";
    }
    void pasteAndCopy() {
        QFETCH(QString, clip);
        pane->setPaneText(QStringLiteral("ab"));
        pane->setCaretPosition(1);
        QGuiApplication::clipboard()->setText(clip);
        QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(pane->lines().plainText(), QStringLiteral("aone\ntwo\nb"));
        QCOMPARE(pane->count(), 3);
        QTest::keyClick(pane, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(pane->lines().plainText(), QStringLiteral("aone\ntwo\none\ntwo\nb"));
        pane->setCaretPosition(1);
        pane->setCaretPosition(8, true);
        QTest::keyClick(pane, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one\r\ntwo"));
        QTest::keyClick(pane, Qt::Key_Delete, Qt::ShiftModifier);  // cut
        QCOMPARE(pane->lines().plainText(), QStringLiteral("a\none\ntwo\nb"));
    }

    void mouseSelection() {
        pane->setPaneText(QStringLiteral("Crimson Moon\nIron Crown\n"));
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, pointOf(*pane, 15));
        QCOMPARE(pane->caretPosition(), 15);
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::ShiftModifier, pointOf(*pane, 2));
        QCOMPARE(pane->selectedText(), QStringLiteral("imson Moon\nIr"));
        QTest::mouseDClick(pane->viewport(), Qt::LeftButton, {}, pointOf(*pane, 10));
        QCOMPARE(pane->selectedText(), QStringLiteral("Moon"));
        QTest::mousePress(pane->viewport(), Qt::LeftButton, {}, pointOf(*pane, 1));
        QTest::mouseMove(pane->viewport(), pointOf(*pane, 19));
        QTest::mouseRelease(pane->viewport(), Qt::LeftButton, {}, pointOf(*pane, 19));
        QCOMPARE(pane->selectedText(), QStringLiteral("rimson Moon\nIron C"));
    }

    // A dead key or a compose sequence: the input method shows the mark, then
    // commits the accented letter.
    void inputMethodComposes() {
        pane->setPaneText(QStringLiteral("caf\n"));
        pane->setCaretPosition(3);
        QInputMethodEvent preedit(QStringLiteral("\u00b4"), {});
        QCoreApplication::sendEvent(pane, &preedit);
        QCOMPARE(pane->lines().plainText(), QStringLiteral("caf\n"));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("\u00e9"));
        QCoreApplication::sendEvent(pane, &commit);
        QCOMPARE(pane->lines().plainText(), QStringLiteral("caf\u00e9\n"));
        QCOMPARE(pane->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("caf\u00e9"));
        QCOMPARE(pane->inputMethodQuery(Qt::ImCursorPosition).toInt(), 4);
    }

    void contextMenuInFrench() {
        pane->setPaneText(QStringLiteral("Ash\nVale"));
        QStringList captions;
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    captions << action->text();
                if (action->text() == QString::fromUtf8("Tout sélectionner"))
                    action->trigger();
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), pane->viewport()->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(pane->viewport(), &event);
        QCOMPARE(captions, QString::fromUtf8("Annuler|Rétablir|Couper|Copier|Coller|Supprimer|Tout sélectionner").split(QLatin1Char('|')));
        QCOMPARE(pane->selectedText(), QStringLiteral("Ash\nVale"));
    }

    void accessibleText() {
        pane->setAccessibleName(QStringLiteral("Word list"));
        pane->setPaneText(QStringLiteral("Ash\nVale\n"));
        pane->setCaretPosition(6);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(pane);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Word list"));
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 9);
        QCOMPARE(text->text(0, 9), QStringLiteral("Ash\nVale\n"));
        QCOMPARE(text->cursorPosition(), 6);
        text->setSelection(0, 4, 8);
        QCOMPARE(pane->selectedText(), QStringLiteral("Vale"));
        QVERIFY(iface->editableTextInterface());
        iface->editableTextInterface()->insertText(0, QStringLiteral("Old "));
        QCOMPARE(pane->text(), QStringLiteral("Old Ash\r\nVale\r\n"));
    }

    // A line far down: the caret moved there scrolls it into view, and the
    // wheel scrolls by lines.
    void caretStaysVisible() {
        QString list;
        for (int i = 0; i < 1000; ++i)
            list += QStringLiteral("entry %1\n").arg(i);
        pane->setPaneText(list);
        QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        QScrollBar *bar = pane->verticalScrollBar();
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(pane->viewport()->rect().contains(pane->caretRect()));
        QTest::keyClick(pane, Qt::Key_PageUp);
        QVERIFY(bar->value() < bar->maximum());
        QVERIFY(pane->viewport()->rect().contains(pane->caretRect()));
        const int before = bar->value();
        QWheelEvent wheel(QPointF(20, 20), pane->viewport()->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, 120),
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pane->viewport(), &wheel);
        QVERIFY(bar->value() < before);
    }
};

QTEST_MAIN(TestListPane)
#include "test_list_pane.moc"
