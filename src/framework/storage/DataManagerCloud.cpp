/*
 * Runs one cloud save or load at a time. Each first takes cloudState_ out of Idle and asks for the
 * time; the answer then uploads the whole local store as one JSON text or passes the load on to
 * Game. During a load, onCloudData has to set loadResult_ before onCloudLoaded reads it.
 * onCloudSaved and onCloudLoaded end the process by going back to Idle and telling the listener.
 */
#include <cstdlib>

#include "BuildSettings.h"
#include "framework/Game.h"
#include "framework/LocaleManager.h"
#include "framework/storage/DataEncryptor.h"
#include "framework/storage/DataManager.h"
#include "platform/CommonFunction.h"
#include "platform/Json.h"
#include "platform/plugins/Plugins.h"

namespace dunmarrow {
namespace {

constexpr auto KEY_LAST_CLOUD_SAVE_TIME = "KEY_LAST_CLOUD_SAVE_TIME";
constexpr auto KEY_CLOUD_CODE = "KEY_CLOUD_CODE";
constexpr auto savedGameName = "CloudDataJsonString";
constexpr auto connectionFailedText = "TEXT_CLOUDSAVE_ERROR_CONNECT_FAILED";
constexpr int cloudCodeCount = 1'000'000;

}  // namespace

void DataManager::saveDataCloud(Key key, const std::string& text) {
    plugins().gamesServices->saveGameData({key, text});
}

void DataManager::saveToCloud() {
    if (cloudState_ == CloudState::Idle) startCloudProcess(CloudState::Saving);
}

// A call during a running process is dropped without word to the listener. Resetting loadResult_
// keeps the outcome of an earlier load from being reported for this one.
void DataManager::loadFromCloud(int code) {
    if (cloudState_ != CloudState::Idle) return;
    cloudCode_ = code;
    loadResult_ = LoadResult::None;
    startCloudProcess(CloudState::Loading);
}

// The state is set before the request because both time callbacks choose their branch by it, and
// the listener is in place by then even if the answer comes at once.
void DataManager::startCloudProcess(CloudState state) {
    cloudState_ = state;
    TimeManager::getInstance()->setTimeUpdateListener(this);
    TimeManager::getInstance()->updateTime(TIME_STATE_UPDATE);
}

void DataManager::onTimeUpdated(SmartTime time) {
    TimeManager::getInstance()->setTimeUpdateListener(nullptr);
    if (cloudState_ == CloudState::Saving) uploadStore(time);
    if (cloudState_ == CloudState::Loading) Game::getInstance()->loadFromCloud();
}

void DataManager::onTimeUpdateFailed() {
    TimeManager::getInstance()->setTimeUpdateListener(nullptr);
    if (cloudState_ == CloudState::Saving) onCloudSaved(false, LocalizedString(connectionFailedText));
    if (cloudState_ == CloudState::Loading) onCloudLoaded(false, LocalizedString(connectionFailedText));
}

void DataManager::uploadStore(const SmartTime& time) {
    // Time and code are stored before the export, because onCloudData looks for both keys in the
    // text it gets back. The code also stays in cloudCode_, from which onCloudSaved reports it.
    cloudCode_ = randomBelow(cloudCodeCount);
    saveData(KEY_LAST_CLOUD_SAVE_TIME, time.stamp);
    saveData(KEY_CLOUD_CODE, cloudCode_);

    const std::string everything = bridge().getSavedDataJsonString();
    if (!parseJson(everything).IsObject()) {
        return onCloudSaved(false, LocalizedString("TEXT_CLOUDSAVE_ERROR_PARSE_FAILED"));
    }
    saveDataCloud(savedGameName, everything);
}

void DataManager::onCloudData(const std::string& name, const std::string& data) {
    if (name != savedGameName) return;
    const auto saved = parseJson(data);
    // The presence of the time key decides whether there is a save. Without it the method returns
    // before it overwrites any local value.
    loadResult_ = findText(saved, {KEY_LAST_CLOUD_SAVE_TIME}) ? LoadResult::Loaded : LoadResult::NoSavedData;
    if (loadResult_ != LoadResult::Loaded) return;

    const std::string code = findText(saved, {KEY_CLOUD_CODE}).value_or("");
    // A missing code becomes an empty text, and atoi gives 0 for a decrypted text that does not
    // begin with a number.
    cloudCode_ = std::atoi(DataEncryptor::decrypt(code, settings::storeKey).c_str());
    // The texts go into the local store just as they came; the decrypted code above serves
    // cloudCode_ alone.
    for (const auto& [key, text] : textMembers(saved)) {
        saveDataLocal(key, text, false);
    }
}

void DataManager::onCloudSaved(bool success, const std::string& error) {
    // Idle comes before the post, so a listener that starts the next process is not turned away.
    cloudState_ = CloudState::Idle;
    postToListener(&DataStorageListener::onCloudSaveResult, success, success ? std::to_string(cloudCode_) : error);
}

void DataManager::onCloudLoaded(bool success, const std::string& error) {
    cloudState_ = CloudState::Idle;
    // A transfer can succeed and still count as a failed load: with NoSavedData the listener gets
    // false together with the text from describeLoadResult.
    postToListener(&DataStorageListener::onCloudLoadResult, success && loadResult_ == LoadResult::Loaded,
                   success ? describeLoadResult() : error);
}

std::string DataManager::describeLoadResult() const {
    switch (loadResult_) {
        case LoadResult::Loaded: return std::to_string(cloudCode_);
        case LoadResult::CodeMismatch: return LocalizedString("TEXT_CLOUDSAVE_ERROR_CODE_NOT_MATCH");
        case LoadResult::ConnectionFailed: return LocalizedString(connectionFailedText);
        // This also covers None, which remains when a load ends without onCloudData having
        // accepted anything.
        default: return LocalizedString("TEXT_CLOUDSAVE_ERROR_NO_SAVED_DATA");
    }
}

}  // namespace dunmarrow
