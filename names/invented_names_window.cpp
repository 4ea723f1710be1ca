/*
 * Runs the invention window. learnAfresh reads the current lines through heldLists_, rebuilds the
 * two drawable lists and a NameMaker, and refuses with a message when a model cannot invent or a
 * drawn list is empty. Otherwise it shows the first batch. addTen appends further batches, and
 * showNames is the one place that updates names_, the model, the message label and the "Dix de
 * plus" button together. Favourites go through the window's own Store, and each successful add
 * emits favouritesChanged.
 */
#include "names/invented_names_window.h"

#include "app/dialog_face.h"
#include "app/failure_guard.h"
#include "app/fonts.h"
#include "app/push_button.h"
#include "app/system_colors.h"
#include "app/text_literal.h"
#include "app/window_ops.h"
#include "names/shown_name.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>

namespace {

constexpr QSize kClientSize{420, 304};
// Names made per press, as the "Dix de plus" caption says.
constexpr int kBatch = 10;

// Why list n cannot be invented from, in the window's words.
QString refusalText(int list, const invent::NameModel &model) {
    if (model.refusal() == invent::NameModel::Refusal::TooFewEntries)
        return u8("La liste n°%1 a %2 %3 : il en faut au moins %4 pour inventer des noms dans son style. "
                  "Choisissez d'inventer seulement l'autre moitié, ou allongez la liste.")
            .arg(list)
            .arg(model.learnedCount())
            .arg(model.learnedCount() > 1 ? u8("entrées différentes") : u8("entrée différente"))
            .arg(invent::kMinimumEntries);
    return u8("La liste n°%1 est faite de débuts de phrases (« %2 ») et de mots de la langue : inventer "
              "ne ferait que les déformer. Choisissez d'inventer seulement l'autre moitié.")
        .arg(list)
        .arg(model.phraseOpening());
}

}  // namespace

InventedNamesWindow::InventedNamesWindow(QWidget *owner, const QString &favouritesPath,
                                         std::function<HeldLists()> heldLists)
    : AppWindow(owner, u8("Inventer des noms"), {280, 170}, kClientSize), heldLists_(std::move(heldLists)), favourites_(favouritesPath) {
    setObjectName(QStringLiteral("FormInventedNames"));
    setAccessibleName(u8("Inventer des noms"));
    setFont(fonts::msSansSerif());
}

InventedNamesWindow::~InventedNamesWindow() = default;

void InventedNamesWindow::buildWindow() {
    auto *client = new QWidget(this);
    client->setGeometry(QRect(QPoint(0, 0), kClientSize));
    client->setAutoFillBackground(true);
    syscolors::paintDialogFace(client);

    auto *namesLabel = new QLabel(u8("Noms inventés :"), client);
    namesLabel->setObjectName(QStringLiteral("NamesLabel"));
    namesLabel->setGeometry(8, 8, 260, 16);
    nameList = new QListView(client);
    nameList->setObjectName(QStringLiteral("NameList"));
    nameList->setAccessibleName(u8("Noms inventés"));
    nameList->setGeometry(8, 26, 260, 190);
    nameList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nameList->setSelectionMode(QAbstractItemView::SingleSelection);
    model_ = new QStringListModel(this);
    nameList->setModel(model_);
    namesLabel->setBuddy(nameList);

    auto *halvesLabel = new QLabel(QStringLiteral("Inventer :"), client);
    halvesLabel->setObjectName(QStringLiteral("HalvesLabel"));
    halvesLabel->setGeometry(280, 8, 132, 16);
    halves_ = new QButtonGroup(this);
    const auto radio = [&](const char *caption, const char *accessible, const char *name, int y, invent::Invented id) {
        auto *button = new QRadioButton(u8(caption), client);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(u8(accessible));
        button->setGeometry(280, y, 136, 20);
        // The button's id is the Invented value as an int; invented() casts checkedId() back to
        // Invented.
        halves_->addButton(button, int(id));
        return button;
    };
    bothHalvesButton = radio("les deux moitiés", "Inventer les deux moitiés", "BothHalvesButton", 26, invent::Invented::Both);
    firstHalfButton = radio("la première seule", "Inventer la première moitié seule", "FirstHalfButton", 46,
                            invent::Invented::First);
    secondHalfButton = radio("la seconde seule", "Inventer la seconde moitié seule", "SecondHalfButton", 66,
                             invent::Invented::Second);
    bothHalvesButton->setChecked(true);

    const int x = 280, w = 132;
    moreButton = makePushButton(client, QStringLiteral("Dix de plus"), {x, 100, w, 25}, QStringLiteral("MoreButton"));
    moreButton->setAccessibleName(u8("Inventer dix noms de plus"));
    copyButton = makePushButton(client, QStringLiteral("Copier"), {x, 132, w, 25}, QStringLiteral("CopyButton"));
    copyButton->setAccessibleName(u8("Copier le nom choisi"));
    favouriteButton = makePushButton(client, QStringLiteral("Favori"), {x, 164, w, 25}, QStringLiteral("FavouriteButton"));
    favouriteButton->setAccessibleName(u8("Ajouter le nom choisi aux favoris"));
    closeButton = makePushButton(client, QStringLiteral("Fermer"), {x, 271, w, 25}, QStringLiteral("CloseButton"));

    messageLabel = new QLabel(client);
    messageLabel->setObjectName(QStringLiteral("MessageLabel"));
    messageLabel->setAccessibleName(QStringLiteral("Message"));
    messageLabel->setGeometry(8, 222, 404, 46);
    messageLabel->setWordWrap(true);
    messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const std::pair<QPushButton *, void (InventedNamesWindow::*)()> handlers[] = {
        {moreButton, &InventedNamesWindow::makeTenMore},
        {copyButton, &InventedNamesWindow::copyName},
        {favouriteButton, &InventedNamesWindow::addFavourite}};
    for (const auto &[button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, failures::guarded([this, h = handler] { (this->*h)(); }));
    connect(closeButton, &QPushButton::clicked, this, failures::guarded([this] { windows::Close(this); }));
    // Every click on a radio button relearns from the lists as they are now, with a new seed, and
    // replaces the shown names.
    connect(halves_, &QButtonGroup::idClicked, this, failures::guarded([this] { learnAfresh(); }));

    // The list's context menu: the buttons' commands, for the chosen name.
    auto *menu = new QMenu(nameList);
    menu->setObjectName(QStringLiteral("NameListMenu"));
    connect(menu->addAction(QStringLiteral("Copier")), &QAction::triggered, copyButton, &QPushButton::click);
    connect(menu->addAction(QStringLiteral("Ajouter aux favoris")), &QAction::triggered, favouriteButton,
            &QPushButton::click);
    nameList->setContextMenuPolicy(Qt::CustomContextMenu);
    // Entries are enabled only while a name is selected; the position is in viewport coordinates.
    connect(nameList, &QWidget::customContextMenuRequested, this, [this, menu](QPoint at) {
        failures::runGuarded([&] {
            const bool chosen = !selectedName().isEmpty();
            for (QAction *action : menu->actions())
                action->setEnabled(chosen);
            menu->popup(nameList->viewport()->mapToGlobal(at));
        });
    });

    QWidget *order[] = {nameList, bothHalvesButton, firstHalfButton, secondHalfButton, moreButton,
                        copyButton, favouriteButton, closeButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    nameList->setFocus();
}

// ensureBuilt runs first because learnAfresh and showNames use the controls and the model.
void InventedNamesWindow::showAfresh() {
    ensureBuilt();
    learnAfresh();
    windows::Show(this);
}

// Before the window is built, both halves count as invented.
invent::Invented InventedNamesWindow::invented() const {
    return halves_ ? invent::Invented(halves_->checkedId()) : invent::Invented::Both;
}

// maker_ is reset before first_ and second_ are reassigned, because the maker keeps references to
// them. A seed set with setNextSeed is used once and then cleared. The notice is built before the
// checks, so it is shown even with a refusal. A refusal, or an empty drawn list, leaves maker_
// null and the list empty, which disables "Dix de plus".
void InventedNamesWindow::learnAfresh() {
    ensureBuilt();
    maker_.reset();
    HeldLists held = heldLists_();
    first_ = bulk::drawableFromLines(u8("liste n°1"), std::move(held.first), 1);
    second_ = bulk::drawableFromLines(u8("liste n°2"), std::move(held.second), 2);
    const std::uint32_t seed = nextSeed_ ? *nextSeed_ : RandomSource::systemMillisecondsOfDay();
    nextSeed_.reset();
    maker_ = std::make_unique<invent::NameMaker>(first_, second_, invented(), seed);

    notice_.clear();
    for (int list : {1, 2})
        if (const invent::NameModel *model = maker_->model(list); model && model->canInvent() && model->wordsOnly())
            notice_ += u8("La liste n°%1 mêle mots et expressions : les noms sont inventés d'après ses mots. ").arg(list);
    if (const int refusing = maker_->refusingList(); refusing != 0) {
        const QString why = refusalText(refusing, *maker_->model(refusing));
        maker_.reset();
        showNames({}, why);
        return;
    }
    for (int list : {1, 2})
        if (!maker_->model(list) && (list == 1 ? first_ : second_).entries.empty()) {
            maker_.reset();
            showNames({}, u8("La liste n°%1 n'a aucune entrée à tirer.").arg(list));
            return;
        }
    names_.clear();
    addTen();
}

// The new batch is built on a copy, so names_ still holds the old count when firstNew is taken.
// Example: with 10 names shown, a batch that stops after 4 shows 14 names, selects row 10, scrolls
// to row 13 and reports the exhausted list. A full batch leaves the message empty.
void InventedNamesWindow::addTen() {
    if (!maker_)
        return;
    QStringList names = names_;
    QString message;
    for (int i = 0; i < kBatch; ++i) {
        const std::optional<QString> name = maker_->next();
        if (!name) {
            message = u8("La liste n°%1 ne donne plus de nom nouveau.").arg(maker_->exhaustedList());
            break;
        }
        names << *name;
    }
    const qsizetype firstNew = names_.size();
    showNames(names, message);
    if (firstNew < names_.size()) {
        nameList->setCurrentIndex(model_->index(int(firstNew)));
        nameList->scrollTo(model_->index(int(names_.size() - 1)));
    }
}

// The notice ends with a space, hence the trim. More stays enabled only while a maker exists and
// no list is exhausted.
void InventedNamesWindow::showNames(QStringList names, QString message) {
    names_ = std::move(names);
    message_ = std::move(message);
    model_->setStringList(names_);
    messageLabel->setText((notice_ + message_).trimmed());
    moreButton->setEnabled(maker_ != nullptr && maker_->exhaustedList() == 0);
}

QString InventedNamesWindow::selectedName() const {
    if (!nameList || !nameList->selectionModel())
        return {};
    const QModelIndexList rows = nameList->selectionModel()->selectedRows();
    return rows.isEmpty() ? QString() : rows.first().data().toString();
}

QString InventedNamesWindow::message() const { return messageLabel ? messageLabel->text() : QString(); }

// If the held lines differ from the stored allEntries, everything is relearned with a new seed and
// the shown names are discarded; otherwise ten names are appended.
void InventedNamesWindow::makeTenMore() {
    // Lists edited since the names were learned are learned again.
    const HeldLists held = heldLists_();
    if (held.first != first_.allEntries || held.second != second_.allEntries)
        learnAfresh();
    else
        addTen();
}

void InventedNamesWindow::copyName() { names::copyToClipboard(selectedName()); }

// favouritesChanged is emitted only if add returns without throwing; a name that is already a
// favourite still emits it.
void InventedNamesWindow::addFavourite() {
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    favourites_.add(name);
    emit favouritesChanged();
}
