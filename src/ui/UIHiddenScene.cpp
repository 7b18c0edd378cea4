/*
 * Hides the screen by shrinking a square opening from the screen's width to nothing, holding it
 * shut, then growing it back. The opening is inactive outside that run, which lasts twice
 * `_duration` plus the hold: 0.5 and a hold of 1 make 2 seconds.
 */
#include "ui/UIHiddenScene.h"

#include "engine/canvas/RectTransform.h"
#include "engine/world/Engine.h"
#include "toolkit/Switching.h"

namespace hop {

void UIHiddenScene::Describe(Schema<UIHiddenScene>& schema) {
    schema.Extends<Singleton>();
    schema.Field("_rectTransform", &UIHiddenScene::_rectTransform);
    schema.Field("EaseHidden", &UIHiddenScene::EaseHidden);
    schema.Field("_duration", &UIHiddenScene::_duration).Within(0);
    schema.Operation("Hidden", &UIHiddenScene::Hidden);
}

void UIHiddenScene::OnStart() {
    SetActive(_rectTransform, false);
}

void UIHiddenScene::Hidden(float delayBack) {
    if (!_rectTransform) return;

    const float open = Engine::ScreenSize().x;
    const auto resize = [this](float size) { _rectTransform->SetSize(Vector2(size)); };
    // Sized before it is shown, or it could appear at its last size.
    resize(open);
    SetActive(_rectTransform, true);

    Tween::Sequence(this)
        .Append(Tween::Value(this, open, 0, _duration, resize).SetEase(EaseHidden))
        .AppendInterval(delayBack)
        .Append(Tween::Value(this, 0, open, _duration, resize).SetEase(EaseHidden))
        .OnComplete([this] { SetActive(_rectTransform, false); });
}

}  // namespace hop
