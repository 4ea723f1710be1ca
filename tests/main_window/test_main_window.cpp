// The main window in the running program: first activation, the count fields'
// refresh, the labels, the modes, the generate button and the shortcuts.
#include "app/accessible_labels.h"  // tests/app
#include "app/activation_tracker.h"
#include "app/failure_guard.h"
#include "app/graphic_panel.h"
#include "app/text_literal.h"
#include "file_browser/browser_dialogs.h"
#include "info_windows/info_window.h"
#include "main_window/picture_button.h"
#include "main_window/main_window.h"
#include "program/window_registry.h"
#include "text_panes/list_pane.h"
#include "text_panes/text_pane.h"
#include "tutorials/tutorial_library_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include "app/designed_faces.h"
#include <QTest>
#include <QTimer>

namespace {

// Every text passed to the failure reporter installed in initTestCase is collected here. init()
// clears the list before each test function and each data row, so a comparison sees only the
// reports of the current test.
QStringList messages;

// Entries are joined with CRLF, a final CRLF is added, and the result is written as UTF-8; any
// existing file is truncated. If the open fails, QVERIFY records the failure and returns only from
// this helper, so the calling test goes on.
void writeList(const QString &name, const QStringList &entries) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((entries.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

// Builds n numbered entries. For example, entries("e", 3) gives e0, e1, e2.
QStringList entries(const QString &prefix, int n) {
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << prefix + QString::number(i);
    return list;
}

// The focus leaves the main window for another window of the program and comes back.
void activateMainAgain() {
    // These calls feed the tracker the focus sequence that a real switch inside the program
    // produces: the version window's handle (null if it has none yet), then the version window
    // shown and focused, then hidden, then the main window focused. Because the focus passes
    // through another program window, the final change counts as an activation.
    // returnFromAnotherApplicationIsNoActivation shows that a null focus alone does not.
    ActivationTracker::instance().focusWindowChanged(registry::windows().versionWindow()->windowHandle() ? registry::windows().versionWindow()->windowHandle() : nullptr);
    registry::windows().versionWindow()->show();
    ActivationTracker::instance().focusWindowChanged(registry::windows().versionWindow()->windowHandle());
    registry::windows().versionWindow()->hide();
    ActivationTracker::instance().focusWindowChanged(registry::windows().mainWindow()->windowHandle());
}

}  // namespace

// The test functions share one set of windows and build on each other's state. That state includes
// the current directory, the first-load flag, the selected mode and the hidden dialogs. The
// declaration order matters, and ctrlXEndsTheProgram must stay last because it ends the event
// loop.
class TestMainWindow : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString oldCwd;

private slots:
    // The current directory changes before any window is created, so none of the default lists can
    // be found. firstActivationRetriesUntilBothLoad depends on that. The reporter is installed
    // first, so failures raised while the windows are being created are also collected.
    void initTestCase() {
        oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        failures::setReporter([](const QString &text) { messages << text; });
        registry::createAllWindows();
    }
    void cleanupTestCase() { QDir::setCurrent(oldCwd); }
    // init runs before every test function and every data row.
    void init() { messages.clear(); }

    // Start-up shows the main window alone, in its game-title presentation.
    void startsHiddenExceptMain() {
        // These are all the secondary windows. They must exist, stay hidden and have no child
        // widgets until each one is first shown.
        QWidget *others[] = {registry::windows().openList1Dialog(), registry::windows().openList2Dialog(), registry::windows().saveList1Dialog(), registry::windows().saveList2Dialog(), registry::windows().versionWindow(), registry::windows().creditsWindow(), registry::windows().knownBugsWindow(), registry::windows().supportWindow(), registry::windows().tutorialLibrary(), registry::windows().saveTutorialDialog(), registry::windows().whatsNewWindow()};
        for (QWidget *w : others) {
            QVERIFY(w && !w->isVisible());
            // Nothing is built for a window the user has not opened.
            QCOMPARE(w->findChildren<QWidget *>(), QList<QWidget *>());
        }
        QCOMPARE(registry::windows().mainWindow()->heading(), QStringLiteral("Random Game Title"));
        QCOMPARE(registry::windows().mainWindow()->generateButton->text(), QStringLiteral("Create a random game title"));
        QVERIFY(registry::windows().mainWindow()->maleButton->isHidden() && registry::windows().mainWindow()->femaleButton->isHidden());
        QCOMPARE(registry::windows().mainWindow()->listPane1->text(), QStringLiteral("Not loaded yet\r\n"));
        // These start-up counts are shown before any list has been loaded, and
        // firstActivationRetriesUntilBothLoad later replaces them.
        QCOMPARE(registry::windows().mainWindow()->countField1->text(), QStringLiteral("49"));
        QCOMPARE(registry::windows().mainWindow()->countField2->text(), QStringLiteral("99"));
        QVERIFY(registry::windows().mainWindow()->windowTitle().startsWith(QStringLiteral("Vexo Tool V 2.1 ")));
        const QIcon icon = registry::windows().mainWindow()->windowIcon();
        // The icon carries six sizes. Asking for 16 or 256 pixels must give a pixmap of exactly
        // that size.
        QCOMPARE(icon.availableSizes().size(), 6);
        for (int size : {16, 256})
            QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
    }

    // The registry's table names every window it makes, by the design name the
    // window carries at run time, in the order of making, each once.
    void registryTableNamesEveryWindow() {
        const QList<registry::WindowEntry> table = registry::windowTable();
        const QList<AppWindow *> all = registry::windows().all();
        // The table and all() are compared index by index, so they must have the same length and
        // the same order of making.
        QCOMPARE(table.size(), all.size());
        QSet<QString> seen;
        for (qsizetype i = 0; i < all.size(); ++i) {
            const QString name = QString::fromLatin1(table[i].designName);
            QVERIFY2(all[i], qPrintable(name));
            QCOMPARE(all[i]->objectName(), name);
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
            // Every window must have both a role and an opensBy entry set in the table.
            QVERIFY2(*table[i].role && *table[i].opensBy, qPrintable(name));
        }
        // The main window is the first window made.
        QCOMPARE(all.first(), static_cast<AppWindow *>(registry::windows().mainWindow()));
    }

    // The painted labels in painting order, as drawn and as a screen reader reads them.
    void labels_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        const QString list1 = QString::fromUtf8("Liste de mots n°1");
        const QString list2 = QString::fromUtf8("Liste de mots n°2");
        const QString count = QString::fromUtf8("Nombre de mots utilisés:");
        // The rows follow painting order, and each row also checks that labelNames() lists all
        // five names in that order.
        QTest::newRow("Label1") << "Label1" << QPoint(25, 64) << 16 << true << list1;
        QTest::newRow("Label2") << "Label2" << QPoint(535, 64) << 16 << true << list2;
        QTest::newRow("Label3") << "Label3" << QPoint(192, 104) << 11 << false << count;
        QTest::newRow("Label4") << "Label4" << QPoint(408, 104) << 11 << false << count;
        QTest::newRow("Label5") << "Label5" << QPoint(192, 72) << 19 << true << "Random Game Title";
    }
    void labels() {
        QFETCH(QString, label);
        QFETCH(QPoint, topLeft);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        GraphicPanel *client = registry::windows().mainWindow()->client;
        QCOMPARE(client->labelNames(), (QStringList{"Label1", "Label2", "Label3", "Label4", "Label5"}));
        QCOMPARE(client->labelText(label), text);
        QCOMPARE(client->labelRect(label).topLeft(), topLeft);
        QCOMPARE(client->labelFont(label).pixelSize(), pixelSize);
        QCOMPARE(client->labelFont(label).bold(), bold);
        // Compares the text a screen reader gets for the label with the painted text.
        accessible_labels::verify(client, label, text);
    }

    // The dark frame Shape3 (from x 520) is painted over the caption of list 2:
    // it may cover the colon's edge, never a letter.
    void captionOfList2ClearOfItsFrame() {
        // The measurement depends on the designed fonts, so without them the test is skipped
        // instead of failing on another font's metrics.
        SKIP_WITHOUT_DESIGNED_FACES();
        GraphicPanel *client = registry::windows().mainWindow()->client;
        const QString caption = client->labelText(QStringLiteral("Label4"));
        QVERIFY(caption.endsWith(QLatin1Char(':')));
        const QFontMetricsF metrics(client->labelFont(QStringLiteral("Label4")));
        // This is the right edge of the caption without its colon. Label4 starts at x 408, so the
        // letters may advance at most 112 pixels before reaching the frame at 520.
        const qreal letters = client->labelRect(QStringLiteral("Label4")).left() + metrics.horizontalAdvance(caption.chopped(1));
        QVERIFY2(letters <= 520, qPrintable(QString::number(letters)));
    }

    // Without the default lists the first showing reports wordlist1.txt; each
    // activation tries again, list 1 included, until both load once.
    void firstActivationRetriesUntilBothLoad() {
        registry::windows().mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowActive(registry::windows().mainWindow()));
        // Loading happens after the window is activated, so QTRY waits for the report. Only list 1
        // is reported because the attempt stops at the first missing file.
        QTRY_COMPARE(messages, QStringList{QString::fromUtf8("Datei wordlist1.txt kann nicht geöffnet werden.")});
        QCOMPARE(registry::windows().mainWindow()->listPane1->text(), QStringLiteral("Not loaded yet\r\n"));
        // The pane holds the single placeholder line, so the count field refreshes to 1.
        QTRY_COMPARE(registry::windows().mainWindow()->countField1->text(), QStringLiteral("1"));

        writeList(QStringLiteral("wordlist1.txt"), entries(QStringLiteral("first"), 12));
        messages.clear();
        // This second activation loads list 1 from the new file and then fails on list 2.
        // firstLoadDone stays false, so the next activation tries both lists again.
        activateMainAgain();
        QCOMPARE(messages, QStringList{QString::fromUtf8("Datei wordlist2.txt kann nicht geöffnet werden.")});
        QCOMPARE(registry::windows().mainWindow()->listPane1->count(), 12);
        QVERIFY(!registry::windows().mainWindow()->firstLoadDone());

        // This user edit is overwritten once list 1 is read again, which shows the successful
        // retry reloads list 1 as well as list 2.
        registry::windows().mainWindow()->listPane1->setPaneText(QStringLiteral("typed by the user\n"));
        writeList(QStringLiteral("wordlist2.txt"), entries(QStringLiteral("second"), 20));
        messages.clear();
        activateMainAgain();
        QCOMPARE(messages, QStringList());
        QVERIFY(registry::windows().mainWindow()->firstLoadDone());
        QCOMPARE(registry::windows().mainWindow()->listPane1->line(0), QStringLiteral("first0"));  // list 1 reloaded too
        QCOMPARE(registry::windows().mainWindow()->countField1->text(), QStringLiteral("12"));
        QCOMPARE(registry::windows().mainWindow()->countField2->text(), QStringLiteral("20"));

        // Once loaded, later activations leave the lists alone.
        registry::windows().mainWindow()->listPane1->setPaneText(QStringLiteral("kept\n"));
        // firstLoadDone is now true, so this activation must not reload. setPaneText turns "\n"
        // into "\r\n" when read back.
        activateMainAgain();
        QCOMPARE(registry::windows().mainWindow()->listPane1->text(), QStringLiteral("kept\r\n"));
    }

    // Returning from another application is not an activation.
    void returnFromAnotherApplicationIsNoActivation() {
        AppWindow *before = ActivationTracker::instance().lastActive();
        QCOMPARE(before, static_cast<AppWindow *>(registry::windows().mainWindow()));
        // A null focus followed by the main window again is what returning from another
        // application looks like. lastActive must stay unchanged, so no activation happens and
        // nothing reloads.
        ActivationTracker::instance().focusWindowChanged(nullptr);
        ActivationTracker::instance().focusWindowChanged(registry::windows().mainWindow()->windowHandle());
        QCOMPARE(ActivationTracker::instance().lastActive(), before);
    }

    // Closing the active secondary window gives the focus back to the main
    // window, which counts as an activation.
    void closingASecondaryWindowActivatesTheMainWindow() {
        // The credits window is built only when it is first shown, and okButton is set by that
        // build.
        QVERIFY(!registry::windows().creditsWindow()->isBuilt());
        registry::windows().creditsWindow()->show();
        registry::windows().creditsWindow()->activateWindow();
        QTRY_COMPARE(ActivationTracker::instance().lastActive(), static_cast<AppWindow *>(registry::windows().creditsWindow()));
        // Built at its first showing, with the focus where its design puts it.
        QVERIFY(registry::windows().creditsWindow()->okButton);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(registry::windows().creditsWindow()->okButton));
        registry::windows().creditsWindow()->close();
        QVERIFY(!registry::windows().creditsWindow()->isVisible());
        // Closing the active credits window hands focus back to the main window, and the tracker
        // records that as an activation.
        QTRY_COMPARE(ActivationTracker::instance().lastActive(), static_cast<AppWindow *>(registry::windows().mainWindow()));
    }

    void countFieldsFollowTheLists() {
        // Twelve entries joined by "\n" with no trailing break still count as 12 lines. The
        // refresh timer has 300 ms to catch up.
        registry::windows().mainWindow()->listPane1->setPaneText(entries(QStringLiteral("e"), 12).join(QLatin1Char('\n')));
        QTRY_COMPARE_WITH_TIMEOUT(registry::windows().mainWindow()->countField1->text(), QStringLiteral("12"), 300);
        // A count typed by hand is overwritten by the next refresh, because the field follows the
        // number of lines in the list.
        registry::windows().mainWindow()->countField1->setText(QStringLiteral("5"));
        QTRY_COMPARE_WITH_TIMEOUT(registry::windows().mainWindow()->countField1->text(), QStringLiteral("12"), 300);
        // Typing a new entry after the last one raises the count.
        registry::windows().mainWindow()->listPane1->setFocus();
        registry::windows().mainWindow()->listPane1->moveCaretToEnd();
        // Return followed by a word adds a thirteenth line after the last entry.
        QTest::keyClick(registry::windows().mainWindow()->listPane1, Qt::Key_Return);
        QTest::keyClicks(registry::windows().mainWindow()->listPane1, QStringLiteral("Wyvern"));
        QTRY_COMPARE_WITH_TIMEOUT(registry::windows().mainWindow()->countField1->text(), QStringLiteral("13"), 300);
    }

    void clickOnBackgroundRefreshesAtOnce() {
        // With the timer stopped, only the click can refresh, so the mismatch between 77 and the
        // three lines shows whether it did.
        registry::windows().mainWindow()->refreshTimer->stop();
        registry::windows().mainWindow()->listPane1->setPaneText(QStringLiteral("a\nb\nc\n"));
        registry::windows().mainWindow()->countField1->setText(QStringLiteral("77"));
        // The point must be bare background: no painted element of the client and no child widget
        // may cover it.
        const QPoint free(450, 165);
        QVERIFY(!registry::windows().mainWindow()->client->coversPoint(free));
        QVERIFY(registry::windows().mainWindow()->client->childAt(free) == nullptr);
        QTest::mouseClick(registry::windows().mainWindow()->client, Qt::LeftButton, {}, free);
        QCOMPARE(registry::windows().mainWindow()->countField1->text(), QStringLiteral("3"));
        registry::windows().mainWindow()->countField1->setText(QStringLiteral("77"));
        // A click on the result panel does not refresh, so the field keeps 77.
        QTest::mouseClick(registry::windows().mainWindow()->client, Qt::LeftButton, {}, QPoint(300, 200));  // on the result panel
        QCOMPARE(registry::windows().mainWindow()->countField1->text(), QStringLiteral("77"));
        // The timer is restarted so that later tests get timed refreshes again.
        registry::windows().mainWindow()->refreshTimer->start();
    }

    // Each mode, from its tool button and from its menu item, loads its files and
    // relabels the window the same way.
    void modes_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("file1");
        QTest::addColumn<QString>("file2");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("gender");
        // Each row gives the tool button's object name, the menu action's object name, both files,
        // the heading, the button caption, and whether the male and female buttons show.
        QTest::newRow("game title") << "SpeedButton3" << "GameTitleCreator1" << "wordlist1.txt" << "wordlist2.txt" << "Random Game Title" << "Create a random game title" << false;
        QTest::newRow("hero") << "SpeedButton1" << "HeroNameCreator2" << "charlist1.txt" << "charlist2.txt" << "Random Hero Names" << "Create a random hero name" << true;
        QTest::newRow("item") << "SpeedButton4" << "HeroNameCreator1" << "itemlist1.txt" << "itemlist2.txt" << "Random Item Names" << "Create a random item name" << false;
        QTest::newRow("equipment") << "SpeedButton5" << "EquipmentNameCreator1" << "equilist1.txt" << "equilist2.txt" << "Random Equipment Names" << "Create an equipment name" << false;
        QTest::newRow("skill") << "SpeedButton6" << "SkillNameCreator1" << "skillist1.txt" << "skillist2.txt" << "Random Skill Names" << "Create a random skill name" << false;
    }
    void modes() {
        QFETCH(QString, button);
        QFETCH(QString, menuItem);
        QFETCH(QString, file1);
        QFETCH(QString, file2);
        QFETCH(QString, heading);
        QFETCH(QString, caption);
        QFETCH(bool, gender);
        writeList(file1, {file1 + QStringLiteral(" one"), file1 + QStringLiteral(" two")});
        writeList(file2, {file2 + QStringLiteral(" one")});
        // Way 0 clicks the tool button and way 1 triggers the menu action. Before each way, the
        // list, the result pane and the male button are set to a state the mode must change. The
        // male button is set to the opposite of its expected visibility, so the final check proves
        // the mode set it.
        for (int way = 0; way < 2; ++way) {
            registry::windows().mainWindow()->listPane1->setPaneText(QStringLiteral("edited\n"));
            registry::windows().mainWindow()->resultPane1->replace(0, QStringLiteral("old"));
            registry::windows().mainWindow()->maleButton->setVisible(!gender);
            if (way == 0)
                qobject_cast<QAbstractButton *>(findButton(button))->click();
            else
                registry::windows().mainWindow()->findChild<QAction *>(menuItem)->trigger();
            QCOMPARE(messages, QStringList());
            // Both entries read back with CRLF endings. No messages were reported, which shows
            // that both files loaded.
            QCOMPARE(registry::windows().mainWindow()->listPane1->text(), file1 + QStringLiteral(" one\r\n") + file1 + QStringLiteral(" two\r\n"));
            QCOMPARE(registry::windows().mainWindow()->listPane2->line(0), file2 + QStringLiteral(" one"));
            QCOMPARE(registry::windows().mainWindow()->heading(), heading);
            QCOMPARE(accessible_labels::find(registry::windows().mainWindow()->client, QStringLiteral("Label5"))->text(QAccessible::Name), heading);
            QCOMPARE(registry::windows().mainWindow()->generateButton->text(), caption);
            QCOMPARE(registry::windows().mainWindow()->resultPane1->text(), QStringLiteral("\r\n"));
            // isVisibleTo measures visibility relative to the main window, so the check does not
            // depend on whether the window is on screen.
            QCOMPARE(registry::windows().mainWindow()->maleButton->isVisibleTo(registry::windows().mainWindow()), gender);
            QCOMPARE(registry::windows().mainWindow()->femaleButton->isVisibleTo(registry::windows().mainWindow()), gender);
        }
    }

    void genderButtons() {
        writeList(QStringLiteral("charlist1.txt"), {QStringLiteral("Aldric")});
        writeList(QStringLiteral("charlist2.txt"), {QStringLiteral("Ashford")});
        writeList(QStringLiteral("charlist3.txt"), {QStringLiteral("Elowen")});
        registry::windows().mainWindow()->selectMode(modes::Mode::Hero);
        registry::windows().mainWindow()->resultPane1->replace(0, QStringLiteral("Brannoc"));
        // In hero mode, the female button swaps list 1 to charlist3.txt and leaves list 2 and the
        // result panes untouched.
        registry::windows().mainWindow()->femaleButton->click();
        QCOMPARE(registry::windows().mainWindow()->listPane1->line(0), QStringLiteral("Elowen"));
        QCOMPARE(registry::windows().mainWindow()->listPane2->line(0), QStringLiteral("Ashford"));
        QCOMPARE(registry::windows().mainWindow()->resultPane1->line(0), QStringLiteral("Brannoc"));  // result panes keep their text
        // The male button brings charlist1.txt back, and the heading stays that of the hero mode.
        registry::windows().mainWindow()->maleButton->click();
        QCOMPARE(registry::windows().mainWindow()->listPane1->line(0), QStringLiteral("Aldric"));
        QCOMPARE(registry::windows().mainWindow()->heading(), QStringLiteral("Random Hero Names"));
    }

    // A missing second file leaves list 1 loaded and everything else as it was.
    void modeFailsAtSecondFile() {
        // The test starts in hero mode so that a failed switch is visible: the heading, the gender
        // buttons and the result text must stay those of the hero mode.
        registry::windows().mainWindow()->selectMode(modes::Mode::Hero);
        writeList(QStringLiteral("itemlist1.txt"), {QStringLiteral("Phoenix")});
        QFile::remove(QStringLiteral("itemlist2.txt"));
        const QString list2 = registry::windows().mainWindow()->listPane2->text();
        registry::windows().mainWindow()->resultPane1->replace(0, QStringLiteral("Brannoc"));
        messages.clear();
        // List 1 is read before list 2 fails, so the pane keeps "Phoenix". Nothing else changes.
        registry::windows().mainWindow()->itemModeAction->trigger();
        QCOMPARE(messages, QStringList{QString::fromUtf8("Datei itemlist2.txt kann nicht geöffnet werden.")});
        QCOMPARE(registry::windows().mainWindow()->listPane1->text(), QStringLiteral("Phoenix\r\n"));
        QCOMPARE(registry::windows().mainWindow()->listPane2->text(), list2);
        QCOMPARE(registry::windows().mainWindow()->heading(), QStringLiteral("Random Hero Names"));
        QCOMPARE(registry::windows().mainWindow()->resultPane1->line(0), QStringLiteral("Brannoc"));
        QVERIFY(registry::windows().mainWindow()->maleButton->isVisibleTo(registry::windows().mainWindow()));
    }

    // A mode reads its files from the current directory at the moment it runs.
    void modeReadsFromCurrentDirectory() {
        QTemporaryDir other;
        // The mode runs while the other directory is current. The directory is switched back
        // before any comparison, so a failed check cannot leave later tests writing there.
        QVERIFY(QDir::setCurrent(other.path()));
        writeList(QStringLiteral("skillist1.txt"), {QStringLiteral("Frost")});
        writeList(QStringLiteral("skillist2.txt"), {QStringLiteral("Nova")});
        registry::windows().mainWindow()->selectMode(modes::Mode::Skill);
        QVERIFY(QDir::setCurrent(dir.path()));
        QCOMPARE(registry::windows().mainWindow()->listPane1->line(0), QStringLiteral("Frost"));
    }

    // Each kind beyond the tool band, chosen from "Outils" > "Autres noms",
    // loads its files and relabels the window as a designed mode does; without
    // its first list it fails as they do and changes nothing.
    void otherKinds_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file1");
        QTest::addColumn<QString>("file2");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("caption");
        QTest::newRow("town") << "Villes et villages" << "townlist1.txt" << "townlist2.txt" << "Random Town Names" << "Create a random town name";
        QTest::newRow("dungeon") << "Donjons et ruines" << "dungeonlist1.txt" << "dungeonlist2.txt" << "Random Dungeon Names" << "Create a random dungeon name";
        QTest::newRow("tavern") << "Tavernes et auberges" << "tavernlist1.txt" << "tavernlist2.txt" << "Random Tavern Names" << "Create a random tavern name";
        QTest::newRow("monster") << "Monstres" << "monsterlist1.txt" << "monsterlist2.txt" << "Random Monster Names" << "Create a random monster name";
        QTest::newRow("guild") << "Guildes et ordres" << "guildlist1.txt" << "guildlist2.txt" << "Random Guild Names" << "Create a random guild name";
        QTest::newRow("ship") << "Navires" << "shiplist1.txt" << "shiplist2.txt" << "Random Ship Names" << "Create a random ship name";
    }
    void otherKinds() {
        QFETCH(QString, item);
        QFETCH(QString, file1);
        QFETCH(QString, file2);
        QFETCH(QString, heading);
        QFETCH(QString, caption);
        // The action is looked up by its visible text in the submenu. If two actions had the same
        // text, the last one would win.
        QAction *action = nullptr;
        for (QAction *a : registry::windows().mainWindow()->otherNamesMenu->actions())
            if (a->text() == item)
                action = a;
        QVERIFY2(action, qPrintable(item));

        // Seven and nine entries make line(6) and line(8) the last entries, for example file1 +
        // "6".
        writeList(file1, entries(file1, 7));
        writeList(file2, entries(file2, 9));
        // Hero mode first makes the heading, caption and gender buttons differ from those of the
        // chosen kind, so each change below is observable.
        registry::windows().mainWindow()->selectMode(modes::Mode::Hero);
        registry::windows().mainWindow()->resultPane1->replace(0, QStringLiteral("Brannoc"));
        registry::windows().mainWindow()->resultPane2->replace(0, QStringLiteral("Ashford"));
        action->trigger();
        QCOMPARE(messages, QStringList());
        QCOMPARE(registry::windows().mainWindow()->listPane1->line(6), file1 + QStringLiteral("6"));
        QCOMPARE(registry::windows().mainWindow()->listPane2->line(8), file2 + QStringLiteral("8"));
        QCOMPARE(registry::windows().mainWindow()->heading(), heading);
        QCOMPARE(accessible_labels::find(registry::windows().mainWindow()->client, QStringLiteral("Label5"))->text(QAccessible::Name), heading);
        QCOMPARE(registry::windows().mainWindow()->generateButton->text(), caption);
        QCOMPARE(registry::windows().mainWindow()->resultPane1->text(), QStringLiteral("\r\n"));
        QCOMPARE(registry::windows().mainWindow()->resultPane2->text(), QStringLiteral("\r\n"));
        QVERIFY(!registry::windows().mainWindow()->maleButton->isVisibleTo(registry::windows().mainWindow()));
        QVERIFY(!registry::windows().mainWindow()->femaleButton->isVisibleTo(registry::windows().mainWindow()));
        // The count fields follow the lists only on the timer's refresh, so QTRY waits for it.
        QTRY_COMPARE(registry::windows().mainWindow()->countField1->text(), QStringLiteral("7"));
        QTRY_COMPARE(registry::windows().mainWindow()->countField2->text(), QStringLiteral("9"));

        // Without its first list: the designed message, and nothing changes.
        registry::windows().mainWindow()->selectMode(modes::Mode::Hero);
        registry::windows().mainWindow()->resultPane1->replace(0, QStringLiteral("Brannoc"));
        const QString list1 = registry::windows().mainWindow()->listPane1->text(), list2 = registry::windows().mainWindow()->listPane2->text();
        // Removing the first list makes the kind fail on its first file. It must report the
        // designed message and leave the state it started from, hero mode included.
        QVERIFY(QFile::remove(file1));
        action->trigger();
        QCOMPARE(messages, QStringList{QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(file1)});
        QCOMPARE(registry::windows().mainWindow()->listPane1->text(), list1);
        QCOMPARE(registry::windows().mainWindow()->listPane2->text(), list2);
        QCOMPARE(registry::windows().mainWindow()->heading(), QStringLiteral("Random Hero Names"));
        QCOMPARE(registry::windows().mainWindow()->generateButton->text(), QStringLiteral("Create a random hero name"));
        QCOMPARE(registry::windows().mainWindow()->resultPane1->line(0), QStringLiteral("Brannoc"));
        QVERIFY(registry::windows().mainWindow()->maleButton->isVisibleTo(registry::windows().mainWindow()));
        QVERIFY(registry::windows().mainWindow()->femaleButton->isVisibleTo(registry::windows().mainWindow()));
    }

    // Every mode's heading stays clear of the dark frame of list 2 (from x 520),
    // and its button caption shows whole within the generate button, in the
    // fonts the window draws them with.
    void headingsAndCaptionsFit_data() {
        QTest::addColumn<int>("mode");
        for (const modes::ModeInfo &m : modes::kModes)
            QTest::newRow(m.key) << int(m.mode);
    }
    void headingsAndCaptionsFit() {
        SKIP_WITHOUT_DESIGNED_FACES();
        QFETCH(int, mode);
        const modes::ModeInfo &m = modes::kModes[size_t(mode)];
        GraphicPanel *client = registry::windows().mainWindow()->client;
        // The heading is set only long enough to measure its rectangle, and the previous text is
        // restored before any check can fail.
        const QString before = client->labelText(QStringLiteral("Label5"));
        client->setLabelText(QStringLiteral("Label5"), QString::fromLatin1(m.heading));
        const QRect heading = client->labelRect(QStringLiteral("Label5"));
        client->setLabelText(QStringLiteral("Label5"), before);
        QVERIFY2(heading.right() < 520, qPrintable(QStringLiteral("%1 reaches x %2").arg(m.heading).arg(heading.right())));

        QPushButton *button = registry::windows().mainWindow()->generateButton;
        // SE_PushButtonContents is the area inside the button's frame where the caption is drawn.
        // The caption must fit within it at the button's own font.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = QString::fromLatin1(m.buttonCaption);
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int width = button->fontMetrics().horizontalAdvance(option.text);
        // The heading width runs from its left edge at x 192 to its right edge inclusive, out of
        // 520 − 192 = 328 pixels. The caption width is compared with the contents width.
        qInfo("%s: heading %d of %d px, caption %d of %d px", m.key, heading.right() - 192 + 1, 520 - 192, width,
              contents.width());
        QVERIFY2(width <= contents.width(),
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels").arg(option.text).arg(width).arg(contents.width())));
    }

    void generateDrawsFromTheLists() {
        // The timer is stopped so that the count fields set here are not overwritten by a refresh
        // while the test clicks.
        registry::windows().mainWindow()->refreshTimer->stop();
        registry::windows().mainWindow()->listPane1->setPaneText(QStringLiteral("Crimson\n"));
        registry::windows().mainWindow()->listPane2->setPaneText(QStringLiteral("Crown\n"));
        registry::windows().mainWindow()->countField1->setText(QStringLiteral("1"));
        registry::windows().mainWindow()->countField2->setText(QStringLiteral("1"));
        registry::windows().mainWindow()->resultPane1->replace(0, QString());
        // Clicks within one millisecond draw alike: let the clock move between them.
        for (int i = 0; i < 200 && registry::windows().mainWindow()->resultPane1->line(0).isEmpty(); ++i) {
            // One entry in each list with a count of 1 puts "Crimson" in result pane 1 once a draw
            // succeeds. There are at most 200 clicks, 2 ms apart, so the test cannot loop forever.
            registry::windows().mainWindow()->generateButton->click();
            QTest::qWait(2);
        }
        QCOMPARE(registry::windows().mainWindow()->resultPane1->line(0), QStringLiteral("Crimson"));
        // A count that is not an integer makes the click report the conversion error and leave the
        // result pane as it was.
        registry::windows().mainWindow()->countField1->setText(QStringLiteral("abc"));
        registry::windows().mainWindow()->resultPane1->replace(0, QStringLiteral("before"));
        registry::windows().mainWindow()->generateButton->click();
        QCOMPARE(messages, QStringList{QString::fromUtf8("'abc' ist kein gültiger Integerwert.")});
        QCOMPARE(registry::windows().mainWindow()->resultPane1->line(0), QStringLiteral("before"));
        registry::windows().mainWindow()->refreshTimer->start();
    }

    // The menu bar as designed, item by item, with the additions at the end of
    // "Outils", each after a separator and without a shortcut: the submenu of
    // the other kinds of names, and "Noms générés" with "Inventer des noms".
    void menuItemsInTheirPlaces() {
        // Each expected item is written as "text|shortcut", with nothing after the bar when the
        // item has no shortcut, and "-" stands for a separator. The submenu of other kinds has its
        // own entry.
        const std::pair<QMenu *, QStringList> menus[] = {
            {registry::windows().mainWindow()->fileMenu, {u8("Ouvrir liste n°1|Ctrl+A"), u8("Ouvrir liste n°2|Ctrl+C"), u8("Sauvegarder liste n°1|Ctrl+B"),
                            u8("Sauvegarder liste n°2|Ctrl+D"), u8("Quitter|Ctrl+X")}},
            {registry::windows().mainWindow()->toolsMenu, {u8("Générateur de noms de titre|"), u8("Générateur de noms de héro|"),
                                  u8("Générateur de noms d'objets|"), u8("Générateur de noms d'équipement|"),
                                  u8("Générateur de noms de magie|"), u8("-"), u8("Autres noms|"), u8("-"),
                                  u8("Noms générés|"), u8("Inventer des noms|")}},
            {registry::windows().mainWindow()->otherNamesMenu, {u8("Villes et villages|"), u8("Donjons et ruines|"), u8("Tavernes et auberges|"),
                                  u8("Monstres|"), u8("Guildes et ordres|"), u8("Navires|")}},
            {registry::windows().mainWindow()->versionMenu, {u8("Version|"), u8("Credits|"), u8("Quoi de neuf ?|"), u8("Connaitre les bugs|")}},
            {registry::windows().mainWindow()->helpMenu, {u8("Support|"), u8("Tutoriels|")}}};
        QStringList titles;
        for (const auto &[menu, expected] : menus) {
            titles << menu->title();
            QStringList items;
            for (QAction *action : menu->actions())
                items << (action->isSeparator() ? u8("-") : action->text() + u8("|") + action->shortcut().toString());
            QCOMPARE(items, expected);
        }
        // The submenu's title is checked along with the four top-level titles.
        QCOMPARE(titles, QStringList({u8("Fichier"), u8("Outils"), u8("Autres noms"), u8("Version"), u8("Aide")}));
        QCOMPARE(registry::windows().mainWindow()->toolsMenu->actions().at(6)->menu(), registry::windows().mainWindow()->otherNamesMenu);
        // The menu bar holds only the four top-level menus; "Autres noms" is reached through
        // Outils.
        QCOMPARE(registry::windows().mainWindow()->menuBar->actions().size(), 4);
        QCOMPARE(registry::windows().mainWindow()->generatedNamesAction, registry::windows().mainWindow()->toolsMenu->actions().at(registry::windows().mainWindow()->toolsMenu->actions().size() - 2));
        QCOMPARE(registry::windows().mainWindow()->inventNamesAction, registry::windows().mainWindow()->toolsMenu->actions().last());
        // The two additions are not among menuCommands().
        QVERIFY(!registry::windows().mainWindow()->menuCommands().contains(registry::windows().mainWindow()->generatedNamesAction));
        QVERIFY(!registry::windows().mainWindow()->menuCommands().contains(registry::windows().mainWindow()->inventNamesAction));
    }

    // The menu's shortcuts act before the focused control, in every window.
    void shortcutsWinOverTheFocusedControl_data() {
        // where is the design name of the control that holds the focus: Memo3 for the list pane,
        // Edit1 for the count field, Form7 for the version window.
        QTest::addColumn<QString>("where");
        QTest::newRow("list pane") << "Memo3";
        QTest::newRow("count field") << "Edit1";
        QTest::newRow("information window") << "Form7";
    }
    void shortcutsWinOverTheFocusedControl() {
        QFETCH(QString, where);
        // Both dialogs start hidden, so their becoming visible proves the shortcut ran.
        registry::windows().openList2Dialog()->hide();
        registry::windows().openList1Dialog()->hide();
        registry::windows().mainWindow()->listPane1->setPaneText(QStringLiteral("Sword\n"));
        // Ctrl+C on the selected "Sword" would copy it if the pane took the key. The clipboard
        // keeping "clip" shows that the menu's shortcut acted instead.
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        QWidget *target = where == QLatin1String("Form7") ? static_cast<QWidget *>(registry::windows().versionWindow())
                          : where == QLatin1String("Edit1") ? static_cast<QWidget *>(registry::windows().mainWindow()->countField1)
                                                            : static_cast<QWidget *>(registry::windows().mainWindow()->listPane1);
        if (target == registry::windows().versionWindow()) {
            registry::windows().versionWindow()->show();
            registry::windows().versionWindow()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(registry::windows().versionWindow()));
        } else {
            registry::windows().mainWindow()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(registry::windows().mainWindow()));
            target->setFocus();
            if (target == registry::windows().mainWindow()->listPane1)
                registry::windows().mainWindow()->listPane1->selectAll();
        }
        // Keys go to the control that really has the focus, falling back to the target if none
        // does.
        QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : target;
        QTest::keyClick(keys, Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(registry::windows().openList2Dialog()->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clip"));
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(registry::windows().openList1Dialog()->isVisible());
        // Neither key changed the pane's text.
        QCOMPARE(registry::windows().mainWindow()->listPane1->text(), QStringLiteral("Sword\r\n"));
        registry::windows().versionWindow()->hide();
    }

    void otherControlKeysReachThePane() {
        registry::windows().openList1Dialog()->hide();
        registry::windows().openList2Dialog()->hide();
        registry::windows().mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(registry::windows().mainWindow()));
        registry::windows().mainWindow()->listPane1->setPaneText(QStringLiteral("Sword\n"));
        registry::windows().mainWindow()->listPane1->setFocus();
        registry::windows().mainWindow()->listPane1->moveCaretToEnd();
        QApplication::clipboard()->setText(QStringLiteral("Axe"));
        // Ctrl+V is not a menu shortcut, so the pane pastes at the caret after "Sword\r\n".
        QTest::keyClick(registry::windows().mainWindow()->listPane1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(registry::windows().mainWindow()->listPane1->text(), QStringLiteral("Sword\r\nAxe"));
        // Adding Shift makes this a different key combination from the Ctrl+C shortcut, so the
        // dialog stays hidden.
        QTest::keyClick(registry::windows().mainWindow()->listPane1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!registry::windows().openList2Dialog()->isVisible());
    }

    void pictureButtonsHaveHints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("hand");
        // Quit, game title, hero and item use a pointing hand; equipment and skill keep the arrow.
        QTest::newRow("quit") << "SpeedButton2" << "Quitter" << true;
        QTest::newRow("game title") << "SpeedButton3" << "Titre de jeu" << true;
        QTest::newRow("hero") << "SpeedButton1" << QString::fromUtf8("Nom de héros") << true;
        QTest::newRow("item") << "SpeedButton4" << "Nom d'objet" << true;
        QTest::newRow("equipment") << "SpeedButton5" << "Nom d'equipements" << false;
        QTest::newRow("skill") << "SpeedButton6" << "Nom de magies" << false;
    }
    void pictureButtonsHaveHints() {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        QFETCH(bool, hand);
        // The cast gives null for a missing name or a widget that is not a PictureButton, and
        // QVERIFY then fails the row.
        auto *button = qobject_cast<PictureButton *>(findButton(name));
        QVERIFY(button);
        QCOMPARE(button->toolTip(), hint);
        QCOMPARE(button->accessibleName(), hint);
        QCOMPARE(button->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QVERIFY(!button->icon().isNull());
        // NoFocus keeps a click on a picture button from taking the focus away from the panes.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    // Last: Ctrl+X from a list pane ends the event loop with exit code 0.
    void ctrlXEndsTheProgram() {
        registry::windows().mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(registry::windows().mainWindow()));
        registry::windows().mainWindow()->listPane1->setPaneText(QStringLiteral("Sword\n"));
        registry::windows().mainWindow()->listPane1->setFocus();
        registry::windows().mainWindow()->listPane1->selectAll();
        // The key press is queued with a zero delay so that it arrives only once this nested loop
        // is running. The test expects Ctrl+X to end the loop with code 0. After 5 seconds, a
        // timer ends it with 99, so a missing exit fails the test instead of hanging it.
        QEventLoop loop;
        QTimer::singleShot(0, [] { QTest::keyClick(registry::windows().mainWindow()->listPane1, Qt::Key_X, Qt::ControlModifier); });
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(99); });
        QCOMPARE(loop.exec(), 0);
        // With "Sword" selected, a pane that handled Ctrl+X would have cut it. The text staying
        // whole shows the quit shortcut took the key.
        QCOMPARE(registry::windows().mainWindow()->listPane1->text(), QStringLiteral("Sword\r\n"));  // nothing was cut
    }

private:
    // Searches all descendants of the main window and returns the first one whose object name
    // matches, or null if none does.
    static QWidget *findButton(const QString &name) {
        for (auto *w : registry::windows().mainWindow()->findChildren<QWidget *>())
            if (w->objectName() == name)
                return w;
        return nullptr;
    }
};

// QTEST_MAIN builds a full QApplication, which these tests need to show windows, move the focus
// and use the clipboard.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
