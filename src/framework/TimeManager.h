/// Watches the local clock: keeps the last reading that can be trusted, and measures the time spent asleep.
#pragma once

#include <ctime>
#include <string>

#include "platform/SoleListener.h"

namespace dunmarrow {

inline constexpr long long secondsPerDay = 86400;

/// A local date and time. All zero stands for no time.
struct SmartTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    /// Whole hours east of UTC.
    int timeZone = 0;
    /// The digits yyyymmddHHMMSS.
    long long stamp = 0;
    /// Such as 2024-3-7.
    std::string date;
};

enum TimeState { TIME_STATE_UPDATE, TIME_STATE_PAUSE, TIME_STATE_RESUME };

class TimeUpdateListener : public SoleListener<TimeUpdateListener> {
public:
    virtual void onTimeUpdated(SmartTime time) = 0;
    virtual void onTimeUpdateFailed() = 0;
    virtual void onSleepTimeUpdated(long long /*seconds*/) {}
};

/// The local calendar at so many seconds since 1970.
std::tm localCalendar(long long unixSeconds);

class TimeManager {
public:
    static TimeManager* getInstance();

    void updateTime(TimeState state);
    void pause() { updateTime(TIME_STATE_PAUSE); }
    void resume() { updateTime(TIME_STATE_RESUME); }
    void setTimeUpdateListener(TimeUpdateListener* listener) { TimeUpdateListener::setCurrentListener(listener); }

    /// A clock may go forward within its zone, or back by up to 27 hours into another.
    bool isValidTime(const SmartTime& time) const;

    static SmartTime loadSmartTime(long long stamp, int zone);
    static SmartTime loadSmartTime(const std::tm* calendar);
    /// In seconds, by the clock faces alone: the zones play no part.
    static long long calculateTimeDiff(const SmartTime& from, const SmartTime& to);
    static std::string getTimeString(const SmartTime& time);
    static long long stringToLong(const std::string& text);

private:
    TimeManager();

    SmartTime current_;
    SmartTime lastValid_;
    SmartTime paused_;
};

}  // namespace dunmarrow
