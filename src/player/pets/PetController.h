#pragma once

#include "engine/Core.h"

namespace hop {

class Animator;
struct PetDataAsset;

/// A pet at the player's heels. It makes straight for its slot point, through whatever is in the way.
class PetController : public Component {
public:
    static void Describe(Schema<PetController>& schema);

    /// Without data it keeps what it has.
    void Init(SceneObject* pointMove, const Asset<PetDataAsset>& petDataAsset);

    float GetDamage() const;
    float GetExpBonus() const;
    float GetHealthBonus() const;
    float GetGoldBonus() const;

private:
    void OnStart() override;
    void OnFrame() override;

    float _moveSpeed = 2;
    Asset<PetDataAsset> _petDataAsset;
    Ref<Animator> _anim;
    Ref<SceneObject> _pointMove;
    bool _isMoving = false;
};

}  // namespace hop
