/// The folder being baked, and the cache behind it. It remembers what each file was made from, so that only what
/// changed is made again. Safe to use from several threads.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>

#include "core/Files.h"

namespace bake {

class Package {
public:
    using Maker = std::function<std::string()>;

    Package(Path folder, Path cacheFolder);

    /// Puts make() at the name, unless the file there was made from the same recipe: a text that holds everything on
    /// which the result depends.
    void add(const std::string& name, std::string_view recipe, const Maker& make);
    void add(const std::string& name, const std::string& bytes);

    /// A relative symbolic link to another file of the package.
    void link(const std::string& name, const std::string& target);

    /// The result of make(), kept under its recipe in the cache, which several builds may share.
    std::string cached(std::string_view recipe, const Maker& make);

    /// Removes what an earlier bake added and this one did not.
    void finish();

    int filesWritten() const { return filesWritten_; }
    int cacheMisses() const { return cacheMisses_; }

private:
    Path ledgerPath() const;
    bool isCurrent(const std::string& name, const std::string& stamp);

    Path folder_;
    Path cacheFolder_;
    std::map<std::string, std::string> earlierStamps_;
    std::map<std::string, std::string> stamps_;
    std::mutex mutex_;
    std::atomic<int> filesWritten_ = 0;
    std::atomic<int> cacheMisses_ = 0;
};

}  // namespace bake
