#pragma once

namespace hop {

/// How a tween paces itself. Content may give the number, so the order is fixed.
enum class Ease {
    Unset,  ///< The default, which is `OutQuad`.
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,  ///< There, back and there again.
    InFlash,
    OutFlash,
    InOutFlash,
};

/// The progress at `t`: exactly 0 at 0 and 1 at 1, and for the elastic and back curves beyond those in between.
float Eased(Ease ease, float t);

}  // namespace hop
