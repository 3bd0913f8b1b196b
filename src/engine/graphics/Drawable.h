#pragma once

#include "engine/core/ActiveList.h"
#include "engine/core/AppState.h"
#include "engine/core/Component.h"

namespace vantor {

/// Base of the components that the renderer draws: it keeps a list of the enabled ones of the class `T`.
template <class T>
class Drawable : public Component {
public:
    /// Visits each `T` that is active and enabled, in the order they were enabled.
    template <class Visitor>
    static void ForEachEnabled(Visitor&& visit) {
        AppState<ActiveList<T>>().ForEach(visit);
    }

protected:
    void OnEnable() override { AppState<ActiveList<T>>().Add(static_cast<T&>(*this)); }
    void OnDisable() override { AppState<ActiveList<T>>().Remove(static_cast<T&>(*this)); }
};

}  // namespace vantor
