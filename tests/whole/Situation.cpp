/*
 * Plays a situation from launch to its end and keeps what each commit left on the disk. Recording
 * runs two lives on one Device: the first prepares the save, and the second is played by
 * playThrough while a hook copies the data folder at each commit. liveOnCopyOf begins a further
 * life from such a folder, always on a copy, so that a recorded folder can be used again.
 */
#include "whole/Situation.h"

#include <algorithm>
#include <filesystem>

#include "drive/Bot.h"
#include "game/stage/StageTest.h"
#include "game/state/SaveLoadManager.h"
#include "support/Device.h"

namespace dunmarrow {
namespace {

constexpr int secondsPerHour = 3600;

void makeMove(TestSession& session, const Situation& situation) {
    for (const std::string& wish : situation.wishes) {
        const auto buttons = drive::tappableButtons(wish + ".png");
        if (!buttons.empty()) return session.tap(drive::middleOf(*buttons.front()));
    }
    const auto& route = situation.route;
    // The order matters: front needs a route that isn't empty, and the hero is asked for only when
    // a board awaits a route.
    if (route.empty() || !drive::boardAwaitsRoute() || rules().getMyHero()->getLocation() != route.front()) {
        return drive::makeMove(session);
    }
    drive::dragThrough(session, route);
    session.release();
}

bool isPastLoading() {
    return game().checkQuestAndAchievementCanSave() && game().getMyCurrentScene() != SCENE_TITLE &&
           game().getMyCurrentScene() != SCENE_SPLASH && !director().isChangingScene();
}

}  // namespace

const Situation& situationNamed(const std::string& name) {
    // For an unknown name find gives the end, so the index equals the size and at throws.
    return situations().at(std::ranges::find(situations(), name, &Situation::name) - situations().begin());
}

void playThrough(TestSession& session, const Situation& situation, unsigned luck) {
    // Scheduled before the launch and with an interval of 0, so that the seed is pinned from the
    // first frame on.
    scheduler().schedule(&session, "luck", 0, [luck](float) { pinRandomSeed(luck); });
    session.drive("launch");
    try {
        drive::playUntil(
            session, [&] { return isPastLoading() && situation.isOver(); },
            [&](drive::Session&) { makeMove(session, situation); });
    } catch (const drive::Failure& failure) {
        throw drive::Failure(failure.what() + (" at:\n" + session.drive("scene\ntexts\nbuttons")));
    }
    // The game holds these back until it next stores a board.
    SaveLoadManager::getInstance()->saveRunCounters();
}

Recording::Recording(const Situation& situation, unsigned luck) {
    Device device;
    device.settings.seed = luck;
    device.live(situation.setUp);
    device.live([&](TestSession& session) {
        session.host().onCommit(
            [&] { std::filesystem::copy(session.settings().dataFolder, folderAfter(session.host().commitCount())); });
        playThrough(session, situation, luck);
        // Later commits of this life are no longer copied, though outcome_ would show what they
        // stored.
        session.host().onCommit({});
    });

    // Stops at the first gap, so the host's count has to stand at 1 when this life first commits.
    while (std::filesystem::exists(folderAfter(commitCount_ + 1))) {
        ++commitCount_;
    }
    outcome_ = readSave(device.settings.dataFolder);
}

std::string Recording::firstFolderWith(const std::string& key, const std::string& value) const {
    for (int commit = 1; commit <= commitCount_; ++commit) {
        // Reading merges the store's log into its file, so it is done on a copy.
        const drive::TemporaryFolder copy;
        std::filesystem::copy(folderAfter(commit), copy.path());
        // A key that the save lacks reads as empty here, so a search for an empty value would
        // match it too.
        if (readSave(copy.path())[key] == value) return folderAfter(commit);
    }
    throw drive::Failure(key + " never became " + value);
}

Save liveOnCopyOf(const std::string& folder, const std::function<void(TestSession&)>& life) {
    Device device;
    // Adds 7200 seconds to the time that a new Device starts with, which is where the recording's
    // Device started as well.
    device.settings.time += 2 * secondsPerHour;
    std::filesystem::copy(folder, device.settings.dataFolder);
    device.live(life);
    return readSave(device.settings.dataFolder);
}

}  // namespace dunmarrow
