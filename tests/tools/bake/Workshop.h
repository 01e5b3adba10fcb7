/// A small project in a temporary folder.
#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "core/Error.h"
#include "core/Package.h"

namespace bake {

class Workshop : public testing::Test {
protected:
    Workshop() {
        std::string name = testing::TempDir() + "bake-XXXXXX";
        root_ = mkdtemp(name.data());
    }
    ~Workshop() override { std::filesystem::remove_all(root_); }

    Path content() const { return root_ / "content"; }
    Path packaged(const std::string& name) const { return root_ / "package" / name; }

    /// The message with which the work fails.
    static std::string faultOf(const std::function<void()>& work) {
        try {
            work();
        } catch (const Error& error) {
            return error.what();
        }
        return "no fault";
    }

    Path root_;
};

}  // namespace bake
