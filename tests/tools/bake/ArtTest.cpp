/*
 * Writes small SVG drawings into a workshop's content folder, bakes them into a package and reads
 * the frames back through the sheets' lists, as the game would. The tests compare single pixels,
 * the messages of faults, and how much work a repeated bake does. Formulas tests the expressions
 * in drawings on their own, with no bake.
 */
#include "Workshop.h"
#include "art/BakeArt.h"
#include "art/Image.h"
#include "art/Library.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Art : public Workshop {
protected:
    // The package's cache misses and the files it wrote; both are 0 when a bake finds nothing to
    // do.
    struct Effort {
        int computed, written;
        bool operator==(const Effort&) const = default;
    };

    Art() {
        writeFile(
            content() / "art/palette.svg",
            R"(<svg><rect id="ink" fill="#000"/><rect id="red" fill="#f00"/><rect id="blue" fill="#00f"/></svg>)");
        writeFile(content() / "captions/a.json", R"({"yes": {"en": "Yes", "ja": "はい", "zh": "對", "sh": "对"}})");
    }

    /// The body starts on line 2.
    void draw(const std::string& file, const std::string& body) {
        // Frames that name no sheet go to `board`, which the tests read back as Game-0.
        writeFile(content() / "art" / file, "<svg sheet='board' size='20 20'>\n" + body + "</svg>");
    }

    // The cache lies beside its package and outlives this call, so a second bake into the same
    // folder can reuse the first one's work, while another folder name starts with nothing.
    Effort bakeInto(const std::string& folder = "package") {
        Package package(root_ / folder, root_ / (folder + "-cache"));
        bakeArt(content(), package);
        package.finish();
        return {package.cacheMisses(), package.filesWritten()};
    }

    /// A frame at its full size, cut from its sheet as the game would.
    Image frame(const std::string& name, const std::string& sheet = "plist/Game-0") {
        pugi::xml_document list;
        list.load_file(packaged("artworks/" + sheet + ".plist").c_str());
        // A plist dictionary has no nesting of key and value: the value is the element that
        // follows its key. A missing key gives an empty node, which reads as 0 or as the default.
        const auto member = [](pugi::xml_node dict, const std::string& key) {
            return dict.select_node(("key[.='" + key + "']").c_str()).node().next_sibling();
        };
        const auto entry = member(member(list.child("plist").child("dict"), "frames"), name + ".png");
        if (!entry) throw Error(sheet, "lacks " + name);
        const auto field = [&](const char* key) { return member(entry, key).text().as_int(); };
        // An entry with a file of its own names it here; the others lie in the sheet's picture.
        const std::string file = member(entry, "file").text().as_string((sheet + ".png").c_str());
        const Image texture = Image::fromPng(readFile(packaged("artworks/" + file)));
        // The sheet holds only a part of the frame, so the rest stays clear and `left` and `top`
        // put the part back in its place.
        Image image(field("sourceWidth"), field("sourceHeight"), {});
        for (int y = 0, height = field("height"); y < height; ++y) {
            for (int x = 0, width = field("width"); x < width; ++x) {
                image.at(field("left") + x, field("top") + y) = texture.at(field("x") + x, field("y") + y);
            }
        }
        return image;
    }

    // An opaque colour comes out without its alpha, and a partly clear one with it: an alpha of .2
    // is 51 of 255, hence the 33 at the end of #00000033.
    static std::string colourAt(const Image& image, int x, int y) {
        const auto [red, green, blue, alpha] = image.at(x, y);
        return Colour{red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0}.hex();
    }

    static constexpr const char* clear = "#00000000";
};

TEST_F(Art, EveryFrameComesBackFromItsSheetWhereItWasDrawn) {
    draw("a.svg",
         "<rect frame='r{i:02}' for='i=1..40' size='60 50' origin='3 2' box='0 0 {i} {41-i}' fill='#0000{i:02}'/>");
    bakeInto();
    for (int i = 1; i <= 40; ++i) {
        const std::string digits = (i < 10 ? "0" : "") + std::to_string(i);
        const Image image = frame("r" + digits);
        ASSERT_EQ(std::pair(image.width(), image.height()), std::pair(60, 50));
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 60; ++x) {
                // The box is i wide and 41 - i high from (3, 2). For i = 10 it covers x 3 to 12
                // and y 2 to 32. The fill carries the number i, so a frame mixed up with another
                // one would show.
                const bool inside = x >= 3 && x < 3 + i && y >= 2 && y < 43 - i;
                ASSERT_EQ(colourAt(image, x, y), inside ? "#0000" + digits : clear) << i << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(Art, ALargeFrameLiesInAFileOfItsOwnAndEqualOnesShareIt) {
    draw("a.svg", "<rect frame='big/{n}' for='n c=a red, b red, c blue' size='300 200' box='9 5 200 100' fill='{c}'/>");
    bakeInto();
    // The frames a and b are the same red picture and share one file; c is blue and has the other.
    EXPECT_EQ(findFiles(packaged("artworks/plist/Game-0"), ".png").size(), 2u);
    EXPECT_EQ(Image::sizeOfPng(readFile(packaged("artworks/plist/Game-0.png"))).width, 1);
    // The last pixel of a box that starts at (9, 5) and is 200 by 100. Reading it by way of
    // plist_en shows that this language finds the shared file too.
    EXPECT_EQ(colourAt(frame("big/b", "plist_en/Game-0"), 208, 104), "#ff0000");
    EXPECT_EQ(colourAt(frame("big/c"), 9, 5), "#0000ff");
    EXPECT_EQ(colourAt(frame("big/c"), 8, 5), clear);
}

TEST_F(Art, PartsTakeParametersAndTheirSlotSeesTheCallersVariables) {
    draw("kit/parts.svg", "<g id='pair' params='c=red; w=5'><rect box='0 0 {w} 5' fill='{c}'/><slot/></g>");
    // A second part with the same id, outside `kit`, must not keep the drawing from finding the
    // one in `kit`.
    draw("other.svg", "<g id='pair'/>");
    draw("a.svg", "<use frame='a' let='c=red' href='#pair' c='blue' x='10'><rect box='0 10 5 5' fill='{c}'/></use>");
    bakeInto();
    const Image image = frame("a");
    // The part gets c=blue and keeps its default w=5, so at x=10 it paints columns 10 to 14. The
    // slot's rect is filled with the caller's own c, which is red.
    EXPECT_EQ(colourAt(image, 14, 2), "#0000ff");
    EXPECT_EQ(colourAt(image, 15, 2), clear);
    EXPECT_EQ(colourAt(image, 12, 12), "#ff0000");
}

TEST_F(Art, ShadingAndChildrenStayInsideTheOutlineAndMasksDropSoftShadows) {
    // The faint strip at the bottom appears in the frame but not in the mask `m`. The blue child
    // is 40 wide, more than its parent, so it must be cut off at the outline and stay under the
    // ink.
    draw("a.svg", R"(<g frame='a' silhouette='m' size='40 40'>
        <rect box='0 36 40 4' fill='ink/.2'/>
        <rect box='5 5 25 25' fill='red' ink='2' shade='5'><rect box='0 10 40 2' fill='blue'/></rect></g>)");
    bakeInto();
    const Image image = frame("a");
    EXPECT_EQ(colourAt(image, 15, 15), "#ff0000");
    // The box ends at y = 30, so with a shade of 5 this pixel lies in the darker band.
    EXPECT_EQ(colourAt(image, 15, 27), (Colour{1, 0, 0}.darker().hex()));
    EXPECT_EQ(colourAt(image, 15, 10), "#0000ff");
    EXPECT_EQ(colourAt(image, 5, 10), "#000000");
    EXPECT_EQ(colourAt(image, 35, 10), clear);
    EXPECT_EQ(colourAt(image, 15, 38), "#00000033");
    const Image mask = frame("m", "plist/Clipping-0");
    EXPECT_EQ(colourAt(mask, 15, 15), "#ffffff");
    EXPECT_EQ(colourAt(mask, 15, 38), clear);
}

TEST_F(Art, CaptionsAreFittedInEachLanguageAndTheOtherSheetsAreShared) {
    draw("a.svg", R"(<text frame='yes' size='100 60' origin='middle' font-size='50' fit='30'>@yes</text>
        <rect frame='plain' box='0 0 9 9' fill='red'/>)");
    bakeInto();
    // The package is read after a rename and a copy that keeps symbolic links as links, so the
    // language folders must still find their sheets in a copied package.
    std::filesystem::rename(root_ / "package", root_ / "moved");
    std::filesystem::copy(root_ / "moved", root_ / "package",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    std::filesystem::remove_all(root_ / "moved");

    std::set<std::string> faces;
    for (const std::string folder : {"plist", "plist_en", "plist_zh", "plist_ch"}) {
        const Image face = frame("yes", folder + "/Game-8");
        // A letter may overhang its advance by a part of a pixel.
        EXPECT_THAT(face.visibleBox().width, AllOf(testing::Ge(24), testing::Le(32))) << folder;
        faces.insert(face.toPng(Image::Compression::Quick));
        EXPECT_EQ(colourAt(frame("plain", folder + "/Game-0"), 1, 1), "#ff0000");
    }
    // The set holds the PNG bytes, so four entries mean that no two languages share a caption's
    // picture.
    EXPECT_EQ(faces.size(), 4u);
}

TEST_F(Art, FaultsNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g frame='a'></rect>", "mismatch"},
        {"<rect frame='a' fill='mauve'/>", "not a colour"},
        {"<use frame='a' href='#nothing'/>", "no part #nothing"},
        {"<use frame='a' href='#twin'/>", "may mean"},
        {"<g frame='a' id='a'><use href='#a'/></g>", "uses itself"},
        {"<g frame='a' at='{1+}'/>", "a value is missing"},
        {"<g frame='a' at='{1/0}'/>", "no finite number"},
        {"<text frame='a'>@maybe</text>", "no caption"},
        {"<text frame='a' sheet='loose'>@yes</text>", "cannot show a caption"},
        {"<g frame='a' sheet='attic'/>", "no sheet"},
        {"<g frame='taken'/>", "already drawn at"},
        {"<g frame='a' silhouette='taken'/>", "already drawn at"},
        {"<rect frame='a{i}' for='i=1..3' size='4000 4' box='0 0 {4000-i} 4'/>", "is full"},
    };
    // These two files are sound by themselves. They give the cases a frame name that is already
    // taken and an id that two drawings share.
    draw("a.svg", "<g frame='taken' id='twin'/>");
    draw("b.svg", "<g id='twin'/>");
    for (const auto& [body, fault] : cases) {
        draw("faulty.svg", body);
        EXPECT_THAT(faultOf([&] { bakeInto(); }), AllOf(HasSubstr("faulty.svg:2: "), HasSubstr(fault))) << body;
    }
}

TEST_F(Art, OnlyWhatChangedIsRedoneAndTheResultEqualsAFreshBake) {
    draw("kit/dot.svg", "<circle id='dot' r='9' fill='red'/>");
    draw("a.svg", "<use frame='dot' href='#dot'/><circle frame='m{i}' for='i=1..9' r='{rand(i,3,19)}' sheet='map'/>");
    draw("gone.svg", "<g frame='gone' sheet='loose'/>");
    bakeInto();
    EXPECT_EQ(bakeInto(), (Effort{0, 0}));

    // The frame `dot` changes although a.svg does not, so a bake must also notice edits to the
    // parts that a drawing uses.
    draw("kit/dot.svg", "<circle id='dot' r='9' fill='blue'/>");
    std::filesystem::remove(content() / "art/gone.svg");
    EXPECT_EQ(bakeInto(), (Effort{2, 2}));
    EXPECT_FALSE(exists(packaged("artworks/gone.png")));

    std::filesystem::remove(packaged("artworks/plist/Game-4.png"));
    // The deleted picture comes back from the cache: nothing is computed and one file is written.
    EXPECT_EQ(bakeInto(), (Effort{0, 1}));

    bakeInto("fresh");
    for (const char* extension : {".png", ".plist"}) {
        const auto files = findFiles(root_ / "fresh", extension);
        // The comparison below goes over the fresh files alone, so without this count an empty
        // bake would pass.
        EXPECT_EQ(files.size(), 40u);
        for (const Path& file : files) {
            EXPECT_EQ(readFile(file), readFile(packaged(file.lexically_relative(root_ / "fresh")))) << file;
        }
    }
}

TEST_F(Art, UndoingAnEditAfterAFailedBakeRestoresTheSheet) {
    const std::string red = "<rect frame='a' box='0 0 9 9' fill='red'/>";
    draw("a.svg", red);
    bakeInto();
    // The blue rect is valid and the caption is the fault. Whatever the failed bake has left
    // behind must not make the red sheet, once restored, look up to date or stay blue.
    draw("a.svg", "<rect frame='a' box='0 0 9 9' fill='blue'/><text frame='b' sheet='loose'>@yes</text>");
    ASSERT_THROW(bakeInto(), Error);
    draw("a.svg", red);
    bakeInto();
    EXPECT_EQ(colourAt(frame("a"), 1, 1), "#ff0000");
}

TEST(Formulas, Evaluate) {
    Palette palette;
    palette.add("red", "#f00");
    Scope scope(palette);
    // Later settings see earlier ones, so half is 1.5, and a bare word such as walk is kept as
    // text.
    scope.assign("i=3; pose=walk; half={i/2}; least=1");
    // In {i>2 ? 7 : 8:03} the last colon starts the format, so 7 prints as 007. The name `least`
    // begins like the operator `le` and must stay whole. pick(4, ...) with three choices wraps
    // round to index 1, counted from 0, which is red. The mix takes .8 of red, 204 or cc, and .2
    // of blue, 51 or 33. Angles are in degrees, and sin(180) must print as a plain 0.
    const std::pair<const char*, const char*> cases[] = {
        {"M{1+2*i} {10-i-2}z", "M7 5z"},
        {"{-half*(1+1)} {1/3*3} {-0} {-1%4}", "-3 1 0 3"},
        {"{i:02} {i>2 ? 7 : 8:03}", "03 007"},
        {"{pose=='walk' and i lt 3 or least le 0} {!(i>=4)}", "0 1"},
        {"{i==1 ? 'a' : i==3 ? 'b' : 'c'}", "b"},
        {"{pick(i+1,'x',red,'z')}-", "red-"},
        {"{mix(red,'#00f',.2)} {sin(30)} {sin(180)}", "#cc0033 0.5 0"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(scope.fill(text), expected) << text;
    }

    std::string rounds;
    // The second loop runs inside the first and uses its c: a has n from 0 to 1, b from 0 to 2.
    // Over the inner loop t goes evenly from 0 to 1, hence 0, 0.5 and 1 for b.
    for (const Scope& round : scope.rounds("k c=a 1, b 2; n=0..{c}", true)) {
        rounds += round.fill("{k}{n}:{t} ");
    }
    EXPECT_EQ(rounds, "a0:0 a1:1 b0:0 b1:0.5 b2:1 ");
}

}  // namespace
}  // namespace bake
