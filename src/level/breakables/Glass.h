#pragma once

#include "level/TargetZone.h"
#include "level/breakables/LoosePieces.h"
#include "toolkit/pools/RecycleObject.h"

namespace hop {

/// A pane that shatters for good a while after the first touch, unless it is a safe one.
class GlassBreak : public TouchZone {
public:
    static void Describe(Schema<GlassBreak>& schema);

    void Break();

private:
    void OnTouch() override;
    Routine Shatter();

    bool _canBreak = false;
    float _delayDestroy = 2;
    Template<RecycleObject> _breakObject;
    bool _isBreak = false;  ///< It has been touched.
};

/// Pooled shards, which fall apart wherever they are shown.
class BreakChild : public RecycleObject {
    void OnEnable() override;

    LoosePieces _listChildData;
    bool _isDrop = false;
};

}  // namespace hop
