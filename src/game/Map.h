#pragma once

#include <string>
#include <vector>

#include "engine/Core.h"
#include "level/TargetZone.h"

namespace hop {

/// The root of one section of a course, which is switched on only while the player is near.
class Map : public Component {
public:
    static void Describe(Schema<Map>& schema);

    void Show(bool isShow) { Object().SetActive(isShow); }

private:
    std::string _name;  ///< A label for whoever reads the content.
};

/// A volume that switches map sections without saving anything.
class LoadMap : public TargetZone {
public:
    static void Describe(Schema<LoadMap>& schema);

    const std::vector<Ref<Map>>& ListOpenMap() const { return _listOpenMap; }

private:
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<Map>> _listOpenMap;
};

}  // namespace hop
