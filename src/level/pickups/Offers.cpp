/*
 * Both components pass an authored operation on to the GUI manager and keep no state of their own
 * beyond the chosen booster.
 */
#include "level/pickups/Offers.h"

#include "ui/GuiManager.h"

namespace hop {

void BoosterMap::Describe(Schema<BoosterMap>& schema) {
    schema.Field("_boosterType", &BoosterMap::_boosterType);
    schema.Operation("ActivateBooster", &BoosterMap::ActivateBooster);
}

void BoosterMap::ActivateBooster() {
    // `None` is the default, so a pickup whose type was left unset opens no popup and logs a
    // warning.
    if (_boosterType == BoosterType::None) {
        Log::Warning("No booster type selected.");
        return;
    }
    GuiManager::Instance().ShowPopupGetBooster(_boosterType);
}

void ShopOpen::Describe(Schema<ShopOpen>& schema) {
    schema.Operation("TriggerStoreOpen", &ShopOpen::TriggerStoreOpen);
}

void ShopOpen::TriggerStoreOpen() {
    GuiManager::Instance().ShowPopupShop();
}

}  // namespace hop
