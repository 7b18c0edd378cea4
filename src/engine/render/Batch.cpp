/*
 * Merges meshes and quads into one array of world-space vertices and one of indices, cut into runs
 * of equal state. A pass calls Clear, then Use before anything is added, since adding writes to
 * the last run, then Upload before its runs are drawn. Meshes are written into room from MakeRoom
 * and then go through KeepFacing, which keeps the triangles towards the eye, advances the counts
 * and notes which triangles faced. AddFringeTo reads those notes and the newest vertices, so it
 * has to follow its mesh directly.
 */
#include "engine/render/Batch.h"

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include "engine/world/Time.h"

namespace hop {
namespace {

using Kind = Gpu::Attribute::Kind;

/// A fringe has no pattern, but this much of its ink, out of 256.
constexpr int kInkInFringe = 90;

/// The directions in a mesh along which a pattern's two coordinates count.
std::pair<Vector3, Vector3> PatternAxes(Mapping mapping, Vector3 size) {
    // On an upright side only one of right and forward changes, so their sum makes the pattern run
    // along walls of both directions.
    if (mapping == Mapping::Sides) return {kRight + kForward, kUp};
    // Auto takes a mesh no taller than its narrower side for a floor: 4 by 0.5 by 3 is patterned
    // from above, while 4 by 2 by 1 gets right and up.
    if (mapping == Mapping::Top || (mapping == Mapping::Auto && size.y <= std::min(size.x, size.z))) {
        return {kRight, kForward};
    }
    return {mapping == Mapping::Auto && size.x < size.z ? kForward : kRight, kUp};
}

/// Turns normals as the matrix turns surfaces, with no division that a scale of 0 could spoil.
glm::mat3 NormalMatrix(const glm::mat3& m) {
    // The cofactors are the inverse transpose times the determinant. In a mirroring matrix the
    // determinant is negative and would turn the normals inside out, hence the change of sign. The
    // results are not of unit length.
    const glm::mat3 cofactors{Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1])};
    return Dot(cofactors[0], m[0]) < 0 ? -cofactors : cofactors;
}

// The share runs from 0 to 256, so that 256 gives exactly `to`. The shift rounds down: from 200 to
// 100 with a share of 90 is -9000 >> 8 = -36, which gives 164.
Gpu::Rgba Mix(Gpu::Rgba from, Gpu::Rgba to, int share) {
    const auto mix = [share](uint8_t& a, uint8_t b) { a = static_cast<uint8_t>(a + (((b - a) * share) >> 8)); };
    mix(from.R, to.R);
    mix(from.G, to.G);
    mix(from.B, to.B);
    mix(from.A, to.A);
    return from;
}

}  // namespace

// Geometry numbers the shader locations in the order of this list. The last entry reads two bytes,
// Glow and the Haze that lies right behind it.
Batch::Batch()
    : _geometry(sizeof(Vertex), {{Kind::Float, 3, offsetof(Vertex, Position)},
                                 {Kind::Float, 3, offsetof(Vertex, Normal)},
                                 {Kind::Float, 2, offsetof(Vertex, Uv)},
                                 {Kind::Byte, 4, offsetof(Vertex, Paper)},
                                 {Kind::Byte, 4, offsetof(Vertex, Ink)},
                                 {Kind::Byte, 2, offsetof(Vertex, Glow)}}) {}

// The vectors are resized, not just reserved, because the adding methods write by index below the
// size. Uploading them whole makes the driver's buffers grow as well.
void Batch::Reserve(size_t vertices) {
    _vertices.resize(std::max(_vertices.size(), vertices));
    _indices.resize(std::max(_indices.size(), vertices * 3));
    _geometry.Upload(std::as_bytes(std::span(_vertices)), _indices);
}

// The vectors keep their size and old contents. With no runs left, Use has to come before the next
// triangle.
void Batch::Clear() {
    _vertexCount = 0;
    _indexCount = 0;
    _runs.clear();
}

// Only neighbouring additions merge: states A, B, A make three runs, which keeps the order of
// drawing.
void Batch::Use(State state) {
    if (_runs.empty() || _runs.back().State != state) _runs.push_back({state, _indexCount});
}

// Where blending adds the source to the background times one minus alpha, an alpha of 0 leaves the
// background whole, so glowing and ordinary triangles can share a draw call.
Gpu::Rgba Batch::Premultiplied(Color color, bool isAdditive) {
    return Color{color.R * color.A, color.G * color.A, color.B * color.A, isAdditive ? 0 : color.A};
}

Batch::Vertex Batch::Painted(const Material& material, Color color, float opacity) {
    const Texture& texture = material.BaseMap;
    const Color paper = color * texture.Paper;
    // The alpha of the texture's ink is not an opacity but how far the ink departs from the paper.
    // The opacity comes from `color`.
    const Color ink = Lerp(paper, texture.Ink.WithAlpha(color.A), texture.Ink.A * material.FoamSpread);
    const float fade = Clamp01(material.Fade) * opacity;
    return {.Paper = Premultiplied(paper.WithAlpha(paper.A * fade), material.IsAdditive),
            .Ink = Premultiplied(ink.WithAlpha(ink.A * fade), material.IsAdditive),
            .Glow = Gpu::Rgba::Byte(material.Glow),
            .Haze = Gpu::Rgba::Byte(material.Haze)};
}

Vector2 Batch::PatternShift(const Material& material) {
    // Whole repeats make no visible difference, and dropping them keeps the coordinates small
    // however long the clock has run: 2.75 becomes 0.75.
    return glm::fract(material.TextureOffset + material.BaseMap.Scroll * Time::Now());
}

void Batch::AddSurface(const MeshRenderer& renderer, const Mesh& mesh, const Matrix4& matrix, Vector3 eye,
                       float opacity) {
    const Form& form = renderer.Form();
    const Material& material = renderer.Material();
    const Fitting fitting(mesh, form);
    const glm::mat3 turn(matrix);
    const glm::mat3 turnNormal = NormalMatrix(turn);
    const Vector3 origin = matrix * Vector4(renderer.Center(), 1);

    // The lengths of the matrix's columns are the scale on each axis. With them the pattern is
    // measured in world units, and a scaled mesh shows more repeats instead of larger ones: 2
    // along an axis scaled by 3, with a pattern size of 1.5, is 4 repeats.
    const Vector3 stretch{Length(turn[0]), Length(turn[1]), Length(turn[2])};
    const auto [across, along] = PatternAxes(material.BaseMap.Mapping, form.Size * stretch);
    const Vector3 u = across * stretch / material.BaseMap.Size;
    const Vector3 v = along * stretch / material.BaseMap.Size;
    // The middle of a repeat lies on the middle of the mesh.
    const Vector2 shift = PatternShift(material) + 0.5f;

    const Vertex top = Painted(material, material.Color, opacity);
    const Vertex bottom =
        material.Bottom ? Painted(material, material.Bottom->WithAlpha(material.Bottom->A * material.Color.A), opacity)
                        : top;

    // Room is asked for all triangles, though some will be dropped. The pointer holds only until
    // the next MakeRoom, which may move the vector.
    Vertex* vertex = MakeRoom(mesh.Points.size(), mesh.Triangles.size() * 3);
    for (const Mesh::Point& point : mesh.Points) {
        const Vector3 at = fitting.Position(point);
        *vertex = top;
        vertex->Position = origin + turn * at;
        vertex->Normal = turnNormal * fitting.Normal(point);
        vertex->Uv = shift + Vector2(Dot(at, u), Dot(at, v));
        if (material.Bottom) {
            // Runs from 0 at the top through 128 at the middle to 256 at the bottom, the range
            // that Mix takes.
            const auto depth = static_cast<int>(Clamp01(0.5f - at.y / form.Size.y) * 256);
            vertex->Paper = Mix(top.Paper, bottom.Paper, depth);
            vertex->Ink = Mix(top.Ink, bottom.Ink, depth);
        }
        ++vertex;
    }
    KeepFacing(mesh, matrix, eye, renderer.HasLid());
}

// The other fields of each vertex keep whatever an earlier use of that slot left there, so a
// shader for these may read positions only.
void Batch::AddBare(const MeshRenderer& renderer, const Mesh& mesh, const Matrix4& matrix, Vector3 eye) {
    const Fitting fitting(mesh, renderer.Form());
    const glm::mat3 turn(matrix);
    const Vector3 origin = matrix * Vector4(renderer.Center(), 1);
    Vertex* vertex = MakeRoom(mesh.Points.size(), mesh.Triangles.size() * 3);
    for (const Mesh::Point& point : mesh.Points) (vertex++)->Position = origin + turn * fitting.Position(point);
    KeepFacing(mesh, matrix, eye);
}

void Batch::AddFringeTo(Batch& fringes, const Mesh& mesh, const View& view, float shortestEdge) const {
    // KeepFacing has already counted the mesh's points, so they are the last ones in use.
    const Vertex* placed = &_vertices[_vertexCount - mesh.Points.size()];
    const auto pixelAt = [&](Vector3 at) {
        // The world size of a pixel grows with depth: at depth 10 with 500 pixels per unit it is
        // 0.02. Behind the eye it is held at 0.
        return std::max(Dot(at - view.Position, view.Forward), 0.f) / view.PixelsPerUnit;
    };
    const auto inner = [](Vertex vertex) {
        vertex.Paper = Mix(vertex.Paper, vertex.Ink, kInkInFringe);
        return vertex;
    };
    const auto outer = [&](Vertex vertex, Vector3 outwards) {
        vertex.Position += outwards * pixelAt(vertex.Position);
        vertex.Paper = {};
        return vertex;
    };

    for (size_t i = 0; i < mesh.Triangles.size(); ++i) {
        if (!_facesEye[i]) continue;
        for (int corner = 0; corner < 3; ++corner) {
            // An outline edge lies between a triangle that faces the eye and a neighbour that does
            // not. Neighbours holds, for each corner, the triangle across the edge from it to the
            // next corner.
            if (_facesEye[mesh.Neighbours[i][corner]]) continue;
            const Vertex& from = placed[mesh.Triangles[i][corner]];
            const Vertex& to = placed[mesh.Triangles[i][(corner + 1) % 3]];
            if (Distance(from.Position, to.Position) < shortestEdge * pixelAt(from.Position)) continue;

            // Perpendicular to both the edge and the line of sight, so the strip shows its full
            // width to the eye.
            Vector3 outwards = Normalized(Cross(to.Position - from.Position, view.Position - from.Position));
            const Vector3 third = placed[mesh.Triangles[i][(corner + 2) % 3]].Position;
            // The sign depends on the winding, which mirroring reverses. The triangle's third
            // corner lies inwards, so the strip must point away from it.
            if (Dot(outwards, third - from.Position) > 0) outwards = -outwards;
            fringes.AddQuad({inner(from), inner(to), outer(to, outwards), outer(from, outwards)});
        }
    }
}

void Batch::AddQuad(const std::array<Vertex, 4>& corners) {
    std::ranges::copy(corners, MakeRoom(4, 6));
    // Corners go round the quad, and both triangles share the diagonal from the first to the
    // third. Nothing tests their facing.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) _indices[_indexCount++] = _vertexCount + corner;
    _vertexCount += 4;
    _runs.back().IndexCount += 6;
}

void Batch::Upload() {
    if (_indexCount == 0) return;
    _geometry.Upload(std::as_bytes(std::span(_vertices).first(_vertexCount)), std::span(_indices).first(_indexCount));
}

Batch::Vertex* Batch::MakeRoom(size_t vertices, size_t indices) {
    // Doubling what is needed keeps growth rare: 900 in use and 200 more make room for 2200. The
    // counts stay as they are, and the caller advances them after writing.
    if (_vertices.size() < _vertexCount + vertices) _vertices.resize((_vertexCount + vertices) * 2);
    if (_indices.size() < _indexCount + indices) _indices.resize((_indexCount + indices) * 2);
    return &_vertices[_vertexCount];
}

/// Dropping the back faces here costs a fraction of what a software driver spends on finding them.
void Batch::KeepFacing(const Mesh& mesh, const Matrix4& matrix, Vector3 eye, bool hasLid) {
    const Vertex* placed = &_vertices[_vertexCount];
    const auto first = static_cast<uint32_t>(_vertexCount);
    // A negative determinant means a mirroring matrix, which reverses every winding, so the test
    // below is turned round.
    const bool isMirrored = Dot(Cross(matrix[0], matrix[1]), Vector3(matrix[2])) < 0;
    uint32_t* index = &_indices[_indexCount];
    if (_facesEye.size() < mesh.Triangles.size()) _facesEye.resize(mesh.Triangles.size());
    uint8_t* facesEye = _facesEye.data();
    for (const auto& [a, b, c] : mesh.Triangles) {
        const Vector3 corner = placed[a].Position;
        const float facing = Dot(Cross(placed[b].Position - corner, placed[c].Position - corner), eye - corner);
        // The indices are written in any case and the pointer moves on only for a facing triangle,
        // so a dropped one is overwritten by the next without a branch around the writes.
        index[0] = first + a;
        index[1] = first + b;
        index[2] = first + c;
        *facesEye = (facing > 0) != isMirrored;
        index += *facesEye++ ? 3 : 0;
    }
    // The lid's triangles are the last of the mesh, so stepping back over those that were kept
    // removes just them. Their flags stay set, and AddFringeTo still counts them as facing.
    if (!hasLid) index -= 3 * std::count(facesEye - mesh.LidTriangles, facesEye, 1);
    // All points count, even those no kept triangle uses, because AddFringeTo steps back by the
    // mesh's full number.
    _vertexCount += mesh.Points.size();
    _indexCount = index - _indices.data();
    _runs.back().IndexCount = _indexCount - _runs.back().FirstIndex;
}

}  // namespace hop
