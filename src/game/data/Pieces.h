#pragma once

#include "engine/Core.h"
#include "level/TargetZone.h"

namespace hop {

class RecycleObject;
struct PiecesAsset;

/// A collectible piece that lies in a level. It is the popup that it opens which marks it collected.
class Pieces : public TargetZone {
public:
    static void Describe(Schema<Pieces>& schema);

    Asset<hop::PiecesAsset> PiecesAsset;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Template<RecycleObject> _vfxTrigger;
};

}  // namespace hop
