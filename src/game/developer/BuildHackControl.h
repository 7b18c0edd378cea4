#pragma once

#include <map>

#include "engine/Core.h"
#include "toolkit/ButtonAction.h"

namespace hop {

class CharacterData;
class UICanvasControllerInput;
struct EventChangeBtnMultiTask;

/// A developer's shortcuts in a level: boosters, coins, levels, checkpoints, bosses. The README lists the keys.
class BuildHackControl : public Component {
public:
    static void Describe(Schema<BuildHackControl>& schema);

    /// Presses the context button, at most once in a while.
    void OnClickInteract();
    virtual void ChangeIcon(hop::ButtonType type) { ButtonType = type; }
    /// Makes the first of its kind, or brings back one that is switched off.
    void SpawnBoss(const Template<>& boss, Vector3 point);

    hop::ButtonType ButtonType = hop::ButtonType::Jump;
    bool IsCanClick = false;  ///< The context button has an action.

private:
    void OnStart() override;
    void OnFrame() override;
    void OnChangeButton(const EventChangeBtnMultiTask& event);
    void ReadKeys();
    void ReadJetpackKeys() const;
    void ReadClick();

    std::vector<Ref<SceneObject>> arrHideUI;
    Ref<UICanvasControllerInput> _canvasControl;
    Template<> _bossTemplates;
    Template<> _boss2Templates;
    Ref<CharacterData> _characterData;
    bool _isSpawnBoss1 = false;  ///< A click spawns that boss.
    bool _isSpawnBoss2 = false;
    LayerMask _targetMask;  ///< What a click with Shift switches off.
    LayerMask _groundMask;
    float _timeResetClick = 2;

    std::map<std::string, Ref<SceneObject>> _dictBoss;  ///< By the name of its template.
    bool _isActive = true;
    bool _isActiveBoss = false;
    bool _isShift = false;  ///< Left Shift is down, so that a click also switches off what it points at.
    bool _isCanClick = false;
    float _resetClick = 0;
};

}  // namespace hop
