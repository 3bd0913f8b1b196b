#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace vantor {

/// The scene's places for enemies, by the names that levels use. With none listed, its children are the places.
class SpawnPointRegistry final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The first point of that name, or else the first of all; null, with a warning, when there is none.
    SceneObject* GetSpawnPoint(std::string_view pointName) const;

    std::span<const Handle<SceneObject>> GetAll() const { return _spawnPoints; }

private:
    void OnCreate() override;
    void OnDrawGizmos(Gizmos& gizmos) const override;

    std::vector<Handle<SceneObject>> _spawnPoints;
    std::map<std::string, Handle<SceneObject>, std::less<>> _lookup;
};

}  // namespace vantor
