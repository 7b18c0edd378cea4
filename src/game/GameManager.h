#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "engine/Core.h"
#include "game/SceneIngameName.h"

namespace hop {

class CharacterData;
class CheckPoint;
class LoadMap;
class Map;
class PlayerController;
struct EventChangeSkin;
struct EventLevelUp;

/// Runs one level: its chain of checkpoints and map sections, the coin balance, the timed boosters, and every way of
/// going on after a death or a skip. The rest of the game reaches the player through it.
class GameManager : public Component {
public:
    static void Describe(Schema<GameManager>& schema);

    /// The running level's manager; null outside a level.
    static GameManager* Instance() { return _instance; }

    SceneIngameName SceneIngame = SceneIngameName::Ingame;
    int CoinClaimInLevel = 0;  ///< Picked up since the last new checkpoint, before any doubling.
    /// What reaching the last new checkpoint paid, doubling and all, for its popup to tell.
    int CheckPointCoinsPaid() const { return _checkPointCoinsPaid; }

    PlayerController* Player() const { return _player; }

    // Checkpoints and map sections.

    void Init();
    /// The saved checkpoint of this scene, always a valid index.
    int _currentCheckPointIndex() const;
    void _currentCheckPointIndex(int index) const { SaveCheckPointIndex(SceneIngame, index); }
    int CountCheckPoint() const { return static_cast<int>(_checkPoints.size()); }
    const std::vector<Ref<CheckPoint>>& ListCheckPoints() const { return _checkPoints; }
    /// Shows the sections and the neighbours that this checkpoint lists.
    void LoadMap(int id);
    void LoadMap(const hop::LoadMap& loadMap);
    /// The player has reached this checkpoint.
    void SaveCheckPoint(int id, bool isShowPopupCheckpoint);
    /// The player stands at this checkpoint, for the first time or again: its sections show, whatever showed before.
    void ShowAround(int id);

    // Going on.

    void Respawn();
    void BtnRevive();
    void BtnNoThanks() { Respawn(); }
    /// Skips to the next checkpoint, else the next level, else the end screen.
    void BtnTeleport();
    /// Moves the saved checkpoint by so many steps and respawns there.
    void SetPoint(int index);
    void Teleport(SceneObject* point);
    void LoadNextScene(SceneIngameName scene);
    /// Resets the progress for a new play-through; what the player owns stays.
    void RemoveData();
    void LogDead(std::string_view killBy) const;
    static int CurrentIndexPlay();
    static void SetCurrentIndexPlay(int index);

    // Coins, and what else is saved about the player.

    static int CurrentCoin();
    /// Also refreshes the coin bars. Buyers check the balance first.
    static void SetCurrentCoin(int coin);
    /// Pays twice as much while the double-coin booster runs.
    void AddCoin(int coin);

    static bool IsVibrate();
    static void SetIsVibrate(bool isVibrate);
    static void Vibrate();
    static bool IsRate();
    static void SetIsRate(bool isRate);

    void ChangeSkin(int id);
    void ShowVFXLevelUp();

    // The guide line that leads to the first egg shop.

    void CheckTurotialGacha();
    /// The line is showing. Setting it, to either value, ends the tutorial for good.
    bool IsShowTutorialGacha() const { return _isShowGachaPet; }
    void SetIsShowTutorialGacha(bool isShow);
    /// The tutorial is done.
    static bool IsShowGachaPet();
    static void SetIsShowGachaPet(bool isDone);

    // Boosters. Times are seconds of game time.

    int BonusCoin() const { return _isBonusCoin ? 2 : 1; }
    int BonusExp() const { return _isBonusExp ? 2 : 1; }
    int BonusAtk() const { return _isBonusAtk ? 2 : 1; }
    float DistanceMagnetCoin() const { return _isMagnetCoin ? _distanceMagnetBooster : _distanceMagnetCoin; }

    float JetPackTime() const { return _jetPackTime; }
    float SpeedTime() const { return _speedAdsTime; }
    float ShieldTime() const { return _shieldAdsTime; }
    float MagnetTime() const { return _magnetAdsTime; }
    float DoubleCoinTime() const { return _coinBonusAdsTime; }
    float DoubleExpTime() const { return _expBonusAdsTime; }
    float DoubleAtkTime() const { return _atkBonusAdsTime; }

    /// The player is alive, in control and not flying already.
    bool CanStartJetpack() const;

    /// Grants without an ad. The first four add to a booster that is running.
    void MagnetBooster();
    void ExpBonus();
    void CoinBonus();
    void AtkBonus();
    void JetpackAdsActive();
    void ShieldAdsActive();
    void SpeedAdsActive();

    /// The HUD's buttons: each grants after a rewarded ad.
    void BtnJetPack();
    void BtnSpeedAds();
    void BtnShield();
    void BtnExpBonus();
    void BtnCoinBonus();
    void BtnAtkBonus();
    void BtnMagnet();
    void BtnLevelUp();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnFrame() override;
    void OnDestroy() override;
    void OnChangeSkin(const EventChangeSkin& event);
    void OnLevelUp(const EventLevelUp& event);

    static void DescribeBoosters(Schema<GameManager>& schema);
    void CollectCourse(const Value& value);
    CheckPoint& SavedCheckPoint() const;
    static void SaveCheckPointIndex(SceneIngameName scene, int index);
    void ShowOnly(const std::vector<Ref<Map>>& sections);
    void PassCheckPoint(int id, bool isShowPopupCheckpoint);
    Routine ShowCheckPointPopup(int id);

    Routine TeleportAfterPause(Ref<SceneObject> point);
    Routine LeaveAfterPause(SceneIngameName scene);
    static void OpenLevel(SceneIngameName scene);

    bool IsPlayerInControl() const;
    void SetMagnetRadius();

    static inline Ref<GameManager> _instance;

    Ref<PlayerController> _player;
    Ref<SceneObject> _checkPointFX;
    std::vector<Ref<CheckPoint>> _checkPoints;
    std::vector<Ref<Map>> _listMap;
    Ref<SceneObject> _checkPointParent;  ///< Its checkpoints and sections fill whichever of those lists is left empty.

    float _jetPackTime = 5;
    float _speedAdsTime = 5;
    float _shieldAdsTime = 5;
    float _expBonusAdsTime = 5;
    float _coinBonusAdsTime = 5;
    float _atkBonusAdsTime = 5;
    float _magnetAdsTime = 300;
    float _distanceMagnetCoin = 3;
    float _distanceMagnetBooster = 20;
    Ref<CharacterData> _characterData;

    std::set<int> currentlyActive;  ///< The checkpoints that the last load switched on.
    int _currentCheckpoint = -1;    ///< Whose sections show, which may lie behind the saved one; -1 for none's.
    int _coinBonusCheckPoint = 20;
    int _checkPointCoinsPaid = 0;

    Ref<SceneObject> _eggTutorial;
    bool _isShowTutorialGacha = false;  ///< The tutorial is done.
    bool _isShowGachaPet = false;       ///< The guide line is showing.

    // The boosters that the level times itself: each runs while its flag is up, for the time left beside it.
    bool _isBonusExp = false;
    float _expTime = 0;
    bool _isBonusCoin = false;
    float _coinTime = 0;
    bool _isBonusAtk = false;
    float _atkTime = 0;
    bool _isMagnetCoin = false;
    float _magnetTime = 0;
};

}  // namespace hop
