/*
 * Converts between calendar fields, text and points in time, and reads the system's clocks.
 * Arithmetic goes through a count of ticks on the wall clock, and `FromWallTime` splits the result
 * into fields again. The UTC offset is only carried along there, never applied. Parsing eats the
 * text from the front and gives up at the first part that does not fit.
 */
#include "engine/core/Clock.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace vantor {
namespace {

namespace chrono = std::chrono;

constexpr int TICK_DIGITS = 7;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

chrono::year_month_day CalendarDay(const DateTime& date) {
    return chrono::year(date.year) / date.month / date.day;
}

// `wallTime` must already include the offset, which is merely stored.
DateTime FromWallTime(chrono::sys_time<Ticks> wallTime, int offsetMinutes) {
    // Flooring rounds towards the past, so the time of day stays non-negative for dates before
    // 1970 too.
    const auto midnight = chrono::floor<chrono::days>(wallTime);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(wallTime - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count()),
            offsetMinutes};
}

/// Eats a text from the front.
struct Scanner {
    std::string_view rest;

    bool Take(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Takes exactly `digits` characters, which a failed range check leaves eaten; callers must
    // therefore stop at the first failure.
    bool Take(int& number, std::size_t digits, int max) {
        if (rest.size() < digits) return false;
        const char* end = rest.data() + digits;
        // Parsing stops early at a character that is not a digit, so "1a" fails here. A minus sign
        // is accepted, which is why the range check below also looks for numbers under 0.
        if (std::from_chars(rest.data(), end, number).ptr != end) return false;
        rest.remove_prefix(digits);
        return number >= 0 && number <= max;
    }

    bool TakeTime(int& hour, int& minute) { return Take(hour, 2, 23) && Take(':') && Take(minute, 2, 59); }
};

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in{text};
    DateTime date;
    // The ranges here let 31 April and month 0 through; `ok` turns them away.
    bool good = in.Take(date.year, 4, 9999) && in.Take('-') && in.Take(date.month, 2, 12) && in.Take('-') &&
                in.Take(date.day, 2, 31) && CalendarDay(date).ok();
    if (good && in.Take('T')) good = in.TakeTime(date.hour, date.minute) && in.Take(':') && in.Take(date.second, 2, 59);
    if (good && in.Take('.')) good = in.Take(date.ticks, TICK_DIGITS, Ticks::period::den - 1);
    // With a "Z" or nothing left, the offset stays 0.
    if (good && !in.Take('Z') && !in.rest.empty()) {
        const int sign = in.Take('+') ? 1 : in.Take('-') ? -1 : 0;
        int hours = 0;
        int minutes = 0;
        good = sign != 0 && in.TakeTime(hours, minutes);
        // The sign covers hours and minutes alike: "-01:30" gives -90.
        date.offsetMinutes = sign * (hours * 60 + minutes);
    }
    return good && in.rest.empty() ? std::optional(date) : std::nullopt;
}

std::int64_t DateTime::DayNumber() const {
    // Counts by the local date; the offset plays no part, so the same instant can have different
    // day numbers in two zones.
    return chrono::sys_days(CalendarDay(*this)).time_since_epoch().count();
}

DateTime DateTime::AddSeconds(double seconds) const {
    const auto wallTime = chrono::sys_days(CalendarDay(*this)) + chrono::hours(hour) + chrono::minutes(minute) +
                          chrono::seconds(second) + Ticks(ticks);
    // Rounds to the nearest tick and keeps the offset, even if the moment reached lies across a
    // change to or from summer time.
    return FromWallTime(wallTime + chrono::round<Ticks>(chrono::duration<double>(seconds)), offsetMinutes);
}

std::string DateTime::ToRoundTrip() const {
    // The sign is written apart, so that -90 becomes "-01:30" and not a minus in both parts.
    const int offset = std::abs(offsetMinutes);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", year, month, day, hour, minute, second,
                       ticks, offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
}

double SystemClock::Seconds() const {
    return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::LocalNow() const {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    // Fills a local `tm` instead of the buffer that `localtime` shares between threads.
    localtime_r(&seconds, &local);
    // The system clock counts in UTC, so the zone's offset is added to get wall time; 19800
    // seconds are stored as 330 minutes.
    return FromWallTime(chrono::floor<Ticks>(now) + chrono::seconds(local.tm_gmtoff),
                        static_cast<int>(local.tm_gmtoff / 60));
}

}  // namespace vantor
