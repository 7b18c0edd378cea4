#pragma once

#include "engine/Core.h"
#include "toolkit/pools/PoolerObject.h"

namespace hop {

class CharacterData;
class Image;
class Text;
class UIUpgrade;
struct StatData;

/// One pip of a stat, for one of its levels.
class UIStack : public Component {
public:
    static void Describe(Schema<UIStack>& schema);

    void ActiveStack(bool isFilled);

private:
    Ref<SceneObject> _objStack;
};

/// A stat in the list: its name, its level and its pips.
class UIStatButton : public Component {
public:
    static void Describe(Schema<UIStatButton>& schema);

    void Initialization(UIUpgrade* manager, const hop::StatData& statData);
    const hop::StatData* StatData() const { return _statData; }
    void ActiveSelect(bool isSelected);

    void ButtonClick();

private:
    PoolerObject<UIStack> _poolerStack;
    Ref<Text> _txtName;
    Ref<Text> _txtLevel;
    Ref<SceneObject> _objSelect;
    Ref<SceneObject> _objUnSelect;
    Ref<UIUpgrade> _uiUpgradeManager;
    const hop::StatData* _statData = nullptr;
};

/// The popup that sells the next level of each of the player's stats.
class UIUpgrade : public Component {
public:
    static void Describe(Schema<UIUpgrade>& schema);

    /// Redraws the list, and selects the first stat or else the same one again.
    void RefreshStatButton(bool isAutoSelect);
    void ShowInfo(UIStatButton* button, const StatData* statData);
    void ShowButton(bool isMaximum);

    void ButtonUpgrade();

private:
    void OnEnable() override;

    PoolerObject<UIStatButton> _poolerStatButton;
    Ref<Text> _txtStatName;
    Ref<Text> _txtLevel;
    Ref<Text> _txtDescription;
    Ref<Text> _txtCoinUpgrade;
    Ref<Image> _imgIcon;
    Ref<SceneObject> _objButtonBuy;
    Ref<SceneObject> _objMaximum;
    Ref<CharacterData> _data;
    Ref<UIStatButton> _currenStatBtnSelect;
};

}  // namespace hop
