#pragma once

#include <string>
#include <vector>

#include "engine/Core.h"
#include "engine/render/Material.h"

namespace hop {

class MeshRenderer;
class Renderer;

/// Slides the pattern of a belt, a stream or a line.
class TextureScrolling : public Component {
public:
    enum class RendererType { MeshRenderer, LineRenderer };

    static void Describe(Schema<TextureScrolling>& schema);

    float ScrollSpeedX = 0.01f;  ///< Repeats a second.
    float ScrollSpeedY = 0.05f;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Renderer> _renderer;
    int _indexMaterial = 0;
    RendererType _rendererType = RendererType::MeshRenderer;
};

/// Gives some meshes new materials when asked to.
class ChangeMaterial : public Component {
public:
    struct MaterialChangeTye {
        static void Describe(Schema<MaterialChangeTye>& schema);

        Material MaterialChange;
        Ref<hop::MeshRenderer> MeshRenderer;
    };

    static void Describe(Schema<ChangeMaterial>& schema);

    void Play();

private:
    std::vector<MaterialChangeTye> _arrMaterialChangeType;
};

/// Eases a parameter of a material, as a rule the foam on water, to a new value.
class WaterSetFoam : public Component {
public:
    static void Describe(Schema<WaterSetFoam>& schema);

    void Active(float value);

private:
    Ref<MeshRenderer> _renderer;
    std::string _valueString = "_FoamSpread";
    float _duration = 0;
    float _foam = 0;
    AuthoredEvent<> _action;  ///< Fires at the end.
};

/// Two marks that content may set on an object. Neither does anything.
class AutoAssignMaterials : public Component {};
class PerformanceWithMPB : public Component {};

}  // namespace hop
