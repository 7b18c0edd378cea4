/*
 * Stores one on/off state for each driver under its id, and makes sure that ids are present and
 * not shared.
 */
#include "level/switches/ObjectSavePrefs.h"

#include <string_view>

#include "engine/store/Store.h"
#include "toolkit/RandomPick.h"

namespace hop {

void ObjectSavePrefs::Describe(Schema<ObjectSavePrefs>& schema) {
    schema.Field("_id", &ObjectSavePrefs::_id);
    schema.Check([](ObjectSavePrefs& saver, const Value& value) {
        if (saver._id.empty()) value.Fail("this needs an id of its own to be saved under");
        // Kept so that Bake can name the places where both clashing ids were written.
        saver._idWritten = value.Source()->Find("_id")->Where;
    });
    schema.Operation("RandomID", &ObjectSavePrefs::RandomID);
}

void ObjectSavePrefs::Bake(std::span<SceneObject* const> roots) {
    for (const SceneObject* root : roots) {
        for (const ObjectSavePrefs* earlier : root->GetAllInChildren<ObjectSavePrefs>(Search::All)) {
            // Stopping at itself leaves each pair to the later driver, which gets the error. With
            // ids a, b, a the first two pass, and the third meets the first and throws.
            if (earlier == this) return;
            if (earlier->_id != _id) continue;
            const SourceLine first = earlier->_idWritten;
            throw ContentError(_idWritten,
                               Format("the id '{}' is taken already, at {}:{}", _id, first.File, first.Line));
        }
    }
}

void ObjectSavePrefs::RandomID() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    _id = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& place : _id) {
        // Only the x places are filled, so the dashes stay between groups of 8, 4, 4, 4 and 12
        // digits.
        if (place == 'x') place = RandomPick(kDigits);
    }
}

bool ObjectSavePrefs::IsActive() const {
    return Store::GetBool(_id);
}

void ObjectSavePrefs::SetIsActive(bool isActive) {
    Store::SetBool(_id, isActive);
}

}  // namespace hop
