#include <algorithm>
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/Map.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

// Two faces that lie in one plane and overlap are drawn in stripes of each, which change as the camera moves: the
// depth buffer cannot tell them apart. This finds them in the scene as it is laid out, switched-off sections and all.

namespace hop {
namespace {

/// Nearer than this, and facing the same way, two faces fight even close up.
constexpr float kNearest = 0.01f;
constexpr float kParallel = 0.9995f;
/// Smaller overlaps are the seams of faces that only touch.
constexpr float kLeastOverlap = 0.02f;
constexpr float kLeastTriangle = 0.005f;
/// The buckets of directions, by steps of their normals. Faces are not bucketed by their distance from the origin: far
/// out, the small tilt that a normal may have moves that by more than the tolerance.
constexpr float kNormalSteps = 40;
constexpr int kMeshDetail = 2;

struct Face {
    std::array<Vector3, 3> Corners;
    Vector3 Normal;
    float Distance = 0;
    float Area = 0;
    float Low = 0;  ///< Its box along x, for sweeping.
    float High = 0;
    int Renderer = 0;
};

using DirectionKey = std::array<int, 3>;

DirectionKey KeyOf(const Face& face) {
    return {ToInt(std::round(face.Normal.x * kNormalSteps)), ToInt(std::round(face.Normal.y * kNormalSteps)),
            ToInt(std::round(face.Normal.z * kNormalSteps))};
}

/// Whether it is drawn in the course: switched-off sections count, what content switched off does not.
bool IsLaidOut(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (!at->IsActiveSelf() && !at->Get<Map>()) return false;
    }
    return true;
}

void AddFaces(const MeshRenderer& renderer, int index, std::vector<Face>& faces) {
    const Form& form = renderer.Form();
    const Mesh& mesh = SharedMesh(form.Shape, kMeshDetail);
    const Fitting fitting(mesh, form);
    const Matrix4& matrix = renderer.Object().WorldMatrix();
    const glm::mat3 turn(matrix);
    const Vector3 origin = matrix * Vector4(renderer.Center(), 1);
    const size_t count = mesh.Triangles.size() - (renderer.HasLid() ? 0 : mesh.LidTriangles);
    for (size_t i = 0; i < count; ++i) {
        Face face{.Renderer = index};
        std::array<Vector3, 3> offsets;
        for (int corner = 0; corner < 3; ++corner) {
            offsets[corner] = turn * fitting.Position(mesh.Points[mesh.Triangles[i][corner]]);
            face.Corners[corner] = origin + offsets[corner];
        }
        // Clockwise seen from outside. Taken from the mesh's own offsets, which far out are truer than the corners.
        const Vector3 across = Cross(offsets[1] - offsets[0], offsets[2] - offsets[0]);
        face.Area = Length(across) / 2;
        if (face.Area < kLeastTriangle) continue;
        face.Normal = Normalized(across);
        // Seen from above only, as the camera sees a course: what faces down rests on something, or hangs unseen.
        if (face.Normal.y < -kParallel) continue;
        face.Distance = Dot(face.Normal, face.Corners[0]);
        face.Low = std::min({face.Corners[0].x, face.Corners[1].x, face.Corners[2].x});
        face.High = std::max({face.Corners[0].x, face.Corners[1].x, face.Corners[2].x});
        faces.push_back(face);
    }
}

/// Whether the smaller face lies within the tolerance of the larger one's plane, whose normal is the truer. Their
/// distances from the origin do not tell: normals a little apart tilt the planes apart far away.
bool LieInOnePlane(const Face& one, const Face& other) {
    const Face& plane = one.Area >= other.Area ? one : other;
    const Face& face = one.Area >= other.Area ? other : one;
    return std::ranges::all_of(
        face.Corners, [&](Vector3 corner) { return std::abs(Dot(plane.Normal, corner) - plane.Distance) <= kNearest; });
}

/// The area that two triangles of one plane share: the one clipped by each edge of the other.
float SharedArea(const Face& one, const Face& other) {
    const Vector3 n = one.Normal;
    const Vector3 u = Normalized(std::abs(n.y) < 0.9f ? Cross(n, kUp) : Cross(n, kRight));
    const Vector3 v = Cross(n, u);
    // From a corner of its own: far out, the products of whole coordinates would swamp a small triangle's area.
    const auto flat = [&](Vector3 p) { return Vector2(Dot(p - one.Corners[0], u), Dot(p - one.Corners[0], v)); };

    std::vector<Vector2> shape{flat(one.Corners[0]), flat(one.Corners[1]), flat(one.Corners[2])};
    std::array<Vector2, 3> clip{flat(other.Corners[0]), flat(other.Corners[1]), flat(other.Corners[2])};
    const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
    const float turning = cross(clip[1] - clip[0], clip[2] - clip[0]) > 0 ? 1.f : -1.f;
    for (int edge = 0; edge < 3 && !shape.empty(); ++edge) {
        const Vector2 a = clip[edge];
        const Vector2 b = clip[(edge + 1) % 3];
        const auto side = [&](Vector2 p) { return turning * cross(b - a, p - a); };
        std::vector<Vector2> kept;
        for (size_t i = 0; i < shape.size(); ++i) {
            const Vector2 p = shape[i];
            const Vector2 q = shape[(i + 1) % shape.size()];
            const float sp = side(p);
            const float sq = side(q);
            if (sp >= 0) kept.push_back(p);
            if ((sp >= 0) != (sq >= 0)) kept.push_back(p + (q - p) * (sp / (sp - sq)));
        }
        shape = std::move(kept);
    }
    float area = 0;
    for (size_t i = 0; i < shape.size(); ++i) area += cross(shape[i], shape[(i + 1) % shape.size()]);
    return std::abs(area) / 2;
}

/// Plain faces of one colour, lit and fogged alike, show no stripes where they fight. On faces that do not face up, a
/// fade from the colour to `Bottom` runs over each mesh's own height, so there two of them differ wherever those do.
bool LooksAlike(const Material& one, const Material& other, bool isUpright) {
    const auto fades = [](const Material& material) { return material.Bottom && *material.Bottom != material.Color; };
    return one.BaseMap.Pattern == Pattern::None && other.BaseMap.Pattern == Pattern::None &&
           one.Bottom == other.Bottom && one.Color == other.Color && one.Glow == other.Glow && one.Haze == other.Haze &&
           !one.IsSeeThrough() && !other.IsSeeThrough() && !(isUpright && fades(one));
}

struct Fight {
    float Area = 0;
    Vector3 At;
    bool IsUpright = false;  ///< Some of it lies on faces that do not face up.
};

bool IsBelow(const SceneObject& object, const SceneObject* root) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at == root) return true;
    }
    return false;
}

State FindFights(Line& line) {
    const SceneObject* root = line.Take("within") ? &Playtest::FindObject(line.Word(), line) : nullptr;
    const bool isQuiet = line.Take("quiet");
    std::vector<MeshRenderer*> renderers;
    for (MeshRenderer* renderer : Scene::FindAll<MeshRenderer>(Search::All)) {
        if (IsLaidOut(renderer->Object()) && (!root || IsBelow(renderer->Object(), root)))
            renderers.push_back(renderer);
    }
    std::vector<Face> faces;
    for (size_t i = 0; i < renderers.size(); ++i) AddFaces(*renderers[i], static_cast<int>(i), faces);

    std::map<DirectionKey, std::vector<int>> directions;
    for (int i = 0; i < std::ssize(faces); ++i) directions[KeyOf(faces[i])].push_back(i);
    for (auto& [key, members] : directions)
        std::ranges::sort(members, [&](int a, int b) { return faces[a].Low < faces[b].Low; });

    std::map<std::pair<int, int>, Fight> fights;
    for (auto& [key, members] : directions) {
        // Against its own bucket and the neighbours that come after it: nearly parallel faces may straddle a step.
        for (int shift = 0; shift < 27; ++shift) {
            const DirectionKey otherKey{key[0] + shift % 3 - 1, key[1] + shift / 3 % 3 - 1, key[2] + shift / 9 - 1};
            if (otherKey < key) continue;
            const bool isOwn = otherKey == key;
            const auto found = directions.find(otherKey);
            if (found == directions.end()) continue;
            const std::vector<int>& others = found->second;
            for (size_t a = 0; a < members.size(); ++a) {
                const Face& one = faces[members[a]];
                // Both are sorted by where they begin, so the first that begins past its end ends the search.
                const auto from = isOwn ? others.begin() + ToInt(a) + 1 : others.begin();
                for (auto b = from; b != others.end() && faces[*b].Low <= one.High; ++b) {
                    const Face& other = faces[*b];
                    if (other.High < one.Low || one.Renderer == other.Renderer) continue;
                    if (Dot(one.Normal, other.Normal) < kParallel) continue;
                    if (!LieInOnePlane(one, other)) continue;
                    const float area = SharedArea(one, other);
                    if (area < kLeastTriangle) continue;
                    Fight& fight = fights[std::minmax(one.Renderer, other.Renderer)];
                    if (area > fight.Area) fight.At = (one.Corners[0] + one.Corners[1] + one.Corners[2]) / 3.f;
                    fight.Area += area;
                    fight.IsUpright = fight.IsUpright || one.Normal.y < kParallel;
                }
            }
        }
    }

    State found = State::array();
    for (const auto& [pair, fight] : fights) {
        if (fight.Area < kLeastOverlap) continue;
        if (LooksAlike(renderers[pair.first]->Material(), renderers[pair.second]->Material(), fight.IsUpright))
            continue;
        found.push_back({{"one", renderers[pair.first]->Object().Path()},
                         {"other", renderers[pair.second]->Object().Path()},
                         {"area", Shortest(fight.Area)},
                         {"at", {Shortest(fight.At.x), Shortest(fight.At.y), Shortest(fight.At.z)}}});
    }
    if (!isQuiet) {
        for (const State& each : found) std::cout << Print({{"coplanar", each}}) << std::endl;
    }
    return found;
}

}  // namespace

void AddCoplanarCommand(Playtest& test) {
    auto found = std::make_shared<State>(State::array());
    test.Commands["coplanar"] = [found](Line& line) { *found = FindFights(line); };
    test.Sections.emplace_back("coplanar", [found] { return *found; });
}

}  // namespace hop
