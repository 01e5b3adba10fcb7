/// Makes a test of every script in this folder, and a long one of every script in soak/.
///
/// Three kinds of comment, each on a line of its own, say what the driver's commands cannot:
///     #= TEXT     the command above printed a line that is TEXT
///     #~ TEXT     it printed TEXT somewhere
///     #! TEXT     it printed TEXT nowhere
/// and a line "#restart" ends the game's process and goes on in a new one, an hour later, on the same saved game;
/// "#reinstall" does so without the saved game.
///
/// The script in tour/ is run once for each language and shape of screen, and its pictures are kept for a look.
#include <algorithm>
#include <filesystem>
#include <optional>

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
struct Life {
    bool reinstalled = true;
    std::vector<Line> lines;
};

struct Tourist {
    const char* name;
    const char* locale;
    engine::Size screen;
};
constexpr engine::Size phone{640, 1136};
constexpr Tourist tourists[]{
    {"English", "en_US", phone},           {"Japanese", "ja_JP", phone},   {"TraditionalChinese", "zh_TW", phone},
    {"SimplifiedChinese", "zh_CN", phone}, {"Tall", "en_US", {640, 1400}}, {"Wide", "en_US", {768, 1024}},
};

std::vector<Life> readLives(const fs::path& file) {
    std::vector<Life> lives(1);
    std::istringstream script(readFile(file));
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        if (text == "#restart" || text == "#reinstall") {
            lives.push_back({text == "#reinstall", {}});
        } else {
            lives.back().lines.push_back({number, text});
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
        std::optional<Device> device;
        for (const Life& life : readLives(file_)) {
            if (HasFailure()) return;
            if (life.reinstalled) prepare(device.emplace().settings);
            device->live([&](TestSession& session) { play(life, session); });
        }
    }

private:
    virtual void prepare(drive::Settings&) const {}

    void play(const Life& life, TestSession& session) const {
        std::string printed;
        for (const auto& [number, text] : life.lines) {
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

class Tour : public Script {
public:
    static constexpr auto script = DUNMARROW_SCRIPTS "/tour/every-screen.drive";

    explicit Tour(const Tourist& tourist) : Script(script), tourist_(tourist) {}

private:
    void SetUp() override {
        const fs::path album = fs::path(DUNMARROW_TOUR_PICTURES) / tourist_.name;
        fs::create_directories(album);
        fs::current_path(album);
    }

    void prepare(drive::Settings& settings) const override {
        settings.locale = tourist_.locale;
        settings.screen = tourist_.screen;
    }

    const Tourist& tourist_;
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
    for (const Tourist& tourist : tourists) {
        const char* suite = &tourist == &tourists[0] ? "Tour" : "TourSoak";
        testing::RegisterTest(suite, tourist.name, nullptr, nullptr, Tour::script, 1,
                              [&tourist]() -> testing::Test* { return new Tour(tourist); });
    }
    return true;
}();

}  // namespace
}  // namespace dunmarrow
