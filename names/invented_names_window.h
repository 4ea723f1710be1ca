#pragma once
// "Inventer des noms": ten names that are in neither of the two lists the
// main window holds, each invented half learned from its own list as the
// list pane holds it (edits included), the other half, when only one is
// invented, drawn from its list as the generate button draws. The user asks
// for ten more, copies a name or keeps it in the favourites.
//
// The window knows nothing of the main window: it asks the function it is
// given for the lists' lines each time it learns.
#include "app/app_window.h"
#include "names/bulk_word_lists.h"
#include "names/favourites.h"
#include "names/invented_names.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QAbstractItemView;
class QButtonGroup;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;
class QStringListModel;

// The two lists as their panes hold them: each pane's displayed lines, as
// many as its count field shows.
struct HeldLists {
    std::vector<QString> first, second;
};

class InventedNamesWindow : public AppWindow {
    Q_OBJECT
public:
    // favouritesPath: the favourites file (favourites::defaultPath() in the program).
    InventedNamesWindow(QWidget *owner, const QString &favouritesPath, std::function<HeldLists()> heldLists);
    ~InventedNamesWindow() override;

    // Controls; null until the window is built.
    QListView *nameList = nullptr;
    QLabel *messageLabel = nullptr;
    QRadioButton *bothHalvesButton = nullptr, *firstHalfButton = nullptr, *secondHalfButton = nullptr;
    QPushButton *moreButton = nullptr, *copyButton = nullptr, *favouriteButton = nullptr, *closeButton = nullptr;

    // Shows the window with ten names learned afresh from the lists as they
    // are now.
    void showAfresh();
    // The seed of the next learning; from the clock unless set (for tests).
    void setNextSeed(std::uint32_t seed) { nextSeed_ = seed; }

    QStringList names() const { return names_; }
    QString selectedName() const;
    QString message() const;
    favourites::Store &favouriteStore() { return favourites_; }

    // Handlers.
    void makeTenMore();
    void copyName();
    void addFavourite();

signals:
    // A name went into the favourites file.
    void favouritesChanged();

protected:
    void buildWindow() override;

private:
    invent::Invented invented() const;
    // Learns from the lists as they are now, and shows the first ten names.
    void learnAfresh();
    void addTen();
    void showNames(QStringList names, QString message);

    std::function<HeldLists()> heldLists_;
    favourites::Store favourites_;
    std::optional<std::uint32_t> nextSeed_;
    bulk::DrawableList first_, second_;
    std::unique_ptr<invent::NameMaker> maker_;
    QStringList names_;
    QString message_, notice_;
    QStringListModel *model_ = nullptr;
    QButtonGroup *halves_ = nullptr;
};
