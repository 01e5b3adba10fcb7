/*
 * Stands in for the desktop with a clock that is moved by counted steps, and records sounds,
 * links, commits and missing content instead of presenting them. The driver advances it with
 * `countStep` and reads the records back; stored values still go through the desktop host's store
 * file.
 */
#include "drive/HeadlessHost.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace dunmarrow::drive {
namespace {

std::string describe(engine::ContentKind kind) {
    switch (kind) {
        case engine::ContentKind::Picture: return "missing picture";
        case engine::ContentKind::Sound: return "missing sound";
        case engine::ContentKind::StringKey: return "missing string key";
        case engine::ContentKind::Glyph: return "missing glyph";
        case engine::ContentKind::Markup: return "bad markup";
    }
    return {};
}

}  // namespace

HeadlessHost::HeadlessHost(const Settings& settings)
    : DesktopHost(settings), locale_(settings.locale), clockAtStart_(settings.time) {
    if (settings.checksPixels) screen().checkPixelsAsAdded();
}

double HeadlessHost::secondsPassed() const {
    return static_cast<double>(steps_) / engine::stepsPerSecond;
}

std::optional<engine::Size> HeadlessHost::createView(const std::string&, const engine::ContextAttributes&) {
    return screen().size();
}

std::int64_t HeadlessHost::unixTime() const {
    // Whole seconds only: the steps of an unfinished second add nothing yet. `moveClock` shifts
    // the start and so this time, but not `secondsPassed`.
    return clockAtStart_ + steps_ / engine::stepsPerSecond;
}

bool HeadlessHost::openUrl(const std::string& url) {
    // A refused link is not recorded, and the game is told that it did not open.
    if (!desktop::isSafeToOpen(url)) return false;
    urls_.push_back(url);
    return true;
}

void HeadlessHost::reportMissing(engine::ContentKind kind, const std::string& name) {
    const std::string complaint = describe(kind) + " \"" + name + '"';
    // The same complaint is kept once until `takeComplaints` empties the list, after which it may
    // be noted again.
    if (std::ranges::count(complaints_, complaint) == 0) complaints_.push_back(complaint);
}

void HeadlessHost::play(int, const std::string& path, bool, float) {
    const std::string package = packageFolder() + '/';
    // The set owns each name once, and `sounds_` holds views into it, one for every start.
    // Elements of a `std::set` do not move, so the views last as long as nothing is erased from
    // it.
    sounds_.emplace_back(*soundNames_.insert(path.starts_with(package) ? path.substr(package.size()) : path).first);
}

bool HeadlessHost::commit(const Changes& changes) {
    // A failed commit is neither counted nor passed on to the handler.
    if (!storeFile().commit(changes)) return false;
    ++commits_;
    if (onCommit_) onCommit_();
    return true;
}

}  // namespace dunmarrow::drive
