#include "names/generated_names_window.h"

#include "app/failure_guard.h"
#include "app/fonts.h"
#include "app/push_button.h"
#include "app/system_colors.h"
#include "app/text_literal.h"
#include "app/window_ops.h"
#include "names/name_list_file.h"
#include "names/save_names_dialog.h"
#include "names/shown_name.h"

#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringListModel>
#include <QTreeView>

GeneratedNamesWindow *FormGeneratedNames = nullptr;

namespace {

constexpr QSize kClientSize{464, 376};

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

QString selectedIn(const QAbstractItemView *view) {
    const QModelIndexList rows = view->selectionModel() ? view->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? QString() : rows.first().data().toString();
}

}  // namespace

GeneratedNamesWindow::GeneratedNamesWindow(QWidget *owner, const QString &favouritesPath)
    : TForm(owner, u8("Noms générés"), {260, 150}, kClientSize), favourites_(favouritesPath) {
    setObjectName(QStringLiteral("FormGeneratedNames"));
    setFont(fonts::msSansSerif());
}

void GeneratedNamesWindow::buildWindow() {
    auto *client = new QWidget(this);
    client->setGeometry(QRect(QPoint(0, 0), kClientSize));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, syscolors::kButtonFace);
    palette.setColor(QPalette::WindowText, syscolors::kWindowText);
    client->setPalette(palette);

    label(client, QStringLiteral("NamesLabel"), u8("Noms de cette session, le plus récent en haut :"), {8, 8, 300, 16});
    NameList = new QTreeView(client);
    NameList->setObjectName(QStringLiteral("NameList"));
    NameList->setAccessibleName(u8("Noms générés"));
    NameList->setGeometry(8, 26, 300, 178);
    NameList->setModel(&record_);
    NameList->setRootIsDecorated(false);
    NameList->setUniformRowHeights(true);
    NameList->setSelectionMode(QAbstractItemView::SingleSelection);
    NameList->setSelectionBehavior(QAbstractItemView::SelectRows);
    NameList->header()->setStretchLastSection(false);
    NameList->header()->setSectionResizeMode(NameRecord::NameColumn, QHeaderView::Stretch);
    NameList->header()->setSectionResizeMode(NameRecord::CountColumn, QHeaderView::ResizeToContents);

    FavouritesLabel = label(client, QStringLiteral("FavouritesLabel"), QStringLiteral("Favoris :"), {8, 214, 300, 16});
    FavouriteList = new QListView(client);
    FavouriteList->setObjectName(QStringLiteral("FavouriteList"));
    FavouriteList->setAccessibleName(QStringLiteral("Favoris"));
    FavouriteList->setGeometry(8, 232, 300, 104);
    FavouriteList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FavouriteList->setSelectionMode(QAbstractItemView::SingleSelection);
    favouritesModel_ = new QStringListModel(this);
    FavouriteList->setModel(favouritesModel_);

    const int x = 320, w = 136, h = 25;
    CopyButton = makePushButton(client, QStringLiteral("Copier"), {x, 26, w, h}, QStringLiteral("CopyButton"));
    CopyButton->setAccessibleName(u8("Copier le nom choisi"));
    FavouriteButton = makePushButton(client, QStringLiteral("Favori"), {x, 58, w, h}, QStringLiteral("FavouriteButton"));
    FavouriteButton->setAccessibleName(u8("Ajouter le nom choisi aux favoris"));
    SaveListButton = makePushButton(client, QStringLiteral("Sauvegarder la liste"), {x, 90, w, h}, QStringLiteral("SaveListButton"));
    CopyFavouriteButton = makePushButton(client, QStringLiteral("Copier"), {x, 232, w, h}, QStringLiteral("CopyFavouriteButton"));
    CopyFavouriteButton->setAccessibleName(u8("Copier le favori choisi"));
    RemoveFavouriteButton = makePushButton(client, QStringLiteral("Retirer"), {x, 264, w, h}, QStringLiteral("RemoveFavouriteButton"));
    RemoveFavouriteButton->setAccessibleName(u8("Retirer le favori choisi"));
    SaveFavouritesButton = makePushButton(client, QStringLiteral("Sauvegarder les favoris"), {x, 296, w, h}, QStringLiteral("SaveFavouritesButton"));
    CloseButton = makePushButton(client, QStringLiteral("Fermer"), {x, 343, w, h}, QStringLiteral("CloseButton"));

    const std::pair<QPushButton *, void (GeneratedNamesWindow::*)()> handlers[] = {
        {CopyButton, &GeneratedNamesWindow::CopyButtonClick},
        {FavouriteButton, &GeneratedNamesWindow::FavouriteButtonClick},
        {SaveListButton, &GeneratedNamesWindow::SaveListButtonClick},
        {CopyFavouriteButton, &GeneratedNamesWindow::CopyFavouriteButtonClick},
        {RemoveFavouriteButton, &GeneratedNamesWindow::RemoveFavouriteButtonClick},
        {SaveFavouritesButton, &GeneratedNamesWindow::SaveFavouritesButtonClick}};
    for (const auto &[button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, failures::guarded([this, h = handler] { (this->*h)(); }));
    connect(CloseButton, &QPushButton::clicked, this, failures::guarded([this] { windows::Close(this); }));

    listMenu(NameList, {{QStringLiteral("Copier"), CopyButton}, {QStringLiteral("Ajouter aux favoris"), FavouriteButton}})
        ->setObjectName(QStringLiteral("NameListMenu"));
    listMenu(FavouriteList, {{QStringLiteral("Copier"), CopyFavouriteButton}, {QStringLiteral("Retirer des favoris"), RemoveFavouriteButton}})
        ->setObjectName(QStringLiteral("FavouriteListMenu"));

    QWidget *order[] = {NameList, CopyButton, FavouriteButton, SaveListButton, FavouriteList,
                        CopyFavouriteButton, RemoveFavouriteButton, SaveFavouritesButton, CloseButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    NameList->setFocus();  // the first control of the tab order has the focus when the window first opens
    showFavourites();
}

// The context menu of a list: its buttons' commands, for the selected name.
QMenu *GeneratedNamesWindow::listMenu(QAbstractItemView *list, const QList<std::pair<QString, QPushButton *>> &items) {
    auto *menu = new QMenu(list);
    for (const auto &[caption, button] : items)
        connect(menu->addAction(caption), &QAction::triggered, button, &QPushButton::click);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [menu, list](QPoint at) {
        failures::runGuarded([&] {
            const bool chosen = !selectedIn(list).isEmpty();
            for (QAction *action : menu->actions())
                action->setEnabled(chosen);
            menu->popup(list->viewport()->mapToGlobal(at));
        });
    });
    return menu;
}

QString GeneratedNamesWindow::selectedName() const { return NameList ? selectedIn(NameList) : QString(); }

QString GeneratedNamesWindow::selectedFavourite() const {
    return FavouriteList ? selectedIn(FavouriteList) : QString();
}

void GeneratedNamesWindow::FormActivate() {
    // The newest name is ready to copy when the user comes to the window.
    if (NameList && selectedName().isEmpty() && record_.size() > 0)
        NameList->setCurrentIndex(record_.index(0, NameRecord::NameColumn));
    if (favouritesTried_)
        return;
    favouritesTried_ = true;
    const auto show = qScopeGuard([this] { showFavourites(); });
    favourites_.load();
}

void GeneratedNamesWindow::showFavourites() {
    if (!favouritesModel_)
        return;
    if (favouritesModel_->stringList() != favourites_.names())
        favouritesModel_->setStringList(favourites_.names());
    FavouritesLabel->setText(favourites_.isLoaded() || !favouritesTried_
                                 ? QStringLiteral("Favoris :")
                                 : u8("Favoris (le fichier n'a pas pu être lu) :"));
}

void GeneratedNamesWindow::CopyButtonClick() { names::copyToClipboard(selectedName()); }

void GeneratedNamesWindow::CopyFavouriteButtonClick() { names::copyToClipboard(selectedFavourite()); }

void GeneratedNamesWindow::FavouriteButtonClick() {
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const auto show = qScopeGuard([this] { showFavourites(); });
    favourites_.add(name);
}

void GeneratedNamesWindow::RemoveFavouriteButtonClick() {
    const QString name = selectedFavourite();
    if (name.isEmpty())
        return;
    const auto show = qScopeGuard([this] { showFavourites(); });
    favourites_.remove(name);
}

void GeneratedNamesWindow::SaveListButtonClick() {
    FormSaveNames->setWindowTitle(QStringLiteral("Sauvegarder la liste des noms"));
    FormSaveNames->setAction([this](const QString &file) { names::writeNameList(file, record_.names()); });
    windows::Show(FormSaveNames);
}

void GeneratedNamesWindow::SaveFavouritesButtonClick() {
    // Favourites that could not be read are not saved as an empty list.
    if (!favourites_.isLoaded()) {
        const auto show = qScopeGuard([this] { showFavourites(); });
        favourites_.load();
    }
    FormSaveNames->setWindowTitle(QStringLiteral("Sauvegarder les favoris"));
    FormSaveNames->setAction([this](const QString &file) { names::writeNameList(file, favourites_.names()); });
    windows::Show(FormSaveNames);
}
