/*
 * Shows a test ad as one of two shapes from the same template, a strip or a rectangle. OnCreate
 * routes the clicks of both into OnClicked, and Place picks the shape, sizes the strip and anchors
 * both. Place may be called again at any time to change the ad's size or position.
 */
#include "services/local/overlays/TestAdView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIStyles.h"
#include "services/local/overlays/ModalOverlay.h"

namespace vantor {

namespace {

constexpr float STANDARD_WIDTH = 960;  // canvas units, three to the point
constexpr float FULL_WIDTH = 0;

/// Both enumerations count the nine places row by row.
Vec2 FractionsOf(AdAnchor anchor) {
    // The cast holds only while both enumerations keep the same order; changing one would misplace
    // ads without a compile error.
    return vantor::FractionsOf(static_cast<Anchor>(anchor));
}

}  // namespace

TestAdView& TestAdView::Open() {
    return OpenOverlay<TestAdView>("services/AdView");
}

void TestAdView::Describe(Fields& fields) {
    fields.Required("_strip", _strip).Required("_rectangle", _rectangle);
}

void TestAdView::OnCreate() {
    // Inactive buttons are included because Place switches one of the shapes off, and its button
    // must work once it is switched on.
    for (Button* button : Object().GetAllInChildren<Button>(Search::IncludeInactive)) {
        button->OnClick.Subscribe(this, [this] { OnClicked.Raise(); });
    }
}

void TestAdView::Place(AdSize size, AdAnchor anchor) {
    _strip->Object().SetActive(size != AdSize::MediumRectangle);
    // Only the width depends on the size; the strip's present height is passed back unchanged.
    _strip->SetSize({size == AdSize::Standard ? STANDARD_WIDTH : FULL_WIDTH, _strip->Size().y});
    _strip->SetAnchor(FractionsOf(anchor));

    _rectangle->Object().SetActive(size == AdSize::MediumRectangle);
    _rectangle->SetAnchor(FractionsOf(anchor));
}

}  // namespace vantor
