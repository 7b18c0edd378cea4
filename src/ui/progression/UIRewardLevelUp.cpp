/*
 * Opens a board for the character in a level-up event, and on closing runs what the sender left to
 * be done. The sender's callback is kept from the event until the player closes the board, which
 * may involve an ad first. The enemies are released from their pause as the last step.
 */
#include "ui/progression/UIRewardLevelUp.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/data/CharacterCatalog.h"
#include "game/events/GameEvents.h"
#include "services/Ads.h"
#include "services/AppServicesUtil.h"
#include "toolkit/sound/SoundEvents.h"

namespace hop {

void UIRewardLevelUp::Describe(Schema<UIRewardLevelUp>& schema) {
    schema.Field("_imgReward", &UIRewardLevelUp::_imgReward).Required();
    schema.Field("_objBoardReward", &UIRewardLevelUp::_objBoardReward).Required();
    schema.Field("_txtName", &UIRewardLevelUp::_txtName).Required();
    schema.Operation("ClosePopupReward", &UIRewardLevelUp::ClosePopupReward);
}

void UIRewardLevelUp::OnEnable() {
    Listen(&UIRewardLevelUp::OnRewardLevelUp);
}

void UIRewardLevelUp::OnRewardLevelUp(const EventRewardLevelUp& event) {
    _callBack = event.CallBack;
    OnShowReward(event.CharDataAsset);
}

void UIRewardLevelUp::OnShowReward(const CharacterDataAsset* character) {
    if (!character) return;
    EventPlaySound::Trigger(character->NameSoundCharacter, false);
    _imgReward->SetSprite(character->Avatar);
    _objBoardReward->SetActive(true);
    _txtName->SetText(character->Name);
}

void UIRewardLevelUp::ClosePopupReward() {
    const bool isAdDue = AppServicesUtil::Instance().IsShowPopupLevelUp();
    // All of the closing sits in this callback, so the board stays up and the enemies stay paused
    // until Ads runs it.
    Ads::ShowInterstitialIf(isAdDue, *this, AdPlacement::reward_level_up_popup, [this] {
        _objBoardReward->SetActive(false);
        // UILevelBar passes the refill of its bar here; an empty callback is simply passed over.
        if (_callBack) _callBack();
        EventPauseEnemies::Trigger(false);
    });
}

// Only the board is required, because Claim switches it on without a null check.
void UIReward::Describe(Schema<UIReward>& schema) {
    schema.Field("_imgIcon", &UIReward::_imgIcon);
    schema.Field("_txtCount", &UIReward::_txtCount);
    schema.Field("_objBoard", &UIReward::_objBoard).Required();
    schema.Operation("Claim", &UIReward::Claim);
}

}  // namespace hop
