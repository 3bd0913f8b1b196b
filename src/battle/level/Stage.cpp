/*
 * Builds, links and clears away the environment and fighters of one battle. The order is `Begin`,
 * `SpawnPlayer`, then `SpawnEnemy` for each enemy, since an enemy takes its target from the player
 * already there. `_spawnedEnemies` keeps the knocked-out ones, so that they can be revived and
 * destroyed, while `_liveEnemyHealth` loses them at once and so tells when a fight is won. Being
 * active as an object and fighting are separate: `Show` makes the fighters visible, `SetFighting`
 * switches their activators.
 */
#include "battle/level/Stage.h"

#include <algorithm>

#include "battle/camera/CameraTargetGroupController.h"
#include "battle/enemy/CombatantSpacing.h"
#include "battle/enemy/EnemyAI.h"
#include "battle/fighter/CombatController.h"
#include "battle/fighter/CombatantActivator.h"
#include "battle/fighter/EnemyFacer.h"
#include "battle/fighter/Health.h"
#include "battle/fighter/PlayerFacer.h"
#include "battle/level/SpawnPointRegistry.h"
#include "battle/line/DrawManager.h"
#include "battle/line/HumanoidAnchorProvider.h"
#include "battle/line/LineFollower.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "progression/CharacterRoster.h"
#include "recognition/MLPatternClassifier.h"

namespace vantor {
namespace {

constexpr float GET_UP_FADE = 0.15f;  // seconds
constexpr float ENTRY_DISTANCE = 2.5f;

// A spawn point gives position and rotation; the fallback gives a position only.
SceneObject& CopyAt(const Template& original, const SceneObject* point, Vec3 fallback) {
    return point ? original.Instantiate(point->Position(), point->Rotation()) : original.Instantiate(fallback);
}

/// The player may be anywhere by the time a later wave comes. The middle of the arena always has room.
void KeepClearOf(const SceneObject& player, SceneObject& newcomer) {
    const float playerX = player.Position().x;
    Vec3 position = newcomer.Position();
    if (std::abs(position.x - playerX) >= ENTRY_DISTANCE) return;
    // Moves the newcomer to the side of the player that faces the middle. With the player at x =
    // 3, one arriving at 4 is only 1 away and goes to 0.5; with the player at -1 it would go to
    // 1.5.
    position.x = playerX > 0 ? playerX - ENTRY_DISTANCE : playerX + ENTRY_DISTANCE;
    newcomer.SetPosition(position);
}

// A fighter that is gone or has no `MovementBounds` is passed over.
void SetBounds(Handle<SceneObject> fighter, const LevelBoundsData& limits) {
    if (auto* bounds = fighter ? fighter->Get<MovementBounds>() : nullptr) bounds->SetBounds(limits);
}

void GetUp(Health& health, float height, const std::string& stateName) {
    SceneObject& fighter = health.Object();
    // Only the height is reset, so the fighter gets up where it was knocked out.
    fighter.SetPosition({fighter.Position().x, height, fighter.Position().z});
    health.Revive();
    auto* animator = fighter.GetInChildren<Animator>();
    if (animator && !stateName.empty()) animator->CrossFade(stateName, GET_UP_FADE);
}

void ClearLines() {
    if (const auto drawing = DrawManager::Instance()) drawing->ClearAllLines();
}

}  // namespace

const std::string& DisplayNameOf(const EnemySpawnEntry& entry, const SceneObject& enemy) {
    return entry.EnemyDisplayName.empty() ? enemy.Name() : entry.EnemyDisplayName;
}

void Stage::Describe(Fields& fields) {
    fields("_playerSpawnPoint", _playerSpawnPoint)("_spawnRegistry", _spawnRegistry)("_cameraGroup", _cameraGroup);
}

void Stage::Begin(const BattleDefinition& battle) {
    _firstEnemyName.clear();
    _allActivators.clear();
    SwapEnvironment(battle.EnvironmentPrefab);
}

void Stage::SwapEnvironment(const Template* environment) {
    if (_activeEnvironment) _activeEnvironment->Destroy();
    _activeEnvironment = environment ? &environment->Instantiate() : nullptr;
    // The environment stays hidden until `Show`, like the pre-spawned fighters.
    if (_activeEnvironment) _activeEnvironment->SetActive(false);
}

void Stage::SpawnPlayer() {
    const auto roster = CharacterRoster::Instance();
    const CharacterDefinition* character = roster ? roster->SelectedCharacter() : nullptr;
    if (!character || !character->PlayerPrefab) {
        // The battle is then set up without a player, which is why the other methods test
        // `_activePlayer` and `_playerHealth`.
        return Log::Error("[LevelManager] No selected character or missing PlayerPrefab.");
    }

    SceneObject& player = CopyAt(*character->PlayerPrefab, _playerSpawnPoint.Get(), Vec3(0));
    player.SetName("Player");
    player.SetActive(false);
    _activePlayer = &player;
    _playerHealth = player.Get<Health>();

    if (_cameraGroup) _cameraGroup->SetPlayer(&player);
    // Needs `_playerHealth`, so it must come after the handle is set above.
    Equip(player, *character);
    // Enemies are added again as they spawn, or by `UpdateEnemyPlayerReferences` when the player
    // is swapped while they stay.
    if (const auto facer = PlayerFacer::Instance()) facer->ClearEnemies();
    Enlist(player, false);
    Log::Info("[LevelManager] Player pre-spawned (inactive): '{}'", character->CharacterName);
}

void Stage::Equip(SceneObject& player, const CharacterDefinition& character) {
    if (_playerHealth) _playerHealth->SetMaxHealth(character.MaxHealth);
    if (auto* combat = player.Get<CombatController>()) combat->SetAttackDamage(character.AttackDamage);

    auto* follower = player.Get<LineFollower>();
    if (!follower) return;
    auto* anchors = player.Get<HumanoidAnchorProvider>();
    if (const auto drawing = DrawManager::Instance(); drawing && anchors) {
        drawing->SetPlayerReferences(follower, anchors, _playerHealth);
    }
    follower->SetMLClassifier(MLPatternClassifier::Instance());
}

void Stage::DestroyPlayer() {
    if (_activePlayer) _activePlayer->Destroy();
    // The object itself lasts until the end of the frame, so the handles are dropped by hand to
    // keep it from being used meanwhile.
    _activePlayer = nullptr;
    _playerHealth = nullptr;
}

SceneObject* Stage::SpawnEnemy(const EnemySpawnEntry& entry, bool joinsFight, Vec3 fallback) {
    if (!entry.EnemyPrefab) return nullptr;
    const SceneObject* point = _spawnRegistry ? _spawnRegistry->GetSpawnPoint(entry.SpawnPointName) : nullptr;
    SceneObject& enemy = CopyAt(*entry.EnemyPrefab, point, fallback);
    if (!joinsFight) enemy.SetActive(false);
    // Only newcomers to a running fight are moved; pre-spawned enemies keep their spawn points.
    if (joinsFight && _activePlayer) KeepClearOf(*_activePlayer, enemy);
    _spawnedEnemies.emplace_back(&enemy);

    if (auto* ai = enemy.Get<EnemyAI>(); ai && entry.DifficultyOverride) ai->SetDifficulty(*entry.DifficultyOverride);
    if (auto* health = enemy.Get<Health>()) {
        health->SetMaxHealth(entry.HealthOverride);
        auto* combat = enemy.Get<CombatController>();
        if (combat && entry.AttackDamageOverride > 0) combat->SetAttackDamage(entry.AttackDamageOverride);
        // The live list is also empty when a later wave begins, so the name then changes to that
        // wave's first enemy.
        if (_liveEnemyHealth.empty()) _firstEnemyName = DisplayNameOf(entry, enemy);
        _liveEnemyHealth.emplace_back(health);
    }
    TurnOnPlayer(enemy);
    Announce(enemy);
    Enlist(enemy, joinsFight);
    return &enemy;
}

// Without a player, this hands on null and so clears the old target. Each of the three components
// is optional.
void Stage::TurnOnPlayer(SceneObject& enemy) const {
    if (auto* ai = enemy.Get<EnemyAI>()) ai->SetPlayerReference(_activePlayer);
    if (auto* spacing = enemy.Get<CombatantSpacing>()) spacing->SetPlayer(_activePlayer);
    if (auto* facer = enemy.Get<EnemyFacer>()) facer->SetTarget(_activePlayer);
}

void Stage::Announce(SceneObject& enemy) const {
    if (_cameraGroup) _cameraGroup->AddEnemy(&enemy);
    if (const auto facer = PlayerFacer::Instance()) facer->AddEnemy(&enemy);
}

void Stage::Enlist(SceneObject& fighter, bool fighting) {
    auto* activator = fighter.Get<CombatantActivator>();
    // A fighter without an activator is never enlisted, so `SetFighting` does not reach it.
    if (!activator) return;
    activator->SetActive(fighting);
    _allActivators.emplace_back(activator);
}

void Stage::UpdateEnemyPlayerReferences() {
    // Drops the handles of destroyed enemies, so the loops below can use each one without a test.
    std::erase(_spawnedEnemies, nullptr);
    for (const auto enemy : _spawnedEnemies) TurnOnPlayer(*enemy);
    if (!_activePlayer) return;

    if (auto* facer = _activePlayer->Get<PlayerFacer>()) {
        // The enemies may have been added when they spawned, so the list is rebuilt from nothing.
        facer->ClearEnemies();
        for (const auto enemy : _spawnedEnemies) facer->AddEnemy(enemy);
    }
    if (auto* facer = _activePlayer->Get<EnemyFacer>()) {
        facer->SetTarget(_spawnedEnemies.empty() ? nullptr : _spawnedEnemies.front());
    }
}

void Stage::ApplyPlayerBounds(const BattleDefinition* battle) const {
    // Without an override nothing is set, and the fighter keeps the limits it came with.
    if (battle && battle->OverrideMovementBounds) SetBounds(_activePlayer, battle->PlayerMovementBounds);
}

void Stage::ApplyEnemyBounds(const BattleDefinition* battle) const {
    for (const auto enemy : _spawnedEnemies) {
        if (enemy) ApplyEnemyBounds(*enemy, battle);
    }
}

void Stage::ApplyEnemyBounds(SceneObject& enemy, const BattleDefinition* battle) {
    if (battle && battle->OverrideMovementBounds) SetBounds(&enemy, battle->EnemyMovementBounds);
}

void Stage::Show() const {
    if (_activeEnvironment) _activeEnvironment->SetActive(true);
    if (_activePlayer) _activePlayer->SetActive(true);
    for (const auto enemy : _spawnedEnemies) {
        if (enemy) enemy->SetActive(true);
    }
}

void Stage::SetFighting(Side side, bool fighting) const {
    for (const auto activator : _allActivators) {
        // The list may still hold the activator of a player who was swapped out, hence the null
        // test.
        if (activator && activator->IsEnemy == (side == Side::Enemies)) activator->SetActive(fighting);
    }
}

void Stage::RetireEnemy(Health& enemy) {
    // The enemy stays in `_spawnedEnemies`, so `Clear` still destroys it and `ReviveEnemy` can
    // bring it back.
    std::erase(_liveEnemyHealth, Handle<Health>(&enemy));
    if (_cameraGroup) _cameraGroup->RemoveEnemy(&enemy.Object());
    if (const auto facer = PlayerFacer::Instance()) facer->RemoveEnemy(&enemy.Object());
}

void Stage::ReviveEnemy(Health& enemy) {
    // Guards against listing an enemy twice, as when it is revived without having been retired.
    if (std::ranges::count(_liveEnemyHealth, Handle<Health>(&enemy)) == 0) _liveEnemyHealth.emplace_back(&enemy);
    GetUp(enemy, 0, "GetUp");
    // Undoes what `RetireEnemy` took from the camera group and the player's facer.
    Announce(enemy.Object());
    if (auto* ai = enemy.Sibling<EnemyAI>()) ai->OnPlayerRevived();
    // The enemy fights again at once, whereas `RevivePlayer` leaves the activators to its caller.
    if (auto* activator = enemy.Sibling<CombatantActivator>()) activator->SetActive(true);
}

void Stage::RevivePlayer(const std::string& stateName) {
    if (_playerHealth) GetUp(*_playerHealth, _playerSpawnPoint ? _playerSpawnPoint->Position().y : 0, stateName);
    ClearLines();
    // Every enemy's AI is told, also that of a knocked-out one still in the scene.
    for (const auto enemy : _spawnedEnemies) {
        if (auto* ai = enemy ? enemy->Get<EnemyAI>() : nullptr) ai->OnPlayerRevived();
    }
}

void Stage::Clear() {
    ClearLines();
    // The member is emptied before the first `Destroy`, so the stage no longer lists enemies that
    // are on their way out.
    for (const auto enemy : std::exchange(_spawnedEnemies, {})) {
        if (enemy) enemy->Destroy();
    }
    _liveEnemyHealth.clear();
    _allActivators.clear();
    if (_cameraGroup) _cameraGroup->ClearEnemies();
    if (const auto facer = PlayerFacer::Instance()) facer->ClearEnemies();
    // The environment is left standing; the next `Begin` replaces it.
    DestroyPlayer();
}

}  // namespace vantor
