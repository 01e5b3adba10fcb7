/// Reading JSON that may hold anything: what is absent and what is of the wrong type both count as missing.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace engine {
struct HttpResponse;
}

namespace dunmarrow {

using Json = rapidjson::Value;
using JsonPath = std::initializer_list<std::string_view>;

/// A null value when the text is not JSON.
rapidjson::Document parseJson(const std::string& text);
/// A null value also when the status is not 200.
rapidjson::Document parseReply(const engine::HttpResponse& response);
/// Follows member names down from `root`; of two members of one name the first counts.
const Json* findJson(const Json& root, JsonPath path);
std::optional<std::string> findText(const Json& root, JsonPath path = {});
std::optional<std::int64_t> findInteger(const Json& root, JsonPath path);

/// The members of an object that are texts, and such an object as JSON.
std::map<std::string, std::string> textMembers(const Json& object);
std::string toJson(const std::map<std::string, std::string>& members);

}  // namespace dunmarrow
