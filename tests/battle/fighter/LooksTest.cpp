/*
 * Loads every fighter in the hero and enemy asset folders and checks the mesh of each for its
 * triangle count, its bone bindings and its skinning. The folders are read from disk, so a newly
 * added fighter is covered without a change here.
 */
#include <filesystem>

#include "battle/DuelFixture.h"
#include "engine/assets/Template.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace vantor {
namespace {

// Compared with the index count divided by three, as three indices make one triangle.
constexpr std::size_t MOST_TRIANGLES = 4800;

using LooksTest = DuelFixture;

// A shape that names no bone would be left hanging in the air when its fighter falls.
TEST_F(LooksTest, EveryFighterIsWhollyBoundToItsSkeletonAndWithinBudget) {
    for (const std::string folder : {"fighters/heroes/", "fighters/enemies/"}) {
        for (const auto& file : std::filesystem::directory_iterator(VANTOR_SOURCE_DIR "/assets/" + folder)) {
            const std::string path = folder + file.path().stem().string();
            SCOPED_TRACE(path);
            auto& renderer = *Resources::Load<Template>(path).Instantiate().GetInChildren<SkinnedMeshRenderer>();
            const Geometry& geometry = renderer.Look().GetGeometry();
            EXPECT_LE(geometry.indices.size() / 3, MOST_TRIANGLES);
            EXPECT_EQ(std::ranges::count(geometry.bindings, Geometry::NO_BONE, &Geometry::Binding::bone), 0);

            std::vector<Geometry::Vertex> posed;
            // Skinning has to fill the empty list with one posed vertex for each in the mesh.
            renderer.Skin(geometry, posed);
            EXPECT_EQ(posed.size(), geometry.vertices.size());
        }
    }
}

}  // namespace
}  // namespace vantor
