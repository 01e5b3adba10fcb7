// Picture files as the game finds them: damaged, lying about their size, or too large for memory.
#include <algorithm>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <png.h>
#include <sys/resource.h>
#include <unistd.h>

#include "drive/TemporaryFolder.h"
#include "host/desktop/graphics/Decoder.h"
#include "host/desktop/graphics/Textures.h"
#include "host/desktop/services/Folders.h"
#include "support/Pictures.h"
#include "support/Printers.h"
#include "support/Process.h"

namespace dunmarrow {
namespace {

using desktop::Image;
using engine::Color;
using engine::Size;

/// One pixel of a grey that is half of 16 bits, with no chunk to say how its values stand for light: the reader takes
/// it in sRGB, as an 8-bit one.
std::string halfGreyIn16Bits(const std::string& path) {
    png_image grey{};
    grey.version = PNG_IMAGE_VERSION;
    grey.width = grey.height = 1;
    grey.format = PNG_FORMAT_LINEAR_Y;
    const png_uint_16 half = 0x8080;
    png_image_write_to_file(&grey, path.c_str(), 0, &half, 0, nullptr);
    // The writer says that its values are linear, in a chunk whose data is 4 bytes long.
    std::string bytes = readFile(path);
    const std::size_t name = bytes.find("gAMA");
    if (name == std::string::npos) ADD_FAILURE() << "no gAMA chunk to take out";
    // Its length comes before its name, and its check sum after its data.
    return name == std::string::npos ? bytes : bytes.erase(name - 4, 16);
}

TEST(Png, ADamagedSmallPictureIsReadAtOnceAndQuietly) {
    // As the bake writes the smallest pictures: a colour space's chunk between the header and the pixels, whose
    // length is bytes 33 to 36.
    const std::string whole = readFile(desktop::findPackage() + "/artworks/black.png");
    std::string overlong = whole;
    overlong[35] = '\xff';
    const struct {
        const char* damage;
        std::string bytes;
    } damaged[]{{"cut inside the colour space", whole.substr(0, 41)},
                {"a colour space longer than the file", overlong}};

    for (const auto& [damage, bytes] : damaged) {
        const drive::TemporaryFolder folder;
        const std::string path = folder / "black.png", printed = folder / "printed";
        writeFile(path, bytes);
        // The size and the check for a clear picture, as a texture is made, the reading for it, and the reader behind
        // both, which also reads the screenshots.
        Process reading([&] {
            const int file = open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
            dup2(file, STDOUT_FILENO);
            dup2(file, STDERR_FILENO);
            constexpr rlimit mostPrinted{1 << 20, 1 << 20};
            setrlimit(RLIMIT_FSIZE, &mostPrinted);
            desktop::Textures().addFile(path);
            desktop::readPicture(path);
            desktop::readPng(path);
        });
        EXPECT_EQ(reading.waitAtMost(10), 0) << damage;
        EXPECT_LE(std::ranges::count(readFile(printed), '\n'), 1) << damage;
    }
}

TEST(Png, APictureWhosePixelsFailAfterItsHeaderIsMissingWhereverTheyAreRead) {
    const drive::TemporaryFolder folder;
    const std::string path = folder / "picture.png";
    writePng(Image(1, 1), path);
    const std::string clear = readFile(path);
    const std::string sheetPath = desktop::findPackage() + "/artworks/plist/Game-0.png";
    const std::string sheet = readFile(sheetPath), halfSheet = sheet.substr(0, sheet.size() / 2);
    const auto sheetSize = desktop::readPngSize(sheetPath);
    // Whether each picture is read as it is added, as the driver does.
    const struct {
        const char* file;
        std::string bytes;
        bool checked;
        std::optional<Size> size;
    } files[]{
        {"a clear pixel", clear, false, Size{1, 1}},
        // As a touch blocker is, so that the size that it claims would stretch it over others.
        {"a clear pixel claiming 8 x 8", withClaimedSize(clear, 8, 8), false, {}},
        // The game reads that on another thread when it first shows it, and shows it clear.
        {"a sheet cut in half", halfSheet, false, sheetSize},
        {"a sheet cut in half, checked", halfSheet, true, {}},
        {"a whole sheet, checked", sheet, true, sheetSize},
    };

    for (const auto& [file, bytes, checked, size] : files) {
        writeFile(path, bytes);
        desktop::Textures textures;
        if (checked) textures.checkPixelsAsAdded();
        const auto added = textures.addFile(path);
        EXPECT_EQ(added ? std::optional(added->size) : std::nullopt, size) << file;
    }
}

TEST(Png, APicturesSizeIsTakenOnlyAsItsReaderWouldTakeIt) {
    const drive::TemporaryFolder folder;
    const std::string path = folder / "picture.png";
    const auto png = [&](const Image& image) {
        writePng(image, path);
        return readFile(path);
    };
    const std::string small = png(Image(3, 2, Color::Red));
    // With the first pixel of those that are read whole.
    const struct {
        const char* file;
        std::string bytes;
        std::optional<Size> size;
        std::optional<Color> first;
    } files[]{
        {"whole", small, Size{3, 2}, Color::Red},
        {"claiming another size", withClaimedSize(small, 64, 64), Size{64, 64}, {}},
        {"claiming it with the old size's check sum", withClaimedSize(small, 64, 64, HeaderSum::AsItWas), {}, {}},
        {"claiming a side that no texture takes", withClaimedSize(small, desktop::mostSide + 1, 1), {}, {}},
        {"claiming more pixels than the game spends memory on", withClaimedSize(small, 16384, 16384), {}, {}},
        {"claiming just as many", withClaimedSize(small, 4096, 4096), Size{4096, 4096}, {}},
        {"just over that", png(Image(4097, 4096)), {}, {}},
        {"in 16 bits", halfGreyIn16Bits(path), Size{1, 1}, Color{128, 128, 128}},
    };

    for (const auto& [file, bytes, size, first] : files) {
        writeFile(path, bytes);
        EXPECT_EQ(desktop::readPngSize(path), size) << file;
        const auto image = desktop::readPng(path);
        EXPECT_EQ(image ? std::optional(image->at(0, 0)) : std::nullopt, first) << file;
    }
}

}  // namespace
}  // namespace dunmarrow
