/*
 * Registers the rendering components with the registry it is given, first those that draw and then
 * the cameras. A type must be in these lists to be registered by this call.
 */
#include "engine/render/RenderTypes.h"

#include "engine/content/ComponentType.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sky.h"
#include "engine/render/VirtualCamera.h"

namespace hop {

void AddRenderTypes(TypeRegistry& types) {
    types.Add<MeshRenderer, LineRenderer, TrailRenderer, ParticleSystem, BlobShadow, Sky>();
    types.Add<Camera, VirtualCamera, ChaseCamera, FreeLookCamera, CameraNoise>();
}

}  // namespace hop
