/// Makes a test of every script in this folder, and a long one of every script in soak/.
///
/// Three kinds of comment, each on a line of its own, say what the driver's commands cannot:
///     #= TEXT     the command above printed a line that is TEXT
///     #~ TEXT     it printed TEXT somewhere
///     #! TEXT     it printed TEXT nowhere
/// and a line "#restart" ends the game's process and goes on in a new one, an hour later, on the same saved game.
#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "support/Device.h"
#include "support/Process.h"

namespace dunmarrow {
namespace {

namespace fs = std::filesystem;

struct Line {
    int number;
    std::string text;
};
using Life = std::vector<Line>;

std::vector<Life> readLives(const fs::path& file) {
    std::vector<Life> lives(1);
    std::istringstream script(readFile(file));
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        if (text == "#restart") {
            lives.emplace_back();
        } else {
            lives.back().push_back({number, text});
        }
    }
    return lives;
}

void checkRemark(const std::string& remark, const std::string& printed) {
    using testing::HasSubstr;
    const std::string text = remark.substr(std::min<std::size_t>(remark.size(), 3));
    if (remark.starts_with("#= ")) {
        EXPECT_THAT('\n' + printed + '\n', HasSubstr('\n' + text + '\n'));
    } else if (remark.starts_with("#~ ")) {
        EXPECT_THAT(printed, HasSubstr(text));
    } else if (remark.starts_with("#! ")) {
        EXPECT_THAT(printed, testing::Not(HasSubstr(text)));
    }
}

class Script : public testing::Test {
public:
    explicit Script(fs::path file) : file_(std::move(file)) {}

    void TestBody() override {
        Device device;
        for (const Life& life : readLives(file_)) {
            if (!HasFailure()) device.live([&](TestSession& session) { play(life, session); });
        }
    }

private:
    void play(const Life& life, TestSession& session) const {
        std::string printed;
        for (const auto& [number, text] : life) {
            const testing::ScopedTrace trace(file_.c_str(), number, text);
            if (text.empty() || text.starts_with('#')) {
                checkRemark(text, printed);
            } else {
                ASSERT_NO_THROW(printed = session.drive(text));
            }
        }
    }

    fs::path file_;
};

void registerScripts(const char* suite, const fs::path& folder) {
    std::error_code noSuchFolder;
    for (const auto& entry : fs::directory_iterator(folder, noSuchFolder)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".drive") continue;
        std::string name = file.stem();
        std::ranges::replace(name, '-', '_');
        testing::RegisterTest(suite, name.c_str(), nullptr, nullptr, file.c_str(), 1,
                              [file]() -> testing::Test* { return new Script(file); });
    }
}

const bool registered = [] {
    registerScripts("Script", DUNMARROW_SCRIPTS);
    registerScripts("ScriptSoak", DUNMARROW_SCRIPTS "/soak");
    return true;
}();

}  // namespace
}  // namespace dunmarrow
