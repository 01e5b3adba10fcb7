/// The far end of the bridge: whatever the host has in place of an operating system's services, called by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dunmarrow {

using PlatformValue = std::variant<std::monostate, bool, int, std::int64_t, float, std::string>;

struct PlatformCall {
    std::string_view method;
    std::vector<PlatformValue> arguments;
    /// The answer when nobody gives one. Its type is the method's result type.
    PlatformValue fallback;
};

/// The events that a platform side sends back, in the groups in which they are switched on.
enum class NativeGroup { Common, Interstitial, Video, Network };

class PlatformSide {
public:
    virtual ~PlatformSide() = default;

    /// A value of the fallback's type, or nothing when there is no such method.
    virtual std::optional<PlatformValue> call(const PlatformCall& call) = 0;
    virtual bool registerNatives(NativeGroup group) = 0;
};

}  // namespace dunmarrow
