/// Small questions to the device and favours from it.
#pragma once

#include <string>

namespace engine {

enum Language {
    LanguageEnglish = 0,
    LanguageTraditionalChinese = 1,
    LanguageSimplifiedChinese = 2,
    LanguageJapanese = 10
};

/// English for every language that has no number.
Language deviceLanguage();
/// Two capitals, or empty when the locale names no country.
std::string deviceCountry();

bool openUrl(const std::string& url);
void logLine(const std::string& tag, const std::string& line);

/// The player never hears of these; the host may be a test tool that does.
void reportMissingString(const std::string& key);
void reportMissingSound(const std::string& name);
void reportBadMarkup(const std::string& text);

}  // namespace engine
