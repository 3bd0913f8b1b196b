#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/level/LevelDefinition.h"
#include "engine/core/Component.h"

namespace vantor {

class CameraTargetGroupController;
class CombatantActivator;
class Health;
class SpawnPointRegistry;
struct CharacterDefinition;

/// The objects of the present battle: environment, player and enemies. It copies them, introduces them to each other,
/// to the camera and to the drawing input, and destroys them. When any of that happens is the level manager's business.
class Stage {
public:
    /// The scene's references, which are fields of the level manager.
    void Describe(Fields& fields);

    /// Forgets the last battle's name and switches, and replaces the environment with an inactive one.
    void Begin(const BattleDefinition& battle);

    /// Spawns the roster's selected fighter, inactive and switched off. Logs an error when there is none.
    void SpawnPlayer();
    void DestroyPlayer();

    /// Copies the entry's enemy, at `fallback` when there is no spawn point. It is active and switched on only if it
    /// joins a running fight, and then it keeps clear of the player. Null for an entry without a template.
    SceneObject* SpawnEnemy(const EnemySpawnEntry& entry, bool joinsFight, Vec3 fallback = Vec3(0));

    /// Turns the enemies on the present player, and the player on them.
    void UpdateEnemyPlayerReferences();

    /// Gives the battle's bounds, if it overrides any, to the player, to all enemies or to one.
    void ApplyPlayerBounds(const BattleDefinition* battle) const;
    void ApplyEnemyBounds(const BattleDefinition* battle) const;
    static void ApplyEnemyBounds(SceneObject& enemy, const BattleDefinition* battle);

    /// Makes all that was spawned visible.
    void Show() const;

    enum class Side { Player, Enemies };
    void SetFighting(Side side, bool fighting) const;
    std::size_t ActivatorCount() const { return _allActivators.size(); }

    /// Takes a dead enemy out of the fight, or puts it back on its feet and into it.
    void RetireEnemy(Health& enemy);
    void ReviveEnemy(Health& enemy);

    /// Revives the player where it lies, playing `stateName` if that is not empty, and calls the enemies back.
    void RevivePlayer(const std::string& stateName);

    /// Destroys the fighters. The environment stays until the next `Begin`.
    void Clear();

    Handle<SceneObject> Player() const { return _activePlayer; }
    Handle<Health> PlayerHealth() const { return _playerHealth; }
    std::span<const Handle<SceneObject>> SpawnedEnemies() const { return _spawnedEnemies; }
    std::span<const Handle<Health>> LiveEnemies() const { return _liveEnemyHealth; }

    /// The name of the latest enemy that came on while no other was alive.
    const std::string& FirstEnemyName() const { return _firstEnemyName; }

private:
    void SwapEnvironment(const Template* environment);
    void Equip(SceneObject& player, const CharacterDefinition& character);
    void TurnOnPlayer(SceneObject& enemy) const;
    void Enlist(SceneObject& fighter, bool fighting);
    void Announce(SceneObject& enemy) const;

    Handle<SceneObject> _playerSpawnPoint;
    Handle<SpawnPointRegistry> _spawnRegistry;
    Handle<CameraTargetGroupController> _cameraGroup;

    Handle<SceneObject> _activeEnvironment;
    Handle<SceneObject> _activePlayer;
    Handle<Health> _playerHealth;
    std::vector<Handle<SceneObject>> _spawnedEnemies;  // dead or alive
    std::vector<Handle<Health>> _liveEnemyHealth;
    std::vector<Handle<CombatantActivator>> _allActivators;
    std::string _firstEnemyName;
};

/// What the HUD calls an enemy that was spawned from `entry`.
const std::string& DisplayNameOf(const EnemySpawnEntry& entry, const SceneObject& enemy);

}  // namespace vantor
