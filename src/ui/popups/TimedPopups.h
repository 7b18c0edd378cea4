#pragma once

#include "engine/Core.h"

// Popups that close by themselves.

namespace hop {

class Image;
class Text;

/// Closes its popup after a countdown in game time.
class PopupGUI : public Component {
public:
    static void Describe(Schema<PopupGUI>& schema);

    void BtnClose();

    AuthoredEvent<> OnShow;  ///< Despite its name, it fires when the popup closes.

private:
    void OnFrame() override;
    void OnDisable() override;
    void ShowTimeLeft(float part);

    float _timeToClose = 3;
    Ref<Image> _fill;
    float time = 0;
};

/// Tells, on the checkpoint's popup, how many coins reaching it paid.
class UICheckPointCoins : public Component {
public:
    static void Describe(Schema<UICheckPointCoins>& schema);

private:
    void OnEnable() override;

    Ref<Text> _txtCoin;
};

/// Stops the game while the jetpack is on offer, and declines the offer after a countdown in real time.
class UIJetpack : public Component {
public:
    static void Describe(Schema<UIJetpack>& schema);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Time::SetScale(1); }
    void ShowTimeLeft();

    float _delayExit = 0;
    Ref<Image> _imgFill;
    float _timeExit = 0;
    bool _isExit = false;
};

}  // namespace hop
