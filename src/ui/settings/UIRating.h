#pragma once

#include <vector>

#include "engine/Core.h"

namespace hop {

class ReviewPrompt;

/// The popup that asks for one to five stars, and leads a pleased player on to the store. Content closes it.
class UIRating : public Component {
public:
    static void Describe(Schema<UIRating>& schema);

    /// Lights the stars up to this index, which counts from 0.
    void Rating(int rate);
    void ButtonRate();

    /// The store's review prompt has been asked for.
    static bool IsFirstRate();
    static void SetIsFirstRate(bool isAsked);

private:
    void OnEnable() override;
    void OnStart() override;

    std::vector<Ref<SceneObject>> _arrStars;
    int _rate = 0;
    ReviewPrompt* _reviewManager = nullptr;
};

}  // namespace hop
