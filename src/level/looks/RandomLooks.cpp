#include "level/looks/RandomLooks.h"

#include "engine/canvas/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"

namespace hop {
namespace {

template <class T>
const T& PickFrom(const std::vector<T>& choices) {
    return choices[Random::Game().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void RandomObject::Describe(Schema<RandomObject>& schema) {
    schema.Field("_objects", &RandomObject::_objects);
}

void RandomObject::OnStart() {
    if (_objects.empty()) return;
    if (SceneObject* picked = PickFrom(_objects)) picked->SetActive(true);
}

void RandomImage::Describe(Schema<RandomImage>& schema) {
    schema.Field("_arrSprite", &RandomImage::_arrSprite);
    schema.Field("_img", &RandomImage::_img);
}

void RandomImage::OnStart() {
    if (_arrSprite.empty() || !_img) return;
    if (const Asset<Picture>& picked = PickFrom(_arrSprite)) _img->SetSprite(picked);
}

void RandomMaterials::Describe(Schema<RandomMaterials>& schema) {
    schema.Field("_meshRenderer", &RandomMaterials::_meshRenderer);
    schema.Field("_arrMaterials", &RandomMaterials::_arrMaterials);
}

void RandomMaterials::OnEnable() {
    if (_meshRenderer && !_arrMaterials.empty()) _meshRenderer->SetMaterial(PickFrom(_arrMaterials));
}

}  // namespace hop
