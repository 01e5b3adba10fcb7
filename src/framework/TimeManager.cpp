/*
 * Reads the local clock, checks the reading against the last accepted one and informs the
 * `TimeUpdateListener`. In `updateTime` an accepted reading becomes `lastValid_` and is stored, a
 * pause copies `lastValid_` to `paused_`, and a resume reports the time since then. The
 * constructor loads the stored reading into `paused_`, so a resume without an earlier pause
 * measures from there.
 */
#include "framework/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "framework/storage/DataManager.h"

namespace dunmarrow {
namespace {

constexpr auto KEY_TIMESTAMP = "KEY_TIMESTAMP";
constexpr auto KEY_TIMEZONE = "KEY_TIMEZONE";

constexpr long long earliestStamp = 20171013185201;
constexpr int secondsPerHour = 3600;
// Real zones run from UTC-12 to UTC+14, 26 hours apart, so this covers any change of zone.
constexpr int widestZoneGap = 27 * secondsPerHour;
constexpr int calendarBaseYear = 1900;

/// With the daylight saving of the present moment.
std::time_t toLocalMoment(const SmartTime& time) {
    // Starting from the present calendar gives both ends of a difference the same `tm_isdst`.
    std::tm calendar = localCalendar(engine::unixTime());
    calendar.tm_year = time.year - calendarBaseYear;
    calendar.tm_mon = time.month - 1;
    calendar.tm_mday = time.day;
    calendar.tm_hour = time.hour;
    calendar.tm_min = time.minute;
    calendar.tm_sec = time.second;
    return std::mktime(&calendar);
}

}  // namespace

std::tm localCalendar(long long unixSeconds) {
    const std::time_t moment = unixSeconds;
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    return calendar;
}

TimeManager* TimeManager::getInstance() {
    static TimeManager instance;
    return &instance;
}

TimeManager::TimeManager() {
    DataManager* data = DataManager::getInstance();
    current_ = paused_ = loadSmartTime(data->loadData(KEY_TIMESTAMP, 0LL), data->loadData(KEY_TIMEZONE, 0));
}

void TimeManager::updateTime(TimeState state) {
    const std::tm now = localCalendar(engine::unixTime());
    current_ = loadSmartTime(&now);
    if (isValidTime(current_)) {
        lastValid_ = current_;
        DataManager::getInstance()->saveData(KEY_TIMESTAMP, current_.stamp);
        DataManager::getInstance()->saveData(KEY_TIMEZONE, current_.timeZone);
    }

    // Takes the last accepted reading and not `current_`, so that a refused one does not become
    // the start of the sleep.
    if (state == TIME_STATE_PAUSE) paused_ = lastValid_;
    if (state == TIME_STATE_RESUME) {
        // A clock set back during the sleep would give a negative span; the listener gets 0
        // instead. This report comes before `onTimeUpdated`.
        tellListener(&TimeUpdateListener::onSleepTimeUpdated, std::max(calculateTimeDiff(paused_, current_), 0LL));
    }
    tellListener(&TimeUpdateListener::onTimeUpdated, current_);
}

bool TimeManager::isValidTime(const SmartTime& time) const {
    const long long passed = calculateTimeDiff(lastValid_, time);
    // Going from zone 9 to zone 0 sets the clock back by 32400 seconds, which is within the 97200
    // allowed.
    return time.timeZone == lastValid_.timeZone ? passed >= 0 : passed < 0 && passed >= -widestZoneGap;
}

SmartTime TimeManager::loadSmartTime(long long stamp, int zone) {
    // A stamp that is too early becomes 0, and with it all date and time fields; the zone is kept.
    SmartTime time{.timeZone = zone, .stamp = stamp < earliestStamp ? 0 : stamp};
    long long digits = time.stamp;
    // Takes two digits at a time from the right: 20240307091500 gives second 0, minute 15, hour 9,
    // day 7 and month 3, and leaves the year 2024.
    for (int* field : {&time.second, &time.minute, &time.hour, &time.day, &time.month}) {
        *field = static_cast<int>(digits % 100);
        digits /= 100;
    }
    time.year = static_cast<int>(digits);
    time.date = getTimeString(time);
    return time;
}

SmartTime TimeManager::loadSmartTime(const std::tm* calendar) {
    // The division drops part hours: an offset of 19800 seconds gives zone 5.
    SmartTime time{.year = calendar->tm_year + calendarBaseYear,
                   .month = calendar->tm_mon + 1,
                   .day = calendar->tm_mday,
                   .hour = calendar->tm_hour,
                   .minute = calendar->tm_min,
                   .second = calendar->tm_sec,
                   .timeZone = static_cast<int>(calendar->tm_gmtoff / secondsPerHour)};
    for (const int field : {time.year, time.month, time.day, time.hour, time.minute, time.second}) {
        // Each field adds two digits: 2024 and 3 give 202403, then day 7 gives 20240307.
        time.stamp = time.stamp * 100 + field;
    }
    time.date = getTimeString(time);
    return time;
}

long long TimeManager::calculateTimeDiff(const SmartTime& from, const SmartTime& to) {
    return toLocalMoment(to) - toLocalMoment(from);
}

std::string TimeManager::getTimeString(const SmartTime& time) {
    return engine::format("%d-%d-%d", time.year, time.month, time.day);
}

long long TimeManager::stringToLong(const std::string& text) {
    const double number = std::strtod(text.c_str(), nullptr);
    // Keeps the cast in range. NaN fails the comparison and gives 0, as does text that does not
    // start with a number.
    return std::abs(number) < 0x1p63 ? static_cast<long long>(number) : 0;
}

}  // namespace dunmarrow
