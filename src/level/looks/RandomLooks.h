#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/render/Material.h"

namespace hop {

class Image;
class MeshRenderer;
class Picture;

/// Shows one of some objects, picked at its start.
class RandomObject : public Component {
public:
    static void Describe(Schema<RandomObject>& schema);

private:
    void OnStart() override;

    std::vector<Ref<SceneObject>> _objects;
};

/// Gives an image one of some sprites, picked at its start.
class RandomImage : public Component {
public:
    static void Describe(Schema<RandomImage>& schema);

private:
    void OnStart() override;

    std::vector<Asset<Picture>> _arrSprite;
    Ref<Image> _img;
};

/// Gives a mesh one of some materials, picked at every enabling.
class RandomMaterials : public Component {
public:
    static void Describe(Schema<RandomMaterials>& schema);

private:
    void OnEnable() override;

    Ref<MeshRenderer> _meshRenderer;
    std::vector<Material> _arrMaterials;
};

}  // namespace hop
