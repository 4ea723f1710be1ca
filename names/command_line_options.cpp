/*
 * Turns the arguments after the program's name into a ParsedArguments. splitOption breaks each
 * argument into a name and an optional inline value. The name is checked against the value options
 * and flags, and each value is validated into a BulkRequest. parseArguments makes two passes: the
 * first only looks for --help or --version, which win even over errors elsewhere; the second reads
 * the options in order and returns at the first usage error. modeChoices and modeOptionName give
 * the help text the same mode keys the parser accepts.
 */
#include "names/command_line_options.h"

#include <array>
#include <limits>
#include <set>

namespace commandline {

namespace {

// Names are held without their dashes; those in kValueOptions take a value, those in kFlags must
// not.
constexpr std::array<const char *, 7> kValueOptions = {"names", "invent", "mode", "gender", "lists", "seed", "format"};
constexpr std::array<const char *, 3> kFlags = {"unique", "help", "version"};

template <size_t N>
bool among(QStringView name, const std::array<const char *, N> &names) {
    for (const char *n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// "--name" or "--name=value" split; nullopt for anything else.
struct Option {
    QString name;
    std::optional<QString> value;
};
// "-h" is the only short form; a bare "--" and anything not starting with two dashes give nullopt.
// Everything after the first "=" is the value, so "--lists=a=b" gives lists and "a=b", and
// "--seed=" gives an empty value.
std::optional<Option> splitOption(QStringView argument) {
    if (argument == u"-h")
        return Option{QStringLiteral("help"), std::nullopt};
    if (!argument.startsWith(u"--") || argument.size() == 2)
        return std::nullopt;
    const QStringView body = argument.mid(2);
    const qsizetype eq = body.indexOf(QLatin1Char('='));
    if (eq < 0)
        return Option{body.toString(), std::nullopt};
    return Option{body.left(eq).toString(), body.mid(eq + 1).toString()};
}

// A whole number written with decimal digits alone, no sign or blank.
std::optional<quint64> digitsValue(const QString &text, quint64 max) {
    // More than 20 digits cannot fit a quint64, so longer text is refused before conversion; ok
    // catches 20-digit overflow, and max refuses the rest. Leading zeros pass: "007" gives 7.
    if (text.isEmpty() || text.size() > 20)
        return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    if (!ok || value > max)
        return std::nullopt;
    return value;
}

// The default action of ParsedArguments is UsageError, so setting the message is enough.
ParsedArguments usageError(const QString &message) {
    ParsedArguments parsed;
    parsed.error = message;
    return parsed;
}

}  // namespace

const char *modeOptionName(modes::Mode mode) { return modes::info(mode).key; }

// Joins the keys with commas and " or " before the last: keys a, b, c give "a, b or c".
QString modeChoices() {
    QString choices;
    for (size_t i = 0; i < modes::kModes.size(); ++i) {
        if (i > 0)
            choices += i + 1 == modes::kModes.size() ? QStringLiteral(" or ") : QStringLiteral(", ");
        choices += QLatin1String(modes::kModes[i].key);
    }
    return choices;
}

// Recognises an option by its name alone; "--names=x" counts as one, and the bad value is reported
// later by parseArguments.
bool isCommandLineOption(QStringView argument) {
    const std::optional<Option> option = splitOption(argument);
    return option && (among(option->name, kValueOptions) || among(option->name, kFlags));
}

ParsedArguments parseArguments(const QStringList &arguments) {
    for (const QString &argument : arguments) {
        const std::optional<Option> option = splitOption(argument);
        // Only the forms without a value count here; "--help=1" is left to the second pass, which
        // reports that it takes no value.
        if (option && !option->value && option->name == u"help")
            return {ParsedArguments::Action::Help, {}, {}};
        if (option && !option->value && option->name == u"version")
            return {ParsedArguments::Action::Version, {}, {}};
    }

    BulkRequest request;
    std::set<QString> seen;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        std::optional<Option> option = splitOption(argument);
        if (!option)
            return usageError(argument.startsWith(QLatin1Char('-'))
                                  ? QStringLiteral("unknown option '%1'").arg(argument)
                                  : QStringLiteral("unexpected argument '%1'").arg(argument));
        const QString &name = option->name;
        const QString dashed = QStringLiteral("--") + name;
        if (among(name, kFlags)) {
            if (option->value)
                return usageError(QStringLiteral("%1 takes no value").arg(dashed));
        } else if (!among(name, kValueOptions)) {
            return usageError(QStringLiteral("unknown option '%1'").arg(argument));
        } else if (!option->value) {
            if (i + 1 >= arguments.size())
                return usageError(QStringLiteral("%1 needs a value").arg(dashed));
            // The next argument is taken as the value whatever it looks like, so "--lists
            // --unique" reads "--unique" as the directory.
            option->value = arguments[++i];
        }
        // Repeats are caught by name, so "--seed 1 --seed=1" is refused as well.
        if (!seen.insert(name).second)
            return usageError(QStringLiteral("%1 is given more than once").arg(dashed));

        const QString value = option->value.value_or(QString());
        if (name == u"unique") {
            request.unique = true;
        } else if (name == u"names" || name == u"invent") {
            // Counts are capped at the largest qint64, not the largest quint64.
            const std::optional<quint64> n = digitsValue(value, std::numeric_limits<qint64>::max());
            if (!n)
                return usageError(QStringLiteral("%1 wants a whole number of 0 or more, not '%2'").arg(dashed, value));
            request.count = *n;
            request.invent = name == u"invent";
        } else if (name == u"mode") {
            bool known = false;
            for (const modes::ModeInfo &m : modes::kModes)
                if (value == QLatin1String(m.key)) {
                    request.mode = m.mode;
                    known = true;
                }
            if (!known)
                return usageError(QStringLiteral("unknown mode '%1' (%2)").arg(value, modeChoices()));
        } else if (name == u"gender") {
            if (value == u"male")
                request.gender = modes::Gender::Male;
            else if (value == u"female")
                request.gender = modes::Gender::Female;
            else
                return usageError(QStringLiteral("unknown gender '%1' (male or female)").arg(value));
        } else if (name == u"lists") {
            if (value.isEmpty())
                return usageError(QStringLiteral("--lists wants a directory, not an empty text"));
            request.listDirectory = value;
        } else if (name == u"seed") {
            const std::optional<quint64> seed = digitsValue(value, 0xFFFFFFFFu);
            if (!seed)
                return usageError(QStringLiteral("--seed wants a whole number from 0 to 4294967295, not '%1'").arg(value));
            request.seed = std::uint32_t(*seed);
        } else if (name == u"format") {
            const std::optional<nameformat::Format> format = nameformat::formatNamed(value);
            if (!format)
                return usageError(QStringLiteral("unknown format '%1' (text, csv or json)").arg(value));
            request.format = *format;
        }
    }
    // --names and --invent share one count, so exactly one of them must appear; the second check
    // also catches a line of flags alone, such as --unique.
    if (seen.count(QStringLiteral("names")) && seen.count(QStringLiteral("invent")))
        return usageError(QStringLiteral("--names and --invent go one at a time"));
    if (!seen.count(QStringLiteral("names")) && !seen.count(QStringLiteral("invent")))
        return usageError(QStringLiteral("--names N is missing"));
    // Checked after every option is read, so --gender may come before or after --mode.
    if (request.gender && request.mode != modes::Mode::Hero)
        return usageError(QStringLiteral("--gender goes with --mode hero only"));
    return {ParsedArguments::Action::Names, request, {}};
}

QString versionText() { return QStringLiteral("vexotool (Vexo Tool) %1\n").arg(QStringLiteral(VEXO_VERSION)); }

}  // namespace commandline
