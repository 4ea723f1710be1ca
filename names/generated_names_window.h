#pragma once
// "Noms générés": the names the generate button made in this run, newest
// first with how often each came up, and the favourites kept across runs.
// From here the user copies a name, marks or drops favourites and saves
// either list to a file through the save-names dialog.
#include "app/app_window.h"
#include "names/favourites.h"
#include "names/name_record.h"

#include <functional>

class QAbstractItemView;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QStringListModel;
class QTreeView;

class GeneratedNamesWindow : public AppWindow {
    Q_OBJECT
public:
    // favouritesPath: the favourites file (favourites::defaultPath() in the program).
    GeneratedNamesWindow(QWidget *owner, const QString &favouritesPath);

    NameRecord &record() { return record_; }

    // How a list of names is saved: the registry shows the save-names dialog
    // under the caption and, when the user names a file, calls write with it.
    using WriteNames = std::function<void(const QString &file)>;
    using SaveNames = std::function<void(const QString &caption, WriteNames write)>;
    void setSaveNames(SaveNames saveNames) { saveNames_ = std::move(saveNames); }
    favourites::Store &favouriteStore() { return favourites_; }

    // Controls; null until the window is built. Each one's objectName is its
    // name here with a capital (NameList, CopyButton...).
    QTreeView *nameList = nullptr;
    QListView *favouriteList = nullptr;
    QLabel *favouritesLabel = nullptr;
    QPushButton *copyButton = nullptr, *favouriteButton = nullptr, *saveListButton = nullptr,
                *copyFavouriteButton = nullptr, *removeFavouriteButton = nullptr, *saveFavouritesButton = nullptr,
                *closeButton = nullptr;

    // The name selected in each list ("" when none).
    QString selectedName() const;
    QString selectedFavourite() const;

    // Reads the favourites at the first activation.
    void windowActivated() override;
    // Reads them again after another window changed the file; before the
    // first activation there is nothing shown to bring up to date.
    void rereadFavourites();

    // Handlers.
    void copyName();
    void addFavourite();
    void saveList();
    void copyFavourite();
    void removeFavourite();
    void saveFavourites();

protected:
    void buildWindow() override;

private:
    QMenu *listMenu(QAbstractItemView *list, const QList<std::pair<QString, QPushButton *>> &items);
    void showFavourites();

    NameRecord record_;
    favourites::Store favourites_;
    QStringListModel *favouritesModel_ = nullptr;
    bool favouritesTried_ = false;
    SaveNames saveNames_;
};
