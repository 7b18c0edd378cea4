/*
 * Registers the interface's component classes with the type registry, in one function that the
 * program calls with its registry.
 */
#include "ui/UiTypes.h"

#include "engine/content/ComponentType.h"
#include "ui/GuiManager.h"
#include "ui/UIHiddenScene.h"
#include "ui/eggs/EggShop.h"
#include "ui/eggs/UIBagPet.h"
#include "ui/eggs/UIButtonOpenEgg.h"
#include "ui/eggs/UIEggOpen.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/UICoinBar.h"
#include "ui/offers/UIBuyBooster.h"
#include "ui/offers/UIBuyCharacter.h"
#include "ui/offers/UIBuyCoin.h"
#include "ui/pieces/UILibraryPieces.h"
#include "ui/pieces/UIReceivePieces.h"
#include "ui/popups/TimedPopups.h"
#include "ui/progression/UILevelBar.h"
#include "ui/progression/UIRewardLevelUp.h"
#include "ui/progression/UIUpgrade.h"
#include "ui/settings/UIRating.h"
#include "ui/settings/UISettings.h"
#include "ui/shops/ShopCards.h"
#include "ui/shops/UIShop.h"
#include "ui/shops/UITabs.h"
#include "ui/weapons/UIButtonItem.h"
#include "ui/weapons/UIInfoWeapon.h"
#include "ui/weapons/UIShopWeapon.h"
#include "ui/weapons/WeaponPanels.h"

namespace hop {

// A new interface component has to be added to a list here, and its header included above, because
// the template calls name the classes themselves. The header only forward-declares `TypeRegistry`,
// so a caller does not pull in the whole interface.
void AddUiTypes(TypeRegistry& types) {
    // The hub and the screen cover are registered along with some popups; the calls below group
    // the rest by area, such as eggs, progression and shops. A class belongs in one list only.
    types.Add<GuiManager, UIHiddenScene, PopupGUI, UICheckPointCoins, UIJetpack>();
    types.Add<EggShop, EggGachaController, UIButtonOpenEgg, UIEggOpen, UIItemPetShop, UIBagPet, UIItemPet,
              UIPopupBuySlotPet>();
    types.Add<UILevelBar, UIRewardLevelUp, UIReward, UIUpgrade, UIStatButton, UIStack>();
    types.Add<UIReceivePieces, UIPieces, UILibraryPieces, UIPiecesButton>();
    types.Add<UICoinBar, ReloadButton, UITutorialInteract, UIFPS, UIHealthController, UIButtonActive, UITextDMG>();
    types.Add<UIBuyBooster, UIBuyCharacter, UIBuyCoin>();
    types.Add<UIRating, UISettings>();
    types.Add<UIShop, UIItemShop, UIItemShopCharacter, UIItemStore, UITabs, UIButtonTab>();
    types.Add<UIShopWeapon, UIButtonItem, UIInfoWeapon, UIStat, UIUpgradeWeapon>();
}

}  // namespace hop
