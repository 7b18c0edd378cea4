#include "level/switches/ObjectSavePrefs.h"

#include <string_view>

#include "engine/store/Store.h"

namespace hop {

void ObjectSavePrefs::Describe(Schema<ObjectSavePrefs>& schema) {
    schema.Field("_id", &ObjectSavePrefs::_id);
    schema.Check([](const ObjectSavePrefs& saver, const Value& value) {
        if (saver._id.empty() && !value.IsOutOfContext()) value.Fail("this needs an id of its own to be saved under");
    });
    schema.Operation("RandomID", &ObjectSavePrefs::RandomID);
}

void ObjectSavePrefs::RandomID() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    _id = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& place : _id) {
        if (place == 'x') place = kDigits[Random::Game().Range(0, static_cast<int>(kDigits.size()))];
    }
}

bool ObjectSavePrefs::IsActive() const {
    return Store::GetBool(_id);
}

void ObjectSavePrefs::SetIsActive(bool isActive) {
    Store::SetBool(_id, isActive);
}

}  // namespace hop
