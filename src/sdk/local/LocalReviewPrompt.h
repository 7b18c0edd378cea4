#pragma once

#include "engine/Core.h"
#include "sdk/ReviewPrompt.h"

namespace hop {

/// The root of the review dialog.
class ReviewView : public Component {
public:
    static void Describe(Schema<ReviewView>& schema) { schema.Operation("Close", &ReviewView::Close); }

    void Close() { Object().Destroy(); }

    std::shared_ptr<ReviewTask> Task;

private:
    void OnDestroy() override {
        if (Task) Task->IsDone = true;
    }
};

/// Stands in for a store's review prompt with a small dialog.
class LocalReviewPrompt : public ReviewPrompt {
public:
    std::shared_ptr<const ReviewTask> RequestFlow() override;
    std::shared_ptr<const ReviewTask> LaunchFlow() override;
    /// Of the store that it stands in for.
    std::string_view StoreScheme() const override { return "store"; }
};

}  // namespace hop
