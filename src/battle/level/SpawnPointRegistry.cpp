/*
 * Collects the spawn points when the component is created and finds them by name for the stage.
 * The list keeps their order, which decides the fallback, while the map serves the lookup.
 */
#include "battle/level/SpawnPointRegistry.h"

#include "engine/assets/Fields.h"
#include "engine/core/Gizmos.h"
#include "engine/core/Log.h"

namespace vantor {
namespace {

constexpr Color GIZMO_COLOR{0, 1, 1, 1};
constexpr float GIZMO_RADIUS = 0.2f;
constexpr float GIZMO_REACH = 0.5f;

}  // namespace

void SpawnPointRegistry::Describe(Fields& fields) {
    fields("_spawnPoints", _spawnPoints);
}

void SpawnPointRegistry::OnCreate() {
    if (_spawnPoints.empty()) {
        for (const auto& child : Object().Children()) _spawnPoints.emplace_back(child.get());
    }
    for (const auto point : _spawnPoints) {
        // `emplace` leaves an existing key alone, so of two points with the same name the first is
        // found.
        if (point) _lookup.emplace(point->Name(), point);
    }
}

SceneObject* SpawnPointRegistry::GetSpawnPoint(std::string_view pointName) const {
    if (const auto named = _lookup.find(pointName); named != _lookup.end()) return named->second.Get();
    // The fallback is the first entry alone; if that one is gone, the later ones are not tried.
    if (!_spawnPoints.empty() && _spawnPoints.front()) return _spawnPoints.front().Get();
    Log::Warning("[SpawnPointRegistry] No spawn point found for '{}' and no fallback available.", pointName);
    return nullptr;
}

void SpawnPointRegistry::OnDrawGizmos(Gizmos& gizmos) const {
    for (const auto point : _spawnPoints) {
        if (!point) continue;
        gizmos.Sphere(point->Position(), GIZMO_RADIUS, GIZMO_COLOR);
        // The line shows which way a fighter placed here will face.
        gizmos.Line(point->Position(), point->Position() + point->Forward() * GIZMO_REACH, GIZMO_COLOR);
    }
}

}  // namespace vantor
