/*
 * Decides which battle is set up, has the stage build it frozen, and keeps the campaign place in
 * the preferences. Requests to restart, advance, go elsewhere or enter and leave practice change a
 * few flags or indices and then meet in `Respawn`, which tears down, waits a frame and spawns
 * again. The practice flags outrank the campaign indices, which stay untouched beneath them.
 * `SaveWin` stores the following place while the indices in memory still name the level just won,
 * and `MoveToNextLevel` later takes that place over.
 */
#include "battle/level/LevelManager.h"

#include "battle/enemy/EnemyAI.h"
#include "battle/fighter/Health.h"
#include "battle/line/LineFollower.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "progression/CharacterRoster.h"
#include "progression/RateUs.h"
#include "progression/TutorialState.h"

namespace vantor {
namespace {

constexpr Vec3 TUTORIAL_DUMMY_FALLBACK{2, 0, 0};

// Both ends are checked because the indices come from stored preferences and from callers. An
// index outside the list gives null, which the callers treat as "no such place".
template <class T>
const T* ElementAt(const std::vector<const T*>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

}  // namespace

void LevelManager::Describe(Fields& fields) {
    fields("_tutorialLevel", _tutorialLevel)("_trainingRoomLevel", _trainingRoomLevel)("_worlds", _worlds);
    _stage.Describe(fields);
    fields("_startWorldIndex", _startWorldIndex)("_startLevelIndex", _startLevelIndex);
    fields("_reviveStateName", _reviveStateName)("_rateUs", _rateUs);
}

void LevelManager::OnCreate() {
    if (!BecomeInstance()) return;
    _currentWorldIndex = Prefs().GetInt(PREF_WORLD, _startWorldIndex);
    _currentLevelIndex = Prefs().GetInt(PREF_LEVEL, _startLevelIndex);
    // The flag is set only if a tutorial level is assigned, so `CurrentPractice` can return
    // `_tutorialLevel` without another test.
    _isTutorialLevel = TutorialState::ShouldShowTutorial() && _tutorialLevel;
    // A stored world that does not exist makes the stored level meaningless too, so both go back
    // to the start.
    if (!CurrentWorld()) {
        _currentWorldIndex = _startWorldIndex;
        _currentLevelIndex = _startLevelIndex;
    }
    // Only the level is out of range here, so the world is kept. A stored level 7 in a world of
    // five levels becomes level 0 of that world.
    if (!CurrentLevel()) _currentLevelIndex = 0;
    Log::Info("[LevelManager] Loaded progress — World:{} Level:{}", _currentWorldIndex, _currentLevelIndex);
}

void LevelManager::OnStart() {
    SpawnCurrentLevel();
    if (const auto roster = CharacterRoster::Instance()) {
        roster->OnSelectionChanged.Subscribe(this, &LevelManager::OnCharacterSelectionChanged);
    }
}

const WorldDefinition* LevelManager::CurrentWorld() const {
    return ElementAt(_worlds, _currentWorldIndex);
}

const LevelDefinition* LevelManager::CurrentLevel() const {
    return CurrentWorld() ? ElementAt(CurrentWorld()->Levels, _currentLevelIndex) : nullptr;
}

const PracticeDefinition* LevelManager::CurrentPractice() const {
    // The tutorial is asked first and so wins if both flags are set. Null means that the campaign
    // is being played.
    if (_isTutorialLevel) return _tutorialLevel;
    return _isTrainingRoom ? _trainingRoomLevel : nullptr;
}

const BattleDefinition* LevelManager::BoundsSource() const {
    const BattleDefinition* practice = CurrentPractice();
    // A practice battle that does not override the limits falls back to those of the campaign
    // level beneath it, which may be null.
    return practice && practice->OverrideMovementBounds ? practice : CurrentLevel();
}

std::string LevelManager::TrainingRoomEnemyDisplayName() const {
    return _trainingRoomLevel ? _trainingRoomLevel->EnemyDisplayName : "";
}

const Sprite* LevelManager::TrainingRoomEnemyAvatar() const {
    return _trainingRoomLevel ? _trainingRoomLevel->EnemyAvatar : nullptr;
}

Handle<LineFollower> LevelManager::GetPlayerFollower() const {
    return _stage.Player() ? _stage.Player()->Get<LineFollower>() : nullptr;
}

Handle<Health> LevelManager::FirstEnemyHealth() const {
    return _stage.LiveEnemies().empty() ? nullptr : _stage.LiveEnemies().front();
}

// Looks at the enemies spawned, not at those alive, so the AI of a knocked-out first enemy is
// still found.
Handle<EnemyAI> LevelManager::GetEnemyAI() const {
    const auto enemies = _stage.SpawnedEnemies();
    return !enemies.empty() && enemies.front() ? enemies.front()->Get<EnemyAI>() : nullptr;
}

void LevelManager::SpawnCurrentLevel() {
    const PracticeDefinition* practice = CurrentPractice();
    const BattleDefinition* battle = practice;
    if (!battle) battle = CurrentLevel();
    if (!battle) return;

    // This has to be cleared before anything spawns: `SpawnEnemy` hands it to the stage, and a
    // leftover true would put the new enemies straight into the fight.
    _combatantsActivated = false;
    _currentWaveIndex = 0;
    if (!practice) Log::Info("[LevelManager] Pre-spawning '{}' (all inactive)", battle->LevelName);
    // `Begin` empties the stage's list of activators, so it must come before the player, who is
    // the first to be enlisted.
    _stage.Begin(*battle);
    SpawnPlayer(battle);
    // Without practice, `battle` was taken from `CurrentLevel`, so that is known not to be null
    // here.
    if (!practice) return PreSpawnEnemies(*CurrentLevel());

    SpawnEnemy(practice->Dummy());
    if (!_isTutorialLevel) return Log::Info("[LevelManager] Training Room spawned (all inactive).");
    // The dummy already took the player as its target when it spawned. This adds the other
    // direction, such as the target of an `EnemyFacer` on the player.
    _stage.UpdateEnemyPlayerReferences();
    Log::Info("[LevelManager] Tutorial level spawned.");
}

void LevelManager::SpawnPlayer(const BattleDefinition* battle) {
    _stage.SpawnPlayer();
    _stage.ApplyPlayerBounds(battle);
    // Each spawn makes a new object with its own health, so the subscription has to be made anew
    // every time.
    if (const auto health = PlayerHealth()) health->OnDied.Subscribe(this, &LevelManager::HandlePlayerDied);
}

void LevelManager::PreSpawnEnemies(const LevelDefinition& level) {
    const bool inWaves = level.Mode == SpawnMode::Waves;
    // Protects the `front()` below. Only wave 0 is spawned here; `RunWaves` brings the later ones
    // when their turn comes.
    if (inWaves && level.Waves.empty()) return;
    for (const EnemySpawnEntry& entry : inWaves ? level.Waves.front().Enemies : level.Enemies) SpawnEnemy(entry);
}

void LevelManager::SpawnEnemy(const EnemySpawnEntry& entry) {
    const Vec3 fallback = _isTutorialLevel ? TUTORIAL_DUMMY_FALLBACK : Vec3(0);
    // The flag is false while a level is pre-spawned and true when a later wave enters a running
    // fight, where the newcomer must be active at once.
    SceneObject* enemy = _stage.SpawnEnemy(entry, _combatantsActivated, fallback);
    if (!enemy) return;
    Stage::ApplyEnemyBounds(*enemy, BoundsSource());

    const Handle<Health> health = enemy->Get<Health>();
    if (!health) return;
    // The tutorial dummy is left out, so its death raises no `OnEnemyKilled` and does not take it
    // off the list of live enemies.
    if (!_isTutorialLevel) health->OnDied.Subscribe(this, [this, health] { HandleEnemyDied(health); });
    OnEnemySpawned.Raise(health, DisplayNameOf(entry, *enemy));
}

void LevelManager::OnCharacterSelectionChanged(const CharacterDefinition* character) {
    // The player can be exchanged only until the fighters are released; afterwards a new choice
    // waits for the next spawn.
    if (_combatantsActivated || !_stage.Player()) return;
    _stage.DestroyPlayer();
    SpawnPlayer(CurrentLevel());
    // The enemies outlive the swap and still point at the old player, so they are given the new
    // one, and the new one is given them.
    _stage.UpdateEnemyPlayerReferences();
    Log::Info("[LevelManager] Player swapped to '{}' (inactive).", character->CharacterName);
}

void LevelManager::RestartLevel() {
    Respawn();
}

void LevelManager::AdvanceLevel() {
    // After the campaign wraps, the first call finds `_loopReset` true, clears it and respawns the
    // same level. The second finds it false and moves on.
    Respawn(!std::exchange(_loopReset, false));
}

void LevelManager::AdvanceTutorial() {
    _isTutorialLevel = false;
    GoToLevel(_startWorldIndex, _startLevelIndex);
    Log::Info("[LevelManager] Tutorial complete — advancing to first real level.");
}

void LevelManager::EnterTrainingRoom() {
    if (!_trainingRoomLevel) return Log::Warning("[LevelManager] No TrainingRoomLevelDefinition assigned.");
    // Has to go, because `CurrentPractice` would otherwise still choose the tutorial over the
    // training room.
    _isTutorialLevel = false;
    _isTrainingRoom = true;
    Respawn();
    Log::Info("[LevelManager] Entering Training Room.");
}

void LevelManager::ExitTrainingRoom() {
    _isTrainingRoom = false;
    Respawn();
    Log::Info("[LevelManager] Exited Training Room.");
}

void LevelManager::ReturnToMainMenu() {
    Respawn();
    Log::Info("[LevelManager] ReturnToMainMenu — level reset, no scene reload.");
}

void LevelManager::GoToLevel(int worldIndex, int levelIndex) {
    // A place stored for a won level would otherwise survive the jump, and the next advance would
    // go there instead of past the new level.
    _savedNext.reset();
    _currentWorldIndex = worldIndex;
    _currentLevelIndex = levelIndex;
    Respawn();
}

void LevelManager::Respawn(bool moveNext) {
    CleanupCurrentLevel();
    // The cleanup has already stopped a pending spawn, so of several requests in one frame only
    // the last one spawns.
    Restart(_spawnRoutine, SpawnAfterDestroyFlush(moveNext));
}

void LevelManager::CleanupCurrentLevel() {
    StopAllRoutines();  // the watcher, a pending respawn, and the training room's revives
    _koScreenPending = false;
    // The fighters last until the end of the frame, and a blow that lands meanwhile must not count.
    if (const auto health = PlayerHealth()) health->OnDied.Unsubscribe(this);
    for (const auto enemy : _stage.LiveEnemies()) {
        if (enemy) enemy->OnDied.Unsubscribe(this);
    }
    // Comes after the unsubscribing above, which needs the player and the live list that this
    // empties.
    _stage.Clear();
}

Routine LevelManager::SpawnAfterDestroyFlush(bool moveNext) {
    co_await NextFrame();
    if (moveNext) {
        MoveToNextLevel();
    } else {
        SpawnCurrentLevel();
    }
}

bool LevelManager::SaveWin() {
    const WorldDefinition* world = CurrentWorld();
    if (!world || _loopReset) return false;
    // The win is already stored, so a repeated call counts nothing again but still reports
    // success.
    if (_savedNext) return true;

    // From level 4 of a world with five levels, `next.level` is 5, which is past the end, so it
    // becomes level 0 of the next world. If there is no such world, it becomes 0, 0 with `wrapped`
    // set.
    Place next{_currentWorldIndex, _currentLevelIndex + 1};
    if (next.level >= std::ssize(world->Levels)) {
        next.level = 0;
        if (++next.world >= std::ssize(_worlds)) next = {0, 0, true};
    }
    _savedNext = next;
    const auto& completed = MonetizationPreferences::TotalLevelsCompleted;
    // At the largest int the count stays put, since adding one would overflow.
    if (completed.Get() < std::numeric_limits<int>::max()) completed.Set(completed.Get() + 1);
    SaveProgress(next.world, next.level);
    return true;
}

void LevelManager::MoveToNextLevel() {
    if (!CurrentWorld()) return;
    // Does nothing if the win was stored when it happened.
    SaveWin();
    if (!_savedNext) return;
    // Taking the place out leaves `_savedNext` empty, so that the next win works out its own.
    const Place next = *std::exchange(_savedNext, std::nullopt);
    // Must be read before the index changes below. Passing index 2 gives 3, and the same number
    // comes up in every world.
    const int passed = _currentLevelIndex + 1;  // within the world, counting from 1
    _currentWorldIndex = next.world;
    _currentLevelIndex = next.level;
    if (_rateUs && RemoteConfigManager::Configuration().RateUsAfterLevel == passed) _rateUs->ShowPlayStoreRateUs();
    if (next.wrapped) {
        Log::Info("[LevelManager] ★ All levels complete — looping back to World 0.");
        _loopReset = true;
    }
    SpawnCurrentLevel();
}

void LevelManager::SaveProgress(int worldIndex, int levelIndex) const {
    Prefs().SetInt(PREF_WORLD, worldIndex);
    Prefs().SetInt(PREF_LEVEL, levelIndex);
    Prefs().Save();
    Log::Info("[LevelManager] Progress saved — World:{} Level:{}", worldIndex, levelIndex);
}

}  // namespace vantor
