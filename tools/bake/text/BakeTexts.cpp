/*
 * Writes a string table and a font for each language, and copies the fonts' licence texts. The
 * characters common to all fonts are gathered once; then the languages run in parallel, and the
 * finished table decides which characters its font needs in addition.
 */
#include "text/BakeTexts.h"

#include <glib.h>

#include "core/Error.h"
#include "core/Parallel.h"
#include "text/TextTable.h"
#include "text/Typeface.h"

namespace bake {
namespace {

using Characters = std::set<char32_t>;

constexpr char32_t lastLatin1 = 0xff;

Characters charactersBeyondLatin1(const std::string& utf8) {
    Characters characters;
    // Steps by whole characters, which relies on valid UTF-8.
    for (const char* at = utf8.data(); at < utf8.data() + utf8.size(); at = g_utf8_next_char(at)) {
        if (const char32_t character = g_utf8_get_char(at); character > lastLatin1) characters.insert(character);
    }
    return characters;
}

Characters charactersOfEveryFont(const Path& code) {
    Characters characters;
    for (char32_t character = ' '; character <= lastLatin1; ++character) {
        characters.insert(character);
    }
    // Whole source files are scanned, so characters in their comments count as well.
    for (const char* extension : {".cpp", ".h"}) {
        for (const Path& file : findFiles(code, extension)) {
            characters.merge(charactersBeyondLatin1(readFile(file)));
        }
    }
    return characters;
}

// `characters` is a copy on purpose: it starts as the common set and grows by those of one
// language.
void addFont(const Language& language, const std::string& table, Characters characters, Package& package) {
    const Typeface& typeface = Typeface::of(language);
    for (const char32_t character : charactersBeyondLatin1(table)) {
        // A character of the table that the typeface lacks stops the bake and is named in the
        // error.
        if (!typeface.has(character)) {
            // GLib writes up to six bytes and no terminator, so the zeros end the string.
            char utf8[8] = {};
            g_unichar_to_utf8(character, utf8);
            throw Error(std::string("texts (") + language.code + ")", std::string("the font lacks ") + utf8);
        }
        characters.insert(character);
    }
    // The set is sorted and free of duplicates, so equal characters give an equal recipe: A and B
    // become `65 66 `.
    std::string recipe;
    for (const char32_t character : characters) {
        recipe += std::to_string(character) + ' ';
    }
    package.add(std::string("fonts/") + language.code + ".otf", recipe, [&] { return typeface.subset(characters); });
}

}  // namespace

void bakeTexts(const Path& content, const Path& code, Package& package) {
    const TextTable texts(content / "texts");
    const Characters common = charactersOfEveryFont(code);
    forEachInParallel(languages, [&](const Language& language) {
        const std::string table = texts.toJson(language);
        package.add(std::string("locale/localized_") + language.code + ".json", table);
        addFont(language, table, common, package);
    });
    for (const Path& licence : findFiles(content / "fonts", ".txt")) {
        package.add("fonts" / licence.filename(), readFile(licence));
    }
}

}  // namespace bake
