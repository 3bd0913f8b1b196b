#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/ServiceError.h"

namespace vantor {

/// The store's leave to show its review sheet once.
struct ReviewInfo {
    std::string token;
};

/// The store's in-app review; a device without the store provides none. It calls back on a thread of its own.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;

    /// `onDone` gets nothing when the store cannot offer a review.
    virtual void RequestReviewFlow(std::function<void(const std::optional<ReviewInfo>&)> onDone) = 0;

    /// Succeeds whether or not the user wrote a review, and even if the store chose to show no sheet.
    virtual void LaunchReviewFlow(const ReviewInfo& info, Completion onDone) = 0;
};

}  // namespace vantor
