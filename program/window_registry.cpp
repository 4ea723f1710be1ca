/*
 * Makes every program window once, hidden, with the main window as parent, then wires them through
 * signal connections and action setters so that no window refers to another. createAllWindows
 * keeps the single Windows in a file-level pointer that windows() dereferences, and
 * destroyAllWindows deletes it and clears the pointer. The steps run in a set order. The main
 * window is made and registered first, the others take it as parent, the connections follow, and
 * the menu shortcuts and activation tracking come last, over all().
 */
#include "program/window_registry.h"

#include "app/activation_tracker.h"
#include "app/failure_guard.h"
#include "app/shortcut_router.h"
#include "app/window_ops.h"
#include "file_browser/browser_dialogs.h"
#include "info_windows/info_window.h"
#include "main_window/main_window.h"
#include "names/favourites.h"
#include "names/generated_names_window.h"
#include "names/invented_names_window.h"
#include "names/save_names_dialog.h"
#include "text_panes/list_pane.h"
#include "text_panes/text_pane.h"
#include "tutorials/tutorial_library_window.h"

#include <QAction>

namespace registry {

namespace {

// Every window: its design name (objectName), its role, how it opens. The
// order is the order of making, which is also the order of Windows::all().
const WindowEntry kTable[] = {
    {"Form1", "main window: the name generator, its two word lists and the menu", "at start-up"},
    {"Form2", "open word list 1 (\"Ouvrir une liste de mots\")",
     "main window: \"Ouvrir\" under list 1, \"Fichier\" > \"Ouvrir liste n°1\", Ctrl+A"},
    {"Form4", "open word list 2", "main window: \"Ouvrir\" under list 2, \"Fichier\" > \"Ouvrir liste n°2\", Ctrl+C"},
    {"Form3", "save word list 1 (\"Sauvegarder une liste de mots\")",
     "main window: \"Sauvegarder\" under list 1, \"Fichier\" > \"Sauvegarder liste n°1\", Ctrl+B"},
    {"Form6", "save word list 2",
     "main window: \"Sauvegarder\" under list 2, \"Fichier\" > \"Sauvegarder liste n°2\", Ctrl+D"},
    {"Form7", "information: the version", "main window: \"Version\" > \"Version\""},
    {"Form8", "information: the credits", "main window: \"Version\" > \"Credits\""},
    {"Form9", "information: the known bugs", "main window: \"Version\" > \"Connaitre les bugs\""},
    {"Form10", "information: where to get support", "main window: \"Aide\" > \"Support\""},
    {"Form14", "the tutorial library (\"Vexo Tutorials\")",
     "main window: \"Tutoriels\" in the tool band, \"Aide\" > \"Tutoriels\""},
    {"Form12", "save the shown tutorial (\"Save Tutorial \")", "tutorial library: \"Save To file\""},
    {"Form13", "information: what is new", "main window: \"Version\" > \"Quoi de neuf ?\""},
    {"FormGeneratedNames", "\"Noms générés\": the names made in this run and the favourites",
     "main window: \"Outils\" > \"Noms générés\""},
    {"FormSaveNames", "save a list of names (the names made or the favourites)",
     "\"Noms générés\": \"Sauvegarder la liste\", \"Sauvegarder les favoris\""},
    {"FormInventedNames", "\"Inventer des noms\": new names in the style of the two lists held now",
     "main window: \"Outils\" > \"Inventer des noms\""},
};

// Left to the end of the process unless destroyAllWindows() runs: widgets
// must go before the application, so no static destructor deletes them.
Windows *theWindows = nullptr;

}  // namespace

// Copies the static table into a new list on each call; kTable itself never changes.
QList<WindowEntry> windowTable() { return QList<WindowEntry>(std::begin(kTable), std::end(kTable)); }

Windows::Windows() {
    main_ = new MainWindow;
    // This is done before anything else, since main() reads the main window back through
    // windows::mainWindow().
    windows::setMainWindow(main_);
    // The main window owns the others: they share its task-bar entry.
    openList1_ = new OpenList1Dialog(main_);
    openList2_ = new OpenList2Dialog(main_);
    saveList1_ = new SaveList1Dialog(main_);
    saveList2_ = new SaveList2Dialog(main_);
    version_ = new InfoWindow(main_, info_windows::version());
    credits_ = new InfoWindow(main_, info_windows::credits());
    knownBugs_ = new InfoWindow(main_, info_windows::knownBugs());
    support_ = new InfoWindow(main_, info_windows::support());
    tutorials_ = new TutorialLibraryWindow(main_);
    saveTutorial_ = new SaveTutorialDialog(main_);
    whatsNew_ = new InfoWindow(main_, info_windows::whatsNew());
    // Both name windows get the same favourites path. The favouritesChanged connection below makes
    // this window reread it when the invented-names window changes it.
    generatedNames_ = new GeneratedNamesWindow(main_, favourites::defaultPath());
    saveNames_ = new SaveNamesDialog(main_);
    // The callback copies main_ instead of capturing this, and it reads both list panes each time
    // it is called. It returns the lines held at that moment, not at construction.
    inventedNames_ = new InventedNamesWindow(main_, favourites::defaultPath(), [main = main_] {
        const auto lines = [](ListPane *pane) {
            // Sized from count() first, then filled by index; an empty pane gives an empty vector.
            std::vector<QString> all(size_t(pane->count()));
            for (int i = 0; i < pane->count(); ++i)
                all[size_t(i)] = pane->line(i);
            return all;
        };
        return HeldLists{lines(main->listPane1), lines(main->listPane2)};
    });

    // What the main window asks for.
    auto show = [this](auto signal, AppWindow *window) {
        // The shown window is the connection's context, so Qt drops the connection if that window
        // is deleted first.
        QObject::connect(main_, signal, window, [window] { windows::Show(window); });
    };
    show(&MainWindow::openList1Requested, openList1_);
    show(&MainWindow::openList2Requested, openList2_);
    show(&MainWindow::saveList1Requested, saveList1_);
    show(&MainWindow::saveList2Requested, saveList2_);
    show(&MainWindow::tutorialsRequested, tutorials_);
    show(&MainWindow::versionRequested, version_);
    show(&MainWindow::creditsRequested, credits_);
    show(&MainWindow::whatsNewRequested, whatsNew_);
    show(&MainWindow::supportRequested, support_);
    show(&MainWindow::knownBugsRequested, knownBugs_);
    show(&MainWindow::generatedNamesRequested, generatedNames_);
    InventedNamesWindow *invented = inventedNames_;
    // This request goes through failures::guarded and showAfresh instead of windows::Show, unlike
    // the plain show() requests above.
    QObject::connect(main_, &MainWindow::inventedNamesRequested, invented,
                     failures::guarded([invented] { invented->showAfresh(); }));
    GeneratedNamesWindow *names = generatedNames_;
    QObject::connect(invented, &InventedNamesWindow::favouritesChanged, names,
                     failures::guarded([names] { names->rereadFavourites(); }));
    // Every generated name is recorded, whether or not the generated-names window is visible.
    QObject::connect(main_, &MainWindow::nameGenerated, names, [names](const QString &name) { names->record().record(name); });

    // The dialogs' targets.
    MainWindow *main = main_;
    // A dialog only hands over the chosen file name; its action decides which pane loads or saves
    // it.
    openList1_->setAction([main](const QString &name) { main->listPane1->load(name); });
    openList2_->setAction([main](const QString &name) { main->listPane2->load(name); });
    saveList1_->setAction([main](const QString &name) { main->listPane1->save(name); });
    saveList2_->setAction([main](const QString &name) { main->listPane2->save(name); });
    TutorialLibraryWindow *library = tutorials_;
    SaveTutorialDialog *saveTutorial = saveTutorial_;
    // The library asks for the dialog through a signal, and the dialog writes the library's body;
    // neither holds the other.
    saveTutorial_->setAction([library](const QString &name) { library->saveBodyTo(name); });
    QObject::connect(library, &TutorialLibraryWindow::saveToFileRequested, saveTutorial, [saveTutorial] { windows::Show(saveTutorial); });
    SaveNamesDialog *saveNames = saveNames_;
    // One save-names dialog serves several requests. Each request retitles it and swaps in its own
    // writer before showing it, so the dialog writes with whichever writer came last.
    generatedNames_->setSaveNames([saveNames](const QString &caption, GeneratedNamesWindow::WriteNames write) {
        saveNames->setWindowTitle(caption);
        saveNames->setAction(std::move(write));
        windows::Show(saveNames);
    });

    // The menu's shortcuts work in every window.
    std::vector<QKeySequence> shortcuts;
    // Collects the shortcut of each main-window menu command so ShortcutRouter can act on it in
    // any window.
    for (QAction *action : main_->menuCommands())
        shortcuts.push_back(action->shortcut());
    ShortcutRouter::install(shortcuts);

    for (AppWindow *form : all()) {
        ActivationTracker::instance().track(form);
        // The main window is skipped because these actions are its own.
        if (form != main_)
            form->addActions(main_->menuCommands());
    }
}

Windows::~Windows() {
    // Qt deletes children with their parent, and each of the other windows was made with main_ as
    // parent.
    delete main_;  // owns all the others
}

// This order must match kTable row for row, so a new window goes at the same position in both.
QList<AppWindow *> Windows::all() const {
    return {main_,     openList1_, openList2_, saveList1_, saveList2_, version_,         credits_,
            knownBugs_, support_,  tutorials_, saveTutorial_, whatsNew_, generatedNames_, saveNames_,
            inventedNames_};
}

void createAllWindows() { theWindows = new Windows; }

// main() calls this after exec() returns, so the widgets are deleted while the QApplication still
// exists.
void destroyAllWindows() {
    delete theWindows;
    theWindows = nullptr;
}

// No null check: callers must run between createAllWindows and destroyAllWindows.
Windows &windows() { return *theWindows; }

}  // namespace registry
