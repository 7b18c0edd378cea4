/*
 * Connects three switches to the saved settings: enabling the component reads the settings into
 * flags and draws the buttons from them, and a press then flips one flag, stores it and redraws
 * its button. Later presses work from the flags, not from a fresh read.
 */
#include "ui/settings/UISettings.h"

#include "game/GameManager.h"
#include "toolkit/sound/SoundManager.h"
#include "ui/hud/HudWidgets.h"

namespace hop {

void UISettings::Describe(Schema<UISettings>& schema) {
    schema.Field("_btnVolume", &UISettings::_btnVolume).Required();
    schema.Field("_btnSound", &UISettings::_btnSound).Required();
    schema.Field("_btnVibrate", &UISettings::_btnVibrate).Required();
    schema.Operation("ButtonVolume", &UISettings::ButtonVolume);
    schema.Operation("ButtonSound", &UISettings::ButtonSound);
    schema.Operation("ButtonVibrate", &UISettings::ButtonVibrate);
}

void UISettings::OnEnable() {
    _isVibrateOn = GameManager::IsVibrate();
    // Sound and volume are numbers, and only 1 counts as on, which matches the 1 or 0 that the
    // buttons write back.
    _isSoundOn = SoundManager::Instance().Sound() == 1;
    _isVolumeOn = SoundManager::Instance().Volume() == 1;
    _btnVibrate->Init(_isVibrateOn);
    _btnSound->Init(_isSoundOn);
    _btnVolume->Init(_isVolumeOn);
}

void UISettings::ButtonVolume() {
    _isVolumeOn = !_isVolumeOn;
    SoundManager::Instance().SetVolume(_isVolumeOn ? 1 : 0);
    _btnVolume->SetActive(_isVolumeOn);
}

void UISettings::ButtonSound() {
    _isSoundOn = !_isSoundOn;
    SoundManager::Instance().SetSound(_isSoundOn ? 1 : 0);
    _btnSound->SetActive(_isSoundOn);
}

void UISettings::ButtonVibrate() {
    _isVibrateOn = !_isVibrateOn;
    GameManager::SetIsVibrate(_isVibrateOn);
    _btnVibrate->SetActive(_isVibrateOn);
}

}  // namespace hop
