/// The key-value store. Writes can be read at once, and those of one frame reach the disk together or not at all.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class StoreFile;

class Store {
public:
    explicit Store(StoreFile& file);

    std::optional<std::string> find(const std::string& key) const;
    const std::map<std::string, std::string>& values() const { return values_; }

    /// The fallback is for an absent key; a text that is no number reads as 0.
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInt(const std::string& key, int fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;

    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void setDouble(const std::string& key, double value);
    void setFloat(const std::string& key, float value);
    void setBool(const std::string& key, bool value);
    void remove(const std::string& key);

    /// The engine's to call, at the end of a frame. Changes that could not be written stay pending.
    void commit();
    /// Has the file settle after the next commit, so that a kill or damage to what it keeps beside it costs no more
    /// than what comes after. That takes some milliseconds: for a moment when a pause goes unseen, such as a change of
    /// scene.
    void settleAtCommit() { settleDue_ = true; }

private:
    void noteChange(const std::string& key);

    StoreFile& file_;
    std::map<std::string, std::string> values_;
    /// What the file holds under each key that was written since the last commit.
    std::map<std::string, std::optional<std::string>> committed_;
    bool settleDue_ = false;
};

Store& store();

}  // namespace engine
