#pragma once
// The options of the program's command line, which prints names in bulk
// instead of opening the window.
#include "generator/generator_modes.h"
#include "names/name_format.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace commandline {

struct BulkRequest {
    quint64 count = 0;  // --names N or --invent N
    bool invent = false;  // --invent: the names' halves invented in the style of their lists
    modes::Mode mode = modes::Mode::GameTitle;
    std::optional<modes::Gender> gender;
    QString listDirectory;  // empty: the current directory
    std::optional<std::uint32_t> seed;
    bool unique = false;
    nameformat::Format format = nameformat::Format::Text;
};

struct ParsedArguments {
    enum class Action { Names, Help, Version, UsageError };
    Action action = Action::UsageError;
    BulkRequest request;  // for Names
    QString error;        // for UsageError: one line, without the program's name
};

// The arguments after the program's name. --help and --version win over
// everything else on the line; anything unknown or malformed is a usage error.
ParsedArguments parseArguments(const QStringList &arguments);

// Whether one argument is an option of the command line (so that the program
// prints names instead of opening its window): "--names", "--names=5", "-h"...
bool isCommandLineOption(QStringView argument);

// The value of --mode that names a mode: "title", "hero"...
const char *modeOptionName(modes::Mode mode);

// Every value of --mode, in the modes' order: "title, hero, ... or ship".
QString modeChoices();

QString helpText();
QString versionText();

}  // namespace commandline
