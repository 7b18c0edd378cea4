#pragma once

#include "engine/Core.h"
#include "engine/store/Store.h"
#include "level/tutorial/TutorialMarkers.h"

namespace hop {

class Button;
class UIButtonItem;
class UIShopWeapon;

/// The hand that shows a new player round the weapon shop: first the newest card, then the button that buys it.
class TutorialUIShopWeapon : public Component {
public:
    static void Describe(Schema<TutorialUIShopWeapon>& schema);

    void ResetTutorial();
    void StepClickWeapon();
    void ButtonClickButtonItem();
    void StepClickBuyCoin();
    void ButtonClickBuyCoin();

private:
    enum class Pointing { Nowhere, AtCard, AtBuyButton };

    /// The shop's tutorial is done; the weapon marker reads the same key.
    static bool _isFinishTutorial() { return Store::GetBool(kWeaponShopTutorialKey); }
    static void _isFinishTutorial(bool isFinish) { Store::SetBool(kWeaponShopTutorialKey, isFinish); }

    void OnEnable() override;
    Button* CardButton() const;
    void PointAt(SceneObject& target);

    Ref<SceneObject> _objHandTutorial;
    Ref<Button> _btnBuyCoin;
    Ref<UIShopWeapon> _shopWeapon;
    Pointing _indexStep = Pointing::Nowhere;
    Ref<UIButtonItem> _btnItem;
};

}  // namespace hop
