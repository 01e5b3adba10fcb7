/*
 * Turns typed values into texts and back, and enciphers them on the way to the store if asked.
 * Each typed save or load passes through the text overload, the switch and the local functions, so
 * encryption happens in one place. Loads send the fallback along the same path as text and parse
 * whatever comes back.
 */
#include "framework/storage/DataManager.h"

#include <algorithm>
#include <charconv>

#include "BuildSettings.h"
#include "engine/core/Text.h"
#include "engine/services/Store.h"
#include "framework/storage/DataEncryptor.h"

namespace dunmarrow {
namespace {

// Also a valid number, so a stored -1 looks the same as a damaged value.
constexpr int damagedInteger = -1;

std::string toText(float value) {
    return engine::format("%.7g", value);
}

std::string toText(double value) {
    return engine::format("%.16g", value);
}

// Takes flags too, which become 1 or 0.
std::string toText(std::integral auto value) {
    return std::to_string(value);
}

/// The number at the front of the text, after any blanks.
template <class Number>
Number parse(std::string_view text, Number damaged) {
    // For a text of blanks only, the search finds nothing and the whole text is removed, which
    // then counts as damaged.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // std::from_chars does not accept a plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text after the number is ignored, so 12abc gives 12. A number too large for the type counts
    // as damaged.
    return result.ec == std::errc() ? number : damaged;
}

/// Enciphered texts are Base64 of whole words, at least two of them: the text's and its length.
bool looksEnciphered(const std::string& value) {
    constexpr std::size_t shortest = 8;
    const auto bytes = engine::decodeBase64(value);
    return bytes && bytes->size() >= shortest && bytes->size() % 4 == 0;
}

}  // namespace

DataManager* DataManager::getInstance() {
    static DataManager instance;
    return &instance;
}

bool DataManager::isOwnStore(const std::map<std::string, std::string>& values) {
    // With another key a length comes out right about once in a billion values. A plain text may read as Base64 too,
    // but the game enciphers hundreds of values at its first launch, so a few are no sign of another key.
    constexpr int fewestToJudge = 16;
    int enciphered = 0;
    int deciphered = 0;
    for (const auto& [key, value] : values) {
        if (!looksEnciphered(value)) continue;
        ++enciphered;
        // A value counted here holds more than a length word, so an empty result means that it did
        // not decipher.
        if (!DataEncryptor::decrypt(value, settings::storeKey).empty()) ++deciphered;
    }
    // Of 20 enciphered values, 10 that decipher are enough and 9 are not.
    return enciphered < fewestToJudge || 2 * deciphered >= enciphered;
}

void DataManager::saveData(Key key, const std::string& text, bool encrypt) {
    saveDataSwitch(key, text, encrypt);
}

void DataManager::saveData(Key key, int value, bool encrypt) {
    saveData(key, toText(value), encrypt);
}

void DataManager::saveData(Key key, long value, bool encrypt) {
    saveData(key, toText(value), encrypt);
}

void DataManager::saveData(Key key, long long value, bool encrypt) {
    saveData(key, toText(value), encrypt);
}

void DataManager::saveData(Key key, float value, bool encrypt) {
    saveData(key, toText(value), encrypt);
}

void DataManager::saveData(Key key, double value, bool encrypt) {
    saveData(key, toText(value), encrypt);
}

void DataManager::saveData(Key key, bool value, bool encrypt) {
    saveData(key, toText(value), encrypt);
}

std::string DataManager::loadData(Key key, const std::string& fallback, bool encrypt) {
    return loadDataSwitch(key, fallback, encrypt);
}

// An absent key with a fallback of 7 comes back as the text 7 and is parsed like a stored value.
int DataManager::loadData(Key key, int fallback, bool encrypt) {
    return parse<int>(loadData(key, toText(fallback), encrypt), damagedInteger);
}

long DataManager::loadData(Key key, long fallback, bool encrypt) {
    return parse<long>(loadData(key, toText(fallback), encrypt), damagedInteger);
}

long long DataManager::loadData(Key key, long long fallback, bool encrypt) {
    return parse<long long>(loadData(key, toText(fallback), encrypt), damagedInteger);
}

// The fallback is written with seven significant digits as well, so it can come back slightly
// rounded.
float DataManager::loadData(Key key, float fallback, bool encrypt) {
    return parse<float>(loadData(key, toText(fallback), encrypt), 0);
}

double DataManager::loadData(Key key, double fallback, bool encrypt) {
    return parse<double>(loadData(key, toText(fallback), encrypt), 0);
}

bool DataManager::loadData(Key key, bool fallback, bool encrypt) {
    // Parsed as a number, so that any value but 0 is true, including the -1 of a damaged one.
    return parse<long long>(loadData(key, toText(fallback), encrypt), damagedInteger) != 0;
}

long long DataManager::loadMigratedInteger(Key key) {
    // An absent key gives 0 and returns at once, without asking for the store's own form.
    const long long value = loadData(key, 0LL, false);
    if (value != damagedInteger) return value;
    const int native = engine::store().getInt(key);
    // Saved as plain text, which the first read finds the next time.
    saveData(key, native, false);
    return native;
}

// The store gets no mark of whether a text is enciphered, so a load has to pass the same flag as
// the save.
void DataManager::saveDataLocal(Key key, const std::string& text, bool encrypt) {
    engine::store().setString(key, encrypt ? DataEncryptor::encrypt(text, settings::storeKey) : text);
}

std::string DataManager::loadDataLocal(Key key, const std::string& fallback, bool encrypt) {
    const std::string stored = engine::store().getString(key, fallback);
    // A result equal to the fallback is taken for an absent key. The fallback is plain, and
    // deciphering it would usually lose it: 7 would become an empty text.
    return encrypt && stored != fallback ? DataEncryptor::decrypt(stored, settings::storeKey) : stored;
}

}  // namespace dunmarrow
