#pragma once

#include "level/TargetZone.h"

namespace hop {

class MeshRenderer;

/// A step that fades away under the player, and is back two seconds later.
class StairTransparent : public TargetZone {
public:
    static void Describe(Schema<StairTransparent>& schema);

    Ref<Collider> BoxCollison;  ///< What the player stands on.

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void Fade(float to, Action done);
    void ShowMeshes(bool isShown);
    void SetSolid(bool isSolid);
    Routine ReturnLater();

    Ref<MeshRenderer> _mesh1;
    Ref<MeshRenderer> _mesh2;
    bool _isTransparent = false;
};

/// A platform that fades out a while after every touch, and in again a while after that.
class PlatformHidden : public TouchZone {
public:
    static void Describe(Schema<PlatformHidden>& schema);

private:
    void OnStart() override;
    void OnTouch() override { FadeLater(false); }
    void FadeLater(bool isSolid);

    float _fadeDuration = 0;
    float _delay = 0;
    Ref<Collider> _collider;
    Ref<MeshRenderer> _meshRenderer;
};

}  // namespace hop
