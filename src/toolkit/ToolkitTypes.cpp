/*
 * Registers the toolkit's component types with the engine's registry, in groups that belong
 * together.
 */
#include "toolkit/ToolkitTypes.h"

#include "engine/content/ComponentType.h"
#include "toolkit/ButtonAction.h"
#include "toolkit/MessGUI.h"
#include "toolkit/PoolerHealthBar.h"
#include "toolkit/UILoadingScene.h"
#include "toolkit/WorldToUIScreen.h"
#include "toolkit/pools/ObjectPooling.h"
#include "toolkit/pools/PoolerManager.h"
#include "toolkit/sound/AudioSystem.h"
#include "toolkit/sound/PlaySound.h"
#include "toolkit/sound/SoundManager.h"

namespace hop {

// `Add` is a template over the component types themselves, so the header of each one is included
// above. A new component needs both its include and an entry here.
void AddToolkitTypes(TypeRegistry& types) {
    types.Add<ButtonAction>();
    types.Add<PoolerHealthBar, WorldToUIScreen>();
    types.Add<PoolerManager, RecycleObject, RaskoEngine::Destructor>();
    types.Add<SoundManager, PlaySound, PlayEventSound, AudioSystem>();
    types.Add<MessGUI, UILoadingScene>();
}

}  // namespace hop
