// The text of vexotool --help.
#include "names/command_line_options.h"

namespace commandline {

namespace {

// The help is assembled in order: this intro, a --mode line built from the modes, kOptions, a
// table of each mode's files, then kRules. The intro stops exactly where the --mode line goes.
const char *const kIntro = R"(Usage: vexotool
       vexotool --names N [--mode MODE] [--gender GENDER] [--lists DIR]
                [--seed S] [--unique] [--format FORMAT]
       vexotool --invent N [the same options]

With no option, Vexo Tool opens its window. With --names it prints N random
names instead, one a line, and opens no window: it needs no display. With
--invent it prints N names that are in no list: each half is invented in the
style of its list.

Options:
  --names N         print N names (a whole number, 0 or more)
  --invent N        print N invented names (a whole number, 0 or more)
)";

// Ends with the heading of the mode table, which helpText appends straight after it.
const char *const kOptions = R"(  --gender GENDER   male (the default) or female; with --mode hero only
  --lists DIR       read the word lists from DIR instead of the current
                    directory
  --seed S          start the random source at S, a whole number from 0 to
                    4294967295; the same seed, lists and options give the same
                    names. Without it the source starts at the time of day in
                    milliseconds (UTC)
  --unique          never print the same name twice; fails when the lists
                    cannot give N different names
  --format FORMAT   text (the default): one name a line;
                    csv: a header line "name", then one name a line, quoted
                    where needed, lines ended by CR LF;
                    json: an array of strings
  -h, --help        print this help and end
  --version         print the version and end

Each mode reads the same two word lists as the window's mode:
)";

// The leading blank line sets the rules apart from the mode table before them.
const char *const kRules = R"(
A name is drawn as the window's generate button draws one: the count of a
list is the count the window shows for it (one entry a line of the list pane,
an entry too wide for the pane counting as several), and a draw picks one of
0 to that count. Draw k gives entry k when k lies within the list's draw
slots: the first 150 entries of list 1, the first 160 of list 2. The window
leaves its result pane as it was after a draw of 0 or past the slots; here
such a draw is made again, so every name holds a new entry of each list. The
random source is seeded once and steps on from draw to draw.

The name is the two entries, each without blanks at its ends, with one blank
between them; an empty entry (a blank line of a list) is left out. For
--unique, the names possible are the different texts the entries within the
slots can make together. Names are written in UTF-8.

An invented half is learned from every entry of its list (past the draw
slots too) as it stands, letters, accents, capitals and all: each letter
follows the three (now and then two) before it as somewhere in the list. It is
never an entry of the list (whatever the case), nor an entry with a little
added or cut off; it is longer than the list's median entry and no longer than
its longest; and it never comes twice in one run, so neither does a name. A
list that holds entries of one word and phrases ("the Bold") is learned from
its words. Inventing needs at least 10 different entries in each list, and
refuses lists of openings of phrases ("Order of the"): their words are words
of a language, which it would only misspell.

Exit status: 0 when the names are printed, also when the reader of a pipe
stops reading early; 1 when a list cannot be read or holds no entry, when the
lists cannot give N different names for --unique, when a list cannot be
invented from or gives fewer than N new entries for --invent, or when the
names cannot be written; 2 for a wrong option or value.

Examples:
  vexotool --names 10
  vexotool --names 30 --mode hero --gender female --unique
  vexotool --names 500 --mode skill --format csv > skills.csv
  vexotool --names 5 --lists ~/my-lists --seed 1234 --format json
  vexotool --invent 20 --mode hero --gender female --seed 7
)";

// An option's description, wrapped in its column at the help's width.
QString optionLine(const QString &option, const QString &description) {
    // Descriptions start at column 20 and lines wrap before 78 characters. The two leading blanks,
    // the name padded to 17 and one separating blank put the description at column 20.
    constexpr qsizetype kColumn = 20, kWidth = 78;
    QString text = QStringLiteral("  ") + option.leftJustified(kColumn - 3) + QLatin1Char(' ');
    qsizetype lineStart = 0;
    for (const QString &word : description.split(QLatin1Char(' '))) {
        // While the line holds only its indent, text.size() - lineStart equals the column, so the
        // first word of each line gets no blank before it. Later words either get a blank or, if
        // they would pass the width, start a new line indented to the column.
        if (text.size() - lineStart > kColumn) {
            // The 1 counts the blank that would precede the word.
            if (text.size() - lineStart + 1 + word.size() > kWidth) {
                text += QLatin1Char('\n');
                lineStart = text.size();
                text += QString(kColumn, QLatin1Char(' '));
            } else {
                text += QLatin1Char(' ');
            }
        }
        text += word;
    }
    return text + QLatin1Char('\n');
}

}  // namespace

QString helpText() {
    QString text = QString::fromUtf8(kIntro);
    QString choices = modeChoices();
    // The marker is inserted before the first comma, so it follows the first mode named.
    choices.insert(choices.indexOf(QLatin1Char(',')), QStringLiteral(" (the default)"));
    text += optionLine(QStringLiteral("--mode MODE"), QStringLiteral("the kind of name: ") + choices);
    text += QString::fromUtf8(kOptions);
    // Each row is two blanks, the label padded to 18, then the mode's two file names.
    const auto row = [&](const QString &what, const char *list1, const char *list2) {
        text += QStringLiteral("  %1%2 %3\n").arg(what.leftJustified(18), QLatin1String(list1), QLatin1String(list2));
    };
    for (const modes::ModeInfo &mode : modes::kModes) {
        row(QLatin1String(modeOptionName(mode.mode)), mode.list1File, mode.list2File);
        // Hero mode gets a second row right after its own for the female variant's files.
        if (mode.mode == modes::Mode::Hero) {
            const modes::FilePair female = modes::genderFiles(modes::Gender::Female);
            row(QStringLiteral("hero, female"), female.list1File, female.list2File);
        }
    }
    return text + QString::fromUtf8(kRules);
}

}  // namespace commandline
