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
class InfoWindow;
class OpenList1Dialog;
class OpenList2Dialog;
class SaveList1Dialog;
class SaveList2Dialog;
class SaveTutorialDialog;
class TutorialLibraryWindow;
class GeneratedNamesWindow;
class SaveNamesDialog;
class InventedNamesWindow;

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
    OpenList1Dialog *openList1Dialog() const { return openList1_; }
    OpenList2Dialog *openList2Dialog() const { return openList2_; }
    SaveList1Dialog *saveList1Dialog() const { return saveList1_; }
    SaveList2Dialog *saveList2Dialog() const { return saveList2_; }
    TutorialLibraryWindow *tutorialLibrary() const { return tutorials_; }
    SaveTutorialDialog *saveTutorialDialog() const { return saveTutorial_; }
    InfoWindow *versionWindow() const { return version_; }
    InfoWindow *creditsWindow() const { return credits_; }
    InfoWindow *knownBugsWindow() const { return knownBugs_; }
    InfoWindow *supportWindow() const { return support_; }
    InfoWindow *whatsNewWindow() const { return whatsNew_; }
    GeneratedNamesWindow *generatedNamesWindow() const { return generatedNames_; }
    SaveNamesDialog *saveNamesDialog() const { return saveNames_; }
    InventedNamesWindow *inventedNamesWindow() const { return inventedNames_; }

    // Every window, in the order of the table (and of their making).
    QList<AppWindow *> all() const;

private:
    MainWindow *main_ = nullptr;
    OpenList1Dialog *openList1_ = nullptr;
    OpenList2Dialog *openList2_ = nullptr;
    SaveList1Dialog *saveList1_ = nullptr;
    SaveList2Dialog *saveList2_ = nullptr;
    InfoWindow *version_ = nullptr;
    InfoWindow *credits_ = nullptr;
    InfoWindow *knownBugs_ = nullptr;
    InfoWindow *support_ = nullptr;
    TutorialLibraryWindow *tutorials_ = nullptr;
    SaveTutorialDialog *saveTutorial_ = nullptr;
    InfoWindow *whatsNew_ = nullptr;
    GeneratedNamesWindow *generatedNames_ = nullptr;
    SaveNamesDialog *saveNames_ = nullptr;
    InventedNamesWindow *inventedNames_ = nullptr;
};

// The map of every window, in the order they are made (Windows::all()).
QList<WindowEntry> windowTable();

// The program's windows: made by createAllWindows(), gone after
// destroyAllWindows(). windows() is valid only in between.
void createAllWindows();
void destroyAllWindows();
Windows &windows();

}  // namespace registry
