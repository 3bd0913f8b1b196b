#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

namespace vantor {

class TargetGroup;

/// Decides who is in the camera's target group: the menu's preview points, the shop's, or the fighters. In combat,
/// enemies fade in and out on game time, and of a crowd only those nearest the player keep their weight.
class CameraTargetGroupController final : public Component, public Singleton<CameraTargetGroupController> {
public:
    void Describe(Fields& fields) override;

    void EnterPreviewMode();
    void EnterShopMode();
    void EnterCombatMode();

    /// The fighters are remembered through every mode, and join the group in combat.
    void SetPlayer(Handle<SceneObject> player);
    void AddEnemy(Handle<SceneObject> enemy);
    void RemoveEnemy(Handle<SceneObject> enemy);
    void ClearEnemies();

private:
    struct Fade {
        Handle<SceneObject> target;
        float from;
        float to;
        float duration;
        bool thenRemove;
        float elapsed = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void BeginMode(bool combat);
    void AddMember(Handle<SceneObject> object, float weight, float radius);
    void FadeIn(Handle<SceneObject> enemy);
    void SelectNearestEnemies();
    bool IsCrowded() const { return std::ssize(_liveEnemies) > _maxEnemiesInFrame; }

    float WeightOf(Handle<SceneObject> target) const;
    void SetWeight(Handle<SceneObject> target, float weight);
    void FadeWeight(Handle<SceneObject> target, float to, float duration, bool thenRemove = false);

    /// Moves the fade on by this frame; true when it is over.
    bool Advance(Fade& fade);

    Handle<TargetGroup> _targetGroup;
    std::vector<Handle<SceneObject>> _previewPoints;
    float _previewWeight = 1;
    float _previewRadius = 0.5f;
    std::vector<Handle<SceneObject>> _shopPoints;
    float _shopWeight = 1;
    float _shopRadius = 0.5f;
    float _playerWeight = 1.5f;
    float _enemyWeight = 1;
    float _playerRadius = 0.5f;
    float _enemyRadius = 0.5f;
    float _weightFadeInDuration = 0.6f;  // game seconds, as are the next and the interval
    float _weightFadeOutDuration = 0.4f;
    int _maxEnemiesInFrame = 2;
    float _updateInterval = 0.3f;

    Handle<SceneObject> _playerTransform;
    std::vector<Handle<SceneObject>> _liveEnemies;
    std::vector<std::pair<float, std::size_t>> _ranking;  // squared distance and place in the list
    std::vector<Fade> _fades;
    float _nextUpdate = 0;
    bool _inCombatMode = false;
};

}  // namespace vantor
