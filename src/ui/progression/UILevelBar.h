#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace hop {

class Image;
class Text;
struct EventLevelProgress;
struct EventShowIconDoubleExp;

/// The player's level and experience on the board. When the level changes it runs full, empties, and has the reward
/// shown; the enemies, which the level-up paused, wait for that.
class UILevelBar : public Component {
public:
    static void Describe(Schema<UILevelBar>& schema);

    void UpdateProgress(int level, int maxLevel, int exp, int expRequireNextLevel);
    void ShowIconX2Exp(bool show);

private:
    static constexpr int kNothingDrawn = -1;

    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLevelProgress(const EventLevelProgress& event);
    void OnDoubleExp(const EventShowIconDoubleExp& event);

    Tween FillTo(float amount);
    /// The bar has run full.
    void StartOver(int level);
    /// Its text, its character and the next level's.
    void ShowLevel(int level);
    void Reward(int level);
    void UpdateAvatarRewardNextLevel(int level);

    Ref<Text> _txtLevel;
    Ref<Image> _imgAvatarCharNextLevel;
    Ref<Image> _fillExpProgress;
    Ref<Text> _txtExpProgress;
    Ref<SceneObject> _objAvatarNextLevel;
    Ref<Image> _imgAvatarCurrent;
    Ref<SceneObject> _objIconX2Exp;

    int _currentLevel = kNothingDrawn;
    int _maxLevel = 0;    ///< Of the latest report: the last level, past which nothing is granted.
    float _progress = 0;  ///< Of the latest report, 0..1.
    Tween _filling;
};

}  // namespace hop
