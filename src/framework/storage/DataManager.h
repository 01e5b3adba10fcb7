/// The one gate between the game's values and the key-value store: each is a text under a key, usually enciphered.
#pragma once

#include <map>
#include <string>

#include "framework/TimeManager.h"

namespace dunmarrow {

class DataStorageListener : public SoleListener<DataStorageListener> {
public:
    /// The text is the cloud code after a success, and the reason after a failure.
    virtual void onCloudLoadResult(bool success, const std::string& text) = 0;
    virtual void onCloudSaveResult(bool success, const std::string& text) = 0;
};

class DataManager : public TimeUpdateListener {
public:
    using Key = const std::string&;

    static DataManager* getInstance();

    /// Whether the store was written with this build's key: false when most of its many enciphered values do not
    /// decipher. A few damaged ones leave it the game's own.
    static bool isOwnStore(const std::map<std::string, std::string>& values);

    void saveData(Key key, const std::string& text, bool encrypt = true);
    /// Keeps a literal from being taken for a flag.
    void saveData(Key key, const char* text, bool encrypt = true) { saveData(key, std::string(text), encrypt); }
    void saveData(Key key, int value, bool encrypt = true);
    void saveData(Key key, long value, bool encrypt = true);
    void saveData(Key key, long long value, bool encrypt = true);
    void saveData(Key key, float value, bool encrypt = true);
    void saveData(Key key, double value, bool encrypt = true);
    void saveData(Key key, bool value, bool encrypt = true);

    // An absent key gives the fallback. A damaged value gives "", -1 for integers, 0 for fractions and true for flags.
    std::string loadData(Key key, const std::string& fallback, bool encrypt = true);
    std::string loadData(Key key, const char* fallback, bool encrypt = true) {
        return loadData(key, std::string(fallback), encrypt);
    }
    int loadData(Key key, int fallback, bool encrypt = true);
    long loadData(Key key, long fallback, bool encrypt = true);
    long long loadData(Key key, long long fallback, bool encrypt = true);
    float loadData(Key key, float fallback, bool encrypt = true);
    double loadData(Key key, double fallback, bool encrypt = true);
    bool loadData(Key key, bool fallback, bool encrypt = true);
    /// A plain integer, 0 when absent. One that an earlier version kept in the store's own form is rewritten.
    long long loadMigratedInteger(Key key);

    // The places that a text can go to. Single values only ever come from the local store.
    void saveDataSwitch(Key key, const std::string& text, bool encrypt) { saveDataLocal(key, text, encrypt); }
    std::string loadDataSwitch(Key key, const std::string& fallback, bool encrypt) {
        return loadDataLocal(key, fallback, encrypt);
    }
    void saveDataLocal(Key key, const std::string& text, bool encrypt);
    std::string loadDataLocal(Key key, const std::string& fallback, bool encrypt);
    void saveDataCloud(Key key, const std::string& text);
    std::string loadDataCloud(Key, const std::string&) { return {}; }
    void saveDataDatabase(Key, const std::string&) {}
    std::string loadDataDatabase(Key, const std::string&) { return {}; }

    // The whole store as one saved game of the games services. Main thread only, like everything here.
    bool getCloudSave() const { return cloudSave_; }
    void setCloudSave(bool on) { cloudSave_ = on; }
    void setDataStorageListener(DataStorageListener* listener) { DataStorageListener::setCurrentListener(listener); }
    void saveToCloud();
    void loadFromCloud(int code);
    void onCloudData(const std::string& name, const std::string& data);
    void onCloudSaved(bool success, const std::string& error);
    void onCloudLoaded(bool success, const std::string& error);

    void onTimeUpdated(SmartTime time) override;
    void onTimeUpdateFailed() override;

private:
    enum class CloudState { Idle, Loading, Saving };
    enum class LoadResult { None, Loaded, CodeMismatch, NoSavedData, ConnectionFailed };

    DataManager() = default;
    void startCloudProcess(CloudState state);
    void uploadStore(const SmartTime& time);
    std::string describeLoadResult() const;

    bool cloudSave_ = false;
    CloudState cloudState_ = CloudState::Idle;
    LoadResult loadResult_ = LoadResult::None;
    int cloudCode_ = -1;
};

}  // namespace dunmarrow
