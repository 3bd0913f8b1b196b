#pragma once

#include <string>

#include "services/ReviewManager.h"
#include "services/local/LocalService.h"

namespace vantor {

/// A store that offers its review sheet whenever it can be reached.
class LocalReview final : public IReviewManager, public ThreadedLocalService {
public:
    explicit LocalReview(LocalBackend& backend) : ThreadedLocalService(backend, "Review") {}

    void RequestReviewFlow(std::function<void(const std::optional<ReviewInfo>&)> onDone) override;
    void LaunchReviewFlow(const ReviewInfo& info, Completion onDone) override;

private:
    int _tokensIssued = 0;
};

}  // namespace vantor
