#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"

namespace vantor {

/// Loads the scenes of `assets/scenes`. A scene's file is `{ "type": "Scene", "children": {...} }`, its children being
/// written as those of a `Template`. Scenes are swapped at the start of a frame; one load runs at a time.
class Scenes : public Tracked {
public:
    /// The progress at which a load stops until its activation is allowed.
    static constexpr float READY_PROGRESS = 0.9f;

    Scenes();
    ~Scenes() override;

    static Scenes& Current();

    /// Replaces the active scene right now. For the host; a hook uses `Load`.
    void LoadNow(std::string name);

    /// Replaces the active scene at the start of the next frame.
    void Load(std::string name);
    void Reload() { Load(_activeName); }

    /// Builds the scene over the next frames, a root object at a time, and keeps it waiting for `AllowActivation`.
    void LoadHeld(std::string name);
    void AllowActivation() { _held = false; }

    /// Of the last load asked for: up to `READY_PROGRESS` while it is built, and 1 once it is active.
    float Progress() const;

    /// Builds the scene at `path` and throws it away, for the sake of its faults.
    static void Check(std::string_view path);

    const std::string& ActiveName() const { return _activeName; }

private:
    struct SceneBuild;

    void Advance();

    std::string _activeName;
    std::string _pendingName;
    std::unique_ptr<SceneBuild> _build;
    bool _held = false;
};

}  // namespace vantor
