/*
 * Holds a cached flag and a button reference for each setting; OnEnable fills the flags, and each
 * button's operation flips its own flag and saves it.
 */
#pragma once

#include "engine/Core.h"

namespace hop {

class UIButtonActive;

/// The switches for music, sound effects and vibration.
class UISettings : public Component {
public:
    static void Describe(Schema<UISettings>& schema);

    void ButtonVolume();
    void ButtonSound();
    void ButtonVibrate();

private:
    void OnEnable() override;

    Ref<UIButtonActive> _btnVolume;
    Ref<UIButtonActive> _btnSound;
    Ref<UIButtonActive> _btnVibrate;
    bool _isVolumeOn = false;
    bool _isSoundOn = false;
    bool _isVibrateOn = false;
};

}  // namespace hop
