/*
 * Keeps the panels by id and funnels showing and hiding through `Switch`, which looks the panel
 * up, calls the chosen method and then refreshes the fighter previews. `OnCreate` fills `_map`
 * from the scene's `_panels`; lookups read `_map` alone.
 */
#include "frontend/UINavigator.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace vantor {

void PanelEntry::Describe(Fields& fields) {
    fields.Required("ID", ID)("Panel", Panel);
}

void UINavigator::Describe(Fields& fields) {
    fields("_panels", _panels)("_previewSpawnPoints", _previewSpawnPoints);
}

void UINavigator::ShowPanel(UIPanelID id) {
    Switch(id, &UIPanel::Show);
}

void UINavigator::HidePanel(UIPanelID id) {
    Switch(id, &UIPanel::Hide);
}

// Hides the panels directly instead of through `HidePanel`, so the previews are refreshed once, by
// the final `ShowPanel`.
void UINavigator::ShowOnly(UIPanelID id) {
    for (const PanelEntry& entry : _map) {
        if (entry.Panel) entry.Panel->Hide();
    }
    ShowPanel(id);
}

void UINavigator::OnCreate() {
    // A second navigator stops here and hides no panels.
    if (!BecomeInstance()) return;
    for (const PanelEntry& entry : _panels) Register(entry);
}

UIPanel* UINavigator::FindPanel(UIPanelID id) const {
    const auto entry = std::ranges::find(_map, id, &PanelEntry::ID);
    return entry == _map.end() ? nullptr : entry->Panel.Get();
}

void UINavigator::Register(const PanelEntry& entry) {
    if (!entry.Panel) {
        Log::Warning("[UINavigator] '{}' has no UIPanel assigned — skipped.", NameOf(entry.ID));
        return;
    }
    // A repeated id replaces the earlier panel in place, so a lookup never has to choose between
    // two.
    if (const auto known = std::ranges::find(_map, entry.ID, &PanelEntry::ID); known != _map.end()) {
        *known = entry;
    } else {
        _map.push_back(entry);
    }
    entry.Panel->Hide();
}

void UINavigator::Switch(UIPanelID id, void (UIPanel::*showOrHide)()) {
    UIPanel* panel = FindPanel(id);
    if (!panel) {
        Log::Warning("[UINavigator] Panel '{}' not registered.", NameOf(id));
        return;
    }
    (panel->*showOrHide)();
    RefreshPreviewSpawnPoints();
}

// One visible popup is enough to hide the previews; they return when none is left.
void UINavigator::RefreshPreviewSpawnPoints() {
    const bool popupShows = std::ranges::any_of(_popupIDs, [this](UIPanelID id) {
        const UIPanel* panel = FindPanel(id);
        return panel && panel->IsVisible();
    });
    for (const auto& point : _previewSpawnPoints) {
        if (point) point->SetActive(!popupShows);
    }
}

}  // namespace vantor
