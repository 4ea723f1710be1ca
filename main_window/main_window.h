#pragma once
// The main window: the name generator with its two word lists, the menu, the
// tool band and the 100 ms refresh of the count fields.
#include "app/app_window.h"
#include "generator/generator_modes.h"
#include "generator/random_source.h"

#include <QList>
#include <functional>

class GraphicPanel;
class PictureButton;
class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class ListPane;
class TextPane;

class MainWindow : public AppWindow {
    Q_OBJECT
public:
    MainWindow();

    // Controls, named by role; each carries its design name as its objectName
    // (given after it), by which tests and the accessibility checks find it.
    GraphicPanel *client = nullptr;  // the client area with the shapes and labels
    PictureButton *heroButton = nullptr,       // SpeedButton1
        *quitButton = nullptr,                 // SpeedButton2
        *gameTitleButton = nullptr,            // SpeedButton3
        *itemButton = nullptr,                 // SpeedButton4
        *equipmentButton = nullptr,            // SpeedButton5
        *skillButton = nullptr;                // SpeedButton6
    TextPane *resultPane1 = nullptr, *resultPane2 = nullptr;  // Memo1, Memo2: the two halves of the name
    ListPane *listPane1 = nullptr, *listPane2 = nullptr;      // Memo3, Memo4: the word lists
    QLineEdit *countField1 = nullptr, *countField2 = nullptr;  // Edit1, Edit2: "Nombre de mots utilisés"
    QPushButton *generateButton = nullptr,  // BtGenerate
        *openList1Button = nullptr,         // Button4
        *saveList1Button = nullptr,         // Button3
        *openList2Button = nullptr,         // Button5
        *saveList2Button = nullptr,         // Button1
        *maleButton = nullptr,              // Btmale
        *femaleButton = nullptr,            // BtFemale
        *tutorialsButton = nullptr;         // tut
    QMenuBar *menuBar = nullptr;            // MainMenu1
    QMenu *fileMenu = nullptr,              // File1: "Fichier"
        *toolsMenu = nullptr,               // SelectTool1: "Outils"
        *versionMenu = nullptr,             // Version1: "Version"
        *helpMenu = nullptr;                // Help1: "Aide"
    QAction *openList1Action = nullptr,     // gfsd1
        *openList2Action = nullptr,         // OpenWordlist21
        *saveList1Action = nullptr,         // SaveWordlist11
        *saveList2Action = nullptr,         // SaveWordlist21
        *quitAction = nullptr,              // Exit1
        *gameTitleModeAction = nullptr,     // GameTitleCreator1
        *heroModeAction = nullptr,          // HeroNameCreator2
        *itemModeAction = nullptr,          // HeroNameCreator1
        *equipmentModeAction = nullptr,     // EquipmentNameCreator1
        *skillModeAction = nullptr,         // SkillNameCreator1
        *versionAction = nullptr,           // Version2
        *creditsAction = nullptr,           // Credits1
        *whatsNewAction = nullptr,          // Whatsnew1
        *knownBugsAction = nullptr,         // KnownBugs1
        *supportAction = nullptr,           // Support1
        *tutorialsAction = nullptr;         // Tutorials1
    QTimer *refreshTimer = nullptr;         // Timer1: the count fields' 100 ms refresh
    // Keeping names: "Noms générés" at the end of "Outils", and "Copier le nom"
    // in the result panes' context menu.
    QAction *generatedNamesAction = nullptr, *copyNameAction = nullptr;  // GeneratedNames1, CopyName1
    // "Inventer des noms", the last item of "Outils".
    QAction *inventNamesAction = nullptr;  // InventNames1
    // The kinds of names beyond the tool band's five: "Outils" > "Autres noms",
    // one item a kind, each named after its key ("TownNameCreator1").
    QMenu *otherNamesMenu = nullptr;  // OtherNames1

    // The menu's commands; every window of the program carries them so their
    // shortcuts work wherever the focus is.
    QList<QAction *> menuCommands() const;

    QString heading() const;  // the text of Label5
    RandomSource &random() { return random_; }
    bool firstLoadDone() const { return firstLoadDone_; }

    void windowActivated() override;

    // Handlers.
    void generate();           // the generate button
    void refreshCounts();      // the 100 ms refresh
    void backgroundClicked();  // a click on the window's background refreshes the counts too
    void selectMode(modes::Mode mode);
    void selectGender(modes::Gender gender);
    void quit();
    void openList1();  // "Ouvrir" under list 1, "Ouvrir liste n°1", Ctrl+A
    void saveList1();  // "Sauvegarder" under list 1, "Sauvegarder liste n°1", Ctrl+B
    void openList2();  // "Ouvrir" under list 2, "Ouvrir liste n°2", Ctrl+C
    void saveList2();  // "Sauvegarder" under list 2, "Sauvegarder liste n°2", Ctrl+D
    void openTutorials();
    void showVersion();
    void showCredits();
    void showWhatsNew();
    void showSupport();
    void showKnownBugs();
    void showGeneratedNames();
    void showInventedNames();
    void copyName();

    // The name the result panes show, as one line (empty when both are empty).
    QString shownName();

signals:
    // What the window asks of the others; the registry answers.
    void openList1Requested();
    void openList2Requested();
    void saveList1Requested();
    void saveList2Requested();
    void tutorialsRequested();
    void versionRequested();
    void creditsRequested();
    void whatsNewRequested();
    void supportRequested();
    void knownBugsRequested();
    void generatedNamesRequested();
    void inventedNamesRequested();
    // A click of generate changed the shown name.
    void nameGenerated(const QString &name);

private:
    void buildGraphics();
    void buildControls();
    void buildMenu();
    void addOtherNames();
    void addNameKeeping();
    void recordNameIfChanged(const QString &before1, const QString &before2);
    void showCounts();
    // A count and its decimal text, kept from one refresh to the next so that
    // an unchanged count costs no new text.
    struct ShownCount {
        int count = -1;
        QString text;
    };
    static void showCount(QLineEdit *field, int count, ShownCount &shown);
    QAction *addCommand(QMenu *menu, const QString &caption, QKeySequence shortcut, std::function<void()> handler);

    RandomSource random_;
    bool firstLoadDone_ = false;
    ShownCount shown1_, shown2_;
};
