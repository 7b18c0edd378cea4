/*
 * Places one shared button over an egg shop and, when it is clicked, sends that shop out with
 * EventOpenEgg. The event carries a callback that clears `_isOpen`; until it runs, Init ignores
 * every shop, so the button stays hidden behind the open panels.
 */
#include "ui/eggs/UIButtonOpenEgg.h"

#include "engine/canvas/Canvas.h"
#include "game/GameManager.h"
#include "game/events/GameEvents.h"
#include "toolkit/Switching.h"
#include "toolkit/WorldToUIScreen.h"
#include "ui/eggs/EggShop.h"

namespace hop {

void UIButtonOpenEgg::Describe(Schema<UIButtonOpenEgg>& schema) {
    schema.Extends<Singleton>();
    schema.Field("_worldToUIScreen", &UIButtonOpenEgg::_worldToUIScreen).Required();
    schema.Field("_offset", &UIButtonOpenEgg::_offset);
    schema.Operation("ButtonClick", &UIButtonOpenEgg::ButtonClick);
}

void UIButtonOpenEgg::OnStart() {
    _canvas = Object().GetInParents<Canvas>();
}

// Calling it again with another shop moves the button there. `_canvas` comes from OnStart, so that
// has to run before the button can be placed.
void UIButtonOpenEgg::Init(EggShop* eggShop) {
    if (_isOpen || !eggShop || !_worldToUIScreen) return;
    _eggShop = eggShop;
    _worldToUIScreen->Init(_canvas, &eggShop->Object(), _offset);
    SetActive(_worldToUIScreen, true);
}

void UIButtonOpenEgg::HideButton() {
    SetActive(_worldToUIScreen, false);
}

// The shop is the one from the last successful Init. The first click also ends the gacha tutorial
// if the game is still showing it.
void UIButtonOpenEgg::ButtonClick() {
    if (!_eggShop) return;
    EventOpenEgg::Trigger(_eggShop, Guard([this] { CallBackOpenEgg(); }));
    _isOpen = true;
    HideButton();

    GameManager* game = GameManager::Instance();
    if (game && game->IsShowTutorialGacha()) game->SetIsShowTutorialGacha(false);
}

}  // namespace hop
