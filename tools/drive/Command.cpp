/*
 * Keeps one table of commands, filled by `CommandFamily` constructors, and turns the text of a
 * script line into a command and its arguments. A line is first cut by `splitWords`, then
 * `takeCommand` finds the entry and strips its name, and `accepts` checks the number of words that
 * remain. The number readers serve the commands themselves and report a bad word as a `Failure`.
 */
#include "drive/Command.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace dunmarrow::drive {
namespace {

std::map<std::string, Command>& table() {
    // Built at first use, because families at namespace scope in other source files may register
    // before this file's own globals would be set up.
    static std::map<std::string, Command> commands;
    return commands;
}

template <class Number>
std::optional<Number> parse(std::string_view word) {
    Number number{};
    const auto [rest, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be consumed, so "3x" is refused, as is "2.5" for an int. "inf" and "nan"
    // do parse as doubles and are turned away here.
    if (error != std::errc() || rest != word.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

bool Command::accepts(std::size_t argumentCount) const {
    const Arguments names = splitWords(parameters);
    // "PICTURE [N]" takes one or two arguments, "CELL..." one or more.
    const std::size_t required = std::ranges::count_if(names, [](const auto& name) { return !name.starts_with('['); });
    return argumentCount >= required && (argumentCount <= names.size() || parameters.ends_with("..."));
}

CommandFamily::CommandFamily(std::initializer_list<Command> commands) {
    for (const Command& command : commands) {
        // `emplace` keeps the entry that came first if a name is registered twice.
        table().emplace(command.name, command);
    }
}

const Command& takeCommand(Arguments& words) {
    // Needs at least one word. A two-word name wins over a one-word name that begins the same
    // line.
    const std::string twoWords = words.size() > 1 ? words[0] + ' ' + words[1] : words[0];
    const bool hasLongName = words.size() > 1 && table().contains(twoWords);
    const auto found = table().find(hasLongName ? twoWords : words[0]);
    if (found == table().end()) throw Failure("unknown command \"" + twoWords + '"');
    words.erase(words.begin(), words.begin() + (hasLongName ? 2 : 1));
    return found->second;
}

std::string listCommands() {
    std::string list;
    for (const auto& [name, command] : table()) {
        list += "  " + name + ' ' + command.parameters + '\n';
    }
    return list;
}

Arguments splitWords(std::string_view line) {
    Arguments words;
    bool quoted = false;
    bool inWord = false;
    for (const char letter : line) {
        // Outside quotes this ends the line even in the middle of a word: `a#b` gives `a`.
        if (!quoted && letter == '#') break;
        if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        // An opening quote starts a word too, so `""` yields an empty argument, and `a"b c"d` the
        // single word `ab cd`.
        if (!inWord) words.emplace_back();
        inWord = true;
        if (letter == '"') {
            quoted = !quoted;
        } else {
            words.back() += letter;
        }
    }
    if (quoted) throw Failure("a quotation is not closed");
    return words;
}

bool isNumber(const std::string& word) {
    return parse<double>(word).has_value();
}

double toNumber(const std::string& word) {
    if (const auto number = parse<double>(word)) return *number;
    throw Failure('"' + word + "\" is no number");
}

int toInteger(const std::string& word, int lowest) {
    if (const auto number = parse<int>(word); number && *number >= lowest) return *number;
    throw Failure('"' + word + "\" is no whole number from " + std::to_string(lowest));
}

double toSeconds(const std::string& word) {
    constexpr double longest = 1e9;
    if (const double seconds = toNumber(word); seconds >= 0 && seconds <= longest) return seconds;
    throw Failure('"' + word + "\" is no length of time");
}

}  // namespace dunmarrow::drive
