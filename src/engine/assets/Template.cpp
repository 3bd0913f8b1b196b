#include "engine/assets/Template.h"

#include "engine/assets/ObjectBuilder.h"
#include "engine/core/World.h"

namespace vantor {

void Template::Describe(Fields& fields) {
    auto* reader = dynamic_cast<FieldReader*>(&fields);
    if (!reader) return;
    _node = &reader->TakeRecord();
    Build();  // a trial copy, so that a fault shows when the game loads and not in the middle of a fight
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return World::Current().Adopt(Build(), parent);
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    std::unique_ptr<SceneObject> copy = Build();
    const Transform frame = parent ? parent->WorldTransform() : Transform{};
    copy->SetLocalPosition(frame.ApplyInverse(position));
    copy->SetLocalRotation(glm::conjugate(frame.rotation) * rotation);
    return World::Current().Adopt(std::move(copy), parent);
}

std::unique_ptr<SceneObject> Template::Build() const {
    ObjectBuilder builder(Path());
    std::unique_ptr<SceneObject> copy = builder.Build(Name(), *_node, {});
    builder.ResolveReferences();
    return copy;
}

}  // namespace vantor
