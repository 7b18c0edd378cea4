#pragma once

#include "engine/Core.h"
#include "toolkit/pools/RecycleObject.h"

namespace hop {

class Canvas;
class RectTransform;

/// A pooled element of the canvas that stays over an object of the world.
class WorldToUIScreen : public RecycleObject {
public:
    static void Describe(Schema<WorldToUIScreen>& schema);

    void Init(Canvas* canvas, SceneObject* target, Vector3 offset);

    Vector3 worldOffset{0, 2, 0};

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<RectTransform> uiElement;
    Ref<SceneObject> _target;
    Ref<Canvas> _canvas;
};

}  // namespace hop
