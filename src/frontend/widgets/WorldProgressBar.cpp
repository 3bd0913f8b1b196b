/*
 * Redraws the whole bar on each Refresh: it reads the current world and level from the level
 * manager, looks the worlds up in the registry, shows the current and next world, then replaces
 * the dots. ClearDots has to run before BuildDots, since both work on the children of the same
 * container. Nothing here listens for progress, so a change shows only after another Refresh.
 */
#include "frontend/widgets/WorldProgressBar.h"

#include "battle/level/LevelDefinition.h"
#include "battle/level/LevelManager.h"
#include "battle/level/WorldDefinition.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frontend/WorldRegistry.h"

namespace vantor {
namespace {

// A null world blanks both the icon and the name. A world without an icon has its image switched
// off but keeps its name.
void ShowWorld(const WorldDefinition* world, Handle<Image> icon, Handle<Text> name) {
    if (icon) {
        icon->SetSprite(world ? world->WorldIcon : nullptr);
        icon->SetEnabled(icon->GetSprite() != nullptr);
    }
    if (name) name->SetText(world ? world->WorldName : "");
}

// Levels are compared by position from 0: with currentLevel 2, dots 0 and 1 are completed, 2 is
// current and the rest are locked.
LevelBarState StateOf(int level, int currentLevel) {
    if (level < currentLevel) return LevelBarState::Completed;
    return level == currentLevel ? LevelBarState::Current : LevelBarState::Locked;
}

}  // namespace

void WorldProgressBar::Describe(Fields& fields) {
    fields("_currentWorldIcon", _currentWorldIcon)("_currentWorldName", _currentWorldName);
    fields("_nextWorldIcon", _nextWorldIcon)("_nextWorldName", _nextWorldName);
    // The container has to be assigned, because ClearDots walks its children without testing the
    // handle.
    fields.Required("_levelBarsContainer", _levelBarsContainer)("_levelBarPrefab", _levelBarPrefab);
    fields("_defaultRewardIcon", _style.defaultRewardIcon)("_defaultBossIcon", _style.defaultBossIcon);
    fields("_completedColor", _style.completedColor)("_currentColor", _style.currentColor);
    fields("_lockedColor", _style.lockedColor);
}

void WorldProgressBar::Refresh() {
    const auto levels = LevelManager::Instance();
    const auto registry = WorldRegistry::Instance();
    if (!levels || !registry) return;

    if (registry->WorldCount() == 0) {
        ShowWorld(nullptr, _currentWorldIcon, _currentWorldName);
        ShowWorld(nullptr, _nextWorldIcon, _nextWorldName);
        ClearDots();
        return;
    }

    const int index = levels->CurrentWorldIndex();
    const WorldDefinition* world = registry->GetWorld(index);
    // Returning before anything is drawn or cleared leaves the previous bar in place.
    if (!world) return;

    // Wraps round: of three worlds, index 2 is followed by (2 + 1) % 3 = 0. The count is not zero
    // here, as that case has returned above. With a single world the next index equals the current
    // one, and the next world is shown blank.
    const int nextIndex = (index + 1) % registry->WorldCount();
    ShowWorld(world, _currentWorldIcon, _currentWorldName);
    ShowWorld(nextIndex == index ? nullptr : registry->GetWorld(nextIndex), _nextWorldIcon, _nextWorldName);
    ClearDots();
    BuildDots(*world, levels->CurrentLevelIndex());
}

void WorldProgressBar::ClearDots() {
    for (const auto& dot : _levelBarsContainer->Children()) {
        // Until the end of the frame an active dot would still take room in the row.
        dot->SetActive(false);
        dot->Destroy();
    }
}

void WorldProgressBar::BuildDots(const WorldDefinition& world, int currentLevel) {
    if (!_levelBarPrefab) {
        Log::Error("[WorldProgressBar] LevelBar prefab not assigned.");
        return;
    }
    int index = 0;
    for (const LevelDefinition* level : world.Levels) {
        // The index moves on for a null entry too, so later levels keep their true position. The
        // dot of a null entry is made but keeps the prefab's look.
        const LevelBarState state = StateOf(index++, currentLevel);
        auto* slot = _levelBarPrefab->Instantiate(_levelBarsContainer.Get()).Get<LevelBarSlot>();
        if (!slot) {
            Log::Warning("[WorldProgressBar] LevelBar prefab is missing LevelBarSlot component.");
        } else if (level) {
            slot->Refresh(state, level->IndicatorType, level->CustomIndicatorIcon, _style);
        }
    }
}

}  // namespace vantor
