/*
 * Three components that vary how copies of an object look. Each has RandomPick choose from an
 * authored list and applies the result; two do so once at the start, the third again at each
 * enabling.
 */
#include "level/looks/RandomLooks.h"

#include "engine/canvas/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "toolkit/RandomPick.h"
#include "toolkit/Switching.h"

namespace hop {

void RandomObject::Describe(Schema<RandomObject>& schema) {
    schema.Field("_objects", &RandomObject::_objects);
}

void RandomObject::OnStart() {
    // The objects not picked are left as they are, so they must be off already for just one to
    // show.
    SetActive(RandomPick(_objects), true);
}

void RandomImage::Describe(Schema<RandomImage>& schema) {
    schema.Field("_arrSprite", &RandomImage::_arrSprite);
    schema.Field("_img", &RandomImage::_img);
}

void RandomImage::OnStart() {
    if (const Asset<Picture> picked = RandomPick(_arrSprite); picked && _img) _img->SetSprite(picked);
}

void RandomMaterials::Describe(Schema<RandomMaterials>& schema) {
    schema.Field("_meshRenderer", &RandomMaterials::_meshRenderer);
    schema.Field("_arrMaterials", &RandomMaterials::_arrMaterials);
}

void RandomMaterials::OnEnable() {
    // An empty list leaves the mesh with the material it has.
    if (_meshRenderer && !_arrMaterials.empty()) _meshRenderer->SetMaterial(RandomPick(_arrMaterials));
}

}  // namespace hop
