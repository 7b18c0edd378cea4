/*
 * Bounds the rounding of a form by its size, then turns a radius and a scale in pixels into a
 * level of detail by counting how many steps of a table it reaches.
 */
#include "engine/render/Mesh.h"

namespace hop {
namespace {

/// The radii, in pixels, from which each next detail is needed.
using Steps = std::array<float, kFinestDetail>;
constexpr Steps kCircleSteps{4.5f, 11, 26, 58, 140};
// Repeated steps skip levels: an edge of 10 pixels reaches 1.2, 9 and 9, so it goes from detail 1
// straight to 3.
constexpr Steps kEdgeSteps{1.2f, 9, 9, 30, 30};

int StepOf(const Steps& steps, float pixels) {
    return static_cast<int>(std::ranges::count_if(steps, [pixels](float step) { return pixels >= step; }));
}

}  // namespace

void Form::Describe(Schema<Form>& schema) {
    schema.Field("shape", &Form::Shape);
    schema.Field("size", &Form::Size);
    schema.Field("radius", &Form::Radius);
    schema.Field("corner", &Form::Corner);
    schema.Field("taper", &Form::Taper);
    schema.Check([](Form& form, const Value&) {
        constexpr float kThinnest = 0.001f;
        form.Size = glm::max(glm::abs(form.Size), kThinnest);
    });
}

float EdgeRadius(const Form& form) {
    const float most = std::min({form.Size.x, form.Size.y, form.Size.z}) / 2;
    switch (form.Shape) {
        case Shape::Box:
        case Shape::Slab:
        // With sides of 2, 1 and 4 the most is 0.5, so a radius of 3 becomes 0.5 and one of 0
        // becomes 0.0005.
        case Shape::Cylinder: return std::clamp(form.Radius, most / 1000, most);
        case Shape::Capsule:
        case Shape::Torus: return most;
        default: return 0;
    }
}

float CornerRadius(const Form& form) {
    if (form.Shape != Shape::Slab) return EdgeRadius(form);
    // The edge radius is at most half the thinnest side, so the lower bound stays within the
    // upper, as std::clamp requires.
    return std::clamp(form.Corner, EdgeRadius(form), std::min(form.Size.x, form.Size.z) / 2);
}

bool IsSharpAt(const Form& form, float pixelsPerUnit) {
    return EdgeRadius(form) * pixelsPerUnit < kEdgeSteps[0];
}

int DetailFor(const Form& form, float pixelsPerUnit) {
    if (form.Shape == Shape::Box) return StepOf(kEdgeSteps, EdgeRadius(form) * pixelsPerUnit);
    if (form.Shape == Shape::Slab) return StepOf(kCircleSteps, CornerRadius(form) * pixelsPerUnit);
    // The mean radius across X and Z: sides of 2 and 4 give 1.5, which at 20 pixels per unit is 30
    // pixels, detail 3.
    return StepOf(kCircleSteps, (form.Size.x + form.Size.z) / 4 * pixelsPerUnit);
}

}  // namespace hop
