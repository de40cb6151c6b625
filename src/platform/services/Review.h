#pragma once

#include <memory>

namespace brisk {

/// A step of the review flow; look at it once a frame until it is done.
struct ReviewStep {
    bool isDone = false;
    bool succeeded = false;
};

/// The store's own "rate this game" sheet.
class Review {
public:
    virtual ~Review() = default;

    virtual std::shared_ptr<const ReviewStep> RequestReviewFlow() = 0;
    /// Shows the sheet. Fails unless a request has succeeded before.
    virtual std::shared_ptr<const ReviewStep> LaunchReviewFlow() = 0;
};

}  // namespace brisk
