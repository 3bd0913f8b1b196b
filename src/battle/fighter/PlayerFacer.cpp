/*
 * Keeps a list of enemies, picks the nearest on each update and passes it to the EnemyFacer beside
 * it, which does the turning.
 */
#include "battle/fighter/PlayerFacer.h"

#include <algorithm>

#include "battle/fighter/EnemyFacer.h"

namespace vantor {

void PlayerFacer::OnCreate() {
    BecomeInstance(Duplicate::TakeOver);
    _enemyFacer = Sibling<EnemyFacer>();
}

void PlayerFacer::AddEnemy(Handle<SceneObject> enemy) {
    if (enemy && std::ranges::find(_liveEnemies, enemy) == _liveEnemies.end()) _liveEnemies.push_back(enemy);
}

// If this was the current target, the facer moves on at the next update, whereas `ClearEnemies`
// empties its target at once.
void PlayerFacer::RemoveEnemy(Handle<SceneObject> enemy) {
    std::erase(_liveEnemies, enemy);
}

void PlayerFacer::ClearEnemies() {
    _liveEnemies.clear();
    SetTarget(nullptr);
}

void PlayerFacer::OnUpdate() {
    if (const auto nearest = FindNearest(); nearest != _currentTarget) SetTarget(nearest);
}

Handle<SceneObject> PlayerFacer::FindNearest() {
    // This has to come first, as the search below reads the position of each enemy left in the
    // list.
    std::erase_if(_liveEnemies, [](Handle<SceneObject> enemy) { return !enemy; });
    // `std::ranges::min` must not be given an empty range.
    if (_liveEnemies.empty()) return nullptr;
    return std::ranges::min(_liveEnemies, {}, [this](Handle<SceneObject> enemy) {
        return SquaredLength(enemy->Position() - Object().Position());
    });
}

void PlayerFacer::SetTarget(Handle<SceneObject> target) {
    _currentTarget = target;
    if (_enemyFacer) _enemyFacer->SetTarget(target);
}

}  // namespace vantor
