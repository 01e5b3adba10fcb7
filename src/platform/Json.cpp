/*
 * Text becomes a rapidjson tree, from which values are picked by a path of member names. A failed
 * parse or reply turns into a null value, in which any named member counts as missing, so callers
 * can parse and search without a check in between. The pointer from findJson points into the tree,
 * so the document must outlive it.
 */
#include "platform/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/services/Http.h"

namespace dunmarrow {

rapidjson::Document parseJson(const std::string& text) {
    rapidjson::Document document;
    // The recursive parser would overflow the stack on deep nesting.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    if (document.HasParseError()) document.SetNull();
    return document;
}

rapidjson::Document parseReply(const engine::HttpResponse& response) {
    constexpr int statusOk = 200;
    // Empty text is a parse error as well, so a 404 ends as the same null value as a broken body.
    return parseJson(response.status == statusOk ? response.body : "");
}

const Json* findJson(const Json& root, JsonPath path) {
    const Json* value = &root;
    for (const std::string_view name : path) {
        // FindMember may only be called on an object. With {"a":{"b":5}} and the path a, b, value
        // moves from the root to the inner object and then to 5.
        if (!value->IsObject()) return nullptr;
        const auto member = value->FindMember(Json(rapidjson::StringRef(name.data(), name.size())));
        if (member == value->MemberEnd()) return nullptr;
        value = &member->value;
    }
    return value;
}

std::optional<std::string> findText(const Json& root, JsonPath path) {
    const Json* value = findJson(root, path);
    if (!value || !value->IsString()) return std::nullopt;
    return std::string(value->GetString(), value->GetStringLength());
}

std::optional<std::int64_t> findInteger(const Json& root, JsonPath path) {
    const Json* value = findJson(root, path);
    // 5 passes, while "5", 5.0 and numbers beyond 64 signed bits count as missing.
    if (!value || !value->IsInt64()) return std::nullopt;
    return value->GetInt64();
}

std::map<std::string, std::string> textMembers(const Json& object) {
    std::map<std::string, std::string> members;
    if (!object.IsObject()) return members;
    for (const auto& member : object.GetObject()) {
        // Names in a JSON object are strings, so the second findText has a value. emplace keeps
        // the first of two texts under one name.
        if (auto text = findText(member.value)) members.emplace(*findText(member.name), std::move(*text));
    }
    return members;
}

std::string toJson(const std::map<std::string, std::string>& members) {
    rapidjson::StringBuffer json;
    rapidjson::Writer writer(json);
    writer.StartObject();
    for (const auto& [name, text] : members) {
        writer.Key(name.data(), name.size());
        writer.String(text.data(), text.size());
    }
    writer.EndObject();
    // The writer escapes zero bytes inside texts, so the C string is not cut short.
    return json.GetString();
}

}  // namespace dunmarrow
