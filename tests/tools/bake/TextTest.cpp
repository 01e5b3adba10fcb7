/*
 * Bakes small text topics and checks the merged table of a language, the characters in its font,
 * and the message for each kind of fault. The fixture writes topics in four languages and bakes
 * the whole project anew at each call, so files from earlier steps of a test take part in later
 * ones.
 */
#include <hb.h>

#include "Workshop.h"
#include "text/BakeTexts.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Texts : public Workshop {
protected:
    /// A topic of one key, whose "zh" alone differs from the English.
    void write(const std::string& file, const std::string& key, const std::string& english, const std::string& zh) {
        // The texts go in as raw JSON, so the caller brings the quotes or brackets and can pass
        // arrays or broken syntax. An empty `zh` leaves the language out altogether; an empty text
        // would be `""` with its quotes.
        writeFile(content() / "texts" / file, "{\"" + key + "\": {\"en\": " + english + ", \"ja\": " + english +
                                                  ", \"sh\": " + english + (zh.empty() ? "" : ", \"zh\": " + zh) +
                                                  "}}");
    }

    void bakeAll() {
        Package package(root_ / "package", root_ / "cache");
        bakeTexts(content(), root_ / "src", package);
    }

    bool fontHas(const std::string& language, char32_t character) const {
        // HarfBuzz gives an empty blob for a file that it cannot read, and a font made from that
        // has no glyphs, so a missing font answers false.
        hb_blob_t* blob = hb_blob_create_from_file(packaged("fonts/" + language + ".otf").c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        hb_font_t* font = hb_font_create(face);
        hb_codepoint_t glyph = 0;
        const bool found = hb_font_get_nominal_glyph(font, character, &glyph);
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        return found;
    }
};

TEST_F(Texts, TopicsMergeIntoOneTableAndOneFontForEachLanguage) {
    // A bare percent sign may stand in a text without format arguments, as in "5% more"; beside an
    // argument it has to be doubled.
    write("a.json", "A", R"([["%d%% off"], "5% more"])", R"([["減%d%%"], "多5%"])");
    write("b.json", "B", R"("b")", R"("乙")");
    writeFile(root_ / "src/Units.cpp", R"(const char* unit = "億";)");
    bakeAll();
    EXPECT_EQ(readFile(packaged("locale/localized_zh.json")), R"({"A":[["減%d%%"],"多5%"],"B":"乙"})");
    EXPECT_TRUE(fontHas("zh", U'減'));
    EXPECT_FALSE(fontHas("en", U'減'));
    // This character stands only in a C++ string of the sources, yet every language's font needs
    // it. It also shows that the "en" font exists, which the line before alone would not.
    EXPECT_TRUE(fontHas("en", U'億'));
    EXPECT_TRUE(fontHas("ja", U'Q'));
}

TEST_F(Texts, LanguagesMustAgree) {
    const struct {
        const char *english, *zh, *fault;
    } cases[] = {
        {R"("a")", "", "KEY (zh): is missing"},
        {R"([["a", "b"]])", R"([["a"]])", "array lengths"},
        {R"(["a"])", R"("a")", "a text or an array"},
        {R"("%s has %d")", R"("%d of %s")", "format arguments"},
        {R"("Day %d")", R"("Day %s")", "format arguments"},
        {R"("5 more")", R"("5%n more")", "format arguments"},
        {R"("a")", R"("%hhX")", "format arguments"},
        {R"("%d%% more")", R"("%d% more")", "must be written %%"},
        {R"("{tag=\"y\"}a{/tag}")", R"("{tag=\"r\"}a{/tag}")", "colour tags differ"},
        {R"("{tag=\"y\"}a")", R"("{tag=\"y\"}a")", "stays open"},
        {R"("a")", R"("a",)", "faulty.json:1"},
    };
    for (const auto& [english, zh, fault] : cases) {
        write("faulty.json", "KEY", english, zh);
        EXPECT_THAT(faultOf([&] { bakeAll(); }), AllOf(HasSubstr("faulty.json"), HasSubstr(fault)));
    }
}

TEST_F(Texts, AKeyIsWrittenOnceAndInCharactersThatTheFontHas) {
    write("a.json", "KEY", R"("a")", R"("🐉")");
    EXPECT_THAT(faultOf([&] { bakeAll(); }), HasSubstr("the font lacks 🐉"));
    // The first file still holds the dragon, so the repeated key has to be reported ahead of the
    // missing glyph.
    write("b.json", "KEY", R"("a")", R"("a")");
    EXPECT_THAT(faultOf([&] { bakeAll(); }), AllOf(HasSubstr("a.json"), HasSubstr("b.json")));
}

}  // namespace
}  // namespace bake
