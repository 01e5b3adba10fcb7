/*
 * Answers reads from a map that is loaded once, and gathers writes until commit. The typed setters
 * turn their value into text and go through setString, which notes what a key held before it
 * changes the map. commit compares those notes with the present values and hands the file just the
 * differences.
 */
#include "engine/services/Store.h"

#include <charconv>
#include <utility>

#include "engine/host/Host.h"

namespace engine {
namespace {

template <class Number>
Number parse(const std::optional<std::string>& text, Number fallback) {
    if (!text) return fallback;
    Number number = 0;
    const char* end = text->data() + text->size();
    // The whole text must be a number: "12" gives 12, but "12px" gives 0, as does a number too
    // large for the type.
    return std::from_chars(text->data(), end, number).ptr == end ? number : 0;
}

template <class Number>
std::string print(Number number) {
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), number).ptr};
}

}  // namespace

Store::Store(StoreFile& file) : file_(file), values_(file.load()) {}

std::optional<std::string> Store::find(const std::string& key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return std::nullopt;
    return entry->second;
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    return find(key).value_or(fallback);
}

int Store::getInt(const std::string& key, int fallback) const {
    return parse(find(key), fallback);
}
double Store::getDouble(const std::string& key, double fallback) const {
    return parse(find(key), fallback);
}
float Store::getFloat(const std::string& key, float fallback) const {
    return parse(find(key), fallback);
}

bool Store::getBool(const std::string& key, bool fallback) const {
    // "false" is no number and so reads as 0, while a stored "1" counts as true. An absent key
    // gets the fallback through getInt.
    return find(key) == "true" || getInt(key, fallback) != 0;
}

void Store::setString(const std::string& key, const std::string& value) {
    if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) return;
    noteChange(key);
    values_[key] = value;
}

void Store::setInt(const std::string& key, int value) {
    setString(key, print(value));
}
void Store::setDouble(const std::string& key, double value) {
    setString(key, print(value));
}
void Store::setFloat(const std::string& key, float value) {
    setString(key, print(value));
}
void Store::setBool(const std::string& key, bool value) {
    setString(key, value ? "true" : "false");
}

void Store::remove(const std::string& key) {
    noteChange(key);
    values_.erase(key);
}

void Store::noteChange(const std::string& key) {
    // Must run before the map changes. The first note for a key stays, so a value that goes from 1
    // to 2 and back to 1 is no change at commit.
    committed_.try_emplace(key, find(key));
}

void Store::commit() {
    StoreFile::Changes changes;
    for (const auto& [key, before] : committed_) {
        if (auto now = find(key); now != before) changes.emplace_hint(changes.end(), key, std::move(now));
    }
    // After a failed write the notes stay, and the next commit tries again with the values of that
    // time.
    if (changes.empty() || file_.commit(changes)) committed_.clear();
    if (std::exchange(settleDue_, false)) file_.settle();
}

}  // namespace engine
