/*
 * Three independent ways to alter a material at run time: one shifts its texture every frame, one
 * swaps it on demand, and one eases a float parameter and then fires an event. All three pass over
 * a renderer that is missing.
 */
#include "level/looks/MaterialEffects.h"

#include <utility>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace hop {

void TextureScrolling::Describe(Schema<TextureScrolling>& schema) {
    schema.Field("ScrollSpeedX", &TextureScrolling::ScrollSpeedX);
    schema.Field("ScrollSpeedY", &TextureScrolling::ScrollSpeedY);
    schema.Field("_indexMaterial", &TextureScrolling::_indexMaterial);
    schema.Field("_rendererType", &TextureScrolling::_rendererType);
}

void TextureScrolling::OnCreate() {
    // Only the chosen kind is looked for, so _rendererType must match the component on the object
    // or nothing scrolls.
    if (_rendererType == RendererType::LineRenderer) {
        _renderer = Get<LineRenderer>();
    } else {
        _renderer = Get<MeshRenderer>();
    }
}

void TextureScrolling::OnFrame() {
    // The index is signed and the count unsigned, so cmp_greater_equal compares their true values.
    // An index equal to the count is already out of range: with two materials, 0 and 1 pass.
    if (!_renderer || _indexMaterial < 0 || std::cmp_greater_equal(_indexMaterial, _renderer->Materials().size()))
        return;
    // The offset comes from the total time and is not added up, so the frame rate has no effect on
    // it: at a speed of 0.01, 50 seconds give 0.5. A speed changed on the way makes the pattern
    // jump.
    _renderer->Materials()[_indexMaterial].SetTextureOffset("_BaseMap",
                                                            Vector2(ScrollSpeedX, ScrollSpeedY) * Time::Now());
}

void ChangeMaterial::MaterialChangeTye::Describe(Schema<MaterialChangeTye>& schema) {
    schema.Field("MaterialChange", &MaterialChangeTye::MaterialChange);
    schema.Field("MeshRenderer", &MaterialChangeTye::MeshRenderer);
}

void ChangeMaterial::Describe(Schema<ChangeMaterial>& schema) {
    schema.Field("_arrMaterialChangeType", &ChangeMaterial::_arrMaterialChangeType);
    schema.Operation("Play", &ChangeMaterial::Play);
}

void ChangeMaterial::Play() {
    for (const MaterialChangeTye& change : _arrMaterialChangeType) {
        if (change.MeshRenderer) change.MeshRenderer->SetMaterial(change.MaterialChange);
    }
}

void WaterSetFoam::Describe(Schema<WaterSetFoam>& schema) {
    schema.Field("_renderer", &WaterSetFoam::_renderer);
    schema.Field("_valueString", &WaterSetFoam::_valueString);
    schema.Field("_duration", &WaterSetFoam::_duration).Within(0);
    schema.Field("_foam", &WaterSetFoam::_foam);
    schema.Field("_action", &WaterSetFoam::_action);
    schema.Operation("Active", &WaterSetFoam::Active);
}

void WaterSetFoam::Active(float value) {
    if (!_renderer) return;
    // The renderer may go while the value is still running, so each step tests it again.
    const auto write = [this](float step) {
        if (_renderer) _renderer->Material().SetFloat(_valueString, step);
    };
    Tween::Value(this, _renderer->Material().GetFloat(_valueString), value, _duration, write).OnComplete([this] {
        _action.Invoke();
    });
}

}  // namespace hop
