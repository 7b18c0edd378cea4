#pragma once

#include <memory>
#include <string_view>

namespace hop {

/// A step of the review flow, for a routine to wait on.
struct ReviewTask {
    bool IsDone = false;
    bool HasError = false;
};

/// The store's prompt to review the game without leaving it.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;

    virtual std::shared_ptr<const ReviewTask> RequestFlow() = 0;
    /// After a request without an error. Done when the prompt has closed.
    virtual std::shared_ptr<const ReviewTask> LaunchFlow() = 0;
    /// The scheme of the store's own links, in small letters: the game opens these and https addresses, nothing else.
    virtual std::string_view StoreScheme() const = 0;
};

}  // namespace hop
