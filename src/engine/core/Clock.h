#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// A moment as the calendar and the clock on the wall show it.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ticks = 0;          // tenths of a microsecond
    int offsetMinutes = 0;  // ahead of UTC

    /// Reads what `ToRoundTrip` writes; the time, its fraction and the offset may be left out.
    static std::optional<DateTime> Parse(std::string_view text);

    /// Midnight at the start of this day.
    DateTime Date() const { return {year, month, day, 0, 0, 0, 0, offsetMinutes}; }

    /// Days from 1 January 1970 to this date, for telling days apart.
    std::int64_t DayNumber() const;

    DateTime AddSeconds(double seconds) const;

    /// The "o" format: "2026-03-14T00:00:00.0000000+01:00".
    std::string ToRoundTrip() const;

    bool operator==(const DateTime&) const = default;
};

/// The device's stopwatch and calendar. Both run on while the game is paused. Safe on any thread.
class IClock {
public:
    virtual ~IClock() = default;

    /// Seconds from an arbitrary start; never goes back.
    virtual double Seconds() const = 0;

    virtual DateTime LocalNow() const = 0;
};

class SystemClock final : public IClock {
public:
    double Seconds() const override;
    DateTime LocalNow() const override;
};

/// A clock that moves only when told to, for runs that must repeat exactly.
class VirtualClock final : public IClock {
public:
    explicit VirtualClock(DateTime start = {2026, 3, 14, 12}) : _start(start) {}

    void Advance(double seconds) { _seconds += seconds; }

    double Seconds() const override { return _seconds; }
    DateTime LocalNow() const override { return _start.AddSeconds(_seconds); }

private:
    DateTime _start;
    std::atomic<double> _seconds = 0;
};

}  // namespace vantor
