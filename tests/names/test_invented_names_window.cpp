// "Outils" > "Inventer des noms" in the running program: the window learns
// from the two lists as the panes hold them at that moment, invents one or
// both halves, makes ten more, copies a name and keeps it in the favourites,
// and says in itself why a list cannot be learned from.
#include "app/failure_guard.h"
#include "app/window_ops.h"
#include "main_window/main_window.h"
#include "names/generated_names_window.h"
#include "names/context_menu.h"
#include "names/invented_names_window.h"
#include "names/names_checks.h"
#include "names/program_in_folder.h"
#include "program/window_registry.h"
#include "text_panes/list_pane.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QStringList messages;

const QStringList kFirstNames = {"Aldwin",  "Berenor", "Caldric", "Dorwen",  "Eldran",  "Falric",  "Garwen", "Haldor",
                                 "Ildric",  "Jorwen",  "Kaldren", "Lorwin",  "Merric",  "Norwen",  "Osric",  "Perrin",
                                 "Quendal", "Soren",   "Tormund", "Ulwin",   "Varden",  "Wendric", "Brannoc", "Cedwin",
                                 "Dunstan", "Edwyn",   "Fenwick", "Galdor",  "Hallam",  "Irwen"};
const QStringList kSurnames = {"Ashbourne", "Brackwell", "Colbrook",  "Dunhallow", "Elderwick", "Fernside",  "Greyholm",
                               "Hollinby",  "Kestmoor",  "Larchmont", "Moorfield", "Norwood",   "Oakhurst",  "Pinecombe",
                               "Ravensby",  "Stonemere", "Thornbury", "Underhill", "Westcombe", "Whitmore",  "Ashcombe",
                               "Blackmoor", "Coldwell",  "Deepdale",  "Eastbrook", "Fairholm",  "Glenmoor",  "Hartwell"};

QSet<QString> folded(const QStringList &entries) {
    QSet<QString> set;
    for (const QString &e : entries)
        set.insert(e.toCaseFolded());
    return set;
}

}  // namespace

class TestInventedNamesWindow : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString oldCwd;
    QString favouritesFile;
    InventedNamesWindow *window = nullptr;

    void holdLists(const QStringList &first, const QStringList &second) {
        registry::windows().mainWindow()->listPane1->setPaneText(first.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        registry::windows().mainWindow()->listPane2->setPaneText(second.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
    // The menu item, as the user chooses it.
    void openWindow(std::uint32_t seed = 1) {
        if (window)
            window->setNextSeed(seed);
        registry::windows().mainWindow()->inventNamesAction->trigger();
        window = registry::windows().mainWindow()->findChild<InventedNamesWindow *>(QStringLiteral("FormInventedNames"));
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
    }
    template <class T>
    T *control(const char *name) {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QStringList shown() {
        QStringList rows;
        const QAbstractItemModel *model = control<QListView>("NameList")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString();
        return rows;
    }

private slots:
    void initTestCase() {
        oldCwd = QDir::currentPath();
        startProgramIn(dir, favouritesFile, &messages);
    }
    void cleanupTestCase() {
        registry::destroyAllWindows();
        QDir::setCurrent(oldCwd);
    }
    void init() {
        messages.clear();
        if (window) {
            control<QRadioButton>("BothHalvesButton")->setChecked(true);
            window->hide();
        }
    }

    // The last item of "Outils"; its window is made hidden at start-up and
    // built when first shown.
    void menuItemAtTheEnd() {
        QCOMPARE(registry::windows().mainWindow()->toolsMenu->actions().last(), registry::windows().mainWindow()->inventNamesAction);
        QCOMPARE(registry::windows().mainWindow()->inventNamesAction->text(), u8("Inventer des noms"));
        QCOMPARE(registry::windows().mainWindow()->inventNamesAction->objectName(), QStringLiteral("InventNames1"));
        auto *made = registry::windows().mainWindow()->findChild<InventedNamesWindow *>(QStringLiteral("FormInventedNames"));
        QVERIFY(made && !made->isVisible() && !made->isBuilt());
        QCOMPARE(made->parentWidget(), static_cast<QWidget *>(registry::windows().mainWindow()));
    }

    // Ten names, each half in no list; every control named for tools and
    // screen readers.
    void tenNamesInNoList() {
        holdLists(kFirstNames, kSurnames);
        openWindow();
        QCOMPARE(window->windowTitle(), u8("Inventer des noms"));
        const QStringList names = shown();
        QCOMPARE(names.size(), 10);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 10);
        for (const QString &name : names) {
            const QStringList halves = name.split(QLatin1Char(' '));
            QCOMPARE(halves.size(), 2);
            QVERIFY2(!folded(kFirstNames).contains(halves[0].toCaseFolded()), qPrintable(name));
            QVERIFY2(!folded(kSurnames).contains(halves[1].toCaseFolded()), qPrintable(name));
        }
        QCOMPARE(control<QLabel>("MessageLabel")->text(), QString());
        QCOMPARE(messages, QStringList());
        for (const char *name : {"NameList", "BothHalvesButton", "FirstHalfButton", "SecondHalfButton", "MoreButton",
                                 "CopyButton", "FavouriteButton", "CloseButton", "MessageLabel"}) {
            auto *widget = control<QWidget>(name);
            QVERIFY2(widget, name);
            QVERIFY2(!widget->accessibleName().isEmpty() || qobject_cast<QPushButton *>(widget), name);
        }
        // "Dix de plus": ten more below, none of them seen before.
        control<QPushButton>("MoreButton")->click();
        const QStringList twenty = shown();
        QCOMPARE(twenty.size(), 20);
        QCOMPARE(twenty.mid(0, 10), names);
        QCOMPARE(QSet<QString>(twenty.begin(), twenty.end()).size(), 20);
    }

    // The lists as the panes hold them when asked: an edit made while the
    // window is open is learned from at the next ten.
    void learnsFromTheListsAsTheyStand() {
        holdLists(kFirstNames, kSurnames);
        openWindow(3);
        const QStringList before = shown();
        openWindow(3);
        QCOMPARE(shown(), before);  // the same seed, the same names
        // Every name of the new list 1 holds a "z" and no list-1 letter "d".
        const QStringList zNames = {"Zaren", "Zoriel", "Zamir", "Ezrin",  "Zelmar", "Zorvan", "Azriel", "Zuriel", "Zemira",
                                    "Zanor", "Ozmire", "Zerin", "Zavian", "Zalen",  "Zorin",  "Zaria",  "Zelvin", "Zimran",
                                    "Zoran", "Zeval",  "Zuriah", "Zelia", "Ozrin",  "Azmar",  "Zenova", "Zirel"};
        holdLists(zNames, kSurnames);
        control<QPushButton>("MoreButton")->click();
        const QStringList after = shown();
        QCOMPARE(after.size(), 10);
        for (const QString &name : after) {
            const QString first = name.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(first.contains(QLatin1Char('z'), Qt::CaseInsensitive) && !first.contains(QLatin1Char('d')),
                     qPrintable(name));
            QVERIFY2(!folded(zNames).contains(first.toCaseFolded()), qPrintable(name));
        }
    }

    // One half invented, the other drawn from its list's entries.
    void oneHalfInvented_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("drawnHalf");
        QTest::newRow("first only") << "FirstHalfButton" << 2;
        QTest::newRow("second only") << "SecondHalfButton" << 1;
    }
    void oneHalfInvented() {
        QFETCH(QString, button);
        QFETCH(int, drawnHalf);
        holdLists(kFirstNames, kSurnames);
        openWindow();
        control<QRadioButton>(button.toLatin1().constData())->click();
        const QStringList names = shown();
        QCOMPARE(names.size(), 10);
        for (const QString &name : names) {
            const QStringList halves = name.split(QLatin1Char(' '));
            QCOMPARE(kFirstNames.contains(halves[0]), drawnHalf == 1);
            QCOMPARE(kSurnames.contains(halves[1]), drawnHalf == 2);
        }
    }

    // A list that cannot be learned from is said in the window; the other
    // half can still be invented.
    void listsThatCannotBeLearnedFrom_data() {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty") << QStringList() << u8("La liste n°1 a 0 entrée différente : il en faut au moins 10");
        QTest::newRow("one entry") << QStringList{"Aldwin"} << u8("La liste n°1 a 1 entrée différente");
        QTest::newRow("three entries") << QStringList{"Aldwin", "Berenor", "Caldric"}
                                       << u8("La liste n°1 a 3 entrées différentes");
        QTest::newRow("openings of phrases")
            << (kFirstNames.mid(0, 10) + QStringList{"Keepers of the", "Order of the", "Band of the", "Beyond the"})
            << u8("La liste n°1 est faite de débuts de phrases (« Keepers of the »)");
    }
    void listsThatCannotBeLearnedFrom() {
        QFETCH(QStringList, first);
        QFETCH(QString, says);
        holdLists(first, kSurnames);
        openWindow();
        QVERIFY2(control<QLabel>("MessageLabel")->text().startsWith(says),
                 qPrintable(control<QLabel>("MessageLabel")->text()));
        QCOMPARE(shown(), QStringList());
        QVERIFY(!control<QPushButton>("MoreButton")->isEnabled());
        QCOMPARE(messages, QStringList());  // no failure box
        // Inventing the second half alone draws the first from its list (an
        // empty list's empty line leaves that half out, as on the main window).
        control<QRadioButton>("SecondHalfButton")->click();
        QCOMPARE(control<QLabel>("MessageLabel")->text(), QString());
        const QStringList names = shown();
        QCOMPARE(names.size(), 10);
        for (const QString &name : names)
            QVERIFY2(first.contains(name.section(QLatin1Char(' '), 0, -2)) || first.isEmpty(), qPrintable(name));
    }

    // Copy and favourites, from the buttons and from the context menu.
    void copyAndKeep() {
        // "Noms générés" already shows the favourites: it follows the file.
        GeneratedNamesWindow *kept = registry::windows().generatedNamesWindow();
        windows::Show(kept);
        QTRY_VERIFY(QGuiApplication::focusWindow() == kept->windowHandle());
        holdLists(kFirstNames, kSurnames);
        openWindow(8);
        auto *list = control<QListView>("NameList");
        const QStringList names = shown();
        list->setCurrentIndex(list->model()->index(2, 0));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        control<QPushButton>("CopyButton")->click();
        QCOMPARE(QApplication::clipboard()->text(), names[2]);
        control<QPushButton>("FavouriteButton")->click();

        list->setCurrentIndex(list->model()->index(5, 0));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QCOMPARE(useContextMenu(list->viewport(), QStringLiteral("Copier")),
                 QStringList({QStringLiteral("Copier"), QStringLiteral("Ajouter aux favoris")}));
        QCOMPARE(QApplication::clipboard()->text(), names[5]);
        useContextMenu(list->viewport(), QStringLiteral("Ajouter aux favoris"));

        QFile file(favouritesFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), (names[2] + QLatin1Char('\n') + names[5] + QLatin1Char('\n')).toUtf8());
        QCOMPARE(kept->favouriteList->model()->rowCount(), 2);
        QCOMPARE(kept->favouriteList->model()->index(0, 0).data().toString(), names[2]);
        QCOMPARE(kept->favouriteList->model()->index(1, 0).data().toString(), names[5]);
        QCOMPARE(messages, QStringList());
    }
};

QTEST_MAIN(TestInventedNamesWindow)
#include "test_invented_names_window.moc"
