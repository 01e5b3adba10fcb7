/// A fresh folder that is removed, with all in it, when this goes.
#pragma once

#include <string>

namespace dunmarrow::drive {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_;
};

}  // namespace dunmarrow::drive
