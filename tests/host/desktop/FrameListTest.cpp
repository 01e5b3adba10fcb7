// Frame lists as the game finds them: with numbers that no picture holds, damaged or made to harm.
#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/services/Files.h"
#include "framework/Prelude.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace dunmarrow {
namespace {

using desktop::Image;

struct Frame {
    const char* name;
    /// x, y, width, height, left, top, sourceWidth and sourceHeight; the last one given stands for those after it.
    const char* numbers;
    /// The picture apart that holds it, if not the sheet.
    const char* file = "";
};

std::string frameList(const drive::TemporaryFolder& folder, std::span<const Frame> frames) {
    std::string list = R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>)";
    for (const auto& [name, numbers, file] : frames) {
        list += format("<key>%s</key><dict>", name);
        std::istringstream values(numbers);
        // Kept where none is left to read.
        std::string value;
        for (const char* key : {"x", "y", "width", "height", "left", "top", "sourceWidth", "sourceHeight"}) {
            values >> value;
            list += format("<key>%s</key><integer>%s</integer>", key, value);
        }
        if (*file) list += format("<key>file</key><string>%s</string>", folder / file);
        list += "</dict>";
    }
    return list + "</dict></dict></plist>";
}

/// The same PNG with the first bytes of its pixels' data flipped, as a file damaged on the way would have them, and
/// its header whole.
std::string withDamagedPixels(std::string png) {
    const std::size_t data = png.find("IDAT") + 4;
    for (std::size_t at = data; at < data + 4; ++at) {
        png[at] = static_cast<char>(~png[at]);
    }
    return png;
}

/// Counts the times that a file is opened from now on, by anyone.
class Opens {
public:
    explicit Opens(const std::string& path) : events_(inotify_init1(IN_NONBLOCK)) {
        // Two opens in a row would come as one event, and a close comes between them.
        inotify_add_watch(events_, path.c_str(), IN_OPEN | IN_CLOSE);
    }
    Opens(const Opens&) = delete;
    ~Opens() { close(events_); }

    int count() {
        alignas(inotify_event) char events[64 * sizeof(inotify_event)];
        for (ssize_t length; (length = read(events_, events, sizeof events)) > 0;) {
            // Of a file watched alone, an event names nothing.
            for (ssize_t at = 0; at < length; at += sizeof(inotify_event)) {
                opens_ += (reinterpret_cast<const inotify_event*>(events + at)->mask & IN_OPEN) != 0;
            }
        }
        return opens_;
    }

private:
    int events_;
    int opens_ = 0;
};

/// With a sheet of 100 x 50 and a picture apart of 20 x 10.
class FrameList : public GameTest {
protected:
    FrameList() {
        writePng(Image(100, 50), folder / "sheet.png");
        writePng(Image(20, 10), folder / "apart.png");
    }

    const drive::TemporaryFolder folder;
};

TEST_F(FrameList, AFrameThatItsPictureDoesNotHoldIsMissing) {
    const Frame held[]{
        {"whole", "0 0 100 50 0 0 100 50"},
        {"trimmed", "10 20 30 30 5 6 40 40"},
        {"apart", "0 0 20 10 0 0 20 10", "apart.png"},
    };
    const Frame missing[]{
        {"without width", "0 0 0 50 0 0 0 50"},
        {"negated", "-10 -20 -30 -30 -5 -6 -40 -40"},
        {"past the right edge", "80 0 30 50 0 0 30 50"},
        {"below the bottom edge", "0 40 10 11 0 0 10 11"},
        {"at the largest int", "2147483647"},
        {"beyond any int", "99999999999999999999"},
        {"trimmed off more than its size", "0 0 100 50 1 0 100 50"},
        {"trimmed off the largest int", "0 0 100 50 2147483647 2147483647 100 50"},
        {"outside its picture apart", "0 0 30 10 0 0 30 10", "apart.png"},
        {"on a picture apart that is not there", "0 0 20 10 0 0 20 10", "none.png"},
    };
    std::vector<Frame> all(std::begin(held), std::end(held));
    all.insert(all.end(), std::begin(missing), std::end(missing));
    writeFile(folder / "sheet.plist", frameList(folder, all));

    ASSERT_TRUE(pictures().addSheet(folder / "sheet.plist"));
    for (const Frame& frame : held) {
        EXPECT_TRUE(pictures().frame(frame.name)) << frame.name;
    }
    // As the driver names any missing picture.
    for (const Frame& frame : missing) {
        EXPECT_FALSE(pictures().frame(frame.name)) << frame.name;
        EXPECT_THAT(session.host().takeComplaints(),
                    testing::ElementsAre(format("missing picture \"%s\"", frame.name)));
    }
}

TEST_F(FrameList, AFrameWithAFileOfItsOwnStandsOrFallsByThatFile) {
    // As the driver does, so that a picture whose pixels fail is missing as well.
    session.host().screen().checkPixelsAsAdded();
    writeFile(folder / "sheet.png", withDamagedPixels(readFile(folder / "apart.png")));
    writeFile(folder / "damaged.png", withDamagedPixels(readFile(folder / "apart.png")));
    const Frame apart{"apart", "0 0 20 10 0 0 20 10", "apart.png"};
    const Frame damagedApart{"damaged apart", "0 0 20 10 0 0 20 10", "damaged.png"};
    const Frame onTheSheet{"on the sheet", "0 0 20 10 0 0 20 10"};

    // As the title's: its sheet holds none of its frames.
    const Frame allApart[]{apart, damagedApart};
    writeFile(folder / "sheet.plist", frameList(folder, allApart));
    EXPECT_TRUE(pictures().addSheet(folder / "sheet.plist"));
    EXPECT_THAT(session.host().takeComplaints(), testing::IsEmpty());
    EXPECT_TRUE(pictures().hasFrame("apart"));
    EXPECT_FALSE(pictures().hasFrame("damaged apart"));

    pictures().removeAllFrames();
    const Frame someOnTheSheet[]{apart, damagedApart, onTheSheet};
    writeFile(folder / "sheet.plist", frameList(folder, someOnTheSheet));
    EXPECT_FALSE(pictures().addSheet(folder / "sheet.plist"));
    EXPECT_THAT(session.host().takeComplaints(),
                testing::ElementsAre(format("missing picture \"%s\"", folder / "sheet.png")));
    EXPECT_TRUE(pictures().hasFrame("apart"));
    EXPECT_FALSE(pictures().hasFrame("damaged apart"));
    EXPECT_FALSE(pictures().hasFrame("on the sheet"));
}

TEST_F(FrameList, EachPictureIsReadOnceByWhicheverPathItIsNamed) {
    const Frame onTheSheet[]{
        {"on the sheet", "0 0 100 50 0 0 100 50"},
        {"on the sheet named", "0 0 100 50 0 0 100 50", "sheet.png"},
        {"on the sheet named through ./", "0 0 100 50 0 0 100 50", "./sheet.png"},
    };
    const Frame apart[]{
        {"apart", "0 0 20 10 0 0 20 10", "apart.png"},
        {"apart through ./", "0 0 20 10 0 0 20 10", "./apart.png"},
        {"apart through ././", "0 0 20 10 0 0 20 10", "././apart.png"},
        // The folder's path and this name are joined with a "/" between them.
        {"apart through //", "0 0 20 10 0 0 20 10", "/apart.png"},
    };
    std::vector<Frame> all(std::begin(onTheSheet), std::end(onTheSheet));
    all.insert(all.end(), std::begin(apart), std::end(apart));
    writeFile(folder / "sheet.plist", frameList(folder, all));

    Opens sheetOpens(folder / "sheet.png"), apartOpens(folder / "apart.png");
    ASSERT_TRUE(pictures().addSheet(folder / "sheet.plist"));
    EXPECT_EQ(sheetOpens.count(), 1);
    EXPECT_EQ(apartOpens.count(), 1);
    for (const auto& frames : {std::span<const Frame>(onTheSheet), std::span<const Frame>(apart)}) {
        for (const Frame& frame : frames) {
            EXPECT_EQ(pictures().frame(frame.name).texture, pictures().frame(frames[0].name).texture) << frame.name;
        }
    }
}

TEST_F(FrameList, OneLargerThanAnyThatTheGameNeedsIsMissing) {
    const Frame whole[]{{"whole", "0 0 100 50 0 0 100 50"}};
    // Then zeros, which its reader passes over. Sparse, so that it costs no disk.
    writeFile(folder / "sheet.plist", frameList(folder, whole));
    std::filesystem::resize_file(folder / "sheet.plist", engine::Files::mostBytesRead + 1);

    EXPECT_FALSE(pictures().addSheet(folder / "sheet.plist"));
    EXPECT_FALSE(pictures().hasFrame("whole"));
    EXPECT_THAT(session.host().takeComplaints(),
                testing::ElementsAre(format("missing picture \"%s\"", folder / "sheet.plist")));
}

}  // namespace
}  // namespace dunmarrow
