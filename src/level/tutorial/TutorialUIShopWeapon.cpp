/*
 * Leads a hand through two clicks in the weapon shop. Half a second after enabling, ResetTutorial
 * puts it on a card; clicking that card moves it to the buy button, and clicking there hides it
 * and saves the finished flag. _indexStep remembers which button was left with this object's click
 * handler, so that a restart can take it off.
 */
#include "level/tutorial/TutorialUIShopWeapon.h"

#include "engine/canvas/Button.h"
#include "toolkit/Common.h"
#include "ui/weapons/UIButtonItem.h"
#include "ui/weapons/UIShopWeapon.h"

namespace hop {
namespace {

constexpr float kStartDelay = 0.5f;

}  // namespace

void TutorialUIShopWeapon::Describe(Schema<TutorialUIShopWeapon>& schema) {
    schema.Field("_objHandTutorial", &TutorialUIShopWeapon::_objHandTutorial).Required();
    schema.Field("_btnBuyCoin", &TutorialUIShopWeapon::_btnBuyCoin);
    schema.Operation("ResetTutorial", &TutorialUIShopWeapon::ResetTutorial);
    schema.Operation("StepClickWeapon", &TutorialUIShopWeapon::StepClickWeapon);
    schema.Operation("ButtonClickButtonItem", &TutorialUIShopWeapon::ButtonClickButtonItem);
    schema.Operation("StepClickBuyCoin", &TutorialUIShopWeapon::StepClickBuyCoin);
}

void TutorialUIShopWeapon::OnEnable() {
    if (_isFinishTutorial()) {
        _objHandTutorial->SetActive(false);
        return;
    }
    Start(Common::OnDelayFunc([this] { ResetTutorial(); }, kStartDelay));
}

Button* TutorialUIShopWeapon::CardButton() const {
    return _btnItem ? _btnItem->Get<Button>() : nullptr;
}

void TutorialUIShopWeapon::PointAt(SceneObject& target) {
    // As a child the hand follows the target, and the zero local position puts it on the target's
    // origin.
    _objHandTutorial->SetParent(&target, Keep::Local);
    _objHandTutorial->SetLocalPosition({});
    _objHandTutorial->SetActive(true);
}

void TutorialUIShopWeapon::ResetTutorial() {
    // Must run before StepClickWeapon, which may replace _btnItem: CardButton finds the old card
    // through that field, and its handler could not be reached afterwards.
    if (_indexStep == Pointing::AtCard && CardButton()) CardButton()->OnClick.Remove(this);
    if (_indexStep == Pointing::AtBuyButton && _btnBuyCoin) _btnBuyCoin->OnClick.Remove(this);
    _indexStep = Pointing::Nowhere;
    StepClickWeapon();
}

void TutorialUIShopWeapon::StepClickWeapon() {
    _shopWeapon = Get<UIShopWeapon>();
    // Without a shop or a card the hand and the step stay as they are.
    if (!_shopWeapon) return;
    _btnItem = _shopWeapon->GetBtnItemNearest();
    if (!_btnItem) return;

    if (Button* button = CardButton()) button->OnClick.Add(this, [this] { ButtonClickButtonItem(); });
    PointAt(_btnItem->Object());
    _indexStep = Pointing::AtCard;
}

void TutorialUIShopWeapon::ButtonClickButtonItem() {
    Button* button = CardButton();
    if (!button) return;
    // The handler goes before the next step begins, so a second click on the card does not start
    // the buying step again.
    button->OnClick.Remove(this);
    StepClickBuyCoin();
}

void TutorialUIShopWeapon::StepClickBuyCoin() {
    if (!_btnBuyCoin) {
        _objHandTutorial->SetActive(false);
        return;
    }
    _indexStep = Pointing::AtBuyButton;
    PointAt(_btnBuyCoin->Object());
    _btnBuyCoin->OnClick.Add(this, [this] { ButtonClickBuyCoin(); });
}

void TutorialUIShopWeapon::ButtonClickBuyCoin() {
    if (_btnBuyCoin) _btnBuyCoin->OnClick.Remove(this);
    _objHandTutorial->SetActive(false);
    // Saved only at this last click. A player who leaves the shop earlier starts again from the
    // card at the next enabling.
    _isFinishTutorial(true);
}

}  // namespace hop
