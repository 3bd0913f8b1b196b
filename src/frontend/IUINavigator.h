#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "frontend/UIPanel.h"
#include "frontend/UIPanelID.h"

namespace vantor {

/// Shows, hides and finds panels by their ids. An id without a panel is warned about and changes nothing.
class IUINavigator {
public:
    virtual ~IUINavigator() = default;

    virtual void ShowPanel(UIPanelID id) = 0;
    virtual void HidePanel(UIPanelID id) = 0;

    /// Hides every panel, visible or not and this one too, then shows this one.
    virtual void ShowOnly(UIPanelID id) = 0;

    /// Null, with a warning, unless the panel of that id is a `T`.
    template <class T>
    T* GetPanel(UIPanelID id) const {
        T* panel = dynamic_cast<T*>(FindPanel(id));
        if (!panel) Log::Warning("[UINavigator] Panel '{}' not found or wrong type.", NameOf(id));
        return panel;
    }

protected:
    virtual UIPanel* FindPanel(UIPanelID id) const = 0;
};

}  // namespace vantor
