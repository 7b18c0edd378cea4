/*
 * Gathers what a scene's navigation mesh is made from, and makes the finished surface known to the
 * run. Bake collects solids and links below the roots and builds the mesh from them. OnCreate then
 * publishes the surface for Current, so it has to come after Bake. The link readers check the
 * content and keep source lines, so that later errors can point at them.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/base/PerRun.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Carrier.h"
#include "engine/physics/Collider.h"

namespace hop {
namespace {

void CollectSolids(const SceneObject& object, LayerMask layers, NavSolids& solids) {
    // Returning here leaves out everything below the object too. NavAgent is a Carrier, so agents
    // do not become ground.
    if (object.Get<NavIgnore>() || object.Get<Carrier>()) return;
    // The layers decide about this object's own colliders only; its children are visited either
    // way.
    if (layers.Contains(object.Layer())) {
        for (const auto& component : object.Components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (!collider || collider->IsTrigger()) continue;
            // The two lists run in step: the owner at an index belongs to the shape at the same
            // index.
            solids.Shapes.push_back(collider->Shape());
            solids.Owners.push_back(collider);
        }
    }
    for (const SceneObject* child : object.Children()) CollectSolids(*child, layers, solids);
}

}  // namespace

void NavSurface::Describe(Schema<NavSurface>& schema) {
    schema.Field("layers", &NavSurface::_layers);
    schema.Field("walker", &NavSurface::_walker);
}

void NavWalker::Describe(Schema<NavWalker>& schema) {
    schema.Field("radius", &NavWalker::Radius);
    schema.Field("height", &NavWalker::Height);
    schema.Field("stepHeight", &NavWalker::StepHeight);
    schema.Field("slopeLimit", &NavWalker::SlopeLimit);
}

const NavSurface* NavSurface::Current() {
    return PerRun<Ref<const NavSurface>>();
}

NavSurface::NavSurface() = default;

NavSurface::~NavSurface() = default;

void NavSurface::Bake(std::span<SceneObject* const> roots) {
    NavSolids solids;
    std::vector<NavLink*> links;
    for (const SceneObject* root : roots) {
        CollectSolids(*root, _layers, solids);
        // Links are gathered apart from the solids, so neither the layers nor a NavIgnore keeps
        // one out.
        root->CollectInChildren(Search::All, links);
    }
    _mesh = std::make_unique<NavMesh>(_walker, solids, links);
}

void NavSurface::OnCreate() {
    // Only a baked surface is published, because Mesh dereferences the pointer without a check.
    if (_mesh) PerRun<Ref<const NavSurface>>() = this;
}

void NavLink::Describe(Schema<NavLink>& schema) {
    schema.Field("start", &NavLink::_start);
    schema.Field("end", &NavLink::_end).Required();
    schema.Field("area", &NavLink::_area);
    schema.Field("isTwoWay", &NavLink::_isTwoWay);
    schema.Check([](NavLink& link, const Value& value) {
        // Detour keeps a polygon's area in six bits, so 63 is the highest that fits.
        if (link._area < 0 || link._area >= DT_MAX_AREAS) value.Fail(Format("an area is 0 to {}", DT_MAX_AREAS - 1));
        const NodePtr end = value.Source()->Find("end");
        link._where = end ? end->Where : value.Where();
    });
}

void ReadValue(const Value& value, NavLinkEnd& out) {
    // Starts from a clean end, so that a plain point names no object and the bake skips its
    // landing check.
    out = {.Where = value.Where()};
    if (!value.IsMap()) return ReadValue(value, out.Point);
    std::optional<Value> on, at;
    for (const auto& [key, entry] : value.Entries()) {
        if (key != "on" && key != "at") value.Fail(Format("a link's end takes 'on' and 'at', not '{}'", key));
        (key == "on" ? on : at) = entry;
    }
    if (!on) value.Fail("a link's end names the object it lands on, {on: ~Deck, at: [x, y, z]}");
    out.On = on->FindObject();
    if (!at) return ReadValue(value, out.Point);
    out.Point = at->As<Vector3>();
}

}  // namespace hop
