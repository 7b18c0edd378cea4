#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"
#include "toolkit/Singleton.h"

namespace hop {

class RectTransform;

/// The iris that closes over the screen to hide a change of place.
class UIHiddenScene : public Singleton<UIHiddenScene> {
public:
    static void Describe(Schema<UIHiddenScene>& schema);

    /// Closes, stays closed for so many seconds, and opens again.
    void Hidden(float delayBack);

    Ease EaseHidden = Ease::Unset;

private:
    void OnStart() override;

    Ref<RectTransform> _rectTransform;  ///< The opening.
    float _duration = 0;                ///< Of the closing, and of the opening.
};

}  // namespace hop
