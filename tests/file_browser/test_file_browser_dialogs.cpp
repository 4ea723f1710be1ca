// The five file browser dialogs in the running program: their design, the
// action and its failures, the name box's refills, navigation and the current
// directory, the keys, and what survives hiding.
#include "app/activation_tracker.h"
#include "app/failure.h"
#include "app/failure_guard.h"
#include "app/fonts.h"
#include "app/graphic_panel.h"
#include "file_browser/browser_controls.h"
#include "file_browser/browser_pictures.h"
#include "file_browser/directory_change.h"
#include "file_browser/browser_dialogs.h"
#include "file_browser/path_label.h"
#include "main_window/main_window.h"
#include "program/window_registry.h"
#include "text_panes/list_pane.h"
#include "text_panes/text_pane.h"
#include "tutorials/tutorial_library_window.h"
#include "two_drives.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using browser::Volume;

namespace {

// Every text the failure reporter receives is appended here, since initTestCase points
// failures::setReporter at this list. init empties it before each test, so each test compares only
// its own reports.
QStringList messages;

// The file is opened with Truncate, so an existing file is replaced whole. The bytes go in
// unchanged, so "\r\n" stays two bytes. A QVERIFY2 failure here is recorded and leaves this
// helper, but the calling test keeps running.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes every missing level, and stops the whole run on failure because later steps depend on the
// directory. It returns the canonical path, with links resolved, so comparisons with
// QDir::currentPath hold even when the temporary root is reached through a symbolic link.
QString makeDir(const QString &path) {
    if (!QDir().mkpath(path))
        qFatal("cannot make %s", qPrintable(path));
    return QDir(path).canonicalPath();
}

// Collects the row texts from top to bottom, so a whole listing can be compared in one QCOMPARE.
QStringList lineTexts(const QListWidget *list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Matches the text exactly and returns null when no row has it. When several rows share the text,
// the lowest one is returned.
QListWidgetItem *lineOf(QListWidget *list, const QString &text) {
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.last();
}

// Scrolls the row into view first, so its visual rectangle lies inside the viewport. Returns a
// default point when no row has the text.
QPoint centreOf(QListWidget *list, const QString &text) {
    QListWidgetItem *line = lineOf(list, text);
    if (!line)
        return {};
    list->scrollToItem(line);
    return list->visualItemRect(line).center();
}

// Checks that the row exists, then clicks at its centre in viewport coordinates, where the list
// takes mouse events.
void click(QListWidget *list, const QString &text) {
    QVERIFY2(lineOf(list, text), qPrintable(text));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, text));
}

// A plain click goes before the double click, as a real double click delivers a press and release
// first.
void doubleClick(QListWidget *list, const QString &text) {
    QVERIFY2(lineOf(list, text), qPrintable(text));
    const QPoint at = centreOf(list, text);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The controls of a dialog, whichever number its design gives them.
struct Controls {
    // Each pointer is null when the dialog has no child of that type under the expected object
    // name. design checks all six before using them.
    FileListBox *files;
    DriveComboBox *drives;
    DirectoryListBox *dirs;
    FilterComboBox *filter;
    QPushButton *button;
    QLineEdit *name;
};

// The first open dialog names its controls with the suffix "1" and every other dialog uses "12".
// For example, the file list is "FileListBox1" in one and "FileListBox12" in the others.
// ensureBuilt runs first so that findChild has children to find.
Controls controlsOf(FileBrowserDialog *d) {
    d->ensureBuilt();
    const QString n = d == registry::windows().openList1Dialog() ? QStringLiteral("1") : QStringLiteral("12");
    return {d->findChild<FileListBox *>("FileListBox" + n), d->findChild<DriveComboBox *>("DriveComboBox" + n),
            d->findChild<DirectoryListBox *>("DirectoryListBox" + n),
            d->findChild<FilterComboBox *>("FilterComboBox" + n), d->findChild<QPushButton *>("Button" + n),
            d->findChild<QLineEdit *>("Edit" + n)};
}

// The focus passes to the main window and back into the dialog.
void activateAgain(FileBrowserDialog *d) {
    // Reports focus moving to the main window and back straight to the tracker, so the dialog's
    // activation handling runs again without hiding or showing it.
    ActivationTracker::instance().focusWindowChanged(registry::windows().mainWindow()->windowHandle());
    ActivationTracker::instance().focusWindowChanged(d->windowHandle());
}

void showActive(QWidget *w) {
    QTest::qWait(1);  // the focus handed back after an earlier hide arrives first
    w->show();
    w->activateWindow();
    // Polls until this widget's window really has focus, or times out, so the keys and clicks that
    // follow reach the dialog.
    QTRY_COMPARE(QGuiApplication::focusWindow(), w->windowHandle());
}

// Opens a directory the way a double click on its line does.
void openIn(FileBrowserDialog *d, const QString &path) {
    // Goes through failures::runGuarded, the same handling a user's double click gets, so a
    // refused directory ends up in messages.
    failures::runGuarded([&] { controlsOf(d).dirs->openDirectory(path); });
}

// What the system says when the program changes into a plain file, in the
// failure's words: its own error code for it, by number.
QString changeFailureFor(const QString &plainFile) {
    // Makes a plain file and asks changeDirectory to enter it. The message of the Failure thrown
    // is what the "now a file" row expects, so the system's own wording is not written into the
    // test. "<no failure>" makes that row's comparison fail visibly when no Failure is thrown.
    writeFile(plainFile, "x");
    try {
        browser::changeDirectory(plainFile);
    } catch (const Failure &failure) {
        return failure.message();
    }
    return QStringLiteral("<no failure>");
}

// The expected label uses native separators and is shortened to fit 185 pixels in the MS Sans
// Serif metrics, the same width the directory list has in design.
QString labelFor(const QString &directory) {
    return browser::shortenedPath(QDir::toNativeSeparators(directory), 185, QFontMetrics(fonts::msSansSerif()));
}

}  // namespace

// All tests share the registry's dialogs, so a dialog's directory, selection and focus carry from
// one test to the next. Every directory a test makes lies under root, and each test picks its own
// name through freshDir.
class TestFileBrowserDialogs : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    // The current directory before the run. cleanupTestCase puts it back, since the tests move the
    // process's directory.
    QString oldCwd;
    // Canonical start-up directory with the word lists, the item lists and "modes". It is made
    // current before the windows are created.
    QString start;
    SaveList1Dialog *spareSave = nullptr;  // made at start-up with the others, never shown before its test
    // Used only by choosingDrives, so its drive selector and directory start untouched by the
    // other tests.
    OpenList2Dialog *spareOpen = nullptr;

    // Creates a directory under root and returns it canonically, ready to compare with the
    // dialog's directory and the current path.
    QString freshDir(const QString &name) { return makeDir(root.path() + "/" + name); }

private slots:
    // The final check shows the main window's first list holding wordlist1.txt's first line,
    // "Crimson". That line is read at creation, so start must be current before createAllWindows.
    void initTestCase() {
        oldCwd = QDir::currentPath();
        start = freshDir("start");
        writeFile(start + "/wordlist1.txt", "Crimson\r\nSilent\r\n");
        writeFile(start + "/wordlist2.txt", "Crown\r\nTides\r\n");
        writeFile(start + "/itemlist1.txt", "start item 1\r\n");
        writeFile(start + "/itemlist2.txt", "start item 2\r\n");
        // A hidden file that firstShowing expects the file list to leave out.
        writeFile(start + "/.hidden", "x");
        // "modes" has item lists with contents different from start's, so the navigation test can
        // tell which directory the item mode read from.
        makeDir(start + "/modes");
        writeFile(start + "/modes/itemlist1.txt", "modes item 1\r\n");
        writeFile(start + "/modes/itemlist2.txt", "modes item 2\r\n");
        QVERIFY(QDir::setCurrent(start));
        // Collects failure texts in messages instead of showing them.
        failures::setReporter([](const QString &text) { messages << text; });
        registry::createAllWindows();
        // Both spare dialogs have the main window as parent and are tracked like the registry's
        // dialogs, so their activation is reported too.
        spareSave = new SaveList1Dialog(registry::windows().mainWindow());
        spareOpen = new OpenList2Dialog(registry::windows().mainWindow());
        ActivationTracker::instance().track(spareSave);
        ActivationTracker::instance().track(spareOpen);
        // The main window is active before any dialog is shown, as it is when the program starts.
        showActive(registry::windows().mainWindow());
        QCOMPARE(registry::windows().mainWindow()->listPane1->line(0), QStringLiteral("Crimson"));
    }
    // Destroys all windows before going back to the directory the run started in.
    void cleanupTestCase() {
        registry::destroyAllWindows();
        QDir::setCurrent(oldCwd);
    }
    void init() { messages.clear(); }
    // Hides all seven dialogs, so the next test's showActive shows each one afresh. It also
    // returns the process to start, since most tests move it.
    void cleanup() {
        for (QWidget *d : {static_cast<QWidget *>(registry::windows().openList1Dialog()), static_cast<QWidget *>(registry::windows().openList2Dialog()),
                           static_cast<QWidget *>(registry::windows().saveList1Dialog()), static_cast<QWidget *>(registry::windows().saveList2Dialog()),
                           static_cast<QWidget *>(registry::windows().saveTutorialDialog()), static_cast<QWidget *>(spareSave),
                           static_cast<QWidget *>(spareOpen)})
            d->hide();
        QDir::setCurrent(start);
    }

    // Columns: title, button caption, position, size, vertical shift of every control, and label
    // suffix. Only open list 1 is shifted: with offset 16 its file list sits at y 56 instead of
    // 40. Its title equals its button caption. The save tutorial title ends in a blank that its
    // button caption lacks.
    void design_data() {
        QTest::addColumn<FileBrowserDialog *>("dialog");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("buttonCaption");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("number");
        const QString open = QStringLiteral("Ouvrir une liste de mots");
        const QString save = QStringLiteral("Sauvegarder une liste de mots");
        QTest::newRow("open list 1") << static_cast<FileBrowserDialog *>(registry::windows().openList1Dialog()) << open << open << QPoint(250, 160)
                                     << QSize(409, 306) << 16 << "1";
        QTest::newRow("open list 2") << static_cast<FileBrowserDialog *>(registry::windows().openList2Dialog()) << "Open Wordlist 2" << open
                                     << QPoint(187, 105) << QSize(407, 289) << 0 << "12";
        QTest::newRow("save list 1") << static_cast<FileBrowserDialog *>(registry::windows().saveList1Dialog()) << "Save Wordlist" << save
                                     << QPoint(191, 104) << QSize(406, 286) << 0 << "12";
        QTest::newRow("save list 2") << static_cast<FileBrowserDialog *>(registry::windows().saveList2Dialog()) << "Save Wordlist 2" << save
                                     << QPoint(206, 150) << QSize(407, 287) << 0 << "12";
        QTest::newRow("save tutorial") << static_cast<FileBrowserDialog *>(registry::windows().saveTutorialDialog()) << "Save Tutorial "
                                       << "Save Tutorial" << QPoint(347, 236) << QSize(405, 284) << 0 << "12";
    }
    // These rows run before any other test shows the dialogs, so they see the built design only.
    void design() {
        QFETCH(FileBrowserDialog *, dialog);
        QFETCH(QString, caption);
        QFETCH(QString, buttonCaption);
        QFETCH(QPoint, position);
        QFETCH(QSize, clientSize);
        QFETCH(int, offset);
        QFETCH(QString, number);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->pos(), position);
        QCOMPARE(dialog->size(), clientSize);
        // None of the dialogs offers a maximize button.
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
        const Controls c = controlsOf(dialog);
        QVERIFY(c.files && c.drives && c.dirs && c.filter && c.button && c.name);
        QCOMPARE(c.button->text(), buttonCaption);
        // The rectangles are relative to the dialog. For open list 1, the files box is QRect(216,
        // 56, 177, 161).
        QCOMPARE(c.files->geometry(), QRect(216, 40 + offset, 177, 161));
        QCOMPARE(c.dirs->geometry(), QRect(16, 40 + offset, 185, 161));
        QCOMPARE(c.drives->geometry().topLeft(), QPoint(16, 16 + offset));
        QCOMPARE(c.drives->width(), 185);
        QCOMPARE(c.filter->geometry(), QRect(16, 208 + offset, 185, 21));
        QCOMPARE(c.button->geometry(), QRect(216, 240 + offset, 177, 33));
        QCOMPARE(c.name->geometry(), QRect(216, 208 + offset, 177, 21));
        QCOMPARE(dialog->labelName(), "Label" + number);
        // The label is located by name through the client panel's labelRect, not as a child
        // widget. It sits above the name box column at x 216.
        QCOMPARE(dialog->client()->labelRect(dialog->labelName()).topLeft(), QPoint(216, 16 + offset));
        for (QWidget *w : {static_cast<QWidget *>(c.files), static_cast<QWidget *>(c.name),
                           static_cast<QWidget *>(c.button)})
            QCOMPARE(w->font().pixelSize(), 11);
        // The client area's background colour is 212, 208, 200.
        QCOMPARE(dialog->client()->palette().color(QPalette::Window), QColor(212, 208, 200));
        // The filter offers exactly one choice, whose mask is "*.*".
        QCOMPARE(c.filter->count(), 1);
        QCOMPARE(c.filter->currentText(), QStringLiteral("Tous les fichiers (*.*)"));
        QCOMPARE(c.filter->mask(), QStringLiteral("*.*"));
    }

    // The first showing reads the start-up directory, makes it current, and
    // activation puts "*.*" into the name box; Enter then fails on that name.
    void firstShowing_data() {
        // Open dialogs report that the file cannot be opened, and save dialogs that it cannot be
        // created. Both quote "*.*", the name activation put in the name box.
        QTest::addColumn<FileBrowserDialog *>("dialog");
        QTest::addColumn<QString>("message");
        const QString cannotOpen = QString::fromUtf8("Datei *.* kann nicht geöffnet werden.");
        const QString cannotCreate = QStringLiteral("Datei *.* kann nicht erstellt werden.");
        QTest::newRow("open list 1") << static_cast<FileBrowserDialog *>(registry::windows().openList1Dialog()) << cannotOpen;
        QTest::newRow("open list 2") << static_cast<FileBrowserDialog *>(registry::windows().openList2Dialog()) << cannotOpen;
        QTest::newRow("save list 1") << static_cast<FileBrowserDialog *>(registry::windows().saveList1Dialog()) << cannotCreate;
        QTest::newRow("save list 2") << static_cast<FileBrowserDialog *>(registry::windows().saveList2Dialog()) << cannotCreate;
        QTest::newRow("save tutorial") << static_cast<FileBrowserDialog *>(registry::windows().saveTutorialDialog()) << cannotCreate;
    }
    // These rows are the first showing of each registry dialog, because design and the data
    // functions never show them. Moving to a fresh directory beforehand proves the showing changes
    // into start rather than finding it current.
    void firstShowing() {
        QFETCH(FileBrowserDialog *, dialog);
        QFETCH(QString, message);
        const QString elsewhere = freshDir("elsewhere");
        QVERIFY(QDir::setCurrent(elsewhere));
        const QString list1Before = registry::windows().mainWindow()->listPane1->text();
        showActive(dialog);
        const Controls c = controlsOf(dialog);
        QCOMPARE(QDir::currentPath(), start);
        QCOMPARE(dialog->directory(), start);
        QCOMPARE(c.files->directory(), start);
        QCOMPARE(c.name->text(), QStringLiteral("*.*"));
        QCOMPARE(dialog->labelText(), labelFor(start));
        QCOMPARE(c.files->selectedRow(), -1);
        QVERIFY(c.files->hasFocus());
        // Directories come first in brackets, ".." before "." before "[modes]", then the files in
        // name order. ".hidden" is not listed.
        QCOMPARE(lineTexts(c.files), (QStringList{"[..]", "[.]", "[modes]", "itemlist1.txt", "itemlist2.txt",
                                                  "wordlist1.txt", "wordlist2.txt"}));
        QCOMPARE(c.dirs->currentItem()->data(browser::kPathRole).toString(), start);
        // The directory list ends with the subdirectory below the current directory.
        QCOMPARE(lineTexts(c.dirs).last(), QStringLiteral("modes"));
        // The drive selector shows the volume that holds start.
        QCOMPARE(c.drives->currentIndex(), int(browser::volumeIndexOf(start, c.drives->volumes())));
        QVERIFY(c.button->isDefault());

        // With nothing selected, Return in the file list acts on the name box's "*.*". The failure
        // is reported, the dialog stays, no file named "*.*" appears, and the list pane is
        // unchanged.
        QTest::keyClick(c.files, Qt::Key_Return);
        QCOMPARE(messages, QStringList{message});
        QVERIFY(dialog->isVisible());
        QVERIFY(!QFile::exists(start + "/*.*"));
        QCOMPARE(registry::windows().mainWindow()->listPane1->text(), list1Before);
    }

    // Covers one dialog with each control suffix. Tab from the file list visits drives,
    // directories, filter, button, name box and back to the files. Backtab from the files goes to
    // the name box.
    void tabOrder() {
        for (FileBrowserDialog *dialog : {static_cast<FileBrowserDialog *>(registry::windows().openList1Dialog()), static_cast<FileBrowserDialog *>(registry::windows().saveList2Dialog())}) {
            showActive(dialog);
            const Controls c = controlsOf(dialog);
            c.files->setFocus();
            const QList<QWidget *> order = {c.drives, c.dirs, c.filter, c.button, c.name, c.files};
            for (QWidget *next : order) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(c.name));
            dialog->hide();
        }
    }

    // A successful action reads or writes the name exactly as typed, relative
    // to the process's current directory, and hides the dialog.
    void actionSucceeds_data() {
        // The target picks the destination: "Memo3" means list pane 1, "Memo4" list pane 2, and
        // "MemoX" the tutorial body.
        QTest::addColumn<FileBrowserDialog *>("dialog");
        QTest::addColumn<QString>("target");
        QTest::newRow("open list 1") << static_cast<FileBrowserDialog *>(registry::windows().openList1Dialog()) << "Memo3";
        QTest::newRow("open list 2") << static_cast<FileBrowserDialog *>(registry::windows().openList2Dialog()) << "Memo4";
        QTest::newRow("save list 1") << static_cast<FileBrowserDialog *>(registry::windows().saveList1Dialog()) << "Memo3";
        QTest::newRow("save list 2") << static_cast<FileBrowserDialog *>(registry::windows().saveList2Dialog()) << "Memo4";
        QTest::newRow("save tutorial") << static_cast<FileBrowserDialog *>(registry::windows().saveTutorialDialog()) << "MemoX";
    }
    void actionSucceeds() {
        QFETCH(FileBrowserDialog *, dialog);
        QFETCH(QString, target);
        // One directory per row, taken from the tag with blanks as dashes. For example, "open list
        // 1" gives "action-open-list-1".
        const QString work = freshDir(QStringLiteral("action-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        showActive(dialog);
        openIn(dialog, work);
        QCOMPARE(QDir::currentPath(), work);
        const Controls c = controlsOf(dialog);
        // Every dialog except the two open dialogs saves.
        const bool saves = dialog != registry::windows().openList1Dialog() && dialog != registry::windows().openList2Dialog();
        if (saves) {
            QByteArray expected;
            if (target == "MemoX") {
                registry::windows().tutorialLibrary()->ensureBuilt();  // the dialog is opened from the shown tutorial window
                registry::windows().tutorialLibrary()->bodyView->setPlainText(QStringLiteral("A tutorial body\nin two lines"));
                // The expected bytes are the tutorial body as the library window reports it, in
                // UTF-8. The list panes instead save "Ember\nFrost\n" as "Ember\r\nFrost\r\n".
                expected = registry::windows().tutorialLibrary()->bodyViewText().toUtf8();
            } else {
                ListPane *pane = target == "Memo3" ? registry::windows().mainWindow()->listPane1 : registry::windows().mainWindow()->listPane2;
                pane->setPaneText(QStringLiteral("Ember\nFrost\n"));
                expected = "Ember\r\nFrost\r\n";
            }
            // The existing file is overwritten, and messages stays empty, so no question or report
            // comes first.
            writeFile(work + "/saved.txt", "to be replaced without a question");
            c.name->setText(QStringLiteral("saved.txt"));
            QTest::mouseClick(c.button, Qt::LeftButton);
            QCOMPARE(readFile(work + "/saved.txt"), expected);
        } else {
            writeFile(work + "/list.txt", "Amber\r\nBrass\r\nCobalt\r\n");
            c.name->setText(QStringLiteral("list.txt"));
            QTest::mouseClick(c.button, Qt::LeftButton);
            ListPane *pane = target == "Memo3" ? registry::windows().mainWindow()->listPane1 : registry::windows().mainWindow()->listPane2;
            // The pane holds the file's text with its "\r\n" line ends kept.
            QCOMPARE(pane->text(), QStringLiteral("Amber\r\nBrass\r\nCobalt\r\n"));
        }
        QCOMPARE(messages, QStringList());
        QVERIFY(!dialog->isVisible());
        QCOMPARE(QDir::currentPath(), work);  // the action leaves the current directory alone
    }

    // A failing action reports the name as typed and leaves the dialog shown
    // and its target as it was.
    void actionFails_data() {
        QTest::addColumn<FileBrowserDialog *>("dialog");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const auto open = [](const char *n) { return QString::fromUtf8("Datei %1 kann nicht geöffnet werden.").arg(QLatin1String(n)); };
        const auto create = [](const char *n) { return QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(QLatin1String(n)); };
        // A bracketed directory name, "[sub]", is taken as a file name and fails, like the bare
        // directory "sub".
        QTest::newRow("open list 1, missing") << static_cast<FileBrowserDialog *>(registry::windows().openList1Dialog()) << "missing.txt" << open("missing.txt");
        QTest::newRow("open list 1, directory entry") << static_cast<FileBrowserDialog *>(registry::windows().openList1Dialog()) << "[sub]" << open("[sub]");
        QTest::newRow("open list 1, a directory") << static_cast<FileBrowserDialog *>(registry::windows().openList1Dialog()) << "sub" << open("sub");
        QTest::newRow("open list 2, mask") << static_cast<FileBrowserDialog *>(registry::windows().openList2Dialog()) << "*.*" << open("*.*");
        // The leading blank is kept: " list.txt" fails even though list.txt exists in the
        // directory.
        QTest::newRow("open list 2, blanks kept") << static_cast<FileBrowserDialog *>(registry::windows().openList2Dialog()) << " list.txt" << open(" list.txt");
        QTest::newRow("save list 1, missing directory") << static_cast<FileBrowserDialog *>(registry::windows().saveList1Dialog()) << "nodir/x.txt" << create("nodir/x.txt");
        QTest::newRow("save list 2, mask") << static_cast<FileBrowserDialog *>(registry::windows().saveList2Dialog()) << "*.*" << create("*.*");
        QTest::newRow("save list 2, a directory") << static_cast<FileBrowserDialog *>(registry::windows().saveList2Dialog()) << "sub" << create("sub");
        // With an empty name the message has two blanks between "Datei" and "kann".
        QTest::newRow("save tutorial, empty name") << static_cast<FileBrowserDialog *>(registry::windows().saveTutorialDialog()) << "" << create("");
        QTest::newRow("save tutorial, question mark") << static_cast<FileBrowserDialog *>(registry::windows().saveTutorialDialog()) << "notes?.txt" << create("notes?.txt");
    }
    void actionFails() {
        QFETCH(FileBrowserDialog *, dialog);
        QFETCH(QString, name);
        QFETCH(QString, message);
        // One directory per row, holding "sub" and "list.txt", so the directory and blank rows
        // have real entries nearby.
        const QString work = freshDir(QStringLiteral("fail-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        makeDir(work + "/sub");
        writeFile(work + "/list.txt", "Amber\r\n");
        showActive(dialog);
        openIn(dialog, work);
        const QString list1 = registry::windows().mainWindow()->listPane1->text();
        const QString list2 = registry::windows().mainWindow()->listPane2->text();
        // Hidden entries are included, so any file created or removed by the failed action shows
        // in the later comparison.
        const QStringList before = QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const Controls c = controlsOf(dialog);
        c.name->setText(name);
        QTest::mouseClick(c.button, Qt::LeftButton);
        QCOMPARE(messages, QStringList{message});
        QVERIFY(dialog->isVisible());
        QCOMPARE(registry::windows().mainWindow()->listPane1->text(), list1);
        QCOMPARE(registry::windows().mainWindow()->listPane2->text(), list2);
        QCOMPARE(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        // The name box keeps exactly what was typed.
        QCOMPARE(c.name->text(), name);
    }

    // An absolute path typed into the name box is read from where it points. The dialog keeps
    // showing the other directory, and Return in the name box is enough to act.
    void fullPathIgnoresTheShownDirectory() {
        const QString shown = freshDir("shown");
        const QString other = freshDir("other");
        writeFile(other + "/far.txt", "Far\r\nAway\r\n");
        showActive(registry::windows().openList2Dialog());
        openIn(registry::windows().openList2Dialog(), shown);
        controlsOf(registry::windows().openList2Dialog()).name->setText(other + "/far.txt");
        QTest::keyClick(controlsOf(registry::windows().openList2Dialog()).name, Qt::Key_Return);
        QCOMPARE(messages, QStringList());
        QCOMPARE(registry::windows().mainWindow()->listPane2->text(), QStringLiteral("Far\r\nAway\r\n"));
        QCOMPARE(registry::windows().openList2Dialog()->directory(), shown);
    }

    // Clicks and keyboard moves refill the name box with all of it selected;
    // a click on the selected entry keeps a typed name; double clicks do no
    // more than a click; activation puts the selected entry back.
    void nameBoxRefills() {
        // Three files and a subdirectory give rows to click, move between and double click.
        const QString dir = freshDir("refill");
        for (const char *n : {"a.txt", "b.txt", "c.txt"})
            writeFile(dir + '/' + n, "x\r\n");
        makeDir(dir + "/sub");
        showActive(registry::windows().openList2Dialog());
        openIn(registry::windows().openList2Dialog(), dir);
        const Controls c = controlsOf(registry::windows().openList2Dialog());
        const QString list2 = registry::windows().mainWindow()->listPane2->text();

        // A click fills the name box and selects all of it, so the typing that follows replaces
        // the name.
        click(c.files, "b.txt");
        QCOMPARE(c.name->text(), QStringLiteral("b.txt"));
        QCOMPARE(c.name->selectedText(), QStringLiteral("b.txt"));

        c.name->setFocus();
        QTest::keyClicks(c.name, "typed.txt");
        QCOMPARE(c.name->text(), QStringLiteral("typed.txt"));  // the selection was replaced
        // A click on the entry that is already selected leaves the typed name in place.
        click(c.files, "b.txt");
        QCOMPARE(c.name->text(), QStringLiteral("typed.txt"));
        click(c.files, "c.txt");
        QCOMPARE(c.name->text(), QStringLiteral("c.txt"));

        // Up from c.txt selects b.txt and refills the name box, all selected.
        QTest::keyClick(c.files, Qt::Key_Up);
        QCOMPARE(c.files->selectedText(), QStringLiteral("b.txt"));
        QCOMPARE(c.name->text(), QStringLiteral("b.txt"));
        QCOMPARE(c.name->selectedText(), QStringLiteral("b.txt"));

        // A click beside the entries or with Ctrl held keeps the selection.
        QTest::mouseClick(c.files->viewport(), Qt::LeftButton, {}, QPoint(20, c.files->viewport()->height() - 3));
        QTest::mouseClick(c.files->viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(c.files, "b.txt"));
        QCOMPARE(c.files->selectedText(), QStringLiteral("b.txt"));

        // A double click on a file only selects it. The dialog stays shown and list pane 2 is
        // unchanged.
        doubleClick(c.files, "a.txt");
        QCOMPARE(c.name->text(), QStringLiteral("a.txt"));
        QVERIFY(registry::windows().openList2Dialog()->isVisible());
        QCOMPARE(registry::windows().mainWindow()->listPane2->text(), list2);

        // A double click on a directory's line in the file list does not enter it: the dialog's
        // directory stays dir.
        doubleClick(c.files, "[sub]");
        QCOMPARE(c.name->text(), QStringLiteral("[sub]"));
        QCOMPARE(registry::windows().openList2Dialog()->directory(), dir);

        c.name->setText(QStringLiteral("typed again"));
        // Activation replaces the typed text with the selected entry, "[sub]", and selects all of
        // it.
        activateAgain(registry::windows().openList2Dialog());
        QCOMPARE(c.name->text(), QStringLiteral("[sub]"));
        QCOMPARE(c.name->selectedText(), QStringLiteral("[sub]"));

        // After a reading nothing is selected and the name box holds the mask.
        openIn(registry::windows().openList2Dialog(), dir + "/sub");
        QCOMPARE(c.files->selectedRow(), -1);
        QCOMPARE(c.name->text(), QStringLiteral("*.*"));
        // With nothing selected, activation puts the mask back over the typed text.
        c.name->setText(QStringLiteral("typed"));
        activateAgain(registry::windows().openList2Dialog());
        QCOMPARE(c.name->text(), QStringLiteral("*.*"));
    }

    // Double clicks in the directory list move the dialog and the process;
    // the modes then read their lists from there, until another dialog is
    // shown for the first time in the start-up directory.
    void navigationMovesTheCurrentDirectory() {
        // Shown first in start, so the double click below moves from a known place.
        showActive(registry::windows().openList1Dialog());
        openIn(registry::windows().openList1Dialog(), start);
        const Controls c = controlsOf(registry::windows().openList1Dialog());
        // One double click moves the dialog, the process, the file list and the label to "modes",
        // and the name box returns to the mask.
        doubleClick(c.dirs, "modes");
        const QString modes = start + "/modes";
        QCOMPARE(messages, QStringList());
        QCOMPARE(registry::windows().openList1Dialog()->directory(), modes);
        QCOMPARE(QDir::currentPath(), modes);
        QCOMPARE(c.files->directory(), modes);
        QCOMPARE(lineTexts(c.files), (QStringList{"[..]", "[.]", "itemlist1.txt", "itemlist2.txt"}));
        QCOMPARE(registry::windows().openList1Dialog()->labelText(), labelFor(modes));
        QCOMPARE(c.dirs->currentItem()->text(), QStringLiteral("modes"));
        QCOMPARE(c.name->text(), QStringLiteral("*.*"));

        // Item mode reads its lists from the current directory, here modes, so both panes get the
        // modes item lines.
        registry::windows().mainWindow()->selectMode(modes::Mode::Item);
        QCOMPARE(registry::windows().mainWindow()->listPane1->line(0), QStringLiteral("modes item 1"));
        QCOMPARE(registry::windows().mainWindow()->listPane2->line(0), QStringLiteral("modes item 2"));

        // A single click only selects; a double click on a level above opens it.
        const QString parent = QDir(start).absoluteFilePath("..");
        const QString parentName = QFileInfo(root.path()).fileName();
        click(c.dirs, parentName);
        QCOMPARE(registry::windows().openList1Dialog()->directory(), modes);
        doubleClick(c.dirs, parentName);
        QCOMPARE(registry::windows().openList1Dialog()->directory(), QDir::cleanPath(parent));
        QCOMPARE(QDir::currentPath(), QDir::cleanPath(parent));
        // Back down through start into modes, ready for the next showing to be compared against.
        doubleClick(c.dirs, "start");
        doubleClick(c.dirs, "modes");
        QCOMPARE(QDir::currentPath(), modes);

        // spareSave's first showing changes the process into start, while open list 1 still shows
        // modes.
        showActive(spareSave);
        QCOMPARE(QDir::currentPath(), start);
        registry::windows().mainWindow()->selectMode(modes::Mode::Item);
        QCOMPARE(registry::windows().mainWindow()->listPane1->line(0), QStringLiteral("start item 1"));

        // A bare name typed into the first dialog is resolved there too.
        showActive(registry::windows().openList1Dialog());
        // Showing again reads nothing, so the dialog still shows modes while the process stays in
        // start.
        QCOMPARE(registry::windows().openList1Dialog()->directory(), modes);
        c.name->setText(QStringLiteral("itemlist2.txt"));
        QTest::mouseClick(c.button, Qt::LeftButton);
        // itemlist2.txt is read relative to start, so pane 1 gets "start item 2", not modes'
        // "modes item 2".
        QCOMPARE(registry::windows().mainWindow()->listPane1->line(0), QStringLiteral("start item 2"));
        QCOMPARE(messages, QStringList());
    }

    // The file list reads its directory only when it changes.
    void savedFileShowsAfterTheListReadsAgain() {
        // The inner directory gives somewhere to move to and back from.
        const QString dir = freshDir("saving");
        makeDir(dir + "/inner");
        showActive(registry::windows().openList2Dialog());
        // A second dialog also shows the directory, to check that its list is not read again
        // either.
        openIn(registry::windows().openList2Dialog(), dir);
        showActive(registry::windows().saveList1Dialog());
        openIn(registry::windows().saveList1Dialog(), dir);
        const Controls c = controlsOf(registry::windows().saveList1Dialog());
        c.name->setText(QStringLiteral("fresh.txt"));
        // Return in the name box saves fresh.txt and hides the dialog.
        QTest::keyClick(c.name, Qt::Key_Return);
        QVERIFY(!registry::windows().saveList1Dialog()->isVisible());
        QVERIFY(QFile::exists(dir + "/fresh.txt"));

        // Showing again does not read, so fresh.txt is absent from both dialogs' lists.
        showActive(registry::windows().saveList1Dialog());
        QVERIFY(!lineOf(c.files, "fresh.txt"));
        QVERIFY(!lineOf(controlsOf(registry::windows().openList2Dialog()).files, "fresh.txt"));
        // Activation does not read the directory either.
        activateAgain(registry::windows().saveList1Dialog());
        QVERIFY(!lineOf(c.files, "fresh.txt"));
        doubleClick(c.dirs, "saving");  // the directory already shown
        QVERIFY(!lineOf(c.files, "fresh.txt"));
        // Leaving and coming back makes the directory change, so the list is read and fresh.txt
        // appears. The other dialog's list is still the old reading.
        doubleClick(c.dirs, "inner");
        doubleClick(c.dirs, "saving");
        QVERIFY(lineOf(c.files, "fresh.txt"));
        QVERIFY(!lineOf(controlsOf(registry::windows().openList2Dialog()).files, "fresh.txt"));
        QCOMPARE(messages, QStringList());
    }

    // Enter acts from every control; in the directory list it opens nothing.
    void enterActsFromEveryControl_data() {
        // One row for each of the six controls, named as the test selects them.
        QTest::addColumn<QString>("control");
        for (const char *name : {"file list", "drive selector", "directory list", "filter selector", "button", "name box"})
            QTest::newRow(name) << name;
    }
    void enterActsFromEveryControl() {
        QFETCH(QString, control);
        // A directory of its own: the dialog keeps its directory between rows,
        // while the process's current directory is put back after each.
        const QString dir = freshDir("enter-" + QString(control).replace(' ', '-'));
        // "deeper" is selected by a single click, so Return from the directory list could open it
        // if Return opened the selection.
        makeDir(dir + "/deeper");
        // The file holds the control's name, so pane 2's text proves which row read it.
        writeFile(dir + "/in.txt", QStringLiteral("%1\r\n").arg(control).toUtf8());
        showActive(registry::windows().openList2Dialog());
        openIn(registry::windows().openList2Dialog(), dir);
        const Controls c = controlsOf(registry::windows().openList2Dialog());
        click(c.dirs, "deeper");
        QWidget *target = control == "file list"         ? static_cast<QWidget *>(c.files)
                          : control == "drive selector"  ? static_cast<QWidget *>(c.drives)
                          : control == "directory list"  ? static_cast<QWidget *>(c.dirs)
                          : control == "filter selector" ? static_cast<QWidget *>(c.filter)
                          : control == "button"          ? static_cast<QWidget *>(c.button)
                                                         : static_cast<QWidget *>(c.name);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        c.name->setText(QStringLiteral("in.txt"));

        // Escape does not hide the dialog.
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(registry::windows().openList2Dialog()->isVisible());

        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(messages, QStringList());
        QCOMPARE(registry::windows().mainWindow()->listPane2->text(), control + "\r\n");
        QVERIFY(!registry::windows().openList2Dialog()->isVisible());
        // Neither the dialog nor the process entered "deeper".
        QCOMPARE(registry::windows().openList2Dialog()->directory(), dir);
        QCOMPARE(QDir::currentPath(), dir);
    }

    // The close box hides without acting; the next showing has the same
    // directory, selection and focus, and the selected name in the name box.
    void stateSurvivesHiding() {
        const QString dir = freshDir("kept");
        writeFile(dir + "/one.txt", "1\r\n");
        writeFile(dir + "/two.txt", "2\r\n");
        showActive(registry::windows().saveList2Dialog());
        openIn(registry::windows().saveList2Dialog(), dir);
        const Controls c = controlsOf(registry::windows().saveList2Dialog());
        click(c.files, "two.txt");
        c.dirs->setFocus();
        c.name->setText(QStringLiteral("typed.txt"));
        const QByteArray two = readFile(dir + "/two.txt");
        // close() acts as the close box: the dialog hides, two.txt keeps its bytes, and typed.txt
        // is not made.
        registry::windows().saveList2Dialog()->close();
        QVERIFY(!registry::windows().saveList2Dialog()->isVisible());
        QCOMPARE(readFile(dir + "/two.txt"), two);
        QVERIFY(!QFile::exists(dir + "/typed.txt"));

        // Start is made current before showing, so an unchanged current path shows that the
        // showing did not read dir.
        QVERIFY(QDir::setCurrent(start));
        showActive(registry::windows().saveList2Dialog());
        QCOMPARE(registry::windows().saveList2Dialog()->directory(), dir);
        QCOMPARE(c.files->selectedText(), QStringLiteral("two.txt"));
        // Activation puts the selected name back in place of the typed one.
        QCOMPARE(c.name->text(), QStringLiteral("two.txt"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(c.dirs));
        QCOMPARE(QDir::currentPath(), start);  // showing again reads nothing
        QCOMPARE(registry::windows().saveList2Dialog()->labelText(), labelFor(dir));
    }

    // A refused change of directory reports the system's reason and changes
    // nothing.
    void refusedDirectoryChange_data() {
        QTest::addColumn<bool>("replaceByFile");
        QTest::addColumn<QString>("message");
        // The "now a file" message comes from changeFailureFor, which makes a plain file in root
        // when the data function runs.
        QTest::newRow("removed meanwhile") << false << "Datei nicht gefunden.";
        QTest::newRow("now a file") << true << failureDisplayText(changeFailureFor(root.path() + "/a-plain-file"));
    }
    void refusedDirectoryChange() {
        QFETCH(bool, replaceByFile);
        QFETCH(QString, message);
        // Separate directories per row, so the removed or replaced "victim" of one row does not
        // affect the other.
        const QString dir = freshDir(replaceByFile ? "refused-file" : "refused-gone");
        makeDir(dir + "/victim");
        writeFile(dir + "/keep.txt", "k\r\n");
        showActive(registry::windows().openList1Dialog());
        openIn(registry::windows().openList1Dialog(), dir);
        const Controls c = controlsOf(registry::windows().openList1Dialog());
        click(c.files, "keep.txt");
        c.name->setText(QStringLiteral("typed.txt"));
        const QStringList files = lineTexts(c.files);
        const QStringList dirs = lineTexts(c.dirs);
        const QString label = registry::windows().openList1Dialog()->labelText();
        // The subdirectory is removed after it was listed, so its row is still there to double
        // click.
        QVERIFY(QDir(dir).rmdir("victim"));
        if (replaceByFile)
            writeFile(dir + "/victim", "now a file");

        doubleClick(c.dirs, "victim");
        // After the refusal the current directory, file and directory lists, label, name box and
        // selection all match what they were before.
        QCOMPARE(messages, QStringList{message});
        QCOMPARE(QDir::currentPath(), dir);
        QCOMPARE(registry::windows().openList1Dialog()->directory(), dir);
        QCOMPARE(c.files->directory(), dir);
        QCOMPARE(lineTexts(c.files), files);
        QCOMPARE(lineTexts(c.dirs), dirs);
        QCOMPARE(registry::windows().openList1Dialog()->labelText(), label);
        QCOMPARE(c.name->text(), QStringLiteral("typed.txt"));
        QCOMPARE(c.files->selectedText(), QStringLiteral("keep.txt"));
    }

    // Choosing a drive enters the directory last entered on it (where the
    // system keeps none, its mount point the first time); a refused drive
    // stays chosen in the selector.
    void choosingDrives() {
        // Clears the directory remembered for each drive, so the volume is entered at its top
        // first.
        browser::drive_memory::forgetAll();
        // Skipped where no second drive exists. home and other are directories on the two drives,
        // and volumes fills the selector.
        const std::optional<TwoDrives> drives = twoDrives(root.path());
        if (!drives)
            QSKIP("no second drive to choose here");
        const QString home = drives->home;
        const QString volume = drives->other;
        makeDir(volume + "/music");
        // The volume was last left in its top directory, for a system that
        // keeps a directory for each drive.
        browser::changeDirectory(volume);
        showActive(spareOpen);
        openIn(spareOpen, home);
        const Controls c = controlsOf(spareOpen);
        // Fills the selector with the two volumes and follows home, so index 0 is chosen.
        c.drives->fill(drives->volumes);
        c.drives->followDirectory(home);
        QCOMPARE(c.drives->currentIndex(), 0);

        // Choosing the second drive enters its top directory, which moves the process, the file
        // list and the label.
        c.drives->setCurrentIndex(1);
        QCOMPARE(spareOpen->directory(), volume);
        QCOMPARE(QDir::currentPath(), volume);
        QCOMPARE(c.files->directory(), volume);
        QCOMPARE(spareOpen->labelText(), labelFor(volume));
        // Moving inside the drive keeps the selector on it.
        doubleClick(c.dirs, "music");
        QCOMPARE(c.drives->currentIndex(), 1);

        // Back and forth: each drive is entered at the directory last entered on it, so the volume
        // now opens at "music".
        c.drives->setCurrentIndex(0);
        QCOMPARE(spareOpen->directory(), home);
        c.drives->setCurrentIndex(1);
        QCOMPARE(spareOpen->directory(), volume + "/music");
        QCOMPARE(messages, QStringList());

        // A move into another drive's tree shows that drive in the selector.
        openIn(spareOpen, QFileInfo(home).dir().path());
        QCOMPARE(c.drives->currentIndex(), 0);

        // music is removed while home is shown. Choosing the volume then tries "music", reports
        // "Datei nicht gefunden." and stays in home, though the selector keeps index 1.
        openIn(spareOpen, home);
        QVERIFY(QDir(volume).rmdir("music"));
        c.drives->setCurrentIndex(1);
        QCOMPARE(messages, QStringList{"Datei nicht gefunden."});
        QCOMPARE(c.drives->currentIndex(), 1);
        QCOMPARE(spareOpen->directory(), home);
        QCOMPARE(QDir::currentPath(), home);
        c.drives->setCurrentIndex(1);  // the same drive again: nothing
        QCOMPARE(messages.size(), 1);
        c.drives->setCurrentIndex(0);  // the directory list's own drive: nothing
        QCOMPARE(spareOpen->directory(), home);
        QCOMPARE(messages.size(), 1);
        // After the selector went back to drive 0, choosing the volume again tries once more and
        // reports a second time.
        c.drives->setCurrentIndex(1);
        QCOMPARE(messages.size(), 2);
    }

    // Four levels below root make a path too long for 185 pixels.
    void labelShortensDeepDirectories() {
        const QString deep = freshDir("a-rather-long-directory-name/with-more-levels/and-yet-another-level/final");
        showActive(registry::windows().saveTutorialDialog());
        openIn(registry::windows().saveTutorialDialog(), deep);
        const QString label = registry::windows().saveTutorialDialog()->labelText();
        QCOMPARE(label, labelFor(deep));
        QVERIFY(label != deep);
        // The shortened label keeps the last level, "final", with native separators.
        QVERIFY(label.endsWith(QDir::toNativeSeparators(QStringLiteral("/final"))));
        QVERIFY(QFontMetrics(fonts::msSansSerif()).horizontalAdvance(label) <= 185);
        QCOMPARE(registry::windows().saveTutorialDialog()->client()->labelRect(registry::windows().saveTutorialDialog()->labelName()).left(), 216);
    }

    // Folder and entry pictures are 16 by 15, and drive pictures 16 by 11. Each has a transparent
    // bottom-left pixel.
    void picturesHaveTheirSizeAndTransparentCorner() {
        const QPixmap folder = browser::picture(browser::FolderPicture::Current);
        const QPixmap drive = browser::picture(browser::DriveKind::Network);
        const QPixmap program = browser::picture(browser::EntryPicture::Program);
        QCOMPARE(folder.size(), QSize(16, 15));
        QCOMPARE(program.size(), QSize(16, 15));
        QCOMPARE(drive.size(), QSize(16, 11));
        for (const QPixmap &p : {folder, drive, program})
            QCOMPARE(qAlpha(p.toImage().pixel(0, p.height() - 1)), 0);
    }
};

// QTEST_MAIN creates the application object that the dialogs and windows need.
QTEST_MAIN(TestFileBrowserDialogs)
#include "test_file_browser_dialogs.moc"
