#pragma once
// The generator modes and the hero variants: which pair of word-list files each
// loads, and how the main window is labelled for it.
#include <QString>
#include <array>

namespace modes {

enum class Mode { GameTitle, Hero, Item, Equipment, Skill };
enum class Gender { Male, Female };

struct ModeInfo {
    Mode mode;
    const char *list1File;
    const char *list2File;
    const char *heading;        // text of the heading label
    const char *buttonCaption;  // caption of the generate button
    bool genderButtons;         // the male/female buttons are shown
};

struct FilePair {
    const char *list1File;
    const char *list2File;
};

inline constexpr std::array<ModeInfo, 5> kModes = {{
    {Mode::GameTitle, "wordlist1.txt", "wordlist2.txt", "Random Game Title", "Create a random game title", false},
    {Mode::Hero, "charlist1.txt", "charlist2.txt", "Random Hero Names", "Create a random hero name", true},
    {Mode::Item, "itemlist1.txt", "itemlist2.txt", "Random Item Names", "Create a random item name", false},
    {Mode::Equipment, "equilist1.txt", "equilist2.txt", "Random Equipment Names", "Create an equipment name", false},
    {Mode::Skill, "skillist1.txt", "skillist2.txt", "Random Skill Names", "Create a random skill name", false},
}};

inline const ModeInfo &info(Mode mode) { return kModes[static_cast<size_t>(mode)]; }

inline constexpr FilePair kMaleFiles{"charlist1.txt", "charlist2.txt"};
inline constexpr FilePair kFemaleFiles{"charlist3.txt", "charlist2.txt"};

inline FilePair genderFiles(Gender gender) { return gender == Gender::Male ? kMaleFiles : kFemaleFiles; }

// Every pair of default lists the window can hold: the five modes, with the
// hero mode once for each variant. key names the pair on a command line.
struct ListPair {
    const char *key;
    const char *title;
    FilePair files;
};

inline constexpr std::array<ListPair, 6> kListPairs = {{
    {"title", "Game titles", {kModes[0].list1File, kModes[0].list2File}},
    {"hero", "Hero names, men", kMaleFiles},
    {"heroine", "Hero names, women", kFemaleFiles},
    {"item", "Item names", {kModes[2].list1File, kModes[2].list2File}},
    {"equipment", "Equipment names", {kModes[3].list1File, kModes[3].list2File}},
    {"skill", "Skill names", {kModes[4].list1File, kModes[4].list2File}},
}};

// The lists loaded on the main window's first activation.
inline constexpr FilePair kStartLists{"wordlist1.txt", "wordlist2.txt"};

}  // namespace modes
