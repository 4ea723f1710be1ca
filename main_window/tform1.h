#pragma once
// The main window: the name generator with its two word lists, the menu, the
// tool band and the 100 ms refresh of the count fields.
#include "app/tform.h"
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

class TForm1 : public TForm {
    Q_OBJECT
public:
    TForm1();

    // Controls, by their names in the window's design.
    GraphicPanel *client = nullptr;  // the client area with the shapes and labels
    PictureButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                  *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr;
    TextPane *Memo1 = nullptr, *Memo2 = nullptr;
    ListPane *Memo3 = nullptr, *Memo4 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QPushButton *BtGenerate = nullptr, *Button1 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
                *Button5 = nullptr, *Btmale = nullptr, *BtFemale = nullptr, *tut = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QMenu *File1 = nullptr, *SelectTool1 = nullptr, *Version1 = nullptr, *Help1 = nullptr;
    QAction *gfsd1 = nullptr, *OpenWordlist21 = nullptr, *SaveWordlist11 = nullptr, *SaveWordlist21 = nullptr,
            *Exit1 = nullptr, *GameTitleCreator1 = nullptr, *HeroNameCreator2 = nullptr, *HeroNameCreator1 = nullptr,
            *EquipmentNameCreator1 = nullptr, *SkillNameCreator1 = nullptr, *Version2 = nullptr, *Credits1 = nullptr,
            *Whatsnew1 = nullptr, *KnownBugs1 = nullptr, *Support1 = nullptr, *Tutorials1 = nullptr;
    QTimer *Timer1 = nullptr;
    // Keeping names: "Noms générés" at the end of "Outils", and "Copier le nom"
    // in the result panes' context menu.
    QAction *GeneratedNames1 = nullptr, *CopyName1 = nullptr;
    // "Inventer des noms", the last item of "Outils"; the registry shows its window.
    QAction *InventNames1 = nullptr;
    // The kinds of names beyond the tool band's five: "Outils" > "Autres noms",
    // one item a kind, each named after its key ("TownNameCreator1").
    QMenu *OtherNames1 = nullptr;

    // The menu's commands; every window of the program carries them so their
    // shortcuts work wherever the focus is.
    QList<QAction *> menuCommands() const;

    QString heading() const;  // the text of Label5
    RandomSource &random() { return random_; }
    bool firstLoadDone() const { return firstLoadDone_; }

    void FormActivate() override;

    // Handlers.
    void BtGenerateClick();
    void Timer1Timer();
    void FormClick();
    void SelectMode(modes::Mode mode);
    void SelectGender(modes::Gender gender);
    void Exit1Click();
    void Button4Click();  // open list 1
    void Button3Click();  // save list 1
    void Button5Click();  // open list 2
    void Button1Click();  // save list 2
    void tutClick();
    void Version2Click();
    void Credits1Click();
    void Whatsnew1Click();
    void Support1Click();
    void KnownBugs1Click();
    void GeneratedNames1Click();
    void CopyName1Click();

    // The name the result panes show, as one line (empty when both are empty).
    QString shownName();

private:
    void buildGraphics();
    void buildControls();
    void buildMenu();
    void addOtherNames();
    void addNameKeeping();
    void recordNameIfChanged(const QString &before1, const QString &before2);
    void RefreshCounts();
    // A count and its decimal text, kept from one refresh to the next so that
    // an unchanged count costs no new text.
    struct ShownCount {
        int count = -1;
        QString text;
    };
    static void ShowCount(QLineEdit *field, int count, ShownCount &shown);
    QAction *addCommand(QMenu *menu, const QString &caption, QKeySequence shortcut, std::function<void()> handler);

    RandomSource random_;
    bool firstLoadDone_ = false;
    ShownCount shown1_, shown2_;
};

extern TForm1 *Form1;
