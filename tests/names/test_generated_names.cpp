// Keeping names in the running program: "Copier le nom" in the result panes'
// menu, the record of the names the generate button made, and the "Noms
// générés" window with its favourites and its save dialog.
#include "app/activation_tracker.h"
#include "app/failure_guard.h"
#include "app/window_ops.h"
#include "file_browser/browser_dialogs.h"
#include "main_window/main_window.h"
#include "names/context_menu.h"
#include "names/names_checks.h"
#include "names/program_in_folder.h"
#include "names/generated_names_window.h"
#include "names/save_names_dialog.h"
#include "program/window_registry.h"
#include "text_panes/list_pane.h"
#include "text_panes/text_pane.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

QStringList messages;

// A clock reading whose click draws k from count + 1 on both sides: equal
// counts draw the same position.
std::uint32_t clockDrawing(std::uint32_t count, std::uint32_t k) {
    for (std::uint32_t ms = 0; ms < 86400000; ++ms) {
        RandomSource r([ms] { return ms; });
        r.reseed();
        if (r.draw(count + 1) == k)
            return ms;
    }
    return 0;
}

}  // namespace

class TestGeneratedNames : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString oldCwd;
    QString favouritesFile;

    // One click of the generate button with the clock at the given reading.
    void clickAt(std::uint32_t ms) {
        registry::windows().mainWindow()->random() = RandomSource([ms] { return ms; });
        registry::windows().mainWindow()->generateButton->click();
    }
    NameRecord &record() { return registry::windows().generatedNamesWindow()->record(); }
    QStringList recorded() {
        QStringList rows;
        for (int row = 0; row < record().size(); ++row)
            rows << QStringLiteral("%1 x%2").arg(record().nameAt(row)).arg(record().countAt(row));
        return rows;
    }
    void showNamesWindow() {
        registry::windows().mainWindow()->generatedNamesAction->trigger();
        QTRY_VERIFY(registry::windows().generatedNamesWindow()->isVisible());
        registry::windows().generatedNamesWindow()->activateWindow();  // offscreen, a window shown again is not activated by itself
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(registry::windows().generatedNamesWindow()));
        QTRY_COMPARE(ActivationTracker::instance().lastActive(), static_cast<AppWindow *>(registry::windows().generatedNamesWindow()));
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
    void init() { messages.clear(); }

    // Both added windows exist from start-up, hidden and not yet built.
    void madeHiddenAtStartUp() {
        QVERIFY(registry::windows().generatedNamesWindow() && registry::windows().saveNamesDialog());
        for (AppWindow *form : {static_cast<AppWindow *>(registry::windows().generatedNamesWindow()), static_cast<AppWindow *>(registry::windows().saveNamesDialog())}) {
            QVERIFY(!form->isVisible());
            QVERIFY(!form->isBuilt());
            QCOMPARE(form->parentWidget(), static_cast<QWidget *>(registry::windows().mainWindow()));
        }
        QCOMPARE(registry::windows().generatedNamesWindow()->windowTitle(), u8("Noms générés"));
    }

    // "Copier le nom": the first displayed line of each pane, one blank
    // between, an empty half left out; nothing at all when both are empty.
    void copyTheName_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("both halves") << "Crimson" << "Crown" << "Crimson Crown";
        QTest::newRow("first empty") << "" << "Crown" << "Crown";
        QTest::newRow("second empty") << "Crimson" << "" << "Crimson";
        QTest::newRow("both empty: clipboard untouched") << "" << "" << "before";
        QTest::newRow("blank entries") << "  " << " " << "before";
        // An entry wider than its pane wraps; only its first displayed line shows.
        QTest::newRow("wrapped entry") << "Nightshade Wanderer of the Northern Wastes" << "Crown"
                                       << "Nightshade Crown";
    }
    void copyTheName() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, clipboard);
        registry::windows().mainWindow()->resultPane1->setPaneText(first + u8("\n"));
        registry::windows().mainWindow()->resultPane2->setPaneText(second + u8("\n"));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        const QStringList captions = useContextMenu(registry::windows().mainWindow()->resultPane1->viewport(), u8("Copier le nom"));
        QCOMPARE(captions, QStringList({u8("Copier (off)"), u8("Tout sélectionner"), u8("Copier le nom")}));
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        QCOMPARE(messages, QStringList());
        // The second pane's menu carries the same command.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        useContextMenu(registry::windows().mainWindow()->resultPane2->viewport(), u8("Copier le nom"));
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
    }

    // "Copier" in the same menu copies the selection of that pane only.
    void copyTheSelection() {
        registry::windows().mainWindow()->resultPane1->setPaneText(QStringLiteral("Crimson\n"));
        registry::windows().mainWindow()->resultPane2->setPaneText(QStringLiteral("Crown\n"));
        QTextCursor cursor = registry::windows().mainWindow()->resultPane1->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        registry::windows().mainWindow()->resultPane1->setTextCursor(cursor);
        const QStringList captions = useContextMenu(registry::windows().mainWindow()->resultPane1->viewport(), u8("Copier"));
        QCOMPARE(captions.first(), u8("Copier"));
        QCOMPARE(QApplication::clipboard()->text(), u8("Cri"));
        QCOMPARE(registry::windows().mainWindow()->resultPane1->line(0), u8("Crimson"));  // read-only: nothing changed
    }

    // Every click that changes a result pane records the shown name, newest
    // first with its count; a click that changes nothing records nothing.
    void generateRecordsTheShownName() {
        registry::windows().mainWindow()->listPane1->setPaneText(QStringLiteral("Crimson\nAzure\nGolden\n"));
        registry::windows().mainWindow()->listPane2->setPaneText(QStringLiteral("Crown\nBlade\nStar\n"));
        registry::windows().mainWindow()->resultPane1->setPaneText(QStringLiteral("\n"));
        registry::windows().mainWindow()->resultPane2->setPaneText(QStringLiteral("\n"));
        registry::windows().mainWindow()->countField1->setText(QStringLiteral("3"));
        registry::windows().mainWindow()->countField2->setText(QStringLiteral("3"));
        const std::uint32_t none = clockDrawing(3, 0), first = clockDrawing(3, 1), second = clockDrawing(3, 2);
        const int before = record().size();
        clickAt(none);
        QCOMPARE(record().size(), before);  // draw 0: both panes untouched
        clickAt(first);
        QCOMPARE(registry::windows().mainWindow()->resultPane1->line(0), u8("Crimson"));
        QCOMPARE(recorded().first(), u8("Crimson Crown x1"));
        clickAt(second);
        clickAt(first);
        QCOMPARE(recorded().mid(0, 2), QStringList({u8("Crimson Crown x2"), u8("Azure Blade x1")}));
        clickAt(first);  // the same name again: the panes do not change
        clickAt(none);
        QCOMPARE(recorded().mid(0, 2), QStringList({u8("Crimson Crown x2"), u8("Azure Blade x1")}));

        // A count field that stops the click before any pane changes records
        // nothing; one that stops it after the first pane changed records what
        // is now shown.
        registry::windows().mainWindow()->countField1->setText(QStringLiteral("abc"));
        clickAt(second);
        QCOMPARE(messages, QStringList{u8("'abc' ist kein gültiger Integerwert.")});
        QCOMPARE(recorded().first(), u8("Crimson Crown x2"));
        messages.clear();
        registry::windows().mainWindow()->countField1->setText(QStringLiteral("3"));
        registry::windows().mainWindow()->countField2->setText(QString());
        clickAt(second);
        QCOMPARE(messages, QStringList{u8("'' ist kein gültiger Integerwert.")});
        QCOMPARE(recorded().first(), u8("Azure Crown x1"));
        registry::windows().mainWindow()->countField2->setText(QStringLiteral("3"));

        // Halves in the record as in the copy: a blank entry leaves its half out.
        registry::windows().mainWindow()->listPane2->setPaneText(QStringLiteral(" \nBlade\nStar\n"));
        clickAt(first);
        QCOMPARE(recorded().first(), u8("Crimson x1"));
    }

    void windowListsTheNamesAndCopies() {
        showNamesWindow();
        QVERIFY(registry::windows().generatedNamesWindow()->nameList);
        QCOMPARE(registry::windows().generatedNamesWindow()->nameList->model(), static_cast<QAbstractItemModel *>(&record()));
        // The newest name is chosen when the window comes up.
        QCOMPARE(registry::windows().generatedNamesWindow()->selectedName(), record().nameAt(0));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        registry::windows().generatedNamesWindow()->copyButton->click();
        QCOMPARE(QApplication::clipboard()->text(), record().nameAt(0));

        // The context menu copies the chosen name too.
        registry::windows().generatedNamesWindow()->nameList->setCurrentIndex(record().index(1, 0));
        const QString second = record().nameAt(1);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        useContextMenu(registry::windows().generatedNamesWindow()->nameList->viewport(), QStringLiteral("Copier"));
        QTRY_COMPARE(QApplication::clipboard()->text(), second);

        // New names arrive while the window is open; the choice stays on its name.
        clickAt(clockDrawing(3, 3));
        QCOMPARE(record().nameAt(0), u8("Golden Star"));
        QCOMPARE(registry::windows().generatedNamesWindow()->selectedName(), second);
        QCOMPARE(messages, QStringList());
    }

    // Favourites: marked from the list, kept in the data folder's file, dropped again.
    void favourites() {
        showNamesWindow();
        QCOMPARE(registry::windows().generatedNamesWindow()->favouritesLabel->text(), QStringLiteral("Favoris :"));
        registry::windows().generatedNamesWindow()->nameList->setCurrentIndex(record().index(0, 0));
        registry::windows().generatedNamesWindow()->favouriteButton->click();
        registry::windows().generatedNamesWindow()->nameList->setCurrentIndex(record().index(1, 0));
        useContextMenu(registry::windows().generatedNamesWindow()->nameList->viewport(), QStringLiteral("Ajouter aux favoris"));
        const QByteArray expected = (record().nameAt(0) + u8("\n") + record().nameAt(1) + u8("\n")).toUtf8();
        QTRY_COMPARE(readAll(favouritesFile), expected);
        auto *shown = qobject_cast<QStringListModel *>(registry::windows().generatedNamesWindow()->favouriteList->model());
        QCOMPARE(shown->stringList(), QStringList({record().nameAt(0), record().nameAt(1)}));

        registry::windows().generatedNamesWindow()->favouriteList->setCurrentIndex(shown->index(0));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        registry::windows().generatedNamesWindow()->copyFavouriteButton->click();
        QCOMPARE(QApplication::clipboard()->text(), record().nameAt(0));
        registry::windows().generatedNamesWindow()->removeFavouriteButton->click();
        QCOMPARE(readAll(favouritesFile), (record().nameAt(1) + u8("\n")).toUtf8());
        QCOMPARE(shown->stringList(), QStringList{record().nameAt(1)});
        QCOMPARE(messages, QStringList());
    }

    // Both lists go to a file named in the save dialog, which then hides; a
    // name that cannot be created keeps the dialog up with the message.
    void savesTheListsThroughTheDialog() {
        showNamesWindow();
        const QString listFile = dir.filePath(QStringLiteral("names made.txt"));
        registry::windows().generatedNamesWindow()->saveListButton->click();
        QTRY_VERIFY(registry::windows().saveNamesDialog()->isVisible());
        QCOMPARE(registry::windows().saveNamesDialog()->windowTitle(), QStringLiteral("Sauvegarder la liste des noms"));
        registry::windows().saveNamesDialog()->nameEdit()->setText(listFile);
        registry::windows().saveNamesDialog()->actionButton()->click();
        QVERIFY(!registry::windows().saveNamesDialog()->isVisible());
        QCOMPARE(readAll(listFile), (record().names().join(u8("\r\n")) + u8("\r\n")).toUtf8());

        const QString favouritesCopy = dir.filePath(QStringLiteral("favourites copy.txt"));
        showNamesWindow();
        registry::windows().generatedNamesWindow()->saveFavouritesButton->click();
        QTRY_VERIFY(registry::windows().saveNamesDialog()->isVisible());
        QCOMPARE(registry::windows().saveNamesDialog()->windowTitle(), QStringLiteral("Sauvegarder les favoris"));
        registry::windows().saveNamesDialog()->nameEdit()->setText(favouritesCopy);
        registry::windows().saveNamesDialog()->actionButton()->click();
        QCOMPARE(readAll(favouritesCopy), (registry::windows().generatedNamesWindow()->favouriteStore().names().join(u8("\r\n")) + u8("\r\n")).toUtf8());

        const QString missing = dir.filePath(QStringLiteral("no such folder/names.txt"));
        registry::windows().generatedNamesWindow()->saveListButton->click();
        QTRY_VERIFY(registry::windows().saveNamesDialog()->isVisible());
        registry::windows().saveNamesDialog()->nameEdit()->setText(missing);
        registry::windows().saveNamesDialog()->actionButton()->click();
        QCOMPARE(messages, QStringList{u8("Datei %1 kann nicht erstellt werden.").arg(missing)});
        QVERIFY(registry::windows().saveNamesDialog()->isVisible());
        windows::Close(registry::windows().saveNamesDialog());
    }

    // A damaged favourites file: a clear message when the window first comes
    // up, the label says so, adding a name reports it again, the file stays.
    void damagedFavouritesFile() {
        const QString damaged = dir.filePath(QStringLiteral("damaged favourites.txt"));
        const QByteArray bytes("Crimson Crown\n\xE9lo\xEFse\n");
        writeRaw(damaged, bytes);
        GeneratedNamesWindow window(registry::windows().mainWindow(), damaged);
        // Wired as the registry wires the program's names window.
        bool saveAsked = false;
        window.setSaveNames([&saveAsked](const QString &, const GeneratedNamesWindow::WriteNames &) {
            saveAsked = true;
            windows::Show(registry::windows().saveNamesDialog());
        });
        ActivationTracker::instance().track(&window);
        windows::Show(&window);
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(u8("Le fichier des favoris %1 est endommagé : ligne 2").arg(damaged)),
                 qPrintable(messages.first()));
        QCOMPARE(window.favouritesLabel->text(), u8("Favoris (le fichier n'a pas pu être lu) :"));
        window.record().record(QStringLiteral("Azure Blade"));
        window.nameList->setCurrentIndex(window.record().index(0, 0));
        window.favouriteButton->click();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last(), messages.first());
        // Nor are unreadable favourites saved as an empty list.
        window.saveFavouritesButton->click();
        QCOMPARE(messages.size(), 3);
        QVERIFY(!saveAsked);
        QVERIFY(!registry::windows().saveNamesDialog()->isVisible());
        QCOMPARE(readAll(damaged), bytes);
        window.close();
    }

    // Like every window: the menu's shortcuts act from it, and closing and
    // reopening shows it as it was left, where it was left.
    void behavesLikeTheOtherWindows() {
        showNamesWindow();
        registry::windows().generatedNamesWindow()->move(registry::windows().generatedNamesWindow()->pos() + QPoint(30, 20));
        const QPoint at = registry::windows().generatedNamesWindow()->pos();
        registry::windows().generatedNamesWindow()->nameList->setCurrentIndex(record().index(2, 0));
        const QString chosen = registry::windows().generatedNamesWindow()->selectedName();
        registry::windows().generatedNamesWindow()->closeButton->click();
        QVERIFY(!registry::windows().generatedNamesWindow()->isVisible());
        showNamesWindow();
        QCOMPARE(registry::windows().generatedNamesWindow()->pos(), at);
        QCOMPARE(registry::windows().generatedNamesWindow()->selectedName(), chosen);

        registry::windows().openList2Dialog()->hide();
        registry::windows().generatedNamesWindow()->nameList->setFocus();
        QTest::keyClick(registry::windows().generatedNamesWindow()->nameList, Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(registry::windows().openList2Dialog()->isVisible());
        registry::windows().openList2Dialog()->hide();
        windows::Close(registry::windows().generatedNamesWindow());
    }
};

QTEST_MAIN(TestGeneratedNames)
#include "test_generated_names.moc"
