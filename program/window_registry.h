#pragma once
// The one place that knows every window of the program. It makes them all at
// start-up, hidden, in a fixed order (each secondary window builds its controls
// when first shown), holds them, and answers what one window asks of another:
// the main window's requests to show a dialog or an information window, the
// dialogs' targets, the names made, the menu shortcuts present in every
// window, and activation tracking. No window knows another.
//
// The table in window_registry.cpp maps each window to its design name (its
// objectName at run time), its role and how it opens.
#include <QList>

class AppWindow;
class MainWindow;
class TForm2;
class TForm3;
class TForm4;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm12;
class TForm13;
class TutorialLibraryWindow;
class GeneratedNamesWindow;
class SaveNamesDialog;

namespace registry {

// One row of the map: the design name a window carries as its objectName, what
// it is for and how the user opens it.
struct WindowEntry {
    const char *designName;
    const char *role;
    const char *opensBy;
};

class Windows {
public:
    Windows();   // makes and wires every window, all hidden
    ~Windows();  // deletes them all
    Windows(const Windows &) = delete;
    Windows &operator=(const Windows &) = delete;

    MainWindow *mainWindow() const { return main_; }
    TForm2 *openList1Dialog() const { return openList1_; }
    TForm4 *openList2Dialog() const { return openList2_; }
    TForm3 *saveList1Dialog() const { return saveList1_; }
    TForm6 *saveList2Dialog() const { return saveList2_; }
    TutorialLibraryWindow *tutorialLibrary() const { return tutorials_; }
    TForm12 *saveTutorialDialog() const { return saveTutorial_; }
    TForm7 *versionWindow() const { return version_; }
    TForm8 *creditsWindow() const { return credits_; }
    TForm9 *knownBugsWindow() const { return knownBugs_; }
    TForm10 *supportWindow() const { return support_; }
    TForm13 *whatsNewWindow() const { return whatsNew_; }
    GeneratedNamesWindow *generatedNamesWindow() const { return generatedNames_; }
    SaveNamesDialog *saveNamesDialog() const { return saveNames_; }

    // Every window, in the order of the table (and of their making).
    QList<AppWindow *> all() const;

private:
    MainWindow *main_ = nullptr;
    TForm2 *openList1_ = nullptr;
    TForm4 *openList2_ = nullptr;
    TForm3 *saveList1_ = nullptr;
    TForm6 *saveList2_ = nullptr;
    TForm7 *version_ = nullptr;
    TForm8 *credits_ = nullptr;
    TForm9 *knownBugs_ = nullptr;
    TForm10 *support_ = nullptr;
    TutorialLibraryWindow *tutorials_ = nullptr;
    TForm12 *saveTutorial_ = nullptr;
    TForm13 *whatsNew_ = nullptr;
    GeneratedNamesWindow *generatedNames_ = nullptr;
    SaveNamesDialog *saveNames_ = nullptr;
};

// The map of every window, in the order they are made (Windows::all()).
QList<WindowEntry> windowTable();

// The program's windows: made by createAllWindows(), gone after
// destroyAllWindows(). windows() is valid only in between.
void createAllWindows();
void destroyAllWindows();
Windows &windows();

}  // namespace registry
