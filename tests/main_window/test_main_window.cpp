// The main window in the running program: first activation, the count fields'
// refresh, the labels, the modes, the generate button and the shortcuts.
#include "app/accessible_labels.h"  // tests/app
#include "app/activation_tracker.h"
#include "app/failure_guard.h"
#include "app/graphic_panel.h"
#include "file_browser/file_browser_forms.h"
#include "info_windows/info_forms.h"
#include "main_window/picture_button.h"
#include "main_window/tform1.h"
#include "program/window_registry.h"
#include "text_panes/list_pane.h"
#include "text_panes/text_pane.h"
#include "tutorials/tform14.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include "app/designed_faces.h"
#include <QTest>
#include <QTimer>

namespace {

QStringList messages;

QString u8(const char *text) { return QString::fromUtf8(text); }

void writeList(const QString &name, const QStringList &entries) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((entries.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

QStringList entries(const QString &prefix, int n) {
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << prefix + QString::number(i);
    return list;
}

// The focus leaves the main window for another window of the program and comes back.
void activateMainAgain() {
    ActivationTracker::instance().focusWindowChanged(Form7->windowHandle() ? Form7->windowHandle() : nullptr);
    Form7->show();
    ActivationTracker::instance().focusWindowChanged(Form7->windowHandle());
    Form7->hide();
    ActivationTracker::instance().focusWindowChanged(Form1->windowHandle());
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString oldCwd;

private slots:
    void initTestCase() {
        oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        failures::setReporter([](const QString &text) { messages << text; });
        registry::createAllWindows();
    }
    void cleanupTestCase() { QDir::setCurrent(oldCwd); }
    void init() { messages.clear(); }

    // Start-up shows the main window alone, in its game-title presentation.
    void startsHiddenExceptMain() {
        QWidget *others[] = {Form2, Form4, Form3, Form6, Form7, Form8, Form9, Form10, Form14, Form12, Form13};
        for (QWidget *w : others) {
            QVERIFY(w && !w->isVisible());
            // Nothing is built for a window the user has not opened.
            QCOMPARE(w->findChildren<QWidget *>(), QList<QWidget *>());
        }
        QCOMPARE(Form1->heading(), QStringLiteral("Random Game Title"));
        QCOMPARE(Form1->BtGenerate->text(), QStringLiteral("Create a random game title"));
        QVERIFY(Form1->Btmale->isHidden() && Form1->BtFemale->isHidden());
        QCOMPARE(Form1->Memo3->Text(), QStringLiteral("Not loaded yet\r\n"));
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("49"));
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("99"));
        QVERIFY(Form1->windowTitle().startsWith(QStringLiteral("Vexo Tool V 2.1 ")));
        const QIcon icon = Form1->windowIcon();
        QCOMPARE(icon.availableSizes().size(), 6);
        for (int size : {16, 256})
            QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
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
        GraphicPanel *client = Form1->client;
        QCOMPARE(client->labelNames(), (QStringList{"Label1", "Label2", "Label3", "Label4", "Label5"}));
        QCOMPARE(client->labelText(label), text);
        QCOMPARE(client->labelRect(label).topLeft(), topLeft);
        QCOMPARE(client->labelFont(label).pixelSize(), pixelSize);
        QCOMPARE(client->labelFont(label).bold(), bold);
        accessible_labels::verify(client, label, text);
    }

    // The dark frame Shape3 (from x 520) is painted over the caption of list 2:
    // it may cover the colon's edge, never a letter.
    void captionOfList2ClearOfItsFrame() {
        SKIP_WITHOUT_DESIGNED_FACES();
        GraphicPanel *client = Form1->client;
        const QString caption = client->labelText(QStringLiteral("Label4"));
        QVERIFY(caption.endsWith(QLatin1Char(':')));
        const QFontMetricsF metrics(client->labelFont(QStringLiteral("Label4")));
        const qreal letters = client->labelRect(QStringLiteral("Label4")).left() + metrics.horizontalAdvance(caption.chopped(1));
        QVERIFY2(letters <= 520, qPrintable(QString::number(letters)));
    }

    // Without the default lists the first showing reports wordlist1.txt; each
    // activation tries again, list 1 included, until both load once.
    void firstActivationRetriesUntilBothLoad() {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTRY_COMPARE(messages, QStringList{QString::fromUtf8("Datei wordlist1.txt kann nicht geöffnet werden.")});
        QCOMPARE(Form1->Memo3->Text(), QStringLiteral("Not loaded yet\r\n"));
        QTRY_COMPARE(Form1->Edit1->text(), QStringLiteral("1"));

        writeList(QStringLiteral("wordlist1.txt"), entries(QStringLiteral("first"), 12));
        messages.clear();
        activateMainAgain();
        QCOMPARE(messages, QStringList{QString::fromUtf8("Datei wordlist2.txt kann nicht geöffnet werden.")});
        QCOMPARE(Form1->Memo3->Count(), 12);
        QVERIFY(!Form1->firstLoadDone());

        Form1->Memo3->setPaneText(QStringLiteral("typed by the user\n"));
        writeList(QStringLiteral("wordlist2.txt"), entries(QStringLiteral("second"), 20));
        messages.clear();
        activateMainAgain();
        QCOMPARE(messages, QStringList());
        QVERIFY(Form1->firstLoadDone());
        QCOMPARE(Form1->Memo3->Line(0), QStringLiteral("first0"));  // list 1 reloaded too
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("12"));
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("20"));

        // Once loaded, later activations leave the lists alone.
        Form1->Memo3->setPaneText(QStringLiteral("kept\n"));
        activateMainAgain();
        QCOMPARE(Form1->Memo3->Text(), QStringLiteral("kept\r\n"));
    }

    // Returning from another application is not an activation.
    void returnFromAnotherApplicationIsNoActivation() {
        TForm *before = ActivationTracker::instance().lastActive();
        QCOMPARE(before, static_cast<TForm *>(Form1));
        ActivationTracker::instance().focusWindowChanged(nullptr);
        ActivationTracker::instance().focusWindowChanged(Form1->windowHandle());
        QCOMPARE(ActivationTracker::instance().lastActive(), before);
    }

    // Closing the active secondary window gives the focus back to the main
    // window, which counts as an activation.
    void closingASecondaryWindowActivatesTheMainWindow() {
        QVERIFY(!Form8->isBuilt());
        Form8->show();
        Form8->activateWindow();
        QTRY_COMPARE(ActivationTracker::instance().lastActive(), static_cast<TForm *>(Form8));
        // Built at its first showing, with the focus where its design puts it.
        QVERIFY(Form8->Button1);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form8->Button1));
        Form8->close();
        QVERIFY(!Form8->isVisible());
        QTRY_COMPARE(ActivationTracker::instance().lastActive(), static_cast<TForm *>(Form1));
    }

    void countFieldsFollowTheLists() {
        Form1->Memo3->setPaneText(entries(QStringLiteral("e"), 12).join(QLatin1Char('\n')));
        QTRY_COMPARE_WITH_TIMEOUT(Form1->Edit1->text(), QStringLiteral("12"), 300);
        Form1->Edit1->setText(QStringLiteral("5"));
        QTRY_COMPARE_WITH_TIMEOUT(Form1->Edit1->text(), QStringLiteral("12"), 300);
        // Typing a new entry after the last one raises the count.
        Form1->Memo3->setFocus();
        Form1->Memo3->moveCaretToEnd();
        QTest::keyClick(Form1->Memo3, Qt::Key_Return);
        QTest::keyClicks(Form1->Memo3, QStringLiteral("Wyvern"));
        QTRY_COMPARE_WITH_TIMEOUT(Form1->Edit1->text(), QStringLiteral("13"), 300);
    }

    void clickOnBackgroundRefreshesAtOnce() {
        Form1->Timer1->stop();
        Form1->Memo3->setPaneText(QStringLiteral("a\nb\nc\n"));
        Form1->Edit1->setText(QStringLiteral("77"));
        const QPoint free(450, 165);
        QVERIFY(!Form1->client->coversPoint(free));
        QVERIFY(Form1->client->childAt(free) == nullptr);
        QTest::mouseClick(Form1->client, Qt::LeftButton, {}, free);
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("3"));
        Form1->Edit1->setText(QStringLiteral("77"));
        QTest::mouseClick(Form1->client, Qt::LeftButton, {}, QPoint(300, 200));  // on the result panel
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("77"));
        Form1->Timer1->start();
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
        for (int way = 0; way < 2; ++way) {
            Form1->Memo3->setPaneText(QStringLiteral("edited\n"));
            Form1->Memo1->Replace(0, QStringLiteral("old"));
            Form1->Btmale->setVisible(!gender);
            if (way == 0)
                qobject_cast<QAbstractButton *>(findButton(button))->click();
            else
                Form1->findChild<QAction *>(menuItem)->trigger();
            QCOMPARE(messages, QStringList());
            QCOMPARE(Form1->Memo3->Text(), file1 + QStringLiteral(" one\r\n") + file1 + QStringLiteral(" two\r\n"));
            QCOMPARE(Form1->Memo4->Line(0), file2 + QStringLiteral(" one"));
            QCOMPARE(Form1->heading(), heading);
            QCOMPARE(accessible_labels::find(Form1->client, QStringLiteral("Label5"))->text(QAccessible::Name), heading);
            QCOMPARE(Form1->BtGenerate->text(), caption);
            QCOMPARE(Form1->Memo1->Text(), QStringLiteral("\r\n"));
            QCOMPARE(Form1->Btmale->isVisibleTo(Form1), gender);
            QCOMPARE(Form1->BtFemale->isVisibleTo(Form1), gender);
        }
    }

    void genderButtons() {
        writeList(QStringLiteral("charlist1.txt"), {QStringLiteral("Aldric")});
        writeList(QStringLiteral("charlist2.txt"), {QStringLiteral("Ashford")});
        writeList(QStringLiteral("charlist3.txt"), {QStringLiteral("Elowen")});
        Form1->SelectMode(modes::Mode::Hero);
        Form1->Memo1->Replace(0, QStringLiteral("Brannoc"));
        Form1->BtFemale->click();
        QCOMPARE(Form1->Memo3->Line(0), QStringLiteral("Elowen"));
        QCOMPARE(Form1->Memo4->Line(0), QStringLiteral("Ashford"));
        QCOMPARE(Form1->Memo1->Line(0), QStringLiteral("Brannoc"));  // result panes keep their text
        Form1->Btmale->click();
        QCOMPARE(Form1->Memo3->Line(0), QStringLiteral("Aldric"));
        QCOMPARE(Form1->heading(), QStringLiteral("Random Hero Names"));
    }

    // A missing second file leaves list 1 loaded and everything else as it was.
    void modeFailsAtSecondFile() {
        Form1->SelectMode(modes::Mode::Hero);
        writeList(QStringLiteral("itemlist1.txt"), {QStringLiteral("Phoenix")});
        QFile::remove(QStringLiteral("itemlist2.txt"));
        const QString list2 = Form1->Memo4->Text();
        Form1->Memo1->Replace(0, QStringLiteral("Brannoc"));
        messages.clear();
        Form1->HeroNameCreator1->trigger();
        QCOMPARE(messages, QStringList{QString::fromUtf8("Datei itemlist2.txt kann nicht geöffnet werden.")});
        QCOMPARE(Form1->Memo3->Text(), QStringLiteral("Phoenix\r\n"));
        QCOMPARE(Form1->Memo4->Text(), list2);
        QCOMPARE(Form1->heading(), QStringLiteral("Random Hero Names"));
        QCOMPARE(Form1->Memo1->Line(0), QStringLiteral("Brannoc"));
        QVERIFY(Form1->Btmale->isVisibleTo(Form1));
    }

    // A mode reads its files from the current directory at the moment it runs.
    void modeReadsFromCurrentDirectory() {
        QTemporaryDir other;
        QVERIFY(QDir::setCurrent(other.path()));
        writeList(QStringLiteral("skillist1.txt"), {QStringLiteral("Frost")});
        writeList(QStringLiteral("skillist2.txt"), {QStringLiteral("Nova")});
        Form1->SelectMode(modes::Mode::Skill);
        QVERIFY(QDir::setCurrent(dir.path()));
        QCOMPARE(Form1->Memo3->Line(0), QStringLiteral("Frost"));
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
        QAction *action = nullptr;
        for (QAction *a : Form1->OtherNames1->actions())
            if (a->text() == item)
                action = a;
        QVERIFY2(action, qPrintable(item));

        writeList(file1, entries(file1, 7));
        writeList(file2, entries(file2, 9));
        Form1->SelectMode(modes::Mode::Hero);
        Form1->Memo1->Replace(0, QStringLiteral("Brannoc"));
        Form1->Memo2->Replace(0, QStringLiteral("Ashford"));
        action->trigger();
        QCOMPARE(messages, QStringList());
        QCOMPARE(Form1->Memo3->Line(6), file1 + QStringLiteral("6"));
        QCOMPARE(Form1->Memo4->Line(8), file2 + QStringLiteral("8"));
        QCOMPARE(Form1->heading(), heading);
        QCOMPARE(accessible_labels::find(Form1->client, QStringLiteral("Label5"))->text(QAccessible::Name), heading);
        QCOMPARE(Form1->BtGenerate->text(), caption);
        QCOMPARE(Form1->Memo1->Text(), QStringLiteral("\r\n"));
        QCOMPARE(Form1->Memo2->Text(), QStringLiteral("\r\n"));
        QVERIFY(!Form1->Btmale->isVisibleTo(Form1));
        QVERIFY(!Form1->BtFemale->isVisibleTo(Form1));
        QTRY_COMPARE(Form1->Edit1->text(), QStringLiteral("7"));
        QTRY_COMPARE(Form1->Edit2->text(), QStringLiteral("9"));

        // Without its first list: the designed message, and nothing changes.
        Form1->SelectMode(modes::Mode::Hero);
        Form1->Memo1->Replace(0, QStringLiteral("Brannoc"));
        const QString list1 = Form1->Memo3->Text(), list2 = Form1->Memo4->Text();
        QVERIFY(QFile::remove(file1));
        action->trigger();
        QCOMPARE(messages, QStringList{QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(file1)});
        QCOMPARE(Form1->Memo3->Text(), list1);
        QCOMPARE(Form1->Memo4->Text(), list2);
        QCOMPARE(Form1->heading(), QStringLiteral("Random Hero Names"));
        QCOMPARE(Form1->BtGenerate->text(), QStringLiteral("Create a random hero name"));
        QCOMPARE(Form1->Memo1->Line(0), QStringLiteral("Brannoc"));
        QVERIFY(Form1->Btmale->isVisibleTo(Form1));
        QVERIFY(Form1->BtFemale->isVisibleTo(Form1));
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
        GraphicPanel *client = Form1->client;
        const QString before = client->labelText(QStringLiteral("Label5"));
        client->setLabelText(QStringLiteral("Label5"), QString::fromLatin1(m.heading));
        const QRect heading = client->labelRect(QStringLiteral("Label5"));
        client->setLabelText(QStringLiteral("Label5"), before);
        QVERIFY2(heading.right() < 520, qPrintable(QStringLiteral("%1 reaches x %2").arg(m.heading).arg(heading.right())));

        QPushButton *button = Form1->BtGenerate;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = QString::fromLatin1(m.buttonCaption);
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int width = button->fontMetrics().horizontalAdvance(option.text);
        qInfo("%s: heading %d of %d px, caption %d of %d px", m.key, heading.right() - 192 + 1, 520 - 192, width,
              contents.width());
        QVERIFY2(width <= contents.width(),
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels").arg(option.text).arg(width).arg(contents.width())));
    }

    void generateDrawsFromTheLists() {
        Form1->Timer1->stop();
        Form1->Memo3->setPaneText(QStringLiteral("Crimson\n"));
        Form1->Memo4->setPaneText(QStringLiteral("Crown\n"));
        Form1->Edit1->setText(QStringLiteral("1"));
        Form1->Edit2->setText(QStringLiteral("1"));
        Form1->Memo1->Replace(0, QString());
        // Clicks within one millisecond draw alike: let the clock move between them.
        for (int i = 0; i < 200 && Form1->Memo1->Line(0).isEmpty(); ++i) {
            Form1->BtGenerate->click();
            QTest::qWait(2);
        }
        QCOMPARE(Form1->Memo1->Line(0), QStringLiteral("Crimson"));
        Form1->Edit1->setText(QStringLiteral("abc"));
        Form1->Memo1->Replace(0, QStringLiteral("before"));
        Form1->BtGenerate->click();
        QCOMPARE(messages, QStringList{QString::fromUtf8("'abc' ist kein gültiger Integerwert.")});
        QCOMPARE(Form1->Memo1->Line(0), QStringLiteral("before"));
        Form1->Timer1->start();
    }

    // The menu bar as designed, item by item, with the additions at the end of
    // "Outils", each after a separator and without a shortcut: the submenu of
    // the other kinds of names, and "Noms générés" with "Inventer des noms".
    void menuItemsInTheirPlaces() {
        const std::pair<QMenu *, QStringList> menus[] = {
            {Form1->File1, {u8("Ouvrir liste n°1|Ctrl+A"), u8("Ouvrir liste n°2|Ctrl+C"), u8("Sauvegarder liste n°1|Ctrl+B"),
                            u8("Sauvegarder liste n°2|Ctrl+D"), u8("Quitter|Ctrl+X")}},
            {Form1->SelectTool1, {u8("Générateur de noms de titre|"), u8("Générateur de noms de héro|"),
                                  u8("Générateur de noms d'objets|"), u8("Générateur de noms d'équipement|"),
                                  u8("Générateur de noms de magie|"), u8("-"), u8("Autres noms|"), u8("-"),
                                  u8("Noms générés|"), u8("Inventer des noms|")}},
            {Form1->OtherNames1, {u8("Villes et villages|"), u8("Donjons et ruines|"), u8("Tavernes et auberges|"),
                                  u8("Monstres|"), u8("Guildes et ordres|"), u8("Navires|")}},
            {Form1->Version1, {u8("Version|"), u8("Credits|"), u8("Quoi de neuf ?|"), u8("Connaitre les bugs|")}},
            {Form1->Help1, {u8("Support|"), u8("Tutoriels|")}}};
        QStringList titles;
        for (const auto &[menu, expected] : menus) {
            titles << menu->title();
            QStringList items;
            for (QAction *action : menu->actions())
                items << (action->isSeparator() ? u8("-") : action->text() + u8("|") + action->shortcut().toString());
            QCOMPARE(items, expected);
        }
        QCOMPARE(titles, QStringList({u8("Fichier"), u8("Outils"), u8("Autres noms"), u8("Version"), u8("Aide")}));
        QCOMPARE(Form1->SelectTool1->actions().at(6)->menu(), Form1->OtherNames1);
        QCOMPARE(Form1->MainMenu1->actions().size(), 4);
        QCOMPARE(Form1->GeneratedNames1, Form1->SelectTool1->actions().at(Form1->SelectTool1->actions().size() - 2));
        QCOMPARE(Form1->InventNames1, Form1->SelectTool1->actions().last());
        QVERIFY(!Form1->menuCommands().contains(Form1->GeneratedNames1));
        QVERIFY(!Form1->menuCommands().contains(Form1->InventNames1));
    }

    // The menu's shortcuts act before the focused control, in every window.
    void shortcutsWinOverTheFocusedControl_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("list pane") << "Memo3";
        QTest::newRow("count field") << "Edit1";
        QTest::newRow("information window") << "Form7";
    }
    void shortcutsWinOverTheFocusedControl() {
        QFETCH(QString, where);
        Form4->hide();
        Form2->hide();
        Form1->Memo3->setPaneText(QStringLiteral("Sword\n"));
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        QWidget *target = where == QLatin1String("Form7") ? static_cast<QWidget *>(Form7)
                          : where == QLatin1String("Edit1") ? static_cast<QWidget *>(Form1->Edit1)
                                                            : static_cast<QWidget *>(Form1->Memo3);
        if (target == Form7) {
            Form7->show();
            Form7->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form7));
        } else {
            Form1->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form1));
            target->setFocus();
            if (target == Form1->Memo3)
                Form1->Memo3->selectAll();
        }
        QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : target;
        QTest::keyClick(keys, Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(Form4->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clip"));
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(Form2->isVisible());
        QCOMPARE(Form1->Memo3->Text(), QStringLiteral("Sword\r\n"));
        Form7->hide();
    }

    void otherControlKeysReachThePane() {
        Form2->hide();
        Form4->hide();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Memo3->setPaneText(QStringLiteral("Sword\n"));
        Form1->Memo3->setFocus();
        Form1->Memo3->moveCaretToEnd();
        QApplication::clipboard()->setText(QStringLiteral("Axe"));
        QTest::keyClick(Form1->Memo3, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Form1->Memo3->Text(), QStringLiteral("Sword\r\nAxe"));
        QTest::keyClick(Form1->Memo3, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!Form4->isVisible());
    }

    void pictureButtonsHaveHints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("hand");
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
        auto *button = qobject_cast<PictureButton *>(findButton(name));
        QVERIFY(button);
        QCOMPARE(button->toolTip(), hint);
        QCOMPARE(button->accessibleName(), hint);
        QCOMPARE(button->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    // Last: Ctrl+X from a list pane ends the event loop with exit code 0.
    void ctrlXEndsTheProgram() {
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Memo3->setPaneText(QStringLiteral("Sword\n"));
        Form1->Memo3->setFocus();
        Form1->Memo3->selectAll();
        QEventLoop loop;
        QTimer::singleShot(0, [] { QTest::keyClick(Form1->Memo3, Qt::Key_X, Qt::ControlModifier); });
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(99); });
        QCOMPARE(loop.exec(), 0);
        QCOMPARE(Form1->Memo3->Text(), QStringLiteral("Sword\r\n"));  // nothing was cut
    }

private:
    static QWidget *findButton(const QString &name) {
        for (auto *w : Form1->findChildren<QWidget *>())
            if (w->objectName() == name)
                return w;
        return nullptr;
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
