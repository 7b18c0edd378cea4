// Panels that content can place, although the shipped screens do without them.

#include "game/Pref.h"
#include "game/data/WeaponCatalog.h"
#include "support/FlowRun.h"
#include "ui/eggs/UIBagPet.h"
#include "ui/weapons/WeaponPanels.h"

namespace hop {
namespace {

// Loads small scenes written in place and drives two panels through them. The slot popup is tapped
// twice, once below the limit and once at it, and the upgrade panel is filled twice, once with a
// level still to come and once at the last.
class SparePanelsTest : public FlowRun {};

TEST_F(SparePanelsTest, TheSlotPopupGivesSlotsUpToTheLimitAndReportsOnlyThose) {
    Load(R"(
- Canvas: {}
  children: [{use: kit/confirm, name: Slot, UIPopupBuySlotPet: {}, click: UIPopupBuySlotPet.ButtonBuySlotPet}])");
    Pref::SetSlotPet(4);
    int reports = 0;
    Find<UIPopupBuySlotPet>("Slot").Init([&] { ++reports; });
    // The first tap raises the slots from 4 to 5, reports once and closes the popup. The second
    // finds 5 already reached, so the popup stays open and neither number moves.
    for (const bool staysOpen : {false, true}) {
        Find("Slot").SetActive(true);
        ASSERT_TRUE(Tap("UIPopupBuySlotPet.ButtonBuySlotPet"));
        EXPECT_EQ(Find("Slot").IsActive(), staysOpen);
        EXPECT_EQ(Pref::SlotPet(), 5);
        EXPECT_EQ(reports, 1);
    }
}

TEST_F(SparePanelsTest, TheUpgradePanelShowsTheWayToTheNextLevelIfThereIsOne) {
    AddFile("catalogs/blade", R"(
ID: 7
Inventory:
  - {Inventory: {use: weapons/sword}, WeaponData: {Damage: 1}}
  - {Inventory: {use: weapons/sword}, WeaponData: {Damage: 2}, ExpRequireUpgrade: 30})");
    Load(R"(
- name: Panel
  Canvas: {}
  UIUpgradeWeapon: {_imgCurrentLevelIcon: Now, _imgNextLevelIcon: Next, _txtProgress: Progress}
  children: [{use: kit/picture, name: Now}, {use: kit/picture, name: Next}, {use: kit/label, name: Progress}])");
    const auto group = Asset<Inventories>::Load("catalogs/blade");
    // At the first level the goal comes from the second entry's 30, hence 12/30.
    group->SetProgressUpgrade(12);
    Find<UIUpgradeWeapon>("Panel").Initialization(*group);
    EXPECT_TRUE(Shows("12/30"));

    group->SetLevel(1);
    Find<UIUpgradeWeapon>("Panel").Initialization(*group);
    EXPECT_FALSE(Shows("12/30"));
}

}  // namespace
}  // namespace hop
