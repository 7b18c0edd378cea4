/*
 * Lists the player's stats as buttons and shows the details of the selected one, with the cost of
 * its next level. OnEnable looks up the player's data, builds the list and selects the first stat;
 * a tap on a button comes back to ShowInfo, which moves the selection. An upgrade goes to the
 * player's data, after which the whole list is redrawn from the saved stacks. The buttons point
 * into the stat array of the data asset, so that array must stay in place while they are in use.
 */
#include "ui/progression/UIUpgrade.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/GameManager.h"
#include "game/data/StatCatalog.h"
#include "player/CharacterData.h"
#include "player/PlayerController.h"
#include "toolkit/Switching.h"

namespace hop {
namespace {

// The number shown is the stack itself, so a stack of 0 reads "Level 0".
std::string LevelText(int stack, bool isMaximum) {
    return isMaximum ? "Maximum" : Format("Level {}", stack);
}

}  // namespace

void UIStack::Describe(Schema<UIStack>& schema) {
    schema.Field("_objStack", &UIStack::_objStack);
}

void UIStack::ActiveStack(bool isFilled) {
    SetActive(_objStack, isFilled);
}

void UIStatButton::Describe(Schema<UIStatButton>& schema) {
    schema.Field("_poolerStack", &UIStatButton::_poolerStack).Required();
    schema.Field("_txtName", &UIStatButton::_txtName).Required();
    schema.Field("_txtLevel", &UIStatButton::_txtLevel).Required();
    schema.Field("_objSelect", &UIStatButton::_objSelect);
    schema.Field("_objUnSelect", &UIStatButton::_objUnSelect);
    schema.Operation("ButtonClick", &UIStatButton::ButtonClick);
}

void UIStatButton::Initialization(UIUpgrade* manager, const hop::StatData& statData) {
    _uiUpgradeManager = manager;
    _statData = &statData;
    // A pooled button may still be marked from the last drawing; ShowInfo marks the selected one
    // again afterwards.
    ActiveSelect(false);

    const int stack = statData.SavedStack();
    const int levels = static_cast<int>(statData.Levels.size());
    // Stacks count from 0, so the pip of the current level is filled too: a stack of 2 out of 5
    // levels fills pips 0, 1 and 2.
    for (int i = 0; i < levels; ++i) _poolerStack.Spawn(i).ActiveStack(stack >= i);
    _txtName->SetText(statData.Name);
    _txtLevel->SetText(LevelText(stack, stack >= levels));
}

void UIStatButton::ActiveSelect(bool isSelected) {
    SetActive(_objSelect, isSelected);
    SetActive(_objUnSelect, !isSelected);
}

void UIStatButton::ButtonClick() {
    if (_uiUpgradeManager) _uiUpgradeManager->ShowInfo(this, _statData);
}

void UIUpgrade::Describe(Schema<UIUpgrade>& schema) {
    schema.Field("_poolerStatButton", &UIUpgrade::_poolerStatButton).Required();
    schema.Field("_txtStatName", &UIUpgrade::_txtStatName).Required();
    schema.Field("_txtLevel", &UIUpgrade::_txtLevel).Required();
    schema.Field("_txtDescription", &UIUpgrade::_txtDescription).Required();
    schema.Field("_txtCoinUpgrade", &UIUpgrade::_txtCoinUpgrade).Required();
    schema.Field("_imgIcon", &UIUpgrade::_imgIcon).Required();
    schema.Field("_objButtonBuy", &UIUpgrade::_objButtonBuy);
    schema.Field("_objMaximum", &UIUpgrade::_objMaximum);
    schema.Operation("ButtonUpgrade", &UIUpgrade::ButtonUpgrade);
}

void UIUpgrade::OnEnable() {
    const GameManager* game = GameManager::Instance();
    // Looked up at every opening. Without a game or a player it is null, and then the list is not
    // redrawn and ButtonUpgrade does nothing.
    _data = game && game->Player() ? game->Player()->Get<CharacterData>() : nullptr;
    RefreshStatButton(true);
}

void UIUpgrade::RefreshStatButton(bool isAutoSelect) {
    if (!_data) return;
    int index = 0;
    // The loop must bind by reference, because Initialization keeps the address of the stat; the
    // address of a loop copy would dangle.
    for (const StatData& stat : _data->DataAsset()->ArrStatDatas) {
        _poolerStatButton.Spawn(index++).Initialization(this, stat);
    }

    // After an upgrade the same button is kept, and since the stats are drawn in the same order it
    // still stands for the same stat.
    UIStatButton* selected = isAutoSelect ? _poolerStatButton.GetItem(0) : _currenStatBtnSelect.Get();
    if (selected) ShowInfo(selected, selected->StatData());
}

void UIUpgrade::ShowInfo(UIStatButton* button, const StatData* statData) {
    if (!statData) {
        Log::Error("Null Data");
        return;
    }
    // The old button is cleared before the new one is marked. After an upgrade both are the same
    // button, and the reverse order would leave it unmarked.
    if (_currenStatBtnSelect) _currenStatBtnSelect->ActiveSelect(false);
    _currenStatBtnSelect = button;
    if (button) button->ActiveSelect(true);

    _txtStatName->SetText(statData->Name);
    _txtDescription->SetText(statData->Description);

    const int stack = statData->SavedStack();
    // The last level has index size - 1, so with 5 levels a stack of 4 is the maximum. The signed
    // size matters for an empty list: the limit becomes -1 and the stat counts as maximal, where
    // an unsigned size would wrap round to a huge number.
    const bool isMaximum = stack >= std::ssize(statData->Levels) - 1;
    _txtLevel->SetText(LevelText(stack, isMaximum));
    // At the maximum there is no next level to ask the cost of, so the old text stays.
    if (!isMaximum && _data) {
        _txtCoinUpgrade->SetText(Format("{}", _data->DataAsset()->GetNextLevelCost(statData->Type, stack)));
    }
    ShowButton(isMaximum);
    _imgIcon->SetSprite(statData->Icon);
}

void UIUpgrade::ShowButton(bool isMaximum) {
    SetActive(_objButtonBuy, !isMaximum);
    SetActive(_objMaximum, isMaximum);
}

void UIUpgrade::ButtonUpgrade() {
    if (!_currenStatBtnSelect || !_data) return;
    // ShowInfo stores a button only once its stat has passed the null check, so StatData() can be
    // dereferenced here.
    _data->UpdateStat(_currenStatBtnSelect->StatData()->Type);
    // Reads the saved stack again, so the popup shows what was really stored.
    RefreshStatButton(false);
}

}  // namespace hop
