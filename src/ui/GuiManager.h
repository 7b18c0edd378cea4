#pragma once

#include <queue>
#include <string>
#include <vector>

#include "engine/Core.h"

namespace hop {

class HealthBar;
class ReloadButton;
class Text;
class UIBuyCharacter;
class UICoinBar;
enum class AdPlacement;
enum class BoosterType;

/// What a popup needs to know when it opens, left here by whoever queues it.
struct PrefStatic {
    static BoosterType& CurrentType() { return PerRun<PrefStatic>()._currentType; }

private:
    BoosterType _currentType{};
};

/// The hub of a level's interface: the board of controls and gauges, the queue that opens popups one at a time, the
/// popups' buttons, and the play clock. Whatever content leaves unset is skipped.
class GuiManager : public SceneSingleton<GuiManager> {
public:
    static void Describe(Schema<GuiManager>& schema);

    // The popup queue. The board is hidden from the moment a popup is asked for until the queue is empty.

    /// Opens the popup after so many seconds of real time, or queues it behind the one that is open.
    Routine IEShowPopup(Ref<SceneObject> popup, float delay);
    /// Hands the queue on. Every queued popup calls it exactly once, when it closes.
    void ShowBoardIngame();

    void ShowReviveCheckpointGUI() { Queue(_reviveGUI, _timeDelayOpen); }
    void ShowSkipCheckpointGUI() { Queue(_teleportGUI, _timeDelayOpen); }
    void ShowRipGUI() { Queue(_ripGUI, _timeDelayOpen); }
    void ShowCheckPointPopup() { Queue(_objCheckPoint, _timeDelayOpen); }
    void ShowSettings() { Queue(_objSettings); }
    void ShowPopupShop() { Queue(_popupShop); }
    void ShowPopupBag() { Queue(_popupBag); }
    void ShowPopupUpgrade() { Queue(_popupUpgrade); }
    void ShowRateUS();
    /// Offers a character; `callBack` runs when it is bought.
    void ShowBuyItem(int id, Action callBack);
    void ShowPopupGetBooster(BoosterType type);
    void ShowJetpackGUI();

    /// These three open at once, past the queue.
    void ShowTeleportGUI();
    void ButtonShowBuyCoin();
    void ShowEndGame();

    // The popups' buttons.

    void ButtonReviveCheckPoint();
    void ButtonNoThankRevive();
    void ButtonSkipCheckPoint();
    void ButtonNoThank();
    void ButtonReplayFromDeadPopup();
    void ButtonSkipCheckPointByHome();
    void ButtonUseJetpackPopup();
    void ButtonNoThankJetpackPopup() { Close(_jetpackGUI); }
    void ContinueCheckPointPopup();
    void ButtonCloseSettings();
    void ButtonCloseGetBooster();
    void ButtonCloseShopPopup();
    void ButtonCloseShopBag();
    void ButtonCloseUpgradePopup() { Close(_popupUpgrade); }
    /// Starts a new play-through from the first level.
    void RestartPlay();

    // The board.

    void HideBoardIngame();
    /// The jetpack's buttons take the place of the jump button.
    void ShowJetPackButton(bool show);
    void ShowPointShoot(bool isActive);
    void ActiveLevelBar(bool isActive);
    /// Shows or hides what must not be seen in a cut scene.
    void ShowUI(bool isShow);
    /// Puts the balance on every coin bar; at once when `isInit`, else counting up.
    void ShowCoin(bool isInit);

    /// The boosters' gauges: the part of their time that is left, 0..1.
    void UpdateTimeJetpack(float progress);
    void UpdateTimeShield(float progress);
    void UpdateTimeSpeed(float progress);
    void UpdateTimeCoin(float progress);
    void UpdateTimeExp(float progress);
    void UpdateTimeAtk(float progress);
    void UpdateTimeMagnet(float progress);

    // The play clock.

    void ResetTimePlay();
    /// As "07:05", and from an hour on as "01:07:05".
    static std::string FormatTime(float seconds);

    Ref<hop::HealthBar> HealthBar;
    float PlayTime = 0;  ///< Seconds of game time in this play-through.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    static void DescribePopups(Schema<GuiManager>& schema);
    void Queue(SceneObject* popup, float delay = 0);
    /// Hides the popup and hands the queue on.
    void Close(SceneObject* popup);
    void CloseAfterInterstitial(SceneObject* popup, AdPlacement placement, bool isWanted = true);
    void RespawnAfterInterstitial(SceneObject* popup, AdPlacement placement);

    Ref<SceneObject> _btnJump;
    Ref<SceneObject> _btnJetPack;
    Ref<SceneObject> _reviveGUI;
    Ref<SceneObject> _teleportGUI;  ///< The offer to skip a checkpoint.
    Ref<SceneObject> _ripGUI;
    Ref<SceneObject> _jetpackGUI;
    Ref<SceneObject> _uiLevelBar;
    Ref<SceneObject> _objCheckPoint;
    Ref<Text> _txtTimePlay;
    Ref<SceneObject> _objBoardIngame;
    Ref<SceneObject> _objPointShoot;
    std::vector<Ref<UICoinBar>> _arrCoin;
    Ref<UIBuyCharacter> _popupBuyItem;
    Ref<SceneObject> _objSettings;
    Ref<SceneObject> _popupGetBooster;
    float _timeDelayOpen = 0.2f;
    Ref<SceneObject> _popupShop;
    Ref<SceneObject> _popupBag;
    Ref<SceneObject> _objEndding;
    Ref<SceneObject> _objRateUS;
    Ref<SceneObject> _popupBuyCoin;
    Ref<SceneObject> _popupUpgrade;
    Ref<ReloadButton> _jetpackBtn;
    Ref<ReloadButton> _speedAdsBtn;
    Ref<ReloadButton> _shieldBtn;
    Ref<ReloadButton> _coinAdsBtn;
    Ref<ReloadButton> _expAdsBtn;
    Ref<ReloadButton> _atkAdsBtn;
    Ref<ReloadButton> _magnetAdsBtn;
    Ref<SceneObject> _objButtonLevelUp;
    std::vector<Ref<SceneObject>> arrHideUI;

    bool _isPlay = false;
    bool _isShow = false;       ///< A queued popup is open, or about to be.
    bool _isStopInter = false;  ///< The player has just watched an ad to go on, and is spared one interstitial.
    std::queue<Ref<SceneObject>> _queuePopup;
    int time = 0;  ///< The whole second that the clock shows.
};

}  // namespace hop
