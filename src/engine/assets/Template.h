#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Json.h"
#include "engine/core/Component.h"

namespace vantor {

/// An object tree to make copies of. Its file, in which every member but "type" may be left out:
///
///     {
///       "type": "Template", "extends": "fighters/Rig",
///       "active": true, "layer": "Fighter", "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
///       "components": { "Health": { "_maxHealth": 150, "_animator": "Model" }, "EnemyAI": { "enabled": false } },
///       "children": { "Model": { "components": { "Animator": {} } } }
///     }
///
/// A child has the same members, and its key is its name. Components are created in the order written, parents first.
///
/// A reference names an object: "." is the component's own, and any other name is looked for below the component's
/// object, then below its parent, and so on outwards. It must be the only one of its name where it is first found;
/// "Shop/CloseButton" narrows the search. See `Documents` for "extends" and "patch".
class Template final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// A copy, named after the file. If the template is active, its components are created inside the call.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    /// A copy at a pose in the world.
    SceneObject& Instantiate(Vec3 position, Quat rotation = NO_ROTATION, SceneObject* parent = nullptr) const;

private:
    std::unique_ptr<SceneObject> Build() const;

    const Json* _node = nullptr;
};

}  // namespace vantor
