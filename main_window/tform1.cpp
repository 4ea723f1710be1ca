/*
 * Builds the main window and wires its controls to the name generator. The constructor makes the
 * menu first, because its height sets where the client panel sits, then the shapes and labels, the
 * controls, the extra "Outils" items, and finally installs the File commands on the window itself.
 * Each handler is wrapped by failures::guarded. Choosing a mode reloads both list panes from the
 * mode's table entry and clears the result panes. A 100 ms timer and clicks on the panel
 * background copy each list's entry count into its count field, and the generate handler records
 * the shown name in the names window whenever a result pane changed.
 */
#include "main_window/tform1.h"

#include "app/failure_guard.h"
#include "app/fonts.h"
#include "app/graphic_panel.h"
#include "app/program_identity.h"
#include "app/push_button.h"
#include "app/sized_icon.h"
#include "app/system_colors.h"
#include "app/window_ops.h"
#include "file_browser/file_browser_forms.h"
#include "generator/name_generator.h"
#include "generator/word_list_panes.h"
#include "info_windows/info_forms.h"
#include "main_window/picture_button.h"
#include "names/generated_names_window.h"
#include "names/shown_name.h"
#include "text_panes/list_pane.h"
#include "text_panes/text_pane.h"
#include "tutorials/tform14.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

TForm1 *Form1 = nullptr;

namespace {

// Size of the client area below the menu bar. With a 21-pixel menu, for example, the fixed window
// size is 703 x 381.
constexpr QSize kClientSize{703, 360};

// The French captions hold é and °, so their literals are read as UTF-8.
QString u8(const char *text) { return QString::fromUtf8(text); }

// A word-list pane that shows a placeholder until FormActivate, a mode or a gender loads a real
// list into it.
ListPane *listPane(QWidget *parent, const QRect &geometry, const QFont &font, const QString &name) {
    auto *pane = new ListPane(parent);
    pane->setObjectName(name);
    pane->setGeometry(geometry);
    pane->setFont(font);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setPaneText(QStringLiteral("Not loaded yet\n"));
    return pane;
}

// One half of the generated name, in the window colours and without a frame. Memo1 is
// right-aligned and Memo2 left-aligned, so the two halves meet in the middle and read as one name.
// StrongFocus keeps the read-only pane in the tab order.
TextPane *resultPane(QWidget *parent, const QRect &geometry, Qt::Alignment alignment, const QString &name) {
    auto *pane = new TextPane(parent);
    pane->setObjectName(name);
    pane->setGeometry(geometry);
    pane->setFont(fonts::arial(16, true));
    pane->setFrameShape(QFrame::NoFrame);
    pane->setReadOnly(true);
    pane->setUndoRedoEnabled(false);
    pane->setFocusPolicy(Qt::StrongFocus);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Base, syscolors::kWindow);
    palette.setColor(QPalette::Text, syscolors::kWindowText);
    pane->setPalette(palette);
    QTextOption option = pane->document()->defaultTextOption();
    option.setAlignment(alignment);
    pane->document()->setDefaultTextOption(option);
    pane->setPaneText(QStringLiteral("\n"));
    return pane;
}

// A count field starts with the given text. Its text is passed to the generator unparsed.
QLineEdit *countField(QWidget *parent, const QRect &geometry, const QString &text, const QString &name) {
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->setAccessibleName(name);
    return edit;
}

}  // namespace

// The call order matters: buildMenu must run before the menu height is read, buildGraphics and
// buildControls need client, and addOtherNames and addNameKeeping need SelectTool1, Memo1 and
// Memo2.
TForm1::TForm1() : TForm(nullptr, identity::kMainCaption, {205, 179}, kClientSize) {
    setObjectName(QStringLiteral("Form1"));
    setFont(fonts::msSansSerif());
    QList<sizedicon::SizedFile> castle;
    for (int size : {16, 32, 48, 64, 128, 256})  // the large ones for high-resolution displays
        castle.append({size, QStringLiteral(":/icons/castle-%1.png").arg(size)});
    setWindowIcon(sizedicon::fromFiles(castle));
    buildMenu();
    client = new GraphicPanel(this);
    // The client keeps exactly kClientSize whatever height the menu bar's font gives it, because
    // the fixed window height adds that height.
    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, kClientSize.width(), menuHeight);
    client->setGeometry(QRect(QPoint(0, menuHeight), kClientSize));
    setFixedSize(kClientSize.width(), kClientSize.height() + menuHeight);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, syscolors::kGrayText);
    client->setPalette(palette);
    buildGraphics();
    buildControls();
    addOtherNames();
    addNameKeeping();
    // Putting the File actions on the window as well as in the menu keeps their application-wide
    // shortcuts active.
    addActions(menuCommands());
    connect(client, &GraphicPanel::backgroundClicked, this, failures::guarded([this] { FormClick(); }));

    // Polling is cheap because ShowCount builds no new text and writes nothing while a count and
    // its field are unchanged.
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, failures::guarded([this] { Timer1Timer(); }));
    Timer1->start();
}

// Label5 starts with the game-title heading, matching the generate button's first caption.
// SelectMode later replaces it, and heading() reads it back.
void TForm1::buildGraphics() {
    using namespace syscolors;
    const QFont window = fonts::msSansSerif();
    const QFont listTitle = fonts::msSansSerif(16, true);
    client->addRect(QStringLiteral("Shape1"), {0, 0, 713, 57}, kMenu);
    client->addLabel(QStringLiteral("Label1"), {25, 64}, listTitle, u8("Liste de mots n°1"), kWindowText, kGrayText);
    client->addLabel(QStringLiteral("Label2"), {535, 64}, listTitle, u8("Liste de mots n°2"), kWindowText, kGrayText);
    client->addLabel(QStringLiteral("Label3"), {192, 104}, window, u8("Nombre de mots utilisés:"), kWindowText, kGrayText);
    client->addLabel(QStringLiteral("Label4"), {408, 104}, window, u8("Nombre de mots utilisés:"), kWindowText, kGrayText);
    client->addRect(QStringLiteral("Shape2"), {192, 184, 321, 41}, kScrollBar);
    client->addLabel(QStringLiteral("Label5"), {192, 72}, fonts::msSansSerif(19, true),
                     QString::fromLatin1(modes::info(modes::Mode::GameTitle).heading), kWindowText, kGrayText);
    client->addRect(QStringLiteral("Shape4"), {8, 88, 177, 265}, kButtonText);
    client->addRect(QStringLiteral("Shape3"), {520, 87, 177, 265}, kButtonText);
    client->addRect(QStringLiteral("Shape5"), {-8, 56, 713, 9}, kActiveCaption);
}

void TForm1::buildControls() {
    using modes::Mode;
    // Builds a guarded handler that captures the mode by value, so each button keeps its own mode.
    auto modeCommand = [this](Mode mode) { return failures::guarded([this, mode] { SelectMode(mode); }); };

    // The tool band's buttons sit at 48-pixel steps from x 80, with quit alone at x 8. The
    // game-title button (SpeedButton3) is at 80, left of the hero button (SpeedButton1) at 128.
    // Only the first four show a hand cursor.
    SpeedButton2 = new PictureButton(client, QStringLiteral(":/buttons/quit.png"), QStringLiteral("Quitter"), true);
    SpeedButton2->setGeometry(8, 8, 41, 41);
    connect(SpeedButton2, &QToolButton::clicked, this, failures::guarded([this] { Exit1Click(); }));
    SpeedButton1 = new PictureButton(client, QStringLiteral(":/buttons/hero.png"), u8("Nom de héros"), true);
    SpeedButton1->setGeometry(128, 8, 41, 41);
    connect(SpeedButton1, &QToolButton::clicked, this, modeCommand(Mode::Hero));
    SpeedButton3 = new PictureButton(client, QStringLiteral(":/buttons/game_title.png"), QStringLiteral("Titre de jeu"), true);
    SpeedButton3->setGeometry(80, 8, 41, 41);
    connect(SpeedButton3, &QToolButton::clicked, this, modeCommand(Mode::GameTitle));
    SpeedButton4 = new PictureButton(client, QStringLiteral(":/buttons/item.png"), QStringLiteral("Nom d'objet"), true);
    SpeedButton4->setGeometry(176, 8, 41, 41);
    connect(SpeedButton4, &QToolButton::clicked, this, modeCommand(Mode::Item));
    SpeedButton5 = new PictureButton(client, QStringLiteral(":/buttons/equipment.png"), QStringLiteral("Nom d'equipements"), false);
    SpeedButton5->setGeometry(224, 8, 41, 41);
    connect(SpeedButton5, &QToolButton::clicked, this, modeCommand(Mode::Equipment));
    SpeedButton6 = new PictureButton(client, QStringLiteral(":/buttons/skill.png"), QStringLiteral("Nom de magies"), false);
    SpeedButton6->setGeometry(272, 8, 41, 41);
    connect(SpeedButton6, &QToolButton::clicked, this, modeCommand(Mode::Skill));

    // Both result panes lie inside Shape2, the band drawn at 192..513 x 184..225.
    Memo1 = resultPane(client, {200, 192, 153, 25}, Qt::AlignRight, QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Premier mot"));
    Memo2 = resultPane(client, {352, 192, 153, 25}, Qt::AlignLeft, QStringLiteral("Memo2"));
    Memo2->setAccessibleName(QStringLiteral("Second mot"));
    // The caption comes from the game-title mode, but no mode is loaded here; the lists keep their
    // placeholder until FormActivate loads the starting lists.
    BtGenerate = makePushButton(client, QString::fromLatin1(modes::info(Mode::GameTitle).buttonCaption), {272, 232, 161, 33});
    connect(BtGenerate, &QPushButton::clicked, this, failures::guarded([this] { BtGenerateClick(); }));
    Memo3 = listPane(client, {16, 96, 161, 209}, wordlists::paneFont(1), QStringLiteral("Memo3"));
    Memo3->setAccessibleName(u8("Liste de mots n°1"));
    Memo4 = listPane(client, {528, 96, 161, 209}, wordlists::paneFont(2), QStringLiteral("Memo4"));
    Memo4->setAccessibleName(u8("Liste de mots n°2"));
    Button3 = makePushButton(client, QStringLiteral("Sauvegarder"), {96, 312, 81, 33});
    connect(Button3, &QPushButton::clicked, this, failures::guarded([this] { Button3Click(); }));
    // The starting numbers do not last. FormActivate writes the real counts, and every timer tick
    // rewrites a field whose text differs from its list's count, so a typed value is replaced
    // within 100 ms.
    Edit1 = countField(client, {192, 120, 105, 21}, QStringLiteral("49"), QStringLiteral("Edit1"));
    Edit1->setAccessibleName(u8("Nombre de mots utilisés, liste n°1"));
    Edit2 = countField(client, {408, 120, 105, 21}, QStringLiteral("99"), QStringLiteral("Edit2"));
    Edit2->setAccessibleName(u8("Nombre de mots utilisés, liste n°2"));
    Button1 = makePushButton(client, QStringLiteral("Sauvegarder"), {608, 312, 81, 33});
    connect(Button1, &QPushButton::clicked, this, failures::guarded([this] { Button1Click(); }));
    Button4 = makePushButton(client, QStringLiteral("Ouvrir"), {16, 312, 81, 33});
    connect(Button4, &QPushButton::clicked, this, failures::guarded([this] { Button4Click(); }));
    Button5 = makePushButton(client, QStringLiteral("Ouvrir"), {528, 312, 81, 33});
    connect(Button5, &QPushButton::clicked, this, failures::guarded([this] { Button5Click(); }));
    // Both gender buttons stay hidden until SelectMode picks a mode whose genderButtons is set.
    Btmale = makePushButton(client, QStringLiteral("Homme"), {320, 280, 65, 25});
    connect(Btmale, &QPushButton::clicked, this, failures::guarded([this] { SelectGender(modes::Gender::Male); }));
    Btmale->hide();
    BtFemale = makePushButton(client, QStringLiteral("Femme"), {320, 304, 65, 25});
    connect(BtFemale, &QPushButton::clicked, this, failures::guarded([this] { SelectGender(modes::Gender::Female); }));
    BtFemale->hide();
    // The tutorial library's button sits in the tool band, right of the mode buttons.
    tut = makePushButton(client, QStringLiteral("Tutoriels"), {592, 12, 97, 33});
    connect(tut, &QPushButton::clicked, this, failures::guarded([this] { tutClick(); }));

    // Gives the buttons the object names of the window's design. The panes and count fields
    // already received theirs from the helpers above.
    const std::pair<QWidget *, const char *> names[] = {
        {SpeedButton1, "SpeedButton1"}, {SpeedButton2, "SpeedButton2"}, {SpeedButton3, "SpeedButton3"},
        {SpeedButton4, "SpeedButton4"}, {SpeedButton5, "SpeedButton5"}, {SpeedButton6, "SpeedButton6"},
        {BtGenerate, "BtGenerate"}, {Button1, "Button1"}, {Button3, "Button3"}, {Button4, "Button4"},
        {Button5, "Button5"}, {Btmale, "Btmale"}, {BtFemale, "BtFemale"}, {tut, "tut"}};
    for (const auto &[widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    // Each setTabOrder(a, b) puts b after a, so the 14 widgets make a chain of 13 links. The
    // picture buttons are left out because their NoFocus policy keeps them out of tab focus.
    QWidget *order[] = {Memo1, Memo2, BtGenerate, Memo3, Memo4, Button3, Edit1, Edit2,
                        Button1, Button4, Button5, Btmale, BtFemale, tut};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (TextPane *pane : {Memo1, Memo2})
        pane->ensureLaidOut();
    for (ListPane *pane : {Memo3, Memo4})
        pane->ensureLaidOut();
    Memo1->setFocus();  // the first control of the tab order has the focus when the window first opens
}

// Only a command with a shortcut becomes application-wide, so its key works from any window
// carrying the action. The action is returned so the caller can store and name it.
QAction *TForm1::addCommand(QMenu *menu, const QString &caption, QKeySequence shortcut, std::function<void()> handler) {
    auto *action = menu->addAction(caption);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    connect(action, &QAction::triggered, this, failures::guarded(std::move(handler)));
    return action;
}

void TForm1::buildMenu() {
    using modes::Mode;
    MainMenu1 = new QMenuBar(this);
    File1 = MainMenu1->addMenu(QStringLiteral("Fichier"));
    // The shortcut letters do not follow the menu order: Ctrl+A and Ctrl+C open lists 1 and 2,
    // Ctrl+B and Ctrl+D save them, and Ctrl+X quits.
    gfsd1 = addCommand(File1, u8("Ouvrir liste n°1"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { Button4Click(); });
    OpenWordlist21 = addCommand(File1, u8("Ouvrir liste n°2"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { Button5Click(); });
    SaveWordlist11 = addCommand(File1, u8("Sauvegarder liste n°1"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] { Button3Click(); });
    SaveWordlist21 = addCommand(File1, u8("Sauvegarder liste n°2"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { Button1Click(); });
    Exit1 = addCommand(File1, QStringLiteral("Quitter"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] { Exit1Click(); });

    SelectTool1 = MainMenu1->addMenu(QStringLiteral("Outils"));
    // The names stand as designed: HeroNameCreator2 selects the hero mode, and HeroNameCreator1
    // selects Mode::Item.
    GameTitleCreator1 = addCommand(SelectTool1, u8("Générateur de noms de titre"), {}, [this] { SelectMode(Mode::GameTitle); });
    HeroNameCreator2 = addCommand(SelectTool1, u8("Générateur de noms de héro"), {}, [this] { SelectMode(Mode::Hero); });
    HeroNameCreator1 = addCommand(SelectTool1, u8("Générateur de noms d'objets"), {}, [this] { SelectMode(Mode::Item); });
    EquipmentNameCreator1 = addCommand(SelectTool1, u8("Générateur de noms d'équipement"), {}, [this] { SelectMode(Mode::Equipment); });
    SkillNameCreator1 = addCommand(SelectTool1, u8("Générateur de noms de magie"), {}, [this] { SelectMode(Mode::Skill); });

    Version1 = MainMenu1->addMenu(QStringLiteral("Version"));
    Version2 = addCommand(Version1, QStringLiteral("Version"), {}, [this] { Version2Click(); });
    Credits1 = addCommand(Version1, QStringLiteral("Credits"), {}, [this] { Credits1Click(); });
    Whatsnew1 = addCommand(Version1, QStringLiteral("Quoi de neuf ?"), {}, [this] { Whatsnew1Click(); });
    KnownBugs1 = addCommand(Version1, QStringLiteral("Connaitre les bugs"), {}, [this] { KnownBugs1Click(); });

    Help1 = MainMenu1->addMenu(QStringLiteral("Aide"));
    Support1 = addCommand(Help1, QStringLiteral("Support"), {}, [this] { Support1Click(); });
    Tutorials1 = addCommand(Help1, QStringLiteral("Tutoriels"), {}, [this] { tutClick(); });

    const std::pair<QAction *, const char *> names[] = {
        {gfsd1, "gfsd1"}, {OpenWordlist21, "OpenWordlist21"}, {SaveWordlist11, "SaveWordlist11"},
        {SaveWordlist21, "SaveWordlist21"}, {Exit1, "Exit1"}, {GameTitleCreator1, "GameTitleCreator1"},
        {HeroNameCreator2, "HeroNameCreator2"}, {HeroNameCreator1, "HeroNameCreator1"},
        {EquipmentNameCreator1, "EquipmentNameCreator1"}, {SkillNameCreator1, "SkillNameCreator1"},
        {Version2, "Version2"}, {Credits1, "Credits1"}, {Whatsnew1, "Whatsnew1"}, {KnownBugs1, "KnownBugs1"},
        {Support1, "Support1"}, {Tutorials1, "Tutorials1"}};
    for (const auto &[action, name] : names)
        action->setObjectName(QString::fromLatin1(name));
}

// Only the File menu's five items are returned; they are the commands that have shortcuts.
QList<QAction *> TForm1::menuCommands() const {
    return {gfsd1, OpenWordlist21, SaveWordlist11, SaveWordlist21, Exit1};
}

QString TForm1::heading() const { return client->labelText(QStringLiteral("Label5")); }

// Worked example: on the first call with count 12, the cached count of -1 differs, so the text
// "12" is built, and the field's "49" is replaced. On the next tick with 12 again, no string is
// built and the field is left alone. If the user has typed "5", the field is set back to "12".
void TForm1::ShowCount(QLineEdit *field, int count, ShownCount &shown) {
    if (count != shown.count) {
        shown.count = count;
        shown.text = QString::number(count);
    }
    // Written only when it differs, so an unchanged field keeps its caret.
    if (field->text() != shown.text)
        field->setText(shown.text);
}

// Edit1 follows Memo3 and Edit2 follows Memo4, each with its own cache.
void TForm1::RefreshCounts() {
    ShowCount(Edit1, Memo3->Count(), shown1_);
    ShowCount(Edit2, Memo4->Count(), shown2_);
}

void TForm1::Timer1Timer() { RefreshCounts(); }

// A click on the panel background refreshes the counts at once instead of waiting for the next
// tick.
void TForm1::FormClick() { RefreshCounts(); }

// The starting lists are loaded only on the first activation. The flag is set last, so if a Load
// throws it stays false and the next activation tries again. The caches are not touched here, so
// the next tick still compares each field with its count.
void TForm1::FormActivate() {
    if (firstLoadDone_)
        return;
    Memo3->Load(QString::fromLatin1(modes::kStartLists.list1File));
    Memo4->Load(QString::fromLatin1(modes::kStartLists.list2File));
    Edit1->setText(QString::number(Memo3->Count()));
    Edit2->setText(QString::number(Memo4->Count()));
    firstLoadDone_ = true;
}

// The count fields go to the generator as text, each paired with its source list, its result pane
// and its slot constant. The panes' text is taken beforehand so that a change can be detected
// afterwards.
void TForm1::BtGenerateClick() {
    const QString count1 = Edit1->text();
    const QString count2 = Edit2->text();
    const QString before1 = Memo1->lines().plainText();
    const QString before2 = Memo2->lines().plainText();
    try {
        namegen::generate(random_, {count1, Memo3->lines(), Memo1->lines(), namegen::kSlotsList1},
                          {count2, Memo4->lines(), Memo2->lines(), namegen::kSlotsList2});
    } catch (...) {
        recordNameIfChanged(before1, before2);  // list 1's new entry stays shown, so it counts
        // Rethrowing after recording passes the failure on to the guard around this handler.
        throw;
    }
    // If neither pane's text changed, nothing is recorded, so a draw that left both halves as they
    // were adds no entry.
    recordNameIfChanged(before1, before2);
}

// Both lists load before the heading and caption change, so if a Load throws, the heading and
// button still show the previous mode. The count fields are left to the next timer tick.
void TForm1::SelectMode(modes::Mode mode) {
    const modes::ModeInfo &m = modes::info(mode);
    Memo3->Load(QString::fromLatin1(m.list1File));
    Memo4->Load(QString::fromLatin1(m.list2File));
    client->setLabelText(QStringLiteral("Label5"), QString::fromLatin1(m.heading));
    BtGenerate->setText(QString::fromLatin1(m.buttonCaption));
    Memo1->Replace(0, QString());
    Memo2->Replace(0, QString());
    Btmale->setVisible(m.genderButtons);
    BtFemale->setVisible(m.genderButtons);
}

// Only the two lists change; the heading, the button caption and the result panes keep what they
// show.
void TForm1::SelectGender(modes::Gender gender) {
    const modes::FilePair files = modes::genderFiles(gender);
    Memo3->Load(QString::fromLatin1(files.list1File));
    Memo4->Load(QString::fromLatin1(files.list2File));
}

void TForm1::Exit1Click() { windows::Close(this); }
// The buttons and the File menu items share these handlers, so both routes open the same form.
void TForm1::Button4Click() { windows::Show(Form2); }
void TForm1::Button3Click() { windows::Show(Form3); }
void TForm1::Button5Click() { windows::Show(Form4); }
void TForm1::Button1Click() { windows::Show(Form6); }
void TForm1::tutClick() { windows::Show(Form14); }
void TForm1::Version2Click() { windows::Show(Form7); }
void TForm1::Credits1Click() { windows::Show(Form8); }
void TForm1::Whatsnew1Click() { windows::Show(Form13); }
void TForm1::Support1Click() { windows::Show(Form10); }
void TForm1::KnownBugs1Click() { windows::Show(Form9); }

// Other kinds of names ----------------------------------------------------

void TForm1::addOtherNames() {
    // Modes without an otherNamesItem are skipped. The others get one item each under "Autres
    // noms".
    SelectTool1->addSeparator();
    OtherNames1 = SelectTool1->addMenu(QStringLiteral("Autres noms"));
    OtherNames1->setObjectName(QStringLiteral("OtherNames1"));
    for (const modes::ModeInfo &kind : modes::kModes) {
        if (!kind.otherNamesItem)
            continue;
        const modes::Mode mode = kind.mode;
        QAction *item = addCommand(OtherNames1, u8(kind.otherNamesItem), {}, [this, mode] { SelectMode(mode); });
        QString name = QString::fromLatin1(kind.key);
        // The first character of the key is uppercased for the object name, so a key must not be
        // empty.
        name[0] = name[0].toUpper();
        item->setObjectName(name + QStringLiteral("NameCreator1"));
    }
}

// Keeping names ------------------------------------------------------------

void TForm1::addNameKeeping() {
    // CopyName1 is one action owned by the window and added to both result panes, so copying from
    // either pane gives the joined name.
    SelectTool1->addSeparator();
    GeneratedNames1 = addCommand(SelectTool1, u8("Noms générés"), {}, [this] { GeneratedNames1Click(); });
    GeneratedNames1->setObjectName(QStringLiteral("GeneratedNames1"));
    CopyName1 = new QAction(QStringLiteral("Copier le nom"), this);
    CopyName1->setObjectName(QStringLiteral("CopyName1"));
    connect(CopyName1, &QAction::triggered, this, failures::guarded([this] { CopyName1Click(); }));
    Memo1->addAction(CopyName1);
    Memo2->addAction(CopyName1);
    // Only the menu item is created here; nothing in this file connects its triggered signal.
    InventNames1 = SelectTool1->addAction(u8("Inventer des noms"));
    InventNames1->setObjectName(QStringLiteral("InventNames1"));
}

QString TForm1::shownName() { return names::shownName(Memo1->Line(0), Memo2->Line(0)); }

void TForm1::recordNameIfChanged(const QString &before1, const QString &before2) {
    // The names window is the registry's; a main window made on its own (a
    // tool measuring the lists) keeps no record.
    const bool changed = Memo1->lines().plainText() != before1 || Memo2->lines().plainText() != before2;
    // A change in either pane is enough. For example, if only the second half goes from one word
    // to another, the new joined name is still recorded.
    if (changed && FormGeneratedNames)
        FormGeneratedNames->record().record(shownName());
}

void TForm1::GeneratedNames1Click() { windows::Show(FormGeneratedNames); }
void TForm1::CopyName1Click() { names::copyToClipboard(shownName()); }
