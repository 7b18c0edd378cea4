#pragma once

#include <vector>

#include "engine/Core.h"
#include "level/TargetZone.h"

namespace hop {

class Map;
class MeshRenderer;

/// A volume that saves the player's progress when it is first touched, and says what is shown around it.
class CheckPoint : public TargetZone {
public:
    static void Describe(Schema<CheckPoint>& schema);

    int Id = 0;  ///< Its place in the level's chain, given at level start.

    SceneObject& ParentGroup() const { return Object(); }
    SceneObject& PointSpawn() const { return _pointSpawn ? *_pointSpawn : Object(); }
    const std::vector<Ref<Map>>& MapActive() const { return _showMaps; }
    const std::vector<int>& ListIndexChechpoint() const { return _listIndexCheckpoint; }

    /// Lights it up: at once when forced, else with a fade.
    void CheckActive(bool isForceState);
    /// The player respawns here.
    void Setup() { _setupAction.Invoke(); }

private:
    void OnTriggerEnter(Collider& other) override;
    void SetFade(float fade);
    void StartEffects();

    Ref<SceneObject> _pointSpawn;
    std::vector<Ref<Map>> _showMaps;
    std::vector<int> _listIndexCheckpoint;  ///< The checkpoints kept switched on while this one is current.
    Ref<SceneObject> _vfxHighlight;
    std::vector<Ref<MeshRenderer>> _arrMeshRender;
    Ref<Component> _moveEffect;
    Ref<Component> _rotateAuto;
    bool _isShowPopupCheckpoint = true;
    AuthoredEvent<> _setupAction;
    bool _isHit = false;
};

/// An authoring aid: numbers its children from 0.
class RenameCheckpoint : public Component {
public:
    static void Describe(Schema<RenameCheckpoint>& schema);

    void Rename();
};

}  // namespace hop
