/*
 * Builds and runs the name generator window. The constructor must create the menu first, because
 * the client panel is placed below the menu bar's height. The shapes and labels, the controls, the
 * "Autres noms" submenu and the name-keeping items then follow in that order. Every handler is
 * wrapped in failures::guarded. Open, save, tutorial and information commands only emit signals
 * for other code to answer. generate() feeds the count fields' text, the word lists and the result
 * panes to namegen::generate and reports a changed name through nameGenerated. A 100 ms timer
 * keeps the count fields equal to the lists' counts.
 */
#include "main_window/main_window.h"

#include "app/failure_guard.h"
#include "app/fonts.h"
#include "app/graphic_panel.h"
#include "app/program_identity.h"
#include "app/push_button.h"
#include "app/sized_icon.h"
#include "app/system_colors.h"
#include "app/text_literal.h"
#include "app/window_ops.h"
#include "generator/name_generator.h"
#include "generator/word_list_panes.h"
#include "main_window/picture_button.h"
#include "names/shown_name.h"
#include "text_panes/list_pane.h"
#include "text_panes/text_pane.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

// Size of the client area under the menu bar; the window's fixed height is this height plus the
// menu bar's.
constexpr QSize kClientSize{703, 360};

// Builds a word list pane with a permanent vertical scroll bar and no horizontal one; it shows
// placeholder text until a list is loaded into it.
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

// Builds a read-only, frameless result pane in 16-point bold Arial and the window colours. The
// alignment lets the first half (right-aligned) and the second half (left-aligned) meet in the
// middle of the band.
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

// The accessible name set here is the design name; buildControls replaces it afterwards with a
// French description.
QLineEdit *countField(QWidget *parent, const QRect &geometry, const QString &text, const QString &name) {
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->setAccessibleName(name);
    return edit;
}

}  // namespace

// buildMenu has to run before menuBar is used below, and buildControls before addNameKeeping,
// which attaches an action to the result panes.
MainWindow::MainWindow() : AppWindow(nullptr, identity::kMainCaption, {205, 179}, kClientSize) {
    setObjectName(QStringLiteral("Form1"));
    setFont(fonts::msSansSerif());
    QList<sizedicon::SizedFile> castle;
    for (int size : {16, 32, 48, 64, 128, 256})  // the large ones for high-resolution displays
        castle.append({size, QStringLiteral(":/icons/castle-%1.png").arg(size)});
    setWindowIcon(sizedicon::fromFiles(castle));
    buildMenu();
    client = new GraphicPanel(this);
    // The client panel starts just below the menu bar. For example, with a 20-pixel menu bar the
    // client spans y 20 to 380 and the window is fixed at 703 by 380.
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, kClientSize.width(), menuHeight);
    client->setGeometry(QRect(QPoint(0, menuHeight), kClientSize));
    setFixedSize(kClientSize.width(), kClientSize.height() + menuHeight);
    QPalette palette = client->palette();
    // The panel's background uses kGrayText, the same colour every label in buildGraphics is given
    // as its background, so the labels blend into it.
    palette.setColor(QPalette::Window, syscolors::kGrayText);
    client->setPalette(palette);
    buildGraphics();
    buildControls();
    addOtherNames();
    addNameKeeping();
    // Carrying the file commands on this window as well keeps their shortcuts working here.
    addActions(menuCommands());
    connect(client, &GraphicPanel::backgroundClicked, this, failures::guarded([this] { backgroundClicked(); }));

    // Every 100 ms the count fields are brought back to the lists' counts; showCount writes to a
    // field only when its text differs.
    refreshTimer = new QTimer(this);
    refreshTimer->setInterval(100);
    connect(refreshTimer, &QTimer::timeout, this, failures::guarded([this] { refreshCounts(); }));
    refreshTimer->start();
}

// Adds the static shapes and labels in the order written. Label5 starts with the game-title
// heading, matching the generate button's first caption.
void MainWindow::buildGraphics() {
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

void MainWindow::buildControls() {
    using modes::Mode;
    // Makes a guarded handler that switches to the given mode, shared by the five mode buttons.
    auto modeCommand = [this](Mode mode) { return failures::guarded([this, mode] { selectMode(mode); }); };

    quitButton = new PictureButton(client, QStringLiteral(":/buttons/quit.png"), QStringLiteral("Quitter"), true);
    quitButton->setGeometry(8, 8, 41, 41);
    connect(quitButton, &QToolButton::clicked, this, failures::guarded([this] { quit(); }));
    heroButton = new PictureButton(client, QStringLiteral(":/buttons/hero.png"), u8("Nom de héros"), true);
    heroButton->setGeometry(128, 8, 41, 41);
    connect(heroButton, &QToolButton::clicked, this, modeCommand(Mode::Hero));
    gameTitleButton = new PictureButton(client, QStringLiteral(":/buttons/game_title.png"), QStringLiteral("Titre de jeu"), true);
    gameTitleButton->setGeometry(80, 8, 41, 41);
    connect(gameTitleButton, &QToolButton::clicked, this, modeCommand(Mode::GameTitle));
    itemButton = new PictureButton(client, QStringLiteral(":/buttons/item.png"), QStringLiteral("Nom d'objet"), true);
    itemButton->setGeometry(176, 8, 41, 41);
    connect(itemButton, &QToolButton::clicked, this, modeCommand(Mode::Item));
    equipmentButton = new PictureButton(client, QStringLiteral(":/buttons/equipment.png"), QStringLiteral("Nom d'equipements"), false);
    equipmentButton->setGeometry(224, 8, 41, 41);
    connect(equipmentButton, &QToolButton::clicked, this, modeCommand(Mode::Equipment));
    skillButton = new PictureButton(client, QStringLiteral(":/buttons/skill.png"), QStringLiteral("Nom de magies"), false);
    skillButton->setGeometry(272, 8, 41, 41);
    connect(skillButton, &QToolButton::clicked, this, modeCommand(Mode::Skill));

    // The two panes sit side by side at x 200 and 352, each 153 wide, so they overlap by one pixel
    // and read as one name.
    resultPane1 = resultPane(client, {200, 192, 153, 25}, Qt::AlignRight, QStringLiteral("Memo1"));
    resultPane1->setAccessibleName(QStringLiteral("Premier mot"));
    resultPane2 = resultPane(client, {352, 192, 153, 25}, Qt::AlignLeft, QStringLiteral("Memo2"));
    resultPane2->setAccessibleName(QStringLiteral("Second mot"));
    generateButton = makePushButton(client, QString::fromLatin1(modes::info(Mode::GameTitle).buttonCaption), {272, 232, 161, 33});
    connect(generateButton, &QPushButton::clicked, this, failures::guarded([this] { generate(); }));
    listPane1 = listPane(client, {16, 96, 161, 209}, wordlists::paneFont(1), QStringLiteral("Memo3"));
    listPane1->setAccessibleName(u8("Liste de mots n°1"));
    listPane2 = listPane(client, {528, 96, 161, 209}, wordlists::paneFont(2), QStringLiteral("Memo4"));
    listPane2->setAccessibleName(u8("Liste de mots n°2"));
    saveList1Button = makePushButton(client, QStringLiteral("Sauvegarder"), {96, 312, 81, 33});
    connect(saveList1Button, &QPushButton::clicked, this, failures::guarded([this] { saveList1(); }));
    // These starting counts hold only until windowActivated writes the loaded lists' real counts.
    countField1 = countField(client, {192, 120, 105, 21}, QStringLiteral("49"), QStringLiteral("Edit1"));
    countField1->setAccessibleName(u8("Nombre de mots utilisés, liste n°1"));
    countField2 = countField(client, {408, 120, 105, 21}, QStringLiteral("99"), QStringLiteral("Edit2"));
    countField2->setAccessibleName(u8("Nombre de mots utilisés, liste n°2"));
    saveList2Button = makePushButton(client, QStringLiteral("Sauvegarder"), {608, 312, 81, 33});
    connect(saveList2Button, &QPushButton::clicked, this, failures::guarded([this] { saveList2(); }));
    openList1Button = makePushButton(client, QStringLiteral("Ouvrir"), {16, 312, 81, 33});
    connect(openList1Button, &QPushButton::clicked, this, failures::guarded([this] { openList1(); }));
    openList2Button = makePushButton(client, QStringLiteral("Ouvrir"), {528, 312, 81, 33});
    connect(openList2Button, &QPushButton::clicked, this, failures::guarded([this] { openList2(); }));
    maleButton = makePushButton(client, QStringLiteral("Homme"), {320, 280, 65, 25});
    connect(maleButton, &QPushButton::clicked, this, failures::guarded([this] { selectGender(modes::Gender::Male); }));
    // The gender buttons stay hidden until selectMode picks a mode whose genderButtons flag is
    // set.
    maleButton->hide();
    femaleButton = makePushButton(client, QStringLiteral("Femme"), {320, 304, 65, 25});
    connect(femaleButton, &QPushButton::clicked, this, failures::guarded([this] { selectGender(modes::Gender::Female); }));
    femaleButton->hide();
    // The tutorial library's button sits in the tool band, right of the mode buttons.
    tutorialsButton = makePushButton(client, QStringLiteral("Tutoriels"), {592, 12, 97, 33});
    connect(tutorialsButton, &QPushButton::clicked, this, failures::guarded([this] { openTutorials(); }));

    // Design names are set after creation. The header says tests and the accessibility checks find
    // the controls by them.
    const std::pair<QWidget *, const char *> names[] = {
        {heroButton, "SpeedButton1"}, {quitButton, "SpeedButton2"}, {gameTitleButton, "SpeedButton3"},
        {itemButton, "SpeedButton4"}, {equipmentButton, "SpeedButton5"}, {skillButton, "SpeedButton6"},
        {generateButton, "BtGenerate"}, {saveList2Button, "Button1"}, {saveList1Button, "Button3"}, {openList1Button, "Button4"},
        {openList2Button, "Button5"}, {maleButton, "Btmale"}, {femaleButton, "BtFemale"}, {tutorialsButton, "tut"}};
    for (const auto &[widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    // Chains the tab order pairwise: i = 1 links resultPane1 to resultPane2, and so on to
    // tutorialsButton. The picture buttons are not in the chain.
    QWidget *order[] = {resultPane1, resultPane2, generateButton, listPane1, listPane2, saveList1Button, countField1, countField2,
                        saveList2Button, openList1Button, openList2Button, maleButton, femaleButton, tutorialsButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (TextPane *pane : {resultPane1, resultPane2})
        pane->ensureLaidOut();
    for (ListPane *pane : {listPane1, listPane2})
        pane->ensureLaidOut();
    resultPane1->setFocus();  // the first control of the tab order has the focus when the window first opens
}

// The shortcut is set only when one is given, so the Tools and Version items carry none.
// Qt::ApplicationShortcut makes it fire whenever any window of the application is active.
QAction *MainWindow::addCommand(QMenu *menu, const QString &caption, QKeySequence shortcut, std::function<void()> handler) {
    auto *action = menu->addAction(caption);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    connect(action, &QAction::triggered, this, failures::guarded(std::move(handler)));
    return action;
}

void MainWindow::buildMenu() {
    using modes::Mode;
    menuBar = new QMenuBar(this);
    fileMenu = menuBar->addMenu(QStringLiteral("Fichier"));
    openList1Action = addCommand(fileMenu, u8("Ouvrir liste n°1"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { openList1(); });
    openList2Action = addCommand(fileMenu, u8("Ouvrir liste n°2"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { openList2(); });
    saveList1Action = addCommand(fileMenu, u8("Sauvegarder liste n°1"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] { saveList1(); });
    saveList2Action = addCommand(fileMenu, u8("Sauvegarder liste n°2"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { saveList2(); });
    quitAction = addCommand(fileMenu, QStringLiteral("Quitter"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] { quit(); });

    toolsMenu = menuBar->addMenu(QStringLiteral("Outils"));
    gameTitleModeAction = addCommand(toolsMenu, u8("Générateur de noms de titre"), {}, [this] { selectMode(Mode::GameTitle); });
    heroModeAction = addCommand(toolsMenu, u8("Générateur de noms de héro"), {}, [this] { selectMode(Mode::Hero); });
    itemModeAction = addCommand(toolsMenu, u8("Générateur de noms d'objets"), {}, [this] { selectMode(Mode::Item); });
    equipmentModeAction = addCommand(toolsMenu, u8("Générateur de noms d'équipement"), {}, [this] { selectMode(Mode::Equipment); });
    skillModeAction = addCommand(toolsMenu, u8("Générateur de noms de magie"), {}, [this] { selectMode(Mode::Skill); });

    versionMenu = menuBar->addMenu(QStringLiteral("Version"));
    versionAction = addCommand(versionMenu, QStringLiteral("Version"), {}, [this] { showVersion(); });
    creditsAction = addCommand(versionMenu, QStringLiteral("Credits"), {}, [this] { showCredits(); });
    whatsNewAction = addCommand(versionMenu, QStringLiteral("Quoi de neuf ?"), {}, [this] { showWhatsNew(); });
    knownBugsAction = addCommand(versionMenu, QStringLiteral("Connaitre les bugs"), {}, [this] { showKnownBugs(); });

    helpMenu = menuBar->addMenu(QStringLiteral("Aide"));
    supportAction = addCommand(helpMenu, QStringLiteral("Support"), {}, [this] { showSupport(); });
    tutorialsAction = addCommand(helpMenu, QStringLiteral("Tutoriels"), {}, [this] { openTutorials(); });

    // These are the design names of the actions; several differ from their role (openList1Action
    // is "gfsd1", itemModeAction is "HeroNameCreator1").
    const std::pair<QAction *, const char *> names[] = {
        {openList1Action, "gfsd1"}, {openList2Action, "OpenWordlist21"}, {saveList1Action, "SaveWordlist11"},
        {saveList2Action, "SaveWordlist21"}, {quitAction, "Exit1"}, {gameTitleModeAction, "GameTitleCreator1"},
        {heroModeAction, "HeroNameCreator2"}, {itemModeAction, "HeroNameCreator1"},
        {equipmentModeAction, "EquipmentNameCreator1"}, {skillModeAction, "SkillNameCreator1"},
        {versionAction, "Version2"}, {creditsAction, "Credits1"}, {whatsNewAction, "Whatsnew1"}, {knownBugsAction, "KnownBugs1"},
        {supportAction, "Support1"}, {tutorialsAction, "Tutorials1"}};
    for (const auto &[action, name] : names)
        action->setObjectName(QString::fromLatin1(name));
}

// Only the five File commands are shared with other windows; they are the only commands with
// shortcuts.
QList<QAction *> MainWindow::menuCommands() const {
    return {openList1Action, openList2Action, saveList1Action, saveList2Action, quitAction};
}

// Reads the heading back from the panel, so it reflects the last selectMode.
QString MainWindow::heading() const { return client->labelText(QStringLiteral("Label5")); }

// shown.count starts at -1, so the first call always builds text. Example: a count of 49 makes the
// text "49". If the user then types "5" into the field, the next refresh sees "5" != "49" and
// writes "49" back, so edits last at most until the next 100 ms tick.
void MainWindow::showCount(QLineEdit *field, int count, ShownCount &shown) {
    if (count != shown.count) {
        shown.count = count;
        shown.text = QString::number(count);
    }
    // Written only when it differs, so an unchanged field keeps its caret.
    if (field->text() != shown.text)
        field->setText(shown.text);
}

void MainWindow::showCounts() {
    showCount(countField1, listPane1->count(), shown1_);
    showCount(countField2, listPane2->count(), shown2_);
}

void MainWindow::refreshCounts() { showCounts(); }

void MainWindow::backgroundClicked() { showCounts(); }

// Only the first activation loads the start lists and writes their counts; every later activation
// returns at once because firstLoadDone_ is set.
void MainWindow::windowActivated() {
    if (firstLoadDone_)
        return;
    listPane1->load(QString::fromLatin1(modes::kStartLists.list1File));
    listPane2->load(QString::fromLatin1(modes::kStartLists.list2File));
    countField1->setText(QString::number(listPane1->count()));
    countField2->setText(QString::number(listPane2->count()));
    firstLoadDone_ = true;
}

// The panes' text is taken before generating so recordNameIfChanged can tell whether anything
// changed. The count fields go to the generator as raw text.
void MainWindow::generate() {
    const QString count1 = countField1->text();
    const QString count2 = countField2->text();
    const QString before1 = resultPane1->lines().plainText();
    const QString before2 = resultPane2->lines().plainText();
    try {
        namegen::generate(random_, {count1, listPane1->lines(), resultPane1->lines(), namegen::kSlotsList1},
                          {count2, listPane2->lines(), resultPane2->lines(), namegen::kSlotsList2});
    } catch (...) {
        // On any exception a changed name is still reported, then the exception goes on to the
        // caller.
        recordNameIfChanged(before1, before2);  // list 1's new entry stays shown, so it counts
        throw;
    }
    recordNameIfChanged(before1, before2);
}

void MainWindow::selectMode(modes::Mode mode) {
    const modes::ModeInfo &m = modes::info(mode);
    listPane1->load(QString::fromLatin1(m.list1File));
    listPane2->load(QString::fromLatin1(m.list2File));
    client->setLabelText(QStringLiteral("Label5"), QString::fromLatin1(m.heading));
    generateButton->setText(QString::fromLatin1(m.buttonCaption));
    resultPane1->replace(0, QString());
    resultPane2->replace(0, QString());
    maleButton->setVisible(m.genderButtons);
    femaleButton->setVisible(m.genderButtons);
}

// Only the word lists change; the heading, the caption and the result panes stay as they are.
void MainWindow::selectGender(modes::Gender gender) {
    const modes::FilePair files = modes::genderFiles(gender);
    listPane1->load(QString::fromLatin1(files.list1File));
    listPane2->load(QString::fromLatin1(files.list2File));
}

void MainWindow::quit() { windows::Close(this); }
// Each of these only emits a signal; with nothing connected to it, the command does nothing.
void MainWindow::openList1() { emit openList1Requested(); }
void MainWindow::saveList1() { emit saveList1Requested(); }
void MainWindow::openList2() { emit openList2Requested(); }
void MainWindow::saveList2() { emit saveList2Requested(); }
void MainWindow::openTutorials() { emit tutorialsRequested(); }
void MainWindow::showVersion() { emit versionRequested(); }
void MainWindow::showCredits() { emit creditsRequested(); }
void MainWindow::showWhatsNew() { emit whatsNewRequested(); }
void MainWindow::showSupport() { emit supportRequested(); }
void MainWindow::showKnownBugs() { emit knownBugsRequested(); }

// Other kinds of names ----------------------------------------------------

void MainWindow::addOtherNames() {
    // Adds one item for each entry of modes::kModes that has an otherNamesItem, and skips the
    // rest. The object name is the key with its first letter upper-cased plus "NameCreator1", e.g.
    // "town" gives "TownNameCreator1".
    toolsMenu->addSeparator();
    otherNamesMenu = toolsMenu->addMenu(QStringLiteral("Autres noms"));
    otherNamesMenu->setObjectName(QStringLiteral("OtherNames1"));
    for (const modes::ModeInfo &kind : modes::kModes) {
        if (!kind.otherNamesItem)
            continue;
        const modes::Mode mode = kind.mode;
        // The mode is captured by value, so each item keeps its own kind after the loop moves on.
        QAction *item = addCommand(otherNamesMenu, u8(kind.otherNamesItem), {}, [this, mode] { selectMode(mode); });
        QString name = QString::fromLatin1(kind.key);
        name[0] = name[0].toUpper();
        item->setObjectName(name + QStringLiteral("NameCreator1"));
    }
}

// Keeping names ------------------------------------------------------------

void MainWindow::addNameKeeping() {
    // Needs the result panes to exist already. "Copier le nom" is one action shared by both panes
    // and is added to their action lists instead of to a menu.
    toolsMenu->addSeparator();
    generatedNamesAction = addCommand(toolsMenu, u8("Noms générés"), {}, [this] { showGeneratedNames(); });
    generatedNamesAction->setObjectName(QStringLiteral("GeneratedNames1"));
    copyNameAction = new QAction(QStringLiteral("Copier le nom"), this);
    copyNameAction->setObjectName(QStringLiteral("CopyName1"));
    connect(copyNameAction, &QAction::triggered, this, failures::guarded([this] { copyName(); }));
    resultPane1->addAction(copyNameAction);
    resultPane2->addAction(copyNameAction);
    inventNamesAction = addCommand(toolsMenu, u8("Inventer des noms"), {}, [this] { showInventedNames(); });
    inventNamesAction->setObjectName(QStringLiteral("InventNames1"));
}

QString MainWindow::shownName() { return names::shownName(resultPane1->line(0), resultPane2->line(0)); }

// Example: if generate produces the same two halves already shown, neither text differs and no
// nameGenerated is emitted.
void MainWindow::recordNameIfChanged(const QString &before1, const QString &before2) {
    // The registry hands the name to the names window's record; a main window
    // made on its own keeps none.
    const bool changed = resultPane1->lines().plainText() != before1 || resultPane2->lines().plainText() != before2;
    if (changed)
        emit nameGenerated(shownName());
}

void MainWindow::showGeneratedNames() { emit generatedNamesRequested(); }
void MainWindow::showInventedNames() { emit inventedNamesRequested(); }
// Copies the same text that nameGenerated reports, built from the panes' first lines.
void MainWindow::copyName() { names::copyToClipboard(shownName()); }
