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

    // Controls, by their names in the window's design.
    GraphicPanel *client = nullptr;  // the client area with the shapes and labels
    PictureButton *heroButton = nullptr, *quitButton = nullptr, *gameTitleButton = nullptr,
                  *itemButton = nullptr, *equipmentButton = nullptr, *skillButton = nullptr;
    TextPane *resultPane1 = nullptr, *resultPane2 = nullptr;
    ListPane *listPane1 = nullptr, *listPane2 = nullptr;
    QLineEdit *countField1 = nullptr, *countField2 = nullptr;
    QPushButton *generateButton = nullptr, *saveList2Button = nullptr, *saveList1Button = nullptr, *openList1Button = nullptr,
                *openList2Button = nullptr, *maleButton = nullptr, *femaleButton = nullptr, *tutorialsButton = nullptr;
    QMenuBar *menuBar = nullptr;
    QMenu *fileMenu = nullptr, *toolsMenu = nullptr, *versionMenu = nullptr, *helpMenu = nullptr;
    QAction *openList1Action = nullptr, *openList2Action = nullptr, *saveList1Action = nullptr, *saveList2Action = nullptr,
            *quitAction = nullptr, *gameTitleModeAction = nullptr, *heroModeAction = nullptr, *itemModeAction = nullptr,
            *equipmentModeAction = nullptr, *skillModeAction = nullptr, *versionAction = nullptr, *creditsAction = nullptr,
            *whatsNewAction = nullptr, *knownBugsAction = nullptr, *supportAction = nullptr, *tutorialsAction = nullptr;
    QTimer *refreshTimer = nullptr;
    // Keeping names: "Noms générés" at the end of "Outils", and "Copier le nom"
    // in the result panes' context menu.
    QAction *generatedNamesAction = nullptr, *copyNameAction = nullptr;
    // The kinds of names beyond the tool band's five: "Outils" > "Autres noms",
    // one item a kind, each named after its key ("TownNameCreator1").
    QMenu *otherNamesMenu = nullptr;

    // The menu's commands; every window of the program carries them so their
    // shortcuts work wherever the focus is.
    QList<QAction *> menuCommands() const;

    QString heading() const;  // the text of Label5
    RandomSource &random() { return random_; }
    bool firstLoadDone() const { return firstLoadDone_; }

    void windowActivated() override;

    // Handlers.
    void generate();
    void refreshCounts();
    void backgroundClicked();
    void selectMode(modes::Mode mode);
    void selectGender(modes::Gender gender);
    void quit();
    void openList1();  // open list 1
    void saveList1();  // save list 1
    void openList2();  // open list 2
    void saveList2();  // save list 2
    void openTutorials();
    void showVersion();
    void showCredits();
    void showWhatsNew();
    void showSupport();
    void showKnownBugs();
    void showGeneratedNames();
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
