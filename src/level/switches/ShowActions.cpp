/*
 * Switches lists of objects on or off at activation. InteractActive gives its whole list one value
 * and does nothing when deactivated, while InteractActiveSetup has a value for each entry and can
 * reverse them.
 */
#include "level/switches/ShowActions.h"

#include "toolkit/Switching.h"

namespace hop {

void InteractActive::Describe(Schema<InteractActive>& schema) {
    schema.Extends<InteractSwitch>();
    schema.Field("_arrActive", &InteractActive::_arrActive);
    schema.Field("_isActive", &InteractActive::_isActive);
}

void InteractActive::ActiveSwitch() {
    InteractSwitch::ActiveSwitch();
    SetActive(_arrActive, _isActive);
}

void InteractActiveSetup::ActiveType::Describe(Schema<ActiveType>& schema) {
    schema.Field("IsActive", &ActiveType::IsActive);
    schema.Field("ObjectActive", &ActiveType::ObjectActive);
}

void InteractActiveSetup::Describe(Schema<InteractActiveSetup>& schema) {
    schema.Extends<InteractSwitch>();
    schema.Field("ActiveSetup", &InteractActiveSetup::ActiveSetup);
}

void InteractActiveSetup::ActiveSwitch() {
    InteractSwitch::ActiveSwitch();
    Apply(true);
}

void InteractActiveSetup::Apply(bool isOn) {
    for (const ActiveType& entry : ActiveSetup) {
        // Equality covers both directions: an entry with IsActive false is hidden when isOn is
        // true and shown when it is false.
        SetActive(entry.ObjectActive, entry.IsActive == isOn);
    }
}

}  // namespace hop
