#include "ui/UiTypes.h"

#include "engine/content/ComponentType.h"
#include "ui/GuiManager.h"
#include "ui/UIHiddenScene.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/UICoinBar.h"
#include "ui/popups/TimedPopups.h"

namespace hop {

void AddUiTypes(TypeRegistry& types) {
    types.Add<GuiManager, UIHiddenScene, PopupGUI, UIJetpack>();
    types.Add<UICoinBar, ReloadButton, UITutorialInteract, UIFPS, UIHealthController, UIButtonActive, UITextDMG>();
}

}  // namespace hop
