/*
 * Runs the rating panel: a tap on a star reaches Rate, which locks the stars, reports the rating
 * and hides the panel shortly after. A rating of 4 or more also requests a store review at once
 * and launches it a second later. The store's answers arrive on another thread, so the routines
 * poll for them instead of running inside its callback. If no review can be had, the store page
 * opens.
 */
#include "progression/RateUs.h"

#include <chrono>
#include <future>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/AppState.h"
#include "engine/core/PreferenceStore.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "monetization/MonetizationServices.h"

namespace vantor {

namespace {

constexpr float LAUNCH_DELAY = 1;  // game seconds
constexpr float HIDE_DELAY = 0.5f;
constexpr int LOWEST_GOOD_RATING = 4;

/// An answer that the store gives on its own thread, perhaps after the routine that asked for it has gone.
template <class T>
class StoreAnswer {
public:
    std::function<void(const T&)> Receiver() const {
        // The callback shares ownership of the promise, so a late answer still has somewhere to
        // go. It may be called once; a second set_value throws.
        return [promise = _promise](const T& answer) { promise->set_value(answer); };
    }

    Wait Arrival() const {
        // A wait of zero only polls, so the frame is not held up.
        return Until([this] { return _future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    }

    // Call it once, after Arrival: get blocks while there is no answer and leaves the future
    // empty.
    T Take() { return _future.get(); }

private:
    // Must stay declared before the future, which is made from it during initialisation.
    std::shared_ptr<std::promise<T>> _promise = std::make_shared<std::promise<T>>();
    std::future<T> _future = _promise->get_future();
};

}  // namespace

void RateUs::Describe(Fields& fields) {
    fields("StarsAnimator", StarsAnimator)("RateUsPanel", RateUsPanel)("Pointer", Pointer)("Stars", Stars);
    fields("_storeHost", _storeHost);
}

void RateUs::OnCreate() {
    int rating = 0;
    for (const auto& star : Stars) {
        // Counted before the check for an empty slot, so the third star means 3 even if the second
        // is missing.
        ++rating;
        if (auto* button = star ? star->GetInParents<Button>() : nullptr) {
            button->OnClick.Subscribe(this, [=, this] { Rate(rating); });
        }
    }
}

void RateUs::ShowPlayStoreRateUs() {
    // Asking ahead gives the store time to answer; LaunchReview asks again if nothing has come by
    // then.
    Start(RequestReview(false));
    Start(After(LAUNCH_DELAY, &RateUs::RateAndReview));
}

void RateUs::RateAndReview() {
    Start(LaunchReview());
}

void RateUs::Rate(int Index) {
    if (StarsAnimator) StarsAnimator->SetEnabled(false);
    if (Pointer) Pointer->SetActive(false);
    for (int k = 0; k < std::ssize(Stars); ++k) {
        if (!Stars[k]) continue;
        // A rating of 3 lights the stars at 0, 1 and 2.
        Stars[k]->SetActive(k < Index);
        if (auto* button = Stars[k]->GetInParents<Button>()) button->SetEnabled(false);
    }

    if (Index >= LOWEST_GOOD_RATING) ShowPlayStoreRateUs();
    Start(After(HIDE_DELAY, &RateUs::HidePanel));

    const std::string eventName = "rate_" + std::to_string(Index);
    MonetizationServices::Analytics::SendEvent(eventName);
    if (auto* analytics = FindService<IGameAnalytics>()) analytics->NewDesignEvent(eventName);
    Prefs().SetInt("Rated", 1);
}

void RateUs::HidePanel() {
    if (RateUsPanel) RateUsPanel->SetActive(false);
}

Routine RateUs::RequestReview(bool force) {
    std::optional<ReviewInfo> info;
    if (!_reviewManager) _reviewManager = FindService<IReviewManager>();
    if (_reviewManager) {
        StoreAnswer<std::optional<ReviewInfo>> answer;
        _reviewManager->RequestReviewFlow(answer.Receiver());
        co_await answer.Arrival();
        info = answer.Take();
    }

    // The early request passes false and fails quietly, since the launch will try again; the
    // forced one falls back to the store page.
    if (info) {
        _playReviewInfo = std::move(info);
    } else if (force) {
        OpenStorePage();
    }
}

Routine RateUs::LaunchReview() {
    if (!_playReviewInfo) co_await RequestReview(true);
    // Still nothing after the forced request means that the store page has been opened already.
    if (!_playReviewInfo) co_return;

    StoreAnswer<ServiceError> answer;
    // The review info is taken out before the wait, so it is used once and a later launch has to
    // request a new one. Having it implies that the manager was found.
    _reviewManager->LaunchReviewFlow(*std::exchange(_playReviewInfo, {}), answer.Receiver());
    co_await answer.Arrival();
    if (answer.Take()) OpenStorePage();
}

Routine RateUs::After(float seconds, void (RateUs::*action)()) {
    co_await Seconds(seconds);
    (this->*action)();
}

void RateUs::OpenStorePage() const {
    IDevice& device = Service<IDevice>();
    device.OpenUrl(_storeHost + "store/apps/details?id=" + device.PackageIdentifier());
}

}  // namespace vantor
