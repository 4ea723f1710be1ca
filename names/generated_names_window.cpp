/*
 * Shows the names generated in this run, held in a NameRecord and listed in a two-column tree
 * view, next to the favourites, which a favourites::Store holds and a string list model mirrors.
 * Every button, and every context-menu entry (it clicks the matching button), reaches its handler
 * through the same failures::guarded connection. The favourites file is first read at the first
 * activation. Each store call is followed by showFavourites, run by a qScopeGuard, so the list and
 * its label match the store even when the call throws. Both saves go through the saveNames_
 * callback and do nothing while none is set.
 */
#include "names/generated_names_window.h"

#include "app/dialog_face.h"
#include "app/failure_guard.h"
#include "app/fonts.h"
#include "app/push_button.h"
#include "app/system_colors.h"
#include "app/text_literal.h"
#include "app/window_ops.h"
#include "names/name_list_file.h"
#include "names/shown_name.h"

#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringListModel>
#include <QTreeView>

namespace {

// Passed to AppWindow and used again as the client widget's geometry, so the painted client covers
// the whole client area.
constexpr QSize kClientSize{464, 376};

// The label is owned by parent, so it needs no other cleanup; callers that need it later keep the
// returned pointer.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

// Reads column 0 of the first selected row. An empty string stands for "nothing selected", and
// also covers a view that has no selection model because no model has been set on it yet.
QString selectedIn(const QAbstractItemView *view) {
    const QModelIndexList rows = view->selectionModel() ? view->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? QString() : rows.first().data().toString();
}

}  // namespace

// Only the path is given to the store here; nothing is read until windowActivated, so the window
// can be built without touching the file.
GeneratedNamesWindow::GeneratedNamesWindow(QWidget *owner, const QString &favouritesPath)
    : AppWindow(owner, u8("Noms générés"), {260, 150}, kClientSize), favourites_(favouritesPath) {
    setObjectName(QStringLiteral("FormGeneratedNames"));
    setFont(fonts::msSansSerif());
}

void GeneratedNamesWindow::buildWindow() {
    auto *client = new QWidget(this);
    client->setGeometry(QRect(QPoint(0, 0), kClientSize));
    client->setAutoFillBackground(true);
    syscolors::paintDialogFace(client);

    label(client, QStringLiteral("NamesLabel"), u8("Noms de cette session, le plus récent en haut :"), {8, 8, 300, 16});
    nameList = new QTreeView(client);
    nameList->setObjectName(QStringLiteral("NameList"));
    nameList->setAccessibleName(u8("Noms générés"));
    nameList->setGeometry(8, 26, 300, 178);
    // The model is set before the header is configured, so that the header has the record's
    // columns to apply the per-section resize modes to.
    nameList->setModel(&record_);
    nameList->setRootIsDecorated(false);
    nameList->setUniformRowHeights(true);
    nameList->setSelectionMode(QAbstractItemView::SingleSelection);
    nameList->setSelectionBehavior(QAbstractItemView::SelectRows);
    nameList->header()->setStretchLastSection(false);
    nameList->header()->setSectionResizeMode(NameRecord::NameColumn, QHeaderView::Stretch);
    nameList->header()->setSectionResizeMode(NameRecord::CountColumn, QHeaderView::ResizeToContents);

    favouritesLabel = label(client, QStringLiteral("FavouritesLabel"), QStringLiteral("Favoris :"), {8, 214, 300, 16});
    favouriteList = new QListView(client);
    favouriteList->setObjectName(QStringLiteral("FavouriteList"));
    favouriteList->setAccessibleName(QStringLiteral("Favoris"));
    favouriteList->setGeometry(8, 232, 300, 104);
    favouriteList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    favouriteList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Owned by the window rather than by the view; showFavourites tests it for null, so it does
    // nothing if called before the window is built.
    favouritesModel_ = new QStringListModel(this);
    favouriteList->setModel(favouritesModel_);

    const int x = 320, w = 136, h = 25;
    copyButton = makePushButton(client, QStringLiteral("Copier"), {x, 26, w, h}, QStringLiteral("CopyButton"));
    copyButton->setAccessibleName(u8("Copier le nom choisi"));
    favouriteButton = makePushButton(client, QStringLiteral("Favori"), {x, 58, w, h}, QStringLiteral("FavouriteButton"));
    favouriteButton->setAccessibleName(u8("Ajouter le nom choisi aux favoris"));
    saveListButton = makePushButton(client, QStringLiteral("Sauvegarder la liste"), {x, 90, w, h}, QStringLiteral("SaveListButton"));
    copyFavouriteButton = makePushButton(client, QStringLiteral("Copier"), {x, 232, w, h}, QStringLiteral("CopyFavouriteButton"));
    copyFavouriteButton->setAccessibleName(u8("Copier le favori choisi"));
    removeFavouriteButton = makePushButton(client, QStringLiteral("Retirer"), {x, 264, w, h}, QStringLiteral("RemoveFavouriteButton"));
    removeFavouriteButton->setAccessibleName(u8("Retirer le favori choisi"));
    saveFavouritesButton = makePushButton(client, QStringLiteral("Sauvegarder les favoris"), {x, 296, w, h}, QStringLiteral("SaveFavouritesButton"));
    closeButton = makePushButton(client, QStringLiteral("Fermer"), {x, 343, w, h}, QStringLiteral("CloseButton"));

    const std::pair<QPushButton *, void (GeneratedNamesWindow::*)()> handlers[] = {
        {copyButton, &GeneratedNamesWindow::copyName},
        {favouriteButton, &GeneratedNamesWindow::addFavourite},
        {saveListButton, &GeneratedNamesWindow::saveList},
        {copyFavouriteButton, &GeneratedNamesWindow::copyFavourite},
        {removeFavouriteButton, &GeneratedNamesWindow::removeFavourite},
        {saveFavouritesButton, &GeneratedNamesWindow::saveFavourites}};
    // The member pointer is copied into the lambda as h, because the handlers table is a local
    // array that is gone once buildWindow returns.
    for (const auto &[button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, failures::guarded([this, h = handler] { (this->*h)(); }));
    connect(closeButton, &QPushButton::clicked, this, failures::guarded([this] { windows::Close(this); }));

    // The menu entries click the buttons, so a menu command runs exactly what the button runs,
    // guard included.
    listMenu(nameList, {{QStringLiteral("Copier"), copyButton}, {QStringLiteral("Ajouter aux favoris"), favouriteButton}})
        ->setObjectName(QStringLiteral("NameListMenu"));
    listMenu(favouriteList, {{QStringLiteral("Copier"), copyFavouriteButton}, {QStringLiteral("Retirer des favoris"), removeFavouriteButton}})
        ->setObjectName(QStringLiteral("FavouriteListMenu"));

    QWidget *order[] = {nameList, copyButton, favouriteButton, saveListButton, favouriteList,
                        copyFavouriteButton, removeFavouriteButton, saveFavouritesButton, closeButton};
    // Links each control to the next: nine controls give eight setTabOrder calls, ending at
    // closeButton.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    nameList->setFocus();  // the first control of the tab order has the focus when the window first opens
    // favouritesTried_ is still false here, so the label reads plain "Favoris :" even though the
    // store has not been loaded yet.
    showFavourites();
}

// The context menu of a list: its buttons' commands, for the selected name.
QMenu *GeneratedNamesWindow::listMenu(QAbstractItemView *list, const QList<std::pair<QString, QPushButton *>> &items) {
    // The menu is parented to the list, so it lives as long as the list; each action forwards to
    // its button's click().
    auto *menu = new QMenu(list);
    for (const auto &[caption, button] : items)
        connect(menu->addAction(caption), &QAction::triggered, button, &QPushButton::click);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Entries are enabled again on every request, from the selection at that moment. With no name
    // selected, the menu still opens but every entry is disabled. The position arrives in viewport
    // coordinates, hence the mapping through the viewport.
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

// The null checks let tests and other callers ask before the window is built and get "".
QString GeneratedNamesWindow::selectedName() const { return nameList ? selectedIn(nameList) : QString(); }

QString GeneratedNamesWindow::selectedFavourite() const {
    return favouriteList ? selectedIn(favouriteList) : QString();
}

// Row 0 is selected only when nothing is selected yet, so a choice the user made is kept.
// favouritesTried_ is set before load, so a failing read is attempted once and not again at every
// activation. The scope guard refreshes the view whether load returns or throws, and the Failure
// still propagates to the caller.
void GeneratedNamesWindow::windowActivated() {
    // The newest name is ready to copy when the user comes to the window.
    if (nameList && selectedName().isEmpty() && record_.size() > 0)
        nameList->setCurrentIndex(record_.index(0, NameRecord::NameColumn));
    if (favouritesTried_)
        return;
    favouritesTried_ = true;
    const auto show = qScopeGuard([this] { showFavourites(); });
    favourites_.load();
}

// Once the first read has been tried, a failed read can be retried from here.
void GeneratedNamesWindow::rereadFavourites() {
    if (!favouritesTried_)
        return;
    const auto show = qScopeGuard([this] { showFavourites(); });
    favourites_.load();
}

// setStringList resets the model and drops the selection, so it is called only when the names
// differ. The "could not be read" note appears only after a read was tried and the store is still
// not loaded.
void GeneratedNamesWindow::showFavourites() {
    if (!favouritesModel_)
        return;
    if (favouritesModel_->stringList() != favourites_.names())
        favouritesModel_->setStringList(favourites_.names());
    favouritesLabel->setText(favourites_.isLoaded() || !favouritesTried_
                                 ? QStringLiteral("Favoris :")
                                 : u8("Favoris (le fichier n'a pas pu être lu) :"));
}

void GeneratedNamesWindow::copyName() { names::copyToClipboard(selectedName()); }

void GeneratedNamesWindow::copyFavourite() { names::copyToClipboard(selectedFavourite()); }

// An empty name means nothing is selected. Because add rereads the file first, the refreshed list
// can also show changes made outside this window.
void GeneratedNamesWindow::addFavourite() {
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const auto show = qScopeGuard([this] { showFavourites(); });
    favourites_.add(name);
}

void GeneratedNamesWindow::removeFavourite() {
    const QString name = selectedFavourite();
    if (name.isEmpty())
        return;
    const auto show = qScopeGuard([this] { showFavourites(); });
    favourites_.remove(name);
}

// The write closure captures this and record_, so saveNames_ is expected to call it while the
// window exists.
void GeneratedNamesWindow::saveList() {
    if (saveNames_)
        saveNames_(QStringLiteral("Sauvegarder la liste des noms"),
                   [this](const QString &file) { names::writeNameList(file, record_.names()); });
}

// If the reload throws, the function leaves before the save dialog is offered, and the guard shows
// the failure in the label. After a successful reload, the freshly read names are the ones saved.
void GeneratedNamesWindow::saveFavourites() {
    // Favourites that could not be read are not saved as an empty list.
    if (!favourites_.isLoaded()) {
        const auto show = qScopeGuard([this] { showFavourites(); });
        favourites_.load();
    }
    if (saveNames_)
        saveNames_(QStringLiteral("Sauvegarder les favoris"),
                   [this](const QString &file) { names::writeNameList(file, favourites_.names()); });
}
