/*
 * Simulates a store's review flow in two independent round trips: one hands out a token, the other
 * opens the review sheet. The launch ignores the token it is given.
 */
#include "services/local/LocalReview.h"

#include <nlohmann/json.hpp>

#include "services/local/overlays/ChoiceDialog.h"

namespace vantor {

void LocalReview::RequestReviewFlow(std::function<void(const std::optional<ReviewInfo>&)> onDone) {
    Record("RequestReviewFlow");
    AskServer([=, this](const ServiceError& error) {
        if (error) return CallBack(onDone, std::nullopt);
        // Only a successful request uses up a number, so the first token is "review-1".
        CallBack(onDone, ReviewInfo{"review-" + std::to_string(++_tokensIssued)});
    });
}

void LocalReview::LaunchReviewFlow(const ReviewInfo&, Completion onDone) {
    Record("LaunchReviewFlow");
    AskServer([=, this](const ServiceError& error) {
        if (error) return CallBack(onDone, error);

        // The sheet's first choice is to give no stars.
        ChoiceDialog::Open("services/ReviewSheet", [=, this](int stars) {
            // The stars go to the journal alone; the caller learns only that the sheet was closed.
            Record("SheetDismissed", {{"stars", stars}});
            CallBack(onDone, ServiceError());
        });
    });
}

}  // namespace vantor
