#include "ui/progression/UILevelBar.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/GameManager.h"
#include "game/data/DataManager.h"
#include "game/events/GameEvents.h"
#include "toolkit/Common.h"
#include "toolkit/Switching.h"

namespace hop {
namespace {

constexpr float kFillTime = 0.5f;
constexpr float kRewardDelay = 1;

}  // namespace

void UILevelBar::Describe(Schema<UILevelBar>& schema) {
    schema.Field("_txtLevel", &UILevelBar::_txtLevel).Required();
    schema.Field("_imgAvatarCharNextLevel", &UILevelBar::_imgAvatarCharNextLevel);
    schema.Field("_fillExpProgress", &UILevelBar::_fillExpProgress).Required();
    schema.Field("_txtExpProgress", &UILevelBar::_txtExpProgress).Required();
    schema.Field("_objAvatarNextLevel", &UILevelBar::_objAvatarNextLevel);
    schema.Field("_imgAvatarCurrent", &UILevelBar::_imgAvatarCurrent);
    schema.Field("_objIconX2Exp", &UILevelBar::_objIconX2Exp);
}

void UILevelBar::OnEnable() {
    Listen(&UILevelBar::OnLevelProgress);
    if (EventLevelProgress::e().ExpRequireNextLevel != 0) OnLevelProgress(EventLevelProgress::e());
}

void UILevelBar::OnStart() {
    ListenForLife(&UILevelBar::OnDoubleExp);
}

void UILevelBar::OnDestroy() {
    // The pause outlasts the scene, and the reward that would have ended it does not.
    if (EventPauseEnemies::e().IsPause) EventPauseEnemies::Trigger(false);
}

void UILevelBar::OnLevelProgress(const EventLevelProgress& event) {
    UpdateProgress(event.Level, event.MaxLevel, event.Exp, event.ExpRequireNextLevel);
}

void UILevelBar::OnDoubleExp(const EventShowIconDoubleExp& event) {
    ShowIconX2Exp(event.Show);
}

void UILevelBar::ShowIconX2Exp(bool show) {
    SetActive(_objIconX2Exp, show);
}

void UILevelBar::UpdateProgress(int level, int maxLevel, int exp, int expRequireNextLevel) {
    _filling.Kill();
    const float progress =
        expRequireNextLevel > 0 ? static_cast<float>(exp) / static_cast<float>(expRequireNextLevel) : 1;
    _maxLevel = maxLevel;
    _progress = std::min(progress, 1.f);

    const float fill = _fillExpProgress->FillAmount();
    const bool isOtherLevel = level != _currentLevel;
    // The player wears the new level's character at once, and the bar says so while it runs full.
    if (isOtherLevel) ShowLevel(level);
    if (progress > 1 && level >= maxLevel) _txtLevel->SetText("Lv. Max");
    if (isOtherLevel || _progress < fill) {
        FillTo(1).OnComplete([this, level] { StartOver(level); });
    } else if (_progress > fill) {
        FillTo(_progress);
    } else {
        return;
    }

    _txtExpProgress->SetText(Format("{}/{}", Common::FormatShorten(exp), Common::FormatShorten(expRequireNextLevel)));
}

Tween UILevelBar::FillTo(float amount) {
    _filling = Tween::Value(this, _fillExpProgress->FillAmount(), amount, kFillTime,
                            [this](float fill) { _fillExpProgress->SetFillAmount(fill); });
    return _filling;
}

void UILevelBar::StartOver(int level) {
    _fillExpProgress->SetFillAmount(0);
    // The first level drawn is no news, unless the enemies' pause shows that it has only just been reached.
    const bool isNew = _currentLevel == kNothingDrawn ? EventPauseEnemies::e().IsPause : level != _currentLevel;
    _currentLevel = level;
    if (isNew) {
        Reward(level);
    } else {
        FillTo(_progress);
    }
}

void UILevelBar::ShowLevel(int level) {
    _txtLevel->SetText(Format("Lv. {}", level));
    const Asset<Picture> avatar = DataManager::Instance().GetCharacterSprite(level);
    if (_imgAvatarCurrent && avatar) _imgAvatarCurrent->SetSprite(avatar);
    UpdateAvatarRewardNextLevel(level);
}

void UILevelBar::Reward(int level) {
    const CharacterDataAsset* character = DataManager::Instance().GetCharacterData(level);
    if (!character) {
        EventPauseEnemies::Trigger(false);
        return;
    }

    if (GameManager* game = GameManager::Instance()) game->ShowVFXLevelUp();
    // A fill that is under way by then follows a later report, and may be on its way to the next reward.
    const Action refill = Guard([this] {
        if (!_filling) FillTo(_progress);
    });
    // A tween, since a routine would end when a popup or a boss hides the bar.
    Tween::DelayedCall(this, kRewardDelay, [character, refill] { EventRewardLevelUp::Trigger(character, refill); });
}

void UILevelBar::UpdateAvatarRewardNextLevel(int level) {
    if (!_objAvatarNextLevel) return;
    // Past the last level the characters with the next ids are for sale, not rewards.
    const Asset<Picture> avatar =
        level < _maxLevel ? DataManager::Instance().GetCharacterSprite(SaturatingAdd(level, 1)) : Asset<Picture>();
    const bool isShown = avatar && _imgAvatarCharNextLevel;
    _objAvatarNextLevel->SetActive(isShown);
    if (isShown) _imgAvatarCharNextLevel->SetSprite(avatar);
}

}  // namespace hop
