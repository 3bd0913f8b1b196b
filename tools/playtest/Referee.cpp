#include "playtest/Referee.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/level/LevelManager.h"
#include "engine/core/World.h"
#include "frontend/UINavigator.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/internet/InternetPanelObject.h"
#include "playtest/Shown.h"
#include "progression/CharacterRoster.h"
#include "progression/PlayerCurrencyService.h"
#include "services/local/Journal.h"

namespace vantor {
namespace {

constexpr float LONGEST_PAUSE_DELAY = 1.5f;  // real seconds, with the panel closed and opened again in one frame
constexpr float LONGEST_SLOW_MOTION = 5;     // real seconds, of one hit after another

bool IsVisible(UIPanelID id) {
    const auto navigator = UINavigator::Instance();
    const UIPanel* panel = navigator ? navigator->GetPanel<UIPanel>(id) : nullptr;
    return panel && panel->IsVisible();
}

int OwnedFighters() {
    return static_cast<int>(
        std::ranges::count(CharacterRoster::Instance()->All(), true, &CharacterDefinition::IsOwned));
}

/// The placements of the videos whose reward is coins: the wheel's and the shop's top-up. The hero offer's brings a
/// fighter instead, and the revive a second life.
constexpr std::string_view COIN_VIDEOS[] = {"multiplier_wheel_claim", "not_enough_coins"};

/// The game names each rewarded video that it asks for in an event of the analytics, "rv_" and its placement.
constexpr std::string_view VIDEO_EVENT = "rv_";

bool IsForCoins(std::string_view placement) {
    // Unnamed, a video may be one that came before the referee did.
    return placement.empty() || std::ranges::find(COIN_VIDEOS, placement) != std::end(COIN_VIDEOS);
}

void Count(float& seconds, bool lasts) {
    seconds = lasts ? seconds + Time::RealDelta() : 0;
}

}  // namespace

Referee::Referee(Driver& driver) : _journal(driver.DataFolder() / Journal::FILE_NAME) {
    driver.BeforeFrame.Subscribe(this, &Referee::Check);
}

void Referee::Check() {
    if (LevelManager::Instance() && PlayerCurrencyService::Instance() && CharacterRoster::Instance()) {
        if (!_levels) FollowScene();
        CheckTime();
        CheckPurchases();
        const bool earned = Engine::Current().IsHeld() && IsShown("Reward earned!");
        if (!std::exchange(_videoEarned, earned) && earned && IsForCoins(LastVideoAskedFor())) ++_unpaidVideos;

        const int completed = MonetizationPreferences::TotalLevelsCompleted.Get();
        if (const int before = std::exchange(_levelsCompleted, completed); completed != before) {
            Expect(std::exchange(_winUncounted, false) && completed - 1 == before, "a level was passed without a win");
        }
    }
    if (_foul) throw PlaytestFailure(*_foul);
}

void Referee::FollowScene() {
    _levels = LevelManager::Instance();
    _levels->OnLevelComplete.Subscribe(this, [this](const LevelDefinition*) {
        Expect(!std::exchange(_won, true), "a level was won twice");
        _winUnpaid = _winUncounted = true;
    });
    _levels->OnLevelStarted.Subscribe(this, [this](const LevelDefinition*) {
        _won = _winUnpaid = _winUncounted = false;
        _unpaidVideos = 0;
    });
    _levelsCompleted = MonetizationPreferences::TotalLevelsCompleted.Get();
    _unheldSeconds = _stalledSeconds = 0;
    _journalRead = 0;  // a new start begins the journal anew
    _lastVideo.clear();

    const auto coins = PlayerCurrencyService::Instance();
    coins->OnBalanceChanged.Subscribe(this, &Referee::OnBalanceChanged);
    _balance = coins->Balance();
}

void Referee::CheckTime() {
    const bool settings = IsVisible(UIPanelID::Settings);
    const bool offline = World::Current().FindFirst<InternetPanelObject>() != nullptr;
    Count(_stalledSeconds, !settings && !offline && (Time::Scale() != 1 || Time::FixedStep() <= 0));
    Expect(_stalledSeconds < LONGEST_SLOW_MOTION, "time or physics stays stopped or slow with no panel in front");

    // The two panels do not know of each other, by design: the first to go sets time running.
    _pauseOverruled = settings && (offline || _pauseOverruled);
    Count(_unheldSeconds, (settings || offline) && !_pauseOverruled && Time::Scale() != 0);
    Expect(_unheldSeconds < LONGEST_PAUSE_DELAY, "time runs behind a panel that should hold it");
}

void Referee::CheckPurchases() {
    if (const auto before = std::exchange(_fightersBeforeSpending, std::nullopt)) {
        Expect(OwnedFighters() > *before, "coins were spent and no fighter came");
    }
}

void Referee::OnBalanceChanged(int balance) {
    const int before = std::exchange(_balance, balance);
    if (balance < before) _fightersBeforeSpending = OwnedFighters();
    if (balance > before) OnPaid();
}

void Referee::OnPaid() {
    if (IsVisible(UIPanelID::DailyReward)) {
        const std::int64_t today = Service<IClock>().LocalNow().DayNumber();
        Expect(std::exchange(_lastDailyReward, today) != today, "the daily reward was paid twice in a day");
    } else if (IsVisible(UIPanelID::LevelComplete) && std::exchange(_winUnpaid, false)) {
        return;  // the win itself, paid as the panel shows
    } else {
        // Anything more is a video's reward, the wheel's among them.
        const bool won = IsVisible(UIPanelID::LevelComplete);
        Expect(--_unpaidVideos >= 0, won ? "a win was paid twice" : "coins were paid without a win or a video");
    }
}

std::string_view Referee::LastVideoAskedFor() {
    std::ifstream file(_journal, std::ios::binary);
    file.seekg(_journalRead);
    // A line is whole once its service has returned, though one on another thread may be writing the next.
    for (std::string line; std::getline(file, line) && !file.eof();) {
        _journalRead += static_cast<std::streamoff>(line.size()) + 1;
        const Json entry = Json::parse(line, nullptr, false);
        const Json* arguments = entry.is_object() && entry.contains("arguments") ? &entry["arguments"] : nullptr;
        const std::string name = arguments && arguments->is_object() ? arguments->value("name", "") : "";
        if (name.starts_with(VIDEO_EVENT)) _lastVideo = name.substr(VIDEO_EVENT.size());
    }
    return _lastVideo;
}

void Referee::Expect(bool holds, const char* foul) {
    if (!holds && !_foul) _foul = foul;
}

}  // namespace vantor
