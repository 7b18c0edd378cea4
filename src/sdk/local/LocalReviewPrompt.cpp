/*
 * Acts out the two review steps with shared tasks that the caller polls. A request is done once
 * its answer arrives, a launch only when the dialog is destroyed.
 */
#include "sdk/local/LocalReviewPrompt.h"

#include "sdk/local/Answers.h"

namespace hop {

std::shared_ptr<const ReviewTask> LocalReviewPrompt::RequestFlow() {
    const auto task = std::make_shared<ReviewTask>();
    Answers::Post([task] { *task = {.IsDone = true, .HasError = PerRun<LocalConditions>().ReviewFails}; });
    return task;
}

std::shared_ptr<const ReviewTask> LocalReviewPrompt::LaunchFlow() {
    const auto task = std::make_shared<ReviewTask>();
    Answers::Post([task] { Template<ReviewView>::Load("services/review").Instantiate().Task = task; });
    return task;
}

}  // namespace hop
