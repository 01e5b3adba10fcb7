/// The string table of the current language, and the choice of that language.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Device.h"
#include "framework/Prelude.h"

namespace dunmarrow {

enum Region { REGION_OTHER, REGION_JAPAN, REGION_CHINA };

class LocaleManager {
public:
    static LocaleManager* getInstance();

    /// Without such a text: the fallback, or the key itself when the fallback is empty.
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    /// A text inside the key's nested arrays. A key that holds a plain text gives it for any indexes.
    std::string getString(const std::string& key, const std::vector<int>& indexes,
                          const std::string& fallback = {}) const;
    std::string getString(const std::string& key, std::initializer_list<int> indexes,
                          const std::string& fallback = {}) const {
        return getString(key, std::vector<int>(indexes), fallback);
    }
    int getStringArraySize(const std::string& key) const;
    /// A text that may be left out: without one, nothing, and nothing is reported missing.
    std::optional<std::string> findString(const std::string& key) const;

    /// One of the engine's `Language` numbers.
    int getLanguage() const { return language_; }
    /// Remembers the choice. False for a language without a table, and for one that is the stored choice already.
    bool setLanguage(int language);
    /// Whether the language at start was the player's choice and not the device's.
    bool isSpecified() const { return specified_; }
    int getRegion() const;
    std::string getRegionString() const;
    std::string getLanguageString() const;

    /// The picture that the key's text names; null, or an empty frame, without that key.
    Sprite* getSprite(const std::string& key, bool fromFrame) const;
    SpriteFrame getSpriteFrame(const std::string& key, bool fromFrame) const;

private:
    struct Table;

    LocaleManager();
    ~LocaleManager();
    void loadTable();

    bool specified_ = false;
    int language_ = LanguageEnglish;
    std::unique_ptr<Table> table_;
};

std::string LocalizedString(const std::string& key, const std::string& fallback = {});

}  // namespace dunmarrow
