/*
 * Builds a scene outside the world and then swaps it in as a whole. Load only notes the name;
 * Advance, run at the start of a frame, builds all the roots at once or, for a held load, one per
 * frame, and then unloads the old scene and adopts the new roots. A fault while building drops the
 * load and leaves the active scene as it was.
 */
#include "engine/assets/Scenes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Documents.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"

namespace vantor {

/// A scene being made, a root object at a time, under a holder outside the world.
struct Scenes::SceneBuild {
    explicit SceneBuild(const std::string& path) : builder(path) {
        FieldReader reader(Resources::Current().GetDocuments().Get(path), path);
        reader.Read([&](Fields& fields) {
            std::string type;
            fields("type", type).Check(type == "Scene", "type", "must be \"Scene\"");
            fields.Check(fields.Has("children"), "children", "is missing");
            roots = reader.TakeObject("children");
        });
    }

    bool IsDone() const { return built == roots->size(); }

    void Step() {
        if (IsDone()) return;
        const auto root = std::next(roots->begin(), static_cast<std::ptrdiff_t>(built++));
        if (!root->is_null()) holder.Adopt(builder.Build(root.key(), *root, "children." + root.key()));
        // Left until the last root is under the holder, as a reference may name an object in
        // another root. A null root makes no object but counts as built.
        if (IsDone()) builder.ResolveReferences();
    }

    void Finish() {
        while (!IsDone()) Step();
    }

    SceneObject holder{{}};
    ObjectBuilder builder;
    const Json* roots = nullptr;
    std::size_t built = 0;
};

Scenes::Scenes() {
    Engine::Current().OnFrameStart.Subscribe(this, &Scenes::Advance);
}

Scenes::~Scenes() = default;

Scenes& Scenes::Current() {
    return AppState<Scenes>();
}

void Scenes::LoadNow(std::string name) {
    Load(std::move(name));
    Advance();
}

void Scenes::Load(std::string name) {
    _pendingName = std::move(name);
    // Drops whatever an earlier load had built so far.
    _build.reset();
    _held = false;
}

void Scenes::LoadHeld(std::string name) {
    Load(std::move(name));
    _held = true;
}

float Scenes::Progress() const {
    if (_pendingName.empty()) return 1;
    if (!_build) return 0;
    if (_build->IsDone()) return READY_PROGRESS;
    // With 3 of 6 roots built this is 0.9 * 3 / 6 = 0.45. A scene without roots counts as done
    // above, so the divisor is not zero.
    return READY_PROGRESS * static_cast<float>(_build->built) / static_cast<float>(_build->roots->size());
}

void Scenes::Check(std::string_view path) {
    SceneBuild(std::string(path)).Finish();
}

void Scenes::Advance() {
    if (_pendingName.empty()) return;
    try {
        if (!_build) _build = std::make_unique<SceneBuild>("scenes/" + _pendingName);
        // Once all is built, Step does nothing and the scene waits here until the hold is lifted.
        if (_held) return _build->Step();
        _build->Finish();
    } catch (...) {
        // Clears the name too, or the next frame would try the same scene again.
        Load({});
        throw;
    }
    // The load's state is cleared before the world changes, so a Load called during the swap is
    // kept.
    const std::unique_ptr<SceneBuild> build = std::move(_build);
    _activeName = std::exchange(_pendingName, {});
    World::Current().UnloadScene();
    World::Current().AdoptChildrenOf(build->holder);
}

}  // namespace vantor
