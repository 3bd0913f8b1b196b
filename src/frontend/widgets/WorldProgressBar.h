#pragma once

#include "frontend/widgets/LevelBarSlot.h"

namespace vantor {

class Template;
class Text;
struct WorldDefinition;

/// Shows the current world, the next one (after the last, the first) and between them a dot for each level.
class WorldProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Rebuilds the bar from where the level manager stands. Without any worlds the bar is blank.
    void Refresh();

private:
    void ClearDots();
    void BuildDots(const WorldDefinition& world, int currentLevel);

    Handle<Image> _currentWorldIcon;
    Handle<Text> _currentWorldName;
    Handle<Image> _nextWorldIcon;
    Handle<Text> _nextWorldName;
    Handle<SceneObject> _levelBarsContainer;
    const Template* _levelBarPrefab = nullptr;
    LevelBarStyle _style;
};

}  // namespace vantor
