/// The texts of a folder of topic files, checked to agree across the languages in their keys, array lengths, format
/// arguments and colour tags.
#pragma once

#include <map>

#include <rapidjson/document.h>

#include "core/Files.h"
#include "text/Language.h"

namespace bake {

class TextTable {
public:
    explicit TextTable(const Path& folder);

    /// The plain text under a key. Throws when there is none.
    std::string text(const std::string& key, const Language& language) const;

    /// One language's whole table, as the game reads it.
    std::string toJson(const Language& language) const;

private:
    struct Entry {
        Path file;
        rapidjson::Value translations;
    };

    void addTopic(const Path& file);

    rapidjson::MemoryPoolAllocator<> allocator_;
    std::map<std::string, Entry> entries_;
};

/// Throws, naming the file and the line, unless it holds a JSON object in valid UTF-8.
rapidjson::Document readJsonObject(const Path& file);

}  // namespace bake
