#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/level/PracticeDefinition.h"
#include "battle/level/Stage.h"
#include "battle/level/WorldDefinition.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace vantor {

class EnemyAI;
class LineFollower;
class RateUs;

/// Runs the life of a level, and keeps the player's place in the campaign.
///
/// A level is pre-spawned with everything inactive, shown by `BeginCountdown` and set fighting by
/// `ActivateCombatants`; a watcher then follows it to its end. Every teardown is followed by a new pre-spawn one frame
/// later, when the old objects are gone. The tutorial and the training room have no watcher and never end by
/// themselves.
class LevelManager final : public Component, public Singleton<LevelManager> {
public:
    static constexpr std::string_view PREF_WORLD = "SavedWorldIndex";
    static constexpr std::string_view PREF_LEVEL = "SavedLevelIndex";

    void Describe(Fields& fields) override;

    /// Shows the pre-spawned level with its fighters still frozen, and raises `OnLevelStarted`.
    void BeginCountdown();

    /// Unfreezes the fighters; during the tutorial, only the player.
    void ActivateCombatants();
    void ActivatePlayerOnly();
    void ActivateEnemyCombatants();

    /// Lets the watcher go on after a kill. It does so by itself after five seconds.
    void NotifyKOScreenComplete() { _koScreenPending = false; }

    /// Takes up a lost fight again. Everyone stays frozen until `ActivateCombatants`.
    void RevivePlayer();

    /// Saves the won level as passed while it is still on screen: the campaign's next place and the count of completed
    /// levels are stored in the frame that pays for the win, so that no kill parts them. Once a level; the first level
    /// after the campaign wraps is fought twice and saved and counted once. Returns whether the win is counted.
    bool SaveWin();

    /// Moves on to the place that `SaveWin` stored, saving it first if no one did. After the last world the campaign
    /// wraps, and its first level is then fought twice.
    void AdvanceLevel();

    // Each of these tears the level down and pre-spawns the one it names. None of them saves.
    void RestartLevel();
    void AdvanceTutorial();
    void EnterTrainingRoom();
    void ExitTrainingRoom();
    void ReturnToMainMenu();
    void GoToLevel(int worldIndex, int levelIndex);

    std::span<const WorldDefinition* const> Worlds() const { return _worlds; }

    /// The place in the campaign, from 0, also during the tutorial and in the training room. Null for no such place.
    int CurrentWorldIndex() const { return _currentWorldIndex; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    int CurrentWaveIndex() const { return _currentWaveIndex; }
    const WorldDefinition* CurrentWorld() const;
    const LevelDefinition* CurrentLevel() const;

    bool IsTrainingRoom() const { return _isTrainingRoom; }
    std::string TrainingRoomEnemyDisplayName() const;
    const Sprite* TrainingRoomEnemyAvatar() const;

    Handle<Health> PlayerHealth() const { return _stage.PlayerHealth(); }
    Handle<LineFollower> GetPlayerFollower() const;
    std::span<const Handle<Health>> LiveEnemies() const { return _stage.LiveEnemies(); }
    Handle<Health> FirstEnemyHealth() const;
    const std::string& FirstEnemyName() const { return _stage.FirstEnemyName(); }
    Handle<EnemyAI> GetEnemyAI() const;

    /// With the campaign's current level, or null.
    Event<const LevelDefinition*> OnLevelStarted;

    /// With the wave's index and the number of waves. The first comes before `OnLevelStarted`.
    Event<int, int> OnWaveStarted;

    Event<const LevelDefinition*> OnLevelComplete;

    /// Never raised: the campaign wraps instead.
    Event<> OnAllLevelsComplete;

    /// Neither is raised in the training room, where the dead get up again.
    Event<> OnPlayerDied;
    Event<> OnEnemyKilled;

    /// With the enemy's health and its display name.
    Event<Handle<Health>, const std::string&> OnEnemySpawned;

private:
    void OnCreate() override;
    void OnStart() override;

    // Spawning and progress, in LevelManager.cpp.
    const PracticeDefinition* CurrentPractice() const;
    const BattleDefinition* BoundsSource() const;
    void SpawnCurrentLevel();
    void SpawnPlayer(const BattleDefinition* battle);
    void PreSpawnEnemies(const LevelDefinition& level);
    void SpawnEnemy(const EnemySpawnEntry& entry);
    void OnCharacterSelectionChanged(const CharacterDefinition* character);
    void Respawn(bool moveNext = false);
    void CleanupCurrentLevel();
    Routine SpawnAfterDestroyFlush(bool moveNext);
    void MoveToNextLevel();
    void SaveProgress(int worldIndex, int levelIndex) const;

    // The fight, in LevelManagerFight.cpp.
    void HandleEnemyDied(Handle<Health> health);
    void HandlePlayerDied();
    void HandleLevelComplete(const LevelDefinition* level);
    Routine WatchAllAtOnce(const LevelDefinition* level);
    Routine RunWaves(const LevelDefinition* level, int firstWave = 0);
    Routine ResumeWaves(const LevelDefinition* level, int resumeFromWave);
    Routine FinishWave(const LevelDefinition* level, int wave);
    Routine WaitForKOScreen();
    Routine AutoReviveEnemy(Handle<Health> health);
    Routine AutoRevivePlayer();
    Wait EnemiesDefeated() const;

    const TutorialLevelDefinition* _tutorialLevel = nullptr;
    const TrainingRoomLevelDefinition* _trainingRoomLevel = nullptr;
    std::vector<const WorldDefinition*> _worlds;
    int _startWorldIndex = 0;  // with the next: where a new player starts
    int _startLevelIndex = 0;
    std::string _reviveStateName = "Revive";
    Handle<RateUs> _rateUs;

    Stage _stage;
    int _currentWorldIndex = 0;
    int _currentLevelIndex = 0;
    int _currentWaveIndex = 0;
    bool _isTutorialLevel = false;
    bool _isTrainingRoom = false;
    bool _koScreenPending = false;
    bool _combatantsActivated = false;
    bool _loopReset = false;
    struct Place {
        int world = 0;
        int level = 0;
        bool wrapped = false;  // past the last world, back to the first
    };
    std::optional<Place> _savedNext;  // where the won level's advance goes, stored as it was won
    RoutineHandle _spawnRoutine;
    RoutineHandle _watchRoutine;
};

}  // namespace vantor
