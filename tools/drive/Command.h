/// The driver's table of commands. Each source file in commands/ adds one family to it.
#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarrow::drive {

class Session;

/// A command could not be done.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words after a command's name.
using Arguments = std::vector<std::string>;

enum class When { BeforeLaunch, AfterLaunch, Always };

struct Command {
    /// One word, or two as in "until text".
    std::string name;
    /// Such as "PICTURE [N]" or "CELL...". The number of arguments is checked against it.
    std::string parameters;
    When when;
    std::function<void(Session&, const Arguments&)> run;

    bool accepts(std::size_t argumentCount) const;
};

/// Define one of these at namespace scope to add its commands.
struct CommandFamily {
    CommandFamily(std::initializer_list<Command> commands);
};

/// The command that `words` begin with; its name is taken off them. Throws `Failure` when there is none.
const Command& takeCommand(Arguments& words);
/// One line for each command.
std::string listCommands();

/// Splits a line at blanks, outside double quotes, and drops its comment.
Arguments splitWords(std::string_view line);
bool isNumber(const std::string& word);
/// These throw `Failure` for a word that is no such number.
double toNumber(const std::string& word);
int toInteger(const std::string& word, int lowest = 0);
double toSeconds(const std::string& word);

}  // namespace dunmarrow::drive
