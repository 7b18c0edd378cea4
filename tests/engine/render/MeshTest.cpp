/*
 * Fits every shape but the plane, at each level of detail, smooth and sharp, into one uneven box
 * and sums over its triangles to show that the surface is closed, faces outwards and stays within
 * the box.
 */
#include "engine/render/Mesh.h"
#include "support/TestRun.h"

namespace hop {
namespace {

using MeshTest = TestRun;

TEST_F(MeshTest, EveryShapeIsClosedFacesOutwardsAndStaysInItsBox) {
    for (size_t shape = 0; shape < EnumNames<Shape>().size(); ++shape) {
        const Form form{static_cast<Shape>(shape), {4, 1, 3}, 0.2f};
        // A plane is open and encloses nothing, so the sums below cannot hold for it.
        if (form.Shape == Shape::Plane) continue;
        for (int detail = 0; detail <= kFinestDetail; ++detail) {
            for (const bool isSharp : {false, true}) {
                SCOPED_TRACE(Format("{} at detail {}{}", EnumName(form.Shape), detail, isSharp ? ", sharp" : ""));
                const Mesh& mesh = SharedMesh(form.Shape, detail, isSharp);
                const Fitting fitting(mesh, form);
                const auto at = [&](int index) { return fitting.Position(mesh.Points[index]); };

                float volume = 0;
                Vector3 area;  // Sums to nothing only when no face is missing or turned over.
                Vector3 reach;
                for (size_t i = 0; i < mesh.Triangles.size(); ++i) {
                    const auto [a, b, c] = mesh.Triangles[i];
                    // Each triangle spans a tetrahedron with the origin, counted as negative if it
                    // faces inwards. The sum is the enclosed volume, so a mesh turned inside out
                    // would come out below zero.
                    volume += Dot(at(a), Cross(at(b), at(c))) / 6;
                    area += Cross(at(b) - at(a), at(c) - at(a));
                    // The reach is a share of half the box, so 1 is exactly at its side.
                    reach = glm::max(reach, glm::abs(at(a)) / (form.Size / 2.f));
                    // A triangle must never be listed as its own neighbour.
                    ASSERT_EQ(std::ranges::count(mesh.Neighbours[i], i), 0);
                }
                EXPECT_GT(volume, 1);
                EXPECT_LT(Length(area), 1e-3f);
                EXPECT_LT(std::max({reach.x, reach.y, reach.z}), 1.001f);
            }
        }
    }
}

}  // namespace
}  // namespace hop
