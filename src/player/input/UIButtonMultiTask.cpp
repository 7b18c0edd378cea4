/*
 * Drives a button whose meaning changes with the announced type. An event hides it, or gives it a
 * new icon and makes it ready at once. A click then locks it, and OnFrame runs the reload fill
 * down and unlocks it. _isCanClick and _resetClick carry that lock between the methods.
 */
#include "player/input/UIButtonMultiTask.h"

#include "engine/canvas/Image.h"
#include "game/events/GameEvents.h"

namespace hop {

void UIButtonMultiTask::ButtonIcon::Describe(Schema<ButtonIcon>& schema) {
    schema.Field("Type", &ButtonIcon::Type);
    schema.Field("Icon", &ButtonIcon::Icon);
}

void UIButtonMultiTask::Describe(Schema<UIButtonMultiTask>& schema) {
    schema.Extends<ButtonAction>();
    schema.Field("_imgIcon", &UIButtonMultiTask::_imgIcon).Required();
    schema.Field("_arrButtonIcons", &UIButtonMultiTask::_arrButtonIcons);
    schema.Field("_objButton", &UIButtonMultiTask::_objButton).Required();
    schema.Field("_fillReload", &UIButtonMultiTask::_fillReload).Required();
    schema.Field("_timeResetClick", &UIButtonMultiTask::_timeResetClick).Within(0);
}

void UIButtonMultiTask::OnStart() {
    ListenForLife(&UIButtonMultiTask::OnEvent);
    // When a type is listed twice, its first icon stays, since try_emplace does not overwrite.
    for (const ButtonIcon& icon : _arrButtonIcons) _dictIcons.try_emplace(icon.Type, icon.Icon);
}

void UIButtonMultiTask::OnEvent(const EventChangeBtnMultiTask& event) {
    const bool isShown = event.Type != hop::ButtonType::None;
    if (isShown) ChangeIcon(event.Type);
    _objButton->SetActive(isShown);
}

void UIButtonMultiTask::ChangeIcon(hop::ButtonType type) {
    // A type without an icon keeps the picture of the one before, but the button still takes on
    // the new type.
    if (const auto icon = _dictIcons.find(type); icon != _dictIcons.end()) _imgIcon->SetSprite(icon->second);
    ButtonType = type;
    _isCanClick = true;
    _fillReload->SetFillAmount(0);
}

void UIButtonMultiTask::OnClick() {
    if (!_isCanClick) return;
    // The lock goes on before the action runs. If the action leads to a new announcement before it
    // returns, the unlocking in ChangeIcon then stands.
    _isCanClick = false;
    _resetClick = _timeResetClick;
    ButtonAction::OnClick();
}

void UIButtonMultiTask::OnFrame() {
    if (_isCanClick) return;
    // With 0.2 seconds to wait, 0.05 left shows a quarter of the fill. The unlocking comes one
    // frame after the time has run out, not in the same one.
    if (_resetClick > 0) {
        _resetClick -= Time::Delta();
        _fillReload->SetFillAmount(Ratio(_resetClick, _timeResetClick));
    } else {
        _isCanClick = true;
    }
}

}  // namespace hop
