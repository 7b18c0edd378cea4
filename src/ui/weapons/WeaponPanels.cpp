/*
 * Fills the shop's small panels from a weapon's data: its figures in one, its level icons and
 * progress in the other. The caller pushes the data in. Neither panel watches it afterwards, so a
 * change shows only after another call.
 */
#include "ui/weapons/WeaponPanels.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/data/WeaponCatalog.h"
#include "toolkit/Switching.h"

namespace hop {
namespace {

// A missing text is passed over, so a panel may leave out any of its figures.
void ShowFigure(Text* text, float figure) {
    if (text) text->SetText(Format("{}", figure));
}

}  // namespace

void UIStat::Describe(Schema<UIStat>& schema) {
    schema.Field("_txtDamage", &UIStat::_txtDamage);
    schema.Field("_txtSpeedAttack", &UIStat::_txtSpeedAttack);
    schema.Field("_txtRadius", &UIStat::_txtRadius);
}

void UIStat::Init(const WeaponDataAsset* weaponData) {
    if (!weaponData) return;
    ShowFigure(_txtDamage, weaponData->Damage);
    ShowFigure(_txtSpeedAttack, weaponData->SpeedAttack);
    ShowFigure(_txtRadius, weaponData->Radius);
}

void UIUpgradeWeapon::Describe(Schema<UIUpgradeWeapon>& schema) {
    schema.Field("_imgCurrentLevelIcon", &UIUpgradeWeapon::_imgCurrentLevelIcon).Required();
    schema.Field("_imgNextLevelIcon", &UIUpgradeWeapon::_imgNextLevelIcon).Required();
    schema.Field("_txtProgress", &UIUpgradeWeapon::_txtProgress).Required();
    schema.Operation("ButtonClickBuyExp", &UIUpgradeWeapon::ButtonClickBuyExp);
}

void UIUpgradeWeapon::Initialization(const Inventories& group) {
    _inventoryAsset = &group;
    _inventoryCurrent = group.ShownLevel();
    _inventoryNextLevel = group.InventoryNextLevel();
    if (_inventoryCurrent) _imgCurrentLevelIcon->SetSprite(_inventoryCurrent->Icon);
    SetActive(_imgNextLevelIcon, _inventoryNextLevel != nullptr);
    // With no next level its icon is hidden and the text emptied, or a reused panel would keep the
    // last group's progress.
    if (!_inventoryNextLevel) return _txtProgress->SetText("");
    _imgNextLevelIcon->SetSprite(_inventoryNextLevel->Icon);
    // With a progress of 3 and a requirement of 10 this reads 3/10.
    _txtProgress->SetText(Format("{}/{}", group.ProgressUpgrade(), _inventoryNextLevel->ExpRequireUpgrade));
}

}  // namespace hop
