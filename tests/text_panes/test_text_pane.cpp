// The list pane widget: its displayed lines agree with what Qt draws, and
// loading follows the pane's rules.
#include "app/fonts.h"
#include "text_panes/text_pane.h"
#include "pane_file_cases.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace {

// Builds a list of entries from a fixed seed (12345), so two calls with the same count give
// identical text, which the load test relies on. Each entry has 1 to 8 words drawn from the 16 in
// the table.
QString sampleList(int entries) {
    static const char *words[] = {"Ash", "Blade", "of", "the", "Crimson", "Moon", "Eternal", "Wandering",
                                  "Sky", "Shattered", "Crown", "and", "Lanterns", "Everdeep", "x", "Iron"};
    QRandomGenerator rng(12345);
    QStringList lines;
    for (int i = 0; i < entries; ++i) {
        QStringList entry;
        const int n = int(rng.bounded(1, 9));
        for (int k = 0; k < n; ++k)
            entry << QString::fromLatin1(words[rng.bounded(16)]);
        lines << entry.join(QLatin1Char(' '));
    }
    // The text ends with a line break after the last entry, as a file would.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Fixed size and font make the wrapping repeatable. The vertical bar is always on so the viewport
// width, and with it every wrap, does not change when the text grows taller than the pane.
TextPane *makePane(QWidget *parent) {
    auto *pane = new TextPane(parent);
    pane->setGeometry(16, 96, 161, 209);
    pane->setFont(fonts::arial(11));
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->ensureLaidOut();
    return pane;
}

using panefiles::writeFile;

}  // namespace

class TestTextPane : public QObject {
    Q_OBJECT
private slots:
    // Our counts, taken before the pane is ever painted, match the breaks Qt's
    // own layout makes when it draws the blocks.
    void countsMatchWhatIsDrawn() {
        QWidget window;
        window.resize(300, 400);
        TextPane *pane = makePane(&window);
        // Line counts are taken here, before the window is shown, so they come from the pane's own
        // layout and not from painting.
        pane->setPaneText(sampleList(300));
        const int ourCount = pane->count();
        std::vector<int> ours;
        for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next())
            ours.push_back(b.lineCount());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar *bar = pane->verticalScrollBar();
        int checked = 0;
        // Stepping by half a page (never less than 1) brings every block into view at least once,
        // and the repaint makes Qt lay out the blocks it draws.
        for (int v = 0; v <= bar->maximum(); v += std::max(1, bar->pageStep() / 2)) {
            bar->setValue(v);
            pane->viewport()->repaint();
            for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next()) {
                // Only blocks that Qt has actually laid out are compared; ours is indexed by block
                // number, in the same order it was filled.
                if (b.layout() && b.layout()->lineCount() > 0) {
                    QCOMPARE(b.layout()->lineCount(), ours[size_t(b.blockNumber())]);
                    ++checked;
                }
            }
        }
        // Guards against a pass that compares only a few blocks, for example if scrolling did
        // nothing.
        QVERIFY(checked > 250);
        QCOMPARE(pane->count(), ourCount);
        // 300 entries give more than 300 lines only because count() counts wrapped display lines.
        QVERIFY(ourCount > 300);  // some entries wrap
    }

    void loadReplacesAndSameTextChangesNothing() {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.txt"));
        const QString b = dir.filePath(QStringLiteral("b.txt"));
        // Both files are built from the same seed, so they hold the same entries; a gets CRLF
        // breaks and b gets LF breaks.
        writeFile(a, sampleList(200).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());
        writeFile(b, sampleList(200).toUtf8());  // same entries, LF breaks
        QWidget window;
        TextPane *pane = makePane(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        pane->load(a);
        QTextCursor cursor = pane->textCursor();
        cursor.setPosition(500);
        pane->setTextCursor(cursor);
        pane->verticalScrollBar()->setValue(40);
        QCoreApplication::processEvents();
        // The value is read back after events are processed, because the bar may clamp 40 to its
        // range.
        const int scrolled = pane->verticalScrollBar()->value();
        pane->load(b);  // the same text once normalised: untouched
        QCoreApplication::processEvents();
        QCOMPARE(pane->textCursor().position(), 500);
        QCOMPARE(pane->verticalScrollBar()->value(), scrolled);
        writeFile(b, "Frost\nNova\n");
        pane->load(b);
        // An LF-only file is read back with CRLF breaks; the two entries give a count of 2, and
        // the final break adds no line.
        QCOMPARE(pane->text(), QStringLiteral("Frost\r\nNova\r\n"));
        QCOMPARE(pane->textCursor().position(), 0);
        QCOMPARE(pane->verticalScrollBar()->value(), 0);
        QCOMPARE(pane->count(), 2);
    }

    // The rows and the round-trip check are shared with the other panes' tests; here they run
    // against TextPane.
    void saveKeepsTheLoadedEncoding_data() { panefiles::addRoundTripRows(); }
    void saveKeepsTheLoadedEncoding() { panefiles::checkRoundTrip<TextPane>(); }

    // A command that several panes share (QWidget::addAction), as the result
    // panes share "Copier le nom", is in every opening of every pane's menu as
    // a screen reader reads it: each item there, by name, and choosing the
    // command's item through the accessibility interface runs the command.
    void sharedCommandReadInEveryMenu() {
        QWidget window;
        TextPane *first = makePane(&window);
        TextPane *second = makePane(&window);
        // One action object is added to both panes, so every menu shows the same command and every
        // run increments the same counter.
        QAction command(QStringLiteral("Copier le nom"));
        int runs = 0;
        connect(&command, &QAction::triggered, this, [&] { ++runs; });
        for (TextPane *pane : {first, second}) {
            pane->setReadOnly(true);
            pane->addAction(&command);
        }
        const QStringList expected = {QStringLiteral("Copier"), QString(), QString::fromUtf8("Tout sélectionner"),
                                      QString(), QStringLiteral("Copier le nom")};
        int opening = 0;
        // Each pane is opened twice, alternating, so each pane's menu is read again after the
        // other pane's menu has shown the same action.
        for (TextPane *pane : {first, second, first, second}) {
            ++opening;
            QStringList read;
            // The zero timer is set before the event is sent. It fires from the event loop that
            // runs while the menu is open, so it reads the menu before sendEvent returns.
            QTimer::singleShot(0, this, [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(menu);
                QAccessibleInterface *item = nullptr;
                // Separators read as empty names, matching the empty strings in expected. After
                // the loop, item is the last child, which expected places as the shared command.
                for (int i = 0; i < face->childCount(); ++i) {
                    item = face->child(i);
                    // An invalid child is recorded as "(nothing)" so that it breaks the comparison
                    // visibly.
                    read << (item && item->isValid() ? item->text(QAccessible::Name) : QStringLiteral("(nothing)"));
                }
                if (item && item->isValid() && item->actionInterface())
                    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                // Closing the menu ends its loop and lets sendEvent return to the checks below.
                menu->close();
            });
            const QPoint at(5, 5);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, pane->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(pane->viewport(), &event);
            QVERIFY2(read == expected,
                     qPrintable(QStringLiteral("opening %1 reads %2").arg(opening).arg(read.join(u'|'))));
            // One press per opening, so after opening n the command has run exactly n times,
            // whichever pane showed it.
            QCOMPARE(runs, opening);
        }
    }

    void failedLoadLeavesPane() {
        TextPane pane;
        pane.setPaneText(QStringLiteral("Not loaded yet\n"));
        // A missing file must throw; the pane keeps its earlier text, which setPaneText stored
        // with a CRLF break.
        QVERIFY_THROWS_EXCEPTION(std::exception, pane.load(QStringLiteral("/no/such/file.txt")));
        QCOMPARE(pane.text(), QStringLiteral("Not loaded yet\r\n"));
    }
};

QTEST_MAIN(TestTextPane)
#include "test_text_pane.moc"
