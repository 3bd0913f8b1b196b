#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "services/ReviewManager.h"

namespace vantor {

/// Asks the player to rate the game: through the store's in-app review, or on the game's store page when that cannot
/// be had. It may also carry a panel of five stars, which sends only those who give four or five on to the store.
class RateUs final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Asks the store for its review sheet, and launches it a second of game time later.
    void ShowPlayStoreRateUs();

    /// Launches the review at once.
    void RateAndReview();

    /// Records a rating of `Index` stars, 1 to 5. A click on a star calls it, and no second click counts.
    void Rate(int Index);
    void HidePanel();

private:
    void OnCreate() override;

    Routine RequestReview(bool force);
    Routine LaunchReview();
    Routine After(float seconds, void (RateUs::*action)());
    void OpenStorePage() const;

    Handle<Component> StarsAnimator;  // the first component of the object named
    Handle<SceneObject> RateUsPanel;
    Handle<SceneObject> Pointer;
    std::vector<Handle<SceneObject>> Stars;  // each on or under its button
    std::string _storeHost = "https://store.example.com/";

    IReviewManager* _reviewManager = nullptr;   // looked for at each request, until one is found
    std::optional<ReviewInfo> _playReviewInfo;  // good for one launch
};

}  // namespace vantor
