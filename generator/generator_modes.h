#pragma once
// The generator modes and the hero variants: which pair of word-list files each
// loads, and how the main window is labelled for it. The window, the command
// line, the tools and the tests all read this one table.
#include <QString>
#include <array>

namespace modes {

// The five modes of the tool band first, then the other kinds of names,
// chosen from "Outils" > "Autres noms".
enum class Mode { GameTitle, Hero, Item, Equipment, Skill, Town, Dungeon, Tavern, Monster, Guild, Ship };
enum class Gender { Male, Female };

struct ModeInfo {
    Mode mode;
    const char *key;  // the mode's name on the command line
    const char *list1File;
    const char *list2File;
    const char *heading;        // text of the heading label
    const char *buttonCaption;  // caption of the generate button
    bool genderButtons;         // the male/female buttons are shown
    const char *title;          // what the lists make, for the people who write them
    // The mode's item in "Outils" > "Autres noms"; null for the five modes of
    // the tool band, which have their own items and buttons.
    const char *otherNamesItem;
};

struct FilePair {
    const char *list1File;
    const char *list2File;
};

inline constexpr std::array<ModeInfo, 11> kModes = {{
    {Mode::GameTitle, "title", "wordlist1.txt", "wordlist2.txt", "Random Game Title", "Create a random game title", false,
     "Game titles", nullptr},
    {Mode::Hero, "hero", "charlist1.txt", "charlist2.txt", "Random Hero Names", "Create a random hero name", true,
     "Hero names", nullptr},
    {Mode::Item, "item", "itemlist1.txt", "itemlist2.txt", "Random Item Names", "Create a random item name", false,
     "Item names", nullptr},
    {Mode::Equipment, "equipment", "equilist1.txt", "equilist2.txt", "Random Equipment Names",
     "Create an equipment name", false, "Equipment names", nullptr},
    {Mode::Skill, "skill", "skillist1.txt", "skillist2.txt", "Random Skill Names", "Create a random skill name", false,
     "Skill names", nullptr},
    {Mode::Town, "town", "townlist1.txt", "townlist2.txt", "Random Town Names", "Create a random town name", false,
     "Town names", "Villes et villages"},
    {Mode::Dungeon, "dungeon", "dungeonlist1.txt", "dungeonlist2.txt", "Random Dungeon Names",
     "Create a random dungeon name", false, "Dungeon names", "Donjons et ruines"},
    {Mode::Tavern, "tavern", "tavernlist1.txt", "tavernlist2.txt", "Random Tavern Names", "Create a random tavern name",
     false, "Tavern names", "Tavernes et auberges"},
    {Mode::Monster, "monster", "monsterlist1.txt", "monsterlist2.txt", "Random Monster Names",
     "Create a random monster name", false, "Monster names", "Monstres"},
    {Mode::Guild, "guild", "guildlist1.txt", "guildlist2.txt", "Random Guild Names", "Create a random guild name", false,
     "Guild names", "Guildes et ordres"},
    {Mode::Ship, "ship", "shiplist1.txt", "shiplist2.txt", "Random Ship Names", "Create a random ship name", false,
     "Ship names", "Navires"},
}};

inline const ModeInfo &info(Mode mode) { return kModes[static_cast<size_t>(mode)]; }

inline constexpr FilePair kMaleFiles{"charlist1.txt", "charlist2.txt"};
inline constexpr FilePair kFemaleFiles{"charlist3.txt", "charlist2.txt"};

inline FilePair genderFiles(Gender gender) { return gender == Gender::Male ? kMaleFiles : kFemaleFiles; }

// Every pair of default lists the window can hold: the modes in their order,
// with the hero mode once for each variant. key names the pair on a command line.
struct ListPair {
    const char *key;
    const char *title;
    FilePair files;
};

inline constexpr std::array<ListPair, kModes.size() + 1> kListPairs = [] {
    std::array<ListPair, kModes.size() + 1> pairs{};
    size_t at = 0;
    for (const ModeInfo &m : kModes) {
        if (m.mode == Mode::Hero) {
            pairs[at++] = {"hero", "Hero names, men", kMaleFiles};
            pairs[at++] = {"heroine", "Hero names, women", kFemaleFiles};
        } else {
            pairs[at++] = {m.key, m.title, {m.list1File, m.list2File}};
        }
    }
    return pairs;
}();

// The lists loaded on the main window's first activation.
inline constexpr FilePair kStartLists{"wordlist1.txt", "wordlist2.txt"};

}  // namespace modes
