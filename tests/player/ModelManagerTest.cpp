/*
 * Loads a doll with two melee mounts and checks by address that PointWeapon picks the first, Hand,
 * and falls back to the doll itself for Bazooka, a kind without a mount.
 */
#include "player/ModelManager.h"
#include "support/TestRun.h"

namespace hop {
namespace {

class ModelManagerTest : public TestRun {};

TEST_F(ModelManagerTest, EachKindOfWeaponHangsFromItsFirstMountOrElseFromTheModel) {
    Load(R"(
- name: Doll
  ModelManager:
    _arrTransformWeapon:
      - {WeaponPositionType: MeleeWeapon, TransformWeapon: Hand}
      - {WeaponPositionType: MeleeWeapon, TransformWeapon: Back}
  children: [{name: Hand}, {name: Back}]
)");
    const auto& model = Find<ModelManager>("Doll");
    EXPECT_EQ(&model.PointWeapon(WeaponPositionType::MeleeWeapon), &Find("Hand"));
    EXPECT_EQ(&model.PointWeapon(WeaponPositionType::Bazooka), &Find("Doll"));
}

}  // namespace
}  // namespace hop
