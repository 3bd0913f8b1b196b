#pragma once

#include <array>
#include <vector>

#include "engine/core/Singleton.h"
#include "frontend/IUINavigator.h"

namespace vantor {

struct PanelEntry {
    void Describe(Fields& fields);

    UIPanelID ID = UIPanelID::Settings;
    Handle<UIPanel> Panel;
};

/// The scene's register of panels, all of which it hides when it is created.
///
/// It also keeps the 3-D fighter previews out of sight while a popup shows. A panel that hides itself leaves them as
/// they are until the next call of the navigator.
class UINavigator final : public Component, public IUINavigator, public Singleton<UINavigator> {
public:
    void Describe(Fields& fields) override;

    void ShowPanel(UIPanelID id) override;
    void HidePanel(UIPanelID id) override;
    void ShowOnly(UIPanelID id) override;

private:
    static constexpr std::array _popupIDs{UIPanelID::Settings, UIPanelID::DailyReward, UIPanelID::HeroUnlock,
                                          UIPanelID::NewComboUnlock};

    void OnCreate() override;
    UIPanel* FindPanel(UIPanelID id) const override;

    void Register(const PanelEntry& entry);
    void Switch(UIPanelID id, void (UIPanel::*showOrHide)());
    void RefreshPreviewSpawnPoints();

    std::vector<PanelEntry> _panels;
    std::vector<Handle<SceneObject>> _previewSpawnPoints;

    std::vector<PanelEntry> _map;  // each id once, where it was first registered, with its last panel
};

}  // namespace vantor
