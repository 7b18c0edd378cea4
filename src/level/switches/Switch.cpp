/*
 * Works a lever whose state is saved: Interact turns it on, Unactive turns it off, and
 * Initialization restores it at start. Active is shared by restoring and interacting, and arms the
 * countdown that OnFrame runs for levers with IsResetActive.
 */
#include "level/switches/Switch.h"

#include <algorithm>

#include "game/data/WeaponCatalog.h"
#include "toolkit/Countdown.h"

namespace hop {
namespace {

constexpr float kResetDelay = 2;

}  // namespace

void Switch::Describe(Schema<Switch>& schema) {
    schema.Extends<ObjectSavePrefs>();
    schema.Field("_interactSwitches", &Switch::_interactSwitches);
    schema.Field("_listInventoryRequires", &Switch::_listInventoryRequires);
    schema.Field("IsResetActive", &Switch::IsResetActive);
    schema.Field("SwitchOff", &Switch::SwitchOff);
    schema.Field("SwitchOn", &Switch::SwitchOn);
    schema.Operation("Unactive", &Switch::Unactive).Fires("SwitchOff");
}

bool Switch::IsCanInteract(const std::vector<Asset<InventoryDataAsset>>& inventories) const {
    return std::ranges::all_of(_listInventoryRequires, [&](const InventoryDataAsset* required) {
        const auto matches = [&](const InventoryDataAsset* item) { return item && item->ID == required->ID; };
        // An empty entry counts as met, and this test keeps matches from reading its ID. A lever
        // that requires nothing passes too.
        return !required || std::ranges::any_of(inventories, matches);
    });
}

void Switch::Initialization() {
    if (!IsActive()) {
        // Only the event fires here; the actions are not deactivated.
        SwitchOff.Invoke();
        return;
    }
    Active();
    SwitchOn.Invoke();
}

void Switch::Interact(Character* /*player*/) {
    SetIsActive(true);
    Active();
    SwitchOn.Invoke();
}

void Switch::Active() {
    // Set at each turning on, so a lever restored as on also gets the full two seconds before its
    // reset.
    _delayReset = kResetDelay;
    _isActive = true;
    _interactSwitches.Activate();
}

void Switch::Unactive() {
    _isActive = false;
    SetIsActive(false);
    SwitchOff.Invoke();
    _interactSwitches.Deactivate();
}

void Switch::OnFrame() {
    if (_isActive && IsResetActive && CountDown(_delayReset)) Unactive();
}

}  // namespace hop
