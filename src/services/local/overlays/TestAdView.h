#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/AdKind.h"

namespace vantor {

class Button;
class RectTransform;

/// A test ad over a part of the screen: a strip or a rectangle. The game goes on under it.
class TestAdView final : public Component {
public:
    static TestAdView& Open();

    void Describe(Fields& fields) override;

    void Place(AdSize size, AdAnchor anchor);

    Event<> OnClicked;

private:
    void OnCreate() override;

    Handle<RectTransform> _strip;
    Handle<RectTransform> _rectangle;
};

}  // namespace vantor
