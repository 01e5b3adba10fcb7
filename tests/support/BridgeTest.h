/// The paper engine with a platform side that notes every call, for tests that bring their own package files.
#pragma once

#include <map>
#include <sstream>

#include "engine/EngineTest.h"
#include "framework/Prelude.h"
#include "platform/CommonFunction.h"

namespace dunmarrow {

class BridgeTest : public EngineTest, private PlatformSide {
protected:
    using Calls = std::vector<std::string>;

    BridgeTest() {
        setenv("TZ", "UTC", 1);
        tzset();
        host.clock = 1'715'774'400;
        bridge().setPlatformSide(this);
    }
    ~BridgeTest() override { bridge().setPlatformSide(nullptr); }

    void addFile(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = files().writablePath(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    /// The calls without a result since the last look, such as "setUserConsent 1".
    Calls takeCalls() { return std::exchange(calls_, {}); }

    std::map<std::string_view, PlatformValue> answers;

private:
    std::optional<PlatformValue> call(const PlatformCall& call) override {
        if (answers.contains(call.method)) return answers[call.method];
        std::ostringstream line;
        line << call.method;
        const auto print = [&line](const auto& value) {
            if constexpr (requires { line << value; }) line << ' ' << value;
        };
        for (const PlatformValue& argument : call.arguments) {
            std::visit(print, argument);
        }
        if (std::holds_alternative<std::monostate>(call.fallback)) calls_.push_back(line.str());
        return std::nullopt;
    }
    bool registerNatives(NativeGroup) override { return true; }

    Calls calls_;
};

}  // namespace dunmarrow
