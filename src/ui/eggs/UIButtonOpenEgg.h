#pragma once

#include "engine/Core.h"
#include "toolkit/Singleton.h"

namespace hop {

class Canvas;
class EggShop;
class WorldToUIScreen;

/// The button that floats over the egg shop next to the player, and opens it.
class UIButtonOpenEgg : public Singleton<UIButtonOpenEgg> {
public:
    static void Describe(Schema<UIButtonOpenEgg>& schema);

    /// Shows the button over this shop, unless a shop is open.
    void Init(EggShop* eggShop);
    void HideButton();

    void ButtonClick();
    void CallBackOpenEgg() { _isOpen = false; }

private:
    void OnStart() override;

    Ref<WorldToUIScreen> _worldToUIScreen;
    Vector3 _offset;  ///< From the shop's origin, in the world.
    Ref<Canvas> _canvas;
    Ref<EggShop> _eggShop;
    bool _isOpen = false;
};

}  // namespace hop
