#pragma once

#include <string_view>

#include "engine/store/Store.h"
#include "level/TargetZone.h"

namespace hop {

struct EventLineTutorial;

/// The saved flags of the two weapon tutorials.
inline constexpr std::string_view kWeaponTutorialKey = "WeaponTutorial";
inline constexpr std::string_view kWeaponShopTutorialKey = "UIWeaponTutorial";

/// Points the guide line at its target, and takes it away again.
class TutorialLine : public Component {
public:
    static void Describe(Schema<TutorialLine>& schema);

    virtual void TutorialStart();
    virtual void TutorialFinish();

private:
    Ref<SceneObject> _target;
};

/// The marker that leads to the first weapon, until the player has been there or through the shop's tutorial.
class TutorialWeapon : public TutorialLine {
public:
    void TutorialStart() override;
    void TutorialFinish() override;

private:
    void OnStart() override;

    static bool _isFinishTutorial() { return Store::GetBool(kWeaponTutorialKey); }
    static void _isFinishTutorial(bool isFinish) { Store::SetBool(kWeaponTutorialKey, isFinish); }
    static bool _isFinishTutorialUI() { return Store::GetBool(kWeaponShopTutorialKey); }

    bool _isFinish = false;
};

/// Asks for the hint at the context button when the player falls through it without the glider.
class TriggerTutorialFly : public TargetZone {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace hop
