#pragma once

#include "engine/Core.h"

namespace hop {

/// The mark on the ground below a power jump.
class RangeShadow : public Component {
public:
    static void Describe(Schema<RangeShadow>& schema) {
        schema.Field("_rangeMax", &RangeShadow::_rangeMax);
        schema.Field("_rateRange", &RangeShadow::_rateRange);
        schema.Operation("Scale", &RangeShadow::Scale);
    }

    void Scale(float distance) {
        Object().SetLocalScale(Vector3(std::max(std::min(Ratio(distance, _rateRange), _rangeMax), 0.f)));
    }

private:
    float _rangeMax = 1;
    float _rateRange = 30;  ///< The distance at which its scale is 1.
};

}  // namespace hop
