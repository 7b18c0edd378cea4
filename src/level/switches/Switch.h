#pragma once

#include <vector>

#include "level/switches/InteractSwitch.h"
#include "level/switches/ObjectSavePrefs.h"

namespace hop {

class Character;
struct InventoryDataAsset;

/// A lever, which the player works by walking up to it.
class Switch : public ObjectSavePrefs {
public:
    static void Describe(Schema<Switch>& schema);

    bool IsOn() const { return _isActive; }
    /// Every item that the lever asks for is among these.
    bool IsCanInteract(const std::vector<Asset<InventoryDataAsset>>& inventories) const;
    virtual void Interact(Character* player);
    void Unactive();

    bool IsResetActive = false;  ///< It turns itself off again.
    AuthoredEvent<> SwitchOff;
    AuthoredEvent<> SwitchOn;

protected:
    void Initialization() override;
    void Active();

    bool _isActive = false;

private:
    void OnFrame() final;

    SwitchTargets _interactSwitches;
    std::vector<Asset<InventoryDataAsset>> _listInventoryRequires;
    float _delayReset = 0;
};

}  // namespace hop
