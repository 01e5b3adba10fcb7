/*
 * Loads the JSON string table of the current language and answers text, array and picture lookups
 * from it. The constructor takes the language from `DataManager`, or from the device if none is
 * stored; `setLanguage` stores a new one and replaces the table. Later lookups then use the new
 * language, while strings handed out before are copies and stay as they are.
 */
#include "framework/LocaleManager.h"

#include <algorithm>

#include "engine/services/Files.h"
#include "engine/text/FontLibrary.h"
#include "framework/storage/DataManager.h"
#include "platform/CommonFunction.h"
#include "platform/Json.h"

namespace dunmarrow {
namespace {

constexpr auto KEY_LANGUAGE = "KEY_LANGUAGE";
// No language may have this number, since a stored -1 reads as no choice.
constexpr int noChoice = -1;

struct TableFile {
    int language;
    const char* path;
};

/// In the order of the names in TEXT_LANGUAGES.
constexpr TableFile tableFiles[] = {{LanguageEnglish, "locale/localized_en.json"},
                                    {LanguageJapanese, "locale/localized_ja.json"},
                                    {LanguageTraditionalChinese, "locale/localized_zh.json"},
                                    {LanguageSimplifiedChinese, "locale/localized_sh.json"}};

/// English for a language that has none.
const TableFile& tableFileOf(int language) {
    const auto found = std::ranges::find(tableFiles, language, &TableFile::language);
    // The fallback is the first entry, so English has to stay at the front.
    return found == std::end(tableFiles) ? tableFiles[0] : *found;
}

// Goes down one array level per index: in `[["a", "b"], ["c"]]` the indexes 0, 1 lead to "b", and
// a single 2 gives null. Without indexes the value itself comes back.
const Json* descend(const Json* value, const std::vector<int>& indexes) {
    // As `unsigned`, a negative index becomes a huge one and fails the bounds check.
    for (const unsigned index : indexes) {
        if (!value->IsArray() || index >= value->Size()) return nullptr;
        value = &(*value)[index];
    }
    return value;
}

}  // namespace

struct LocaleManager::Table {
    rapidjson::Document root;
};

LocaleManager* LocaleManager::getInstance() {
    static LocaleManager instance;
    return &instance;
}

LocaleManager::LocaleManager() : table_(std::make_unique<Table>()) {
    const int stored = DataManager::getInstance()->loadData(KEY_LANGUAGE, noChoice);
    specified_ = stored != noChoice;
    language_ = specified_ ? stored : deviceLanguage();
    loadTable();
}

// Defined here because `unique_ptr` needs the complete `Table` to delete it.
LocaleManager::~LocaleManager() = default;

void LocaleManager::loadTable() {
    const char* path = tableFileOf(language_).path;
    // A missing file leads to the Japanese table, whereas a language without an entry in
    // `tableFiles` leads to the English one.
    table_->root = parseJson(files().read(files().exists(path) ? path : tableFileOf(LanguageJapanese).path));
    if (const auto font = findText(table_->root, {"FONTS_SMART_TEXT"})) fontLibrary().setFallbackFont(*font);
}

std::string LocaleManager::getString(const std::string& key, const std::string& fallback) const {
    return getString(key, std::vector<int>(), fallback);
}

std::string LocaleManager::getString(const std::string& key, const std::vector<int>& indexes,
                                     const std::string& fallback) const {
    const Json* value = findJson(table_->root, {key});
    if (value && value->IsArray()) value = descend(value, indexes);
    if (auto text = value ? findText(*value) : std::nullopt) return std::move(*text);

    // Names the exact place for the report, such as `TEXT_REGIONS[2]`.
    std::string missing = key;
    for (const int index : indexes) {
        missing += format("[%d]", index);
    }
    reportMissingString(missing);
    return fallback.empty() ? key : fallback;
}

int LocaleManager::getStringArraySize(const std::string& key) const {
    const Json* value = findJson(table_->root, {key});
    return value && value->IsArray() ? static_cast<int>(value->Size()) : 0;
}

std::optional<std::string> LocaleManager::findString(const std::string& key) const {
    return findText(table_->root, {key});
}

bool LocaleManager::setLanguage(int language) {
    // For a language without a table `tableFileOf` returns the English entry, whose number
    // differs. The current language is refused only when `specified_` is set, so picking the
    // device's language still stores it.
    if (tableFileOf(language).language != language || (specified_ && language == language_)) return false;
    language_ = language;
    DataManager::getInstance()->saveData(KEY_LANGUAGE, language);
    loadTable();
    return true;
}

int LocaleManager::getRegion() const {
    const std::string country = bridge().getCountryCode();
    if (country == "JP") return REGION_JAPAN;
    return country == "CN" ? REGION_CHINA : REGION_OTHER;
}

std::string LocaleManager::getRegionString() const {
    // The `Region` values serve as indexes, so the texts have to follow the order of the enum:
    // Japan is entry 1.
    return getString("TEXT_REGIONS", {getRegion()});
}

std::string LocaleManager::getLanguageString() const {
    // The distance from the start of `tableFiles` is the index, 1 for Japanese, whatever number
    // the language has.
    return getString("TEXT_LANGUAGES", {static_cast<int>(&tableFileOf(language_) - tableFiles)});
}

Sprite* LocaleManager::getSprite(const std::string& key, bool fromFrame) const {
    const SpriteFrame frame = getSpriteFrame(key, fromFrame);
    return frame ? make<Sprite>(frame) : nullptr;
}

SpriteFrame LocaleManager::getSpriteFrame(const std::string& key, bool fromFrame) const {
    // A missing key turns into an empty name and, unlike in `getString`, is not reported.
    const std::string name = findText(table_->root, {key}).value_or("");
    return pictures().picture(name, fromFrame ? PictureSource::Frame : PictureSource::File);
}

std::string LocalizedString(const std::string& key, const std::string& fallback) {
    return LocaleManager::getInstance()->getString(key, fallback);
}

}  // namespace dunmarrow
