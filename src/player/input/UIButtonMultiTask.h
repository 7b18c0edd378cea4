#pragma once

#include <map>
#include <vector>

#include "engine/Core.h"
#include "toolkit/ButtonAction.h"

namespace hop {

class Image;
class Picture;
struct EventChangeBtnMultiTask;

/// The context button. It shows what `PlayerMultiTask` announces, and needs a moment between two clicks.
class UIButtonMultiTask : public ButtonAction {
public:
    /// The picture for one of the things that the button can do.
    struct ButtonIcon {
        static void Describe(Schema<ButtonIcon>& schema);

        hop::ButtonType Type = hop::ButtonType::Jump;
        Asset<Picture> Icon;
    };

    static void Describe(Schema<UIButtonMultiTask>& schema);

    void OnClick() override;

protected:
    virtual void ChangeIcon(hop::ButtonType type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnEvent(const EventChangeBtnMultiTask& event);

    Ref<Image> _imgIcon;
    std::vector<ButtonIcon> _arrButtonIcons;
    Ref<SceneObject> _objButton;
    Ref<Image> _fillReload;
    float _timeResetClick = 0.2f;

    std::map<hop::ButtonType, Asset<Picture>> _dictIcons;
    bool _isCanClick = false;
    float _resetClick = 0;  ///< Seconds until the next click counts.
};

}  // namespace hop
