/*
 * Writes the coin balance, either at once or as a short count with a pulse, and switches the
 * double coin mark by event. `_count` follows the number on show through SetCount, so a new count
 * starts from what the player sees.
 */
#include "ui/hud/UICoinBar.h"

#include "engine/canvas/Text.h"
#include "game/events/GameEvents.h"

namespace hop {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kStepTime = 0.5f;  ///< Of the count, and of each half of the pulse.

}  // namespace

void UICoinBar::Describe(Schema<UICoinBar>& schema) {
    schema.Field("_txtCoin", &UICoinBar::_txtCoin).Required();
    schema.Field("_objDoubleCoin", &UICoinBar::_objDoubleCoin);
}

void UICoinBar::OnEnable() {
    // Without a mark there is no subscription, which is why OnDoubleCoin can use the object
    // unchecked.
    if (!_objDoubleCoin) return;
    OnDoubleCoin(EventBoosterDoubleCoin::e());
    Listen(&UICoinBar::OnDoubleCoin);
}

void UICoinBar::OnDoubleCoin(const EventBoosterDoubleCoin& event) {
    _objDoubleCoin->SetActive(event.IsActive);
}

void UICoinBar::ShowCoin(int coin, bool isInit) {
    // Must come before anything is written, or the old count would go on and overwrite the new
    // balance.
    _counting.Kill();
    if (isInit || !Object().IsActive()) {
        SetCount(coin);
        return;
    }

    _pulse.Kill();
    _pulse = Tween::Sequence(this)
                 .Append(Tween::Scale(this, Object(), Vector3(kPulseScale), kStepTime))
                 .Append(Tween::Scale(this, Object(), Vector3(1), kStepTime));
    // In doubles, since a float cannot hold every balance.
    _counting = Tween::Value(this, 0, 1, kStepTime, [this, from = _count, coin](float t) {
        SetCount(ToInt(std::lerp(static_cast<double>(from), coin, t)));
    });
}

void UICoinBar::SetCount(int count) {
    _count = count;
    _txtCoin->SetText(Format("{}", count));
}

}  // namespace hop
