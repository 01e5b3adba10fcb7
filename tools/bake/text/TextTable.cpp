/*
 * Loads the topic files of a folder into one map from key to translations, and gives back a single
 * text or one language's whole table. The constructor reads file after file, and each member is
 * held against its English entry before it is stored. So text and toJson can look up a language
 * code without first asking whether it is there. Values are copied into the table's own allocator,
 * because each parsed document is gone once its file is done. Failures are thrown as Error, with
 * the place put in front.
 */
#include "text/TextTable.h"

#include <algorithm>
#include <regex>

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/Error.h"
#include "engine/core/Text.h"

namespace bake {
namespace {

std::vector<std::string> findAll(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

std::string join(const std::vector<std::string>& pieces) {
    std::string joined;
    for (const auto& piece : pieces) {
        joined += piece;
    }
    return joined;
}

/// The conversions that the game's `format` would fill in, in order, as the arguments are. Any conversion counts, also
/// one that no caller would pass a value to, such as %n.
std::string formatArguments(const std::string& text) {
    const auto conversions = engine::conversionsOf(text);
    std::string joined;
    std::string rest;
    std::size_t from = 0;
    for (const std::string_view conversion : conversions) {
        joined += conversion;
        // The views point into the text itself, so the distance between the two pointers is the
        // conversion's offset.
        const auto at = static_cast<std::size_t>(conversion.data() - text.data());
        // The space stands where the conversion was. Without it a percent sign before the
        // conversion and one after it would join into an %% that the text does not hold.
        rest += text.substr(from, at - from) + ' ';
        from = at + conversion.size();
    }
    rest += text.substr(from);
    static const std::regex escapedPercent("%%");
    // A text without conversions skips this test and may hold a bare percent sign. Otherwise each
    // %% is taken out first, and a sign that is left over is an error.
    if (!conversions.empty() && std::regex_replace(rest, escapedPercent, "").find('%') != text.npos) {
        throw Error("beside format arguments a percent sign must be written %% in \"" + text + "\"");
    }
    return joined;
}

/// A translation may move its tags about, so their order does not count.
std::string colourTags(const std::string& text) {
    static const std::regex tag(R"(\{/?tag[^{}]*\})");
    auto tags = findAll(text, tag);
    bool open = false;
    for (const auto& found : tags) {
        // Only the exact {/tag} closes; whatever else the pattern finds counts as opening. Tags
        // must therefore alternate: in "{tag}a{tag}" the second one comes while open is still
        // true, and throws.
        const bool closes = found == "{/tag}";
        if (closes != open) throw Error("colour tags nest or close twice in \"" + text + "\"");
        open = !closes;
    }
    if (open) throw Error("a colour tag stays open in \"" + text + "\"");
    // Sorting has to wait until here, since the check above needs the tags in the order of the
    // text.
    std::ranges::sort(tags);
    return join(tags);
}

// Walks both values in step, down through nested arrays. An array beside a text falls through to
// the string test and throws there. The errors name no key or file; checkTranslations adds those.
void checkAgreement(const rapidjson::Value& model, const rapidjson::Value& translation) {
    if (model.IsArray() && translation.IsArray()) {
        if (model.Size() != translation.Size()) throw Error("array lengths differ from the English");
        for (rapidjson::SizeType index = 0; index < model.Size(); ++index) {
            checkAgreement(model[index], translation[index]);
        }
        return;
    }
    if (!model.IsString() || !translation.IsString()) throw Error("must be a text or an array, as in English");
    const std::string text = translation.GetString();
    if (formatArguments(model.GetString()) != formatArguments(text)) {
        throw Error("format arguments differ from the English in \"" + text + "\"");
    }
    if (colourTags(model.GetString()) != colourTags(text)) {
        throw Error("colour tags differ from the English in \"" + text + "\"");
    }
}

void checkTranslations(const std::string& place, const rapidjson::Value& translations) {
    // English comes first in the list, so a missing English entry is reported before another
    // language is compared with it. It is also compared with itself, which still checks its own
    // percent signs and tags.
    for (const Language& language : languages) {
        try {
            if (!translations.IsObject() || !translations.HasMember(language.code)) throw Error("is missing");
            checkAgreement(translations[english.code], translations[language.code]);
        } catch (const Error& error) {
            throw Error(place + " (" + language.code + ")", error.what());
        }
    }
}

}  // namespace

rapidjson::Document readJsonObject(const Path& file) {
    const std::string json = readFile(file);
    rapidjson::Document document;
    // RapidJSON checks the encoding of strings only when this flag is set.
    if (document.Parse<rapidjson::kParseValidateEncodingFlag>(json.c_str()).HasParseError()) {
        const auto line = 1 + std::count(json.data(), json.data() + document.GetErrorOffset(), '\n');
        throw Error(file.string() + ":" + std::to_string(line), rapidjson::GetParseError_En(document.GetParseError()));
    }
    if (!document.IsObject()) throw Error(file, "must hold an object");
    return document;
}

TextTable::TextTable(const Path& folder) {
    for (const Path& file : findFiles(folder, ".json")) {
        addTopic(file);
    }
}

void TextTable::addTopic(const Path& file) {
    const rapidjson::Document topic = readJsonObject(file);
    for (const auto& member : topic.GetObject()) {
        const std::string key = member.name.GetString();
        const std::string place = file.string() + ": " + key;
        checkTranslations(place, member.value);
        // try_emplace leaves an existing entry as it was, so the error can name the file that had
        // the key first. A key repeated within one file ends here too.
        const auto [entry, isNew] = entries_.try_emplace(key);
        if (!isNew) throw Error(place, "is also in " + entry->second.file.string());
        entry->second.file = file;
        // A deep copy, since the document and its memory end with this method.
        entry->second.translations.CopyFrom(member.value, allocator_);
    }
}

std::string TextTable::text(const std::string& key, const Language& language) const {
    const auto entry = entries_.find(key);
    // An array under the key counts as no caption; only toJson gives arrays out.
    if (entry == entries_.end() || !entry->second.translations[language.code].IsString()) {
        throw Error("there is no caption \"" + key + "\"");
    }
    return entry->second.translations[language.code].GetString();
}

std::string TextTable::toJson(const Language& language) const {
    rapidjson::StringBuffer json;
    rapidjson::Writer writer(json);
    writer.StartObject();
    // The map is ordered by key, so the result does not depend on the order in which the files
    // were read.
    for (const auto& [key, entry] : entries_) {
        writer.Key(key.c_str());
        entry.translations[language.code].Accept(writer);
    }
    writer.EndObject();
    return json.GetString();
}

}  // namespace bake
