/*
 * Keeps the camera's target group in step with the current mode and the living fighters. Entering
 * a mode empties the group and refills it; the player and the enemy list survive the change. In
 * combat, weights move through `_fades`, which `OnUpdate` advances each frame through `Advance`.
 * While there are more enemies than `_maxEnemiesInFrame`, a periodic ranking by distance starts
 * further fades, and removing an enemy may undo its effect.
 */
#include "battle/camera/CameraTargetGroupController.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vantor {
namespace {

// Weights this close to the wanted one are left alone, so a settled enemy does not get a new fade
// at each selection.
constexpr float WEIGHT_TOLERANCE = 0.05f;
constexpr std::size_t FADES_AT_ONCE = 16;  // room kept, so that a change of subject allocates nothing

}  // namespace

void CameraTargetGroupController::Describe(Fields& fields) {
    fields("_targetGroup", _targetGroup);
    fields("_previewPoints", _previewPoints)("_previewWeight", _previewWeight)("_previewRadius", _previewRadius);
    fields("_shopPoints", _shopPoints)("_shopWeight", _shopWeight)("_shopRadius", _shopRadius);
    fields("_playerWeight", _playerWeight)("_enemyWeight", _enemyWeight);
    fields("_playerRadius", _playerRadius)("_enemyRadius", _enemyRadius);
    fields("_weightFadeInDuration", _weightFadeInDuration)("_weightFadeOutDuration", _weightFadeOutDuration);
    fields("_maxEnemiesInFrame", _maxEnemiesInFrame)("_updateInterval", _updateInterval);
}

void CameraTargetGroupController::OnCreate() {
    _fades.reserve(FADES_AT_ONCE);
    if (BecomeInstance(Duplicate::DestroyComponent) && !_targetGroup) _targetGroup = Sibling<TargetGroup>();
}

void CameraTargetGroupController::OnStart() {
    EnterPreviewMode();
}

void CameraTargetGroupController::EnterPreviewMode() {
    BeginMode(false);
    for (const auto point : _previewPoints) AddMember(point, _previewWeight, _previewRadius);
    Log::Info("[CameraTargetGroup] → Preview mode");
}

void CameraTargetGroupController::EnterShopMode() {
    BeginMode(false);
    for (const auto point : _shopPoints) AddMember(point, _shopWeight, _shopRadius);
    Log::Info("[CameraTargetGroup] → Shop mode");
}

void CameraTargetGroupController::EnterCombatMode() {
    BeginMode(true);
    for (const auto enemy : _liveEnemies) FadeIn(enemy);
    Log::Info("[CameraTargetGroup] → Combat mode");
}

// The mode is set first because `SetPlayer` reads it. Old fades are dropped, or they would go on
// changing the weights of the new members.
void CameraTargetGroupController::BeginMode(bool combat) {
    _inCombatMode = combat;
    _fades.clear();
    if (_targetGroup) _targetGroup->Clear();
    SetPlayer(_playerTransform);
}

// Outside combat the player is just remembered; `BeginMode` adds it when combat starts.
void CameraTargetGroupController::SetPlayer(Handle<SceneObject> player) {
    _playerTransform = player;
    if (_inCombatMode) AddMember(player, _playerWeight, _playerRadius);
}

void CameraTargetGroupController::AddEnemy(Handle<SceneObject> enemy) {
    // A second entry for one enemy would take up two places in the ranking.
    if (!enemy || std::ranges::count(_liveEnemies, enemy) > 0) return;
    _liveEnemies.push_back(enemy);
    if (!_inCombatMode) return;
    FadeIn(enemy);
    Log::Info("[CameraTargetGroup] Enemy added mid-combat: {}", enemy->Name());
}

void CameraTargetGroupController::RemoveEnemy(Handle<SceneObject> enemy) {
    if (!enemy) return;
    // Read before the erase, to notice the step from crowded to not crowded. With a limit of 2,
    // going from 3 enemies to 2 brings the survivors back; going from 4 to 3 leaves them to the
    // next selection.
    const bool wasCrowded = IsCrowded();
    std::erase(_liveEnemies, enemy);
    if (!_inCombatMode) return;
    FadeWeight(enemy, 0, _weightFadeOutDuration, true);

    // The selection stops here, so whoever it had faded out has to be brought back now.
    if (!wasCrowded || IsCrowded()) return;
    for (const auto survivor : _liveEnemies) FadeWeight(survivor, _enemyWeight, _weightFadeInDuration);
}

void CameraTargetGroupController::ClearEnemies() {
    _fades.clear();
    _liveEnemies.clear();
    // The enemies leave at once, without fading: the group is emptied and the player alone is
    // added again.
    if (_inCombatMode) BeginMode(true);
}

void CameraTargetGroupController::OnUpdate() {
    // In the order they began, so that of two fades of one member the later has the last word.
    for (auto fade = _fades.begin(); fade != _fades.end();) fade = Advance(*fade) ? _fades.erase(fade) : fade + 1;

    // Comes after the walk through `_fades`, since the selection may append to that list.
    if (!_inCombatMode || !IsCrowded() || Time::Now() < _nextUpdate) return;
    _nextUpdate = Time::Now() + _updateInterval;
    // Handles to destroyed enemies compare equal to null and must go, as the ranking dereferences
    // each one. If this ends the crowd, the pass still runs and gives everyone left full weight.
    std::erase(_liveEnemies, nullptr);
    SelectNearestEnemies();
}

void CameraTargetGroupController::SelectNearestEnemies() {
    // Without a player, distances are measured from the world's origin.
    const Vec3 origin = _playerTransform ? _playerTransform->Position() : Vec3(0);
    _ranking.clear();
    for (std::size_t i = 0; i < _liveEnemies.size(); ++i) {
        _ranking.emplace_back(SquaredLength(_liveEnemies[i]->Position() - origin), i);
    }
    // Pairs sort by distance and then by index, so of two equally near enemies the one added
    // earlier wins. Squared distances 9, 4 and 25 give the order 1, 0, 2; with a limit of 2, enemy
    // 2 fades to zero.
    std::ranges::sort(_ranking);

    for (int rank = 0; rank < std::ssize(_ranking); ++rank) {
        const Handle<SceneObject> enemy = _liveEnemies[_ranking[rank].second];
        const float wanted = rank < _maxEnemiesInFrame ? _enemyWeight : 0;
        if (std::abs(WeightOf(enemy) - wanted) > WEIGHT_TOLERANCE) {
            FadeWeight(enemy, wanted, _weightFadeInDuration);
        }
    }
}

void CameraTargetGroupController::AddMember(Handle<SceneObject> object, float weight, float radius) {
    if (_targetGroup && object) _targetGroup->AddMember(object, weight, radius);
}

void CameraTargetGroupController::FadeIn(Handle<SceneObject> enemy) {
    // Joins with no weight, so that the camera does not jump to the newcomer.
    AddMember(enemy, 0, _enemyRadius);
    FadeWeight(enemy, _enemyWeight, _weightFadeInDuration);
}

float CameraTargetGroupController::WeightOf(Handle<SceneObject> target) const {
    const auto* member = _targetGroup ? _targetGroup->FindMember(target) : nullptr;
    return member ? member->weight : 0;
}

void CameraTargetGroupController::SetWeight(Handle<SceneObject> target, float weight) {
    // A missing member is ignored. This happens by default when an enemy is removed soon after it
    // appeared: its fade-in of 0.6 seconds can outlast the fade-out of 0.4 that takes it from the
    // group.
    if (auto* member = _targetGroup ? _targetGroup->FindMember(target) : nullptr) member->weight = weight;
}

void CameraTargetGroupController::FadeWeight(Handle<SceneObject> target, float to, float duration, bool thenRemove) {
    if (!_targetGroup || !target) return;
    // Starts from the present weight, so a fade that interrupts another continues without a jump.
    Fade fade{target, WeightOf(target), to, duration, thenRemove};
    // The first step is taken at once, and a fade that is already over is never stored.
    if (!Advance(fade)) _fades.push_back(fade);
}

bool CameraTargetGroupController::Advance(Fade& fade) {
    fade.elapsed += Time::Delta();
    // A duration of zero counts as over here, which keeps the division below from being reached.
    const bool over = fade.elapsed >= fade.duration;
    SetWeight(fade.target, over ? fade.to : Lerp(fade.from, fade.to, fade.elapsed / fade.duration));
    // The target may have been destroyed during the fade; then the fade simply ends.
    if (over && fade.thenRemove && _targetGroup && fade.target) {
        _targetGroup->RemoveMember(fade.target);
        Log::Info("[CameraTargetGroup] Enemy removed after fade-out: {}", fade.target->Name());
    }
    return over;
}

}  // namespace vantor
