#pragma once

#include "engine/render/Material.h"
#include "level/TargetZone.h"

namespace hop {

class MeshRenderer;
class PlayerController;
class RecycleObject;

/// A pedestal that shows one character, sells it, and puts it on whoever owns it.
class TriggerBuyItem : public TargetZone {
public:
    static void Describe(Schema<TriggerBuyItem>& schema);

    /// The player owns the character.
    bool IsActive() const;
    void SetIsActive(bool isOwned);

    void UpdateRenderer();
    void UseItem();
    /// The player has paid.
    void BuyItem();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void Offer();

    int _idBuy = 0;
    Ref<SceneObject> _pointSpawn;
    Material _lock;
    Material _unlocked;
    Ref<MeshRenderer> _meshButtonBuy;
    bool _delayCheck = false;  ///< The offer has only just been made.
    Ref<PlayerController> _playerController;
    Ref<RecycleObject> spawn;
};

}  // namespace hop
