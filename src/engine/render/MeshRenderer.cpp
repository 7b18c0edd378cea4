/*
 * Registers a mesh with the render scene while it is enabled, works out its bounding sphere, and
 * tells the scene once it starts to move.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/base/PerRun.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/RenderScene.h"

namespace hop {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Embeds<&Renderer::_material>();
}

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Embeds<&MeshRenderer::_form>();
    schema.Field("center", &MeshRenderer::_center);
    schema.Field("shadow", &MeshRenderer::_castsShadow);
    schema.Field("lid", &MeshRenderer::_hasLid);
}

Vector4 MeshRenderer::Bounds() const {
    const Matrix4& matrix = Object().WorldMatrix();
    // A column's length is the scale along that axis, and half the diagonal of the scaled size
    // reaches the box's corners: an unscaled 2 by 2 by 1 gives a radius of 1.5.
    const Vector3 stretch{Length(matrix[0]), Length(matrix[1]), Length(matrix[2])};
    return {Object().ToWorld(_center), Length(_form.Size * stretch) / 2};
}

void MeshRenderer::OnEnable() {
    _hasBlobShadow = Object().GetInParents<BlobShadow>() != nullptr;
    PerRun<RenderScene>().Add(*this);
    HearMoves(true);
}

void MeshRenderer::OnDisable() {
    PerRun<RenderScene>().Remove(*this);
}

// Once moved, it is looked at afresh at every draw, and hears no more moves until it is next enabled.
void MeshRenderer::OnMoved() {
    PerRun<RenderScene>().NoteMoving(*this);
    HearMoves(false);
}

}  // namespace hop
