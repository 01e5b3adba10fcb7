/// The desktop host without window, sound or real time. It keeps note of what the game asks of it.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "drive/Settings.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/services/Silence.h"

namespace dunmarrow::drive {

class HeadlessHost : public desktop::DesktopHost, private desktop::Silence, private engine::StoreFile {
public:
    explicit HeadlessHost(const Settings& settings);

    engine::Host services() { return with(*this, *this); }

    void countStep() { ++steps_; }
    double secondsPassed() const;
    void moveClock(std::int64_t seconds) { clockAtStart_ += seconds; }

    /// Files of the package, in the order they were started.
    std::vector<std::string> soundsStarted() const { return {sounds_.begin(), sounds_.end()}; }
    const std::vector<std::string>& urlsOpened() const { return urls_; }
    int commitCount() const { return commits_; }
    /// Called right after each commit that succeeded.
    void onCommit(std::function<void()> handler) { onCommit_ = std::move(handler); }
    /// What the game has asked for in vain since the last call, such as: missing picture "a.png".
    std::vector<std::string> takeComplaints() { return std::exchange(complaints_, {}); }

    std::optional<engine::Size> createView(const std::string&, const engine::ContextAttributes&) override;
    std::string locale() const override { return locale_.empty() ? DesktopHost::locale() : locale_; }
    std::int64_t unixTime() const override;
    bool openUrl(const std::string& url) override;
    void reportMissing(engine::ContentKind kind, const std::string& name) override;

private:
    void play(int voice, const std::string& path, bool loop, float volume) override;
    Values load() override { return storeFile().load(); }
    bool commit(const Changes& changes) override;
    void settle() override { storeFile().settle(); }

    std::string locale_;
    std::int64_t clockAtStart_;
    std::int64_t steps_ = 0;
    std::set<std::string> soundNames_;
    std::vector<std::string_view> sounds_;
    std::vector<std::string> urls_;
    int commits_ = 0;
    std::function<void()> onCommit_;
    std::vector<std::string> complaints_;
};

}  // namespace dunmarrow::drive
