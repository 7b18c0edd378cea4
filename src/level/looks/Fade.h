#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace hop {

/// Takes the alpha of a renderer's colour from where it is now to a new value. Does nothing without a renderer.
inline Tween FadeAlpha(const Component* owner, Ref<Renderer> renderer, float to, float duration) {
    if (!renderer) return {};
    return Tween::Value(owner, renderer->Material().Color.A, to, duration, [renderer](float alpha) {
        if (renderer) renderer->Material().Color.A = alpha;
    });
}

}  // namespace hop
