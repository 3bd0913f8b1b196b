#pragma once

#include "engine/core/Component.h"

namespace vantor {

/// The root of a layer of interface. It covers the screen, at the largest scale at which `REFERENCE_SIZE` fits: so it
/// is always at least that many units wide and high. Disabled, it neither shows nor takes input.
class Canvas final : public Component {
public:
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

    /// Pixels to a canvas unit on the present screen.
    static float Scale();

    void Describe(Fields& fields) override;

    /// A higher one lies on top; of equal ones, the one enabled last.
    int Order() const { return _order; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int _order = 0;
};

}  // namespace vantor
