// Keeping names in the running program: "Copier le nom" in the result panes'
// menu, the record of the names the generate button made, and the "Noms
// générés" window with its favourites and its save dialog.
#include "app/activation_tracker.h"
#include "app/failure_guard.h"
#include "app/window_ops.h"
#include "file_browser/browser_dialogs.h"
#include "main_window/tform1.h"
#include "names/names_checks.h"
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

// Opens the widget's context menu as a right click does, lists its captions
// and chooses the item with the given caption (none: closes it). The menu may
// run its own loop (exec) or just pop up.
QStringList useContextMenu(QWidget *viewport, const QString &choose) {
    QStringList captions;
    bool used = false;
    auto use = [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (used || !menu)
            return;
        used = true;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            captions << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
            if (action->text() == choose)
                chosen = action;
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    };
    QTimer whileOpen;
    whileOpen.setSingleShot(true);
    QObject::connect(&whileOpen, &QTimer::timeout, use);
    whileOpen.start(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(viewport, &event);
    use();
    return captions;
}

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
        Form1->random() = RandomSource([ms] { return ms; });
        Form1->BtGenerate->click();
    }
    NameRecord &record() { return FormGeneratedNames->record(); }
    QStringList recorded() {
        QStringList rows;
        for (int row = 0; row < record().size(); ++row)
            rows << QStringLiteral("%1 x%2").arg(record().nameAt(row)).arg(record().countAt(row));
        return rows;
    }
    void showNamesWindow() {
        Form1->GeneratedNames1->trigger();
        QTRY_VERIFY(FormGeneratedNames->isVisible());
        FormGeneratedNames->activateWindow();  // offscreen, a window shown again is not activated by itself
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(FormGeneratedNames));
        QTRY_COMPARE(ActivationTracker::instance().lastActive(), static_cast<TForm *>(FormGeneratedNames));
    }

private slots:
    void initTestCase() {
        oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // The user's data folder, where Linux and Windows look for it.
        for (const char *variable : {"XDG_DATA_HOME", "APPDATA"})
            qputenv(variable, QDir::toNativeSeparators(dir.filePath(QStringLiteral("user data"))).toUtf8());
        favouritesFile = dir.filePath(QStringLiteral("user data/vexotool/favourites.txt"));
        failures::setReporter([](const QString &text) { messages << text; });
        registry::createAllWindows();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Timer1->stop();  // the count fields hold what each test types
        QTRY_VERIFY(!messages.isEmpty());  // no default lists here
    }
    void cleanupTestCase() {
        registry::destroyAllWindows();
        QDir::setCurrent(oldCwd);
    }
    void init() { messages.clear(); }

    // Both added windows exist from start-up, hidden and not yet built.
    void madeHiddenAtStartUp() {
        QVERIFY(FormGeneratedNames && FormSaveNames);
        for (TForm *form : {static_cast<TForm *>(FormGeneratedNames), static_cast<TForm *>(FormSaveNames)}) {
            QVERIFY(!form->isVisible());
            QVERIFY(!form->isBuilt());
            QCOMPARE(form->parentWidget(), static_cast<QWidget *>(Form1));
        }
        QCOMPARE(FormGeneratedNames->windowTitle(), u8("Noms générés"));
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
        Form1->Memo1->setPaneText(first + u8("\n"));
        Form1->Memo2->setPaneText(second + u8("\n"));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        const QStringList captions = useContextMenu(Form1->Memo1->viewport(), u8("Copier le nom"));
        QCOMPARE(captions, QStringList({u8("Copier (off)"), u8("Tout sélectionner"), u8("Copier le nom")}));
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        QCOMPARE(messages, QStringList());
        // The second pane's menu carries the same command.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        useContextMenu(Form1->Memo2->viewport(), u8("Copier le nom"));
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
    }

    // "Copier" in the same menu copies the selection of that pane only.
    void copyTheSelection() {
        Form1->Memo1->setPaneText(QStringLiteral("Crimson\n"));
        Form1->Memo2->setPaneText(QStringLiteral("Crown\n"));
        QTextCursor cursor = Form1->Memo1->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        Form1->Memo1->setTextCursor(cursor);
        const QStringList captions = useContextMenu(Form1->Memo1->viewport(), u8("Copier"));
        QCOMPARE(captions.first(), u8("Copier"));
        QCOMPARE(QApplication::clipboard()->text(), u8("Cri"));
        QCOMPARE(Form1->Memo1->Line(0), u8("Crimson"));  // read-only: nothing changed
    }

    // Every click that changes a result pane records the shown name, newest
    // first with its count; a click that changes nothing records nothing.
    void generateRecordsTheShownName() {
        Form1->Memo3->setPaneText(QStringLiteral("Crimson\nAzure\nGolden\n"));
        Form1->Memo4->setPaneText(QStringLiteral("Crown\nBlade\nStar\n"));
        Form1->Memo1->setPaneText(QStringLiteral("\n"));
        Form1->Memo2->setPaneText(QStringLiteral("\n"));
        Form1->Edit1->setText(QStringLiteral("3"));
        Form1->Edit2->setText(QStringLiteral("3"));
        const std::uint32_t none = clockDrawing(3, 0), first = clockDrawing(3, 1), second = clockDrawing(3, 2);
        const int before = record().size();
        clickAt(none);
        QCOMPARE(record().size(), before);  // draw 0: both panes untouched
        clickAt(first);
        QCOMPARE(Form1->Memo1->Line(0), u8("Crimson"));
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
        Form1->Edit1->setText(QStringLiteral("abc"));
        clickAt(second);
        QCOMPARE(messages, QStringList{u8("'abc' ist kein gültiger Integerwert.")});
        QCOMPARE(recorded().first(), u8("Crimson Crown x2"));
        messages.clear();
        Form1->Edit1->setText(QStringLiteral("3"));
        Form1->Edit2->setText(QString());
        clickAt(second);
        QCOMPARE(messages, QStringList{u8("'' ist kein gültiger Integerwert.")});
        QCOMPARE(recorded().first(), u8("Azure Crown x1"));
        Form1->Edit2->setText(QStringLiteral("3"));

        // Halves in the record as in the copy: a blank entry leaves its half out.
        Form1->Memo4->setPaneText(QStringLiteral(" \nBlade\nStar\n"));
        clickAt(first);
        QCOMPARE(recorded().first(), u8("Crimson x1"));
    }

    void windowListsTheNamesAndCopies() {
        showNamesWindow();
        QVERIFY(FormGeneratedNames->NameList);
        QCOMPARE(FormGeneratedNames->NameList->model(), static_cast<QAbstractItemModel *>(&record()));
        // The newest name is chosen when the window comes up.
        QCOMPARE(FormGeneratedNames->selectedName(), record().nameAt(0));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        FormGeneratedNames->CopyButton->click();
        QCOMPARE(QApplication::clipboard()->text(), record().nameAt(0));

        // The context menu copies the chosen name too.
        FormGeneratedNames->NameList->setCurrentIndex(record().index(1, 0));
        const QString second = record().nameAt(1);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        useContextMenu(FormGeneratedNames->NameList->viewport(), QStringLiteral("Copier"));
        QTRY_COMPARE(QApplication::clipboard()->text(), second);

        // New names arrive while the window is open; the choice stays on its name.
        clickAt(clockDrawing(3, 3));
        QCOMPARE(record().nameAt(0), u8("Golden Star"));
        QCOMPARE(FormGeneratedNames->selectedName(), second);
        QCOMPARE(messages, QStringList());
    }

    // Favourites: marked from the list, kept in the data folder's file, dropped again.
    void favourites() {
        showNamesWindow();
        QCOMPARE(FormGeneratedNames->FavouritesLabel->text(), QStringLiteral("Favoris :"));
        FormGeneratedNames->NameList->setCurrentIndex(record().index(0, 0));
        FormGeneratedNames->FavouriteButton->click();
        FormGeneratedNames->NameList->setCurrentIndex(record().index(1, 0));
        useContextMenu(FormGeneratedNames->NameList->viewport(), QStringLiteral("Ajouter aux favoris"));
        const QByteArray expected = (record().nameAt(0) + u8("\n") + record().nameAt(1) + u8("\n")).toUtf8();
        QTRY_COMPARE(readAll(favouritesFile), expected);
        auto *shown = qobject_cast<QStringListModel *>(FormGeneratedNames->FavouriteList->model());
        QCOMPARE(shown->stringList(), QStringList({record().nameAt(0), record().nameAt(1)}));

        FormGeneratedNames->FavouriteList->setCurrentIndex(shown->index(0));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        FormGeneratedNames->CopyFavouriteButton->click();
        QCOMPARE(QApplication::clipboard()->text(), record().nameAt(0));
        FormGeneratedNames->RemoveFavouriteButton->click();
        QCOMPARE(readAll(favouritesFile), (record().nameAt(1) + u8("\n")).toUtf8());
        QCOMPARE(shown->stringList(), QStringList{record().nameAt(1)});
        QCOMPARE(messages, QStringList());
    }

    // Both lists go to a file named in the save dialog, which then hides; a
    // name that cannot be created keeps the dialog up with the message.
    void savesTheListsThroughTheDialog() {
        showNamesWindow();
        const QString listFile = dir.filePath(QStringLiteral("names made.txt"));
        FormGeneratedNames->SaveListButton->click();
        QTRY_VERIFY(FormSaveNames->isVisible());
        QCOMPARE(FormSaveNames->windowTitle(), QStringLiteral("Sauvegarder la liste des noms"));
        FormSaveNames->nameEdit()->setText(listFile);
        FormSaveNames->actionButton()->click();
        QVERIFY(!FormSaveNames->isVisible());
        QCOMPARE(readAll(listFile), (record().names().join(u8("\r\n")) + u8("\r\n")).toUtf8());

        const QString favouritesCopy = dir.filePath(QStringLiteral("favourites copy.txt"));
        showNamesWindow();
        FormGeneratedNames->SaveFavouritesButton->click();
        QTRY_VERIFY(FormSaveNames->isVisible());
        QCOMPARE(FormSaveNames->windowTitle(), QStringLiteral("Sauvegarder les favoris"));
        FormSaveNames->nameEdit()->setText(favouritesCopy);
        FormSaveNames->actionButton()->click();
        QCOMPARE(readAll(favouritesCopy), (FormGeneratedNames->favouriteStore().names().join(u8("\r\n")) + u8("\r\n")).toUtf8());

        const QString missing = dir.filePath(QStringLiteral("no such folder/names.txt"));
        FormGeneratedNames->SaveListButton->click();
        QTRY_VERIFY(FormSaveNames->isVisible());
        FormSaveNames->nameEdit()->setText(missing);
        FormSaveNames->actionButton()->click();
        QCOMPARE(messages, QStringList{u8("Datei %1 kann nicht erstellt werden.").arg(missing)});
        QVERIFY(FormSaveNames->isVisible());
        windows::Close(FormSaveNames);
    }

    // A damaged favourites file: a clear message when the window first comes
    // up, the label says so, adding a name reports it again, the file stays.
    void damagedFavouritesFile() {
        const QString damaged = dir.filePath(QStringLiteral("damaged favourites.txt"));
        const QByteArray bytes("Crimson Crown\n\xE9lo\xEFse\n");
        writeRaw(damaged, bytes);
        GeneratedNamesWindow window(Form1, damaged);
        ActivationTracker::instance().track(&window);
        windows::Show(&window);
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(u8("Le fichier des favoris %1 est endommagé : ligne 2").arg(damaged)),
                 qPrintable(messages.first()));
        QCOMPARE(window.FavouritesLabel->text(), u8("Favoris (le fichier n'a pas pu être lu) :"));
        window.record().record(QStringLiteral("Azure Blade"));
        window.NameList->setCurrentIndex(window.record().index(0, 0));
        window.FavouriteButton->click();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last(), messages.first());
        // Nor are unreadable favourites saved as an empty list.
        window.SaveFavouritesButton->click();
        QCOMPARE(messages.size(), 3);
        QVERIFY(!FormSaveNames->isVisible());
        QCOMPARE(readAll(damaged), bytes);
        window.close();
    }

    // Like every window: the menu's shortcuts act from it, and closing and
    // reopening shows it as it was left, where it was left.
    void behavesLikeTheOtherWindows() {
        showNamesWindow();
        FormGeneratedNames->move(FormGeneratedNames->pos() + QPoint(30, 20));
        const QPoint at = FormGeneratedNames->pos();
        FormGeneratedNames->NameList->setCurrentIndex(record().index(2, 0));
        const QString chosen = FormGeneratedNames->selectedName();
        FormGeneratedNames->CloseButton->click();
        QVERIFY(!FormGeneratedNames->isVisible());
        showNamesWindow();
        QCOMPARE(FormGeneratedNames->pos(), at);
        QCOMPARE(FormGeneratedNames->selectedName(), chosen);

        Form4->hide();
        FormGeneratedNames->NameList->setFocus();
        QTest::keyClick(FormGeneratedNames->NameList, Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(Form4->isVisible());
        Form4->hide();
        windows::Close(FormGeneratedNames);
    }
};

QTEST_MAIN(TestGeneratedNames)
#include "test_generated_names.moc"
