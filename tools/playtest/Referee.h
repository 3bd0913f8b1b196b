#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "playtest/Driver.h"

namespace vantor {

class LevelManager;

/// Watches each frame for what must hold whatever the player does, and throws a `PlaytestFailure` when it does not:
///
/// - time stands still behind the pause and no-connection panels, and otherwise soon runs at full pace, physics too;
/// - each payment of coins has a win, a video that pays coins or a new day of its own, and coins go only for a fighter;
/// - the campaign moves on once for each win.
class Referee : public Tracked {
public:
    explicit Referee(Driver& driver);

private:
    void Check();
    void FollowScene();
    void CheckTime();
    void CheckPurchases();
    void OnBalanceChanged(int balance);
    void OnPaid();
    /// The placement of the last rewarded video that the game asked for, as the services' journal has it.
    std::string_view LastVideoAskedFor();
    void Expect(bool holds, const char* foul);

    Handle<LevelManager> _levels;
    std::optional<std::string> _foul;  // kept for the next frame: the engine would catch an exception from an event

    float _unheldSeconds = 0;   // real seconds for which time has run behind a panel
    float _stalledSeconds = 0;  // and for which it has not run at full pace without one
    bool _pauseOverruled = false;

    int _balance = 0;
    std::optional<int> _fightersBeforeSpending;
    std::optional<std::int64_t> _lastDailyReward;
    bool _won = false;
    bool _videoEarned = false;
    std::filesystem::path _journal;
    std::streamoff _journalRead = 0;  // bytes
    std::string _lastVideo;
    int _unpaidVideos = 1;  // this and the next two: the referee may have come in just after one
    bool _winUnpaid = true;
    bool _winUncounted = true;
    int _levelsCompleted = 0;
};

}  // namespace vantor
