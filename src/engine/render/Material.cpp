/*
 * Ties the content fields of textures and materials to their members, and lets code reach some of
 * a material's members by name.
 */
#include "engine/render/Material.h"

namespace hop {
namespace {

constexpr std::string_view kBaseMap = "_BaseMap";

// Yields a pointer to the member, or null, so that GetFloat and SetFloat share one list of names.
float Material::*FindParameter(std::string_view name) {
    if (name == "_Fade") return &Material::Fade;
    if (name == "_FoamSpread") return &Material::FoamSpread;
    if (name == "_Glow") return &Material::Glow;
    return nullptr;
}

}  // namespace

void Texture::Describe(Schema<Texture>& schema) {
    schema.Field("pattern", &Texture::Pattern);
    schema.Field("ink", &Texture::Ink);
    schema.Field("paper", &Texture::Paper);
    schema.Field("size", &Texture::Size);
    schema.Field("mapping", &Texture::Mapping);
    schema.Field("scroll", &Texture::Scroll);
    schema.Check([](const Texture& texture, const Value& value) {
        // Zero fails as well. SetTexture does not come through here, so code that makes a Texture
        // keeps to this rule itself.
        if (texture.Size <= 0) value.Fail("a texture's size must be above 0");
    });
}

void Material::Describe(Schema<Material>& schema) {
    schema.Field("color", &Material::Color);
    schema.Field("bottom", &Material::Bottom);
    // One member under three names: "texture" in content, BaseMap in code and "_BaseMap" in the
    // setters. Its offset and scale are no content fields.
    schema.Field("texture", &Material::BaseMap);
    schema.Field("glow", &Material::Glow);
    schema.Field("haze", &Material::Haze);
    schema.Field("fade", &Material::Fade);
    schema.Field("foamSpread", &Material::FoamSpread);
    schema.Field("additive", &Material::IsAdditive);
}

float Material::GetFloat(std::string_view name) const {
    const auto parameter = FindParameter(name);
    return parameter ? this->*parameter : 0;
}

void Material::SetFloat(std::string_view name, float value) {
    if (const auto parameter = FindParameter(name)) this->*parameter = value;
}

void Material::SetTexture(std::string_view name, const Texture& texture) {
    // The offset and scale lie beside the map, so they outlast a change of texture.
    if (name == kBaseMap) BaseMap = texture;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    if (name == kBaseMap) TextureOffset = offset;
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    if (name == kBaseMap) TextureScale = scale;
}

}  // namespace hop
