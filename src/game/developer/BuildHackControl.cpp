/*
 * Turns a developer's keys and mouse clicks into game actions on every frame. Most keys call the
 * game manager or raise an event directly; clicks cast a ray from the main camera to spawn bosses
 * or switch objects off. The context button follows the action that the game last announced and
 * has a cooldown of its own. Each boss template, told apart by name, has at most one instance,
 * which is reused.
 */
#include "game/developer/BuildHackControl.h"

#include "enemies/Placement.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/GameManager.h"
#include "game/events/GameEvents.h"
#include "player/CharacterData.h"
#include "player/PlayerController.h"
#include "player/input/UICanvasControllerInput.h"
#include "toolkit/Countdown.h"
#include "toolkit/Switching.h"

namespace hop {

using Input::IsKeyDown;

void BuildHackControl::Describe(Schema<BuildHackControl>& schema) {
    schema.Field("arrHideUI", &BuildHackControl::arrHideUI);
    schema.Field("_canvasControl", &BuildHackControl::_canvasControl).Required();
    schema.Field("_bossTemplates", &BuildHackControl::_bossTemplates);
    schema.Field("_boss2Templates", &BuildHackControl::_boss2Templates);
    schema.Field("_characterData", &BuildHackControl::_characterData).Required();
    schema.Field("_isSpawnBoss1", &BuildHackControl::_isSpawnBoss1);
    schema.Field("_isSpawnBoss2", &BuildHackControl::_isSpawnBoss2);
    schema.Field("_targetMask", &BuildHackControl::_targetMask);
    schema.Field("_groundMask", &BuildHackControl::_groundMask);
    schema.Field("_timeResetClick", &BuildHackControl::_timeResetClick).Within(0);
    schema.Operation("OnClickInteract", &BuildHackControl::OnClickInteract);
}

void BuildHackControl::OnStart() {
    ListenForLife(&BuildHackControl::OnChangeButton);
}

void BuildHackControl::OnChangeButton(const EventChangeBtnMultiTask& event) {
    // With no action on offer, the last type and icon stay, and this flag is what stops the F key.
    IsCanClick = event.Type != hop::ButtonType::None;
    if (IsCanClick) ChangeIcon(event.Type);
}

void BuildHackControl::OnFrame() {
    ReadKeys();
    if (Input::IsMouseDown()) ReadClick();
    // This is the cooldown flag, unlike IsCanClick, which tells whether there is an action. It
    // starts out false, and keys are read earlier in the frame, so a press in the very first frame
    // is ignored.
    if (!_isCanClick) _isCanClick = CountDown(_resetClick);
    // Flips the state and raises the new one, so the first press sends true and the second false.
    if (IsKeyDown(Key::P)) EventActiveBoss::Trigger(_isActiveBoss = !_isActiveBoss);
}

void BuildHackControl::ReadKeys() {
    constexpr int kCoinGift = 500;
    // The manager is dereferenced on every frame, whatever is pressed, so it must exist as long as
    // this component runs.
    GameManager& game = *GameManager::Instance();
    if (IsKeyDown(Key::Space)) EventButtonClick::Trigger(hop::ButtonType::Jump);
    if (IsKeyDown(Key::Digit1)) game.JetpackAdsActive();
    if (IsKeyDown(Key::Digit2)) game.ShieldAdsActive();
    if (IsKeyDown(Key::Digit3)) game.SpeedAdsActive();
    // The interface counts as shown at first, so the first press hides it.
    if (IsKeyDown(Key::Tab)) SetActive(arrHideUI, _isActive = !_isActive);
    if (IsKeyDown(Key::N)) _characterData->ForceLevel();
    ReadJetpackKeys();
    if (IsKeyDown(Key::LeftBracket)) game.SetPoint(-1);
    if (IsKeyDown(Key::RightBracket)) game.SetPoint(1);
    if (IsKeyDown(Key::Equals)) Scene::Load(EnumName(SceneIngameName::Ingame));
    if (IsKeyDown(Key::N)) SpawnBoss(_bossTemplates, game.Player()->Object().Position());
    if (IsKeyDown(Key::F) && IsCanClick) OnClickInteract();
    if (IsKeyDown(Key::LeftShift)) _isShift = true;
    if (Input::IsKeyUp(Key::LeftShift)) _isShift = false;
    if (IsKeyDown(Key::F2)) game.AddCoin(kCoinGift);
}

void BuildHackControl::ReadJetpackKeys() const {
    // Up sends 1 and Down sends -1; releasing either key sends 0, which ends the input.
    for (const auto& [key, direction] : {std::pair{Key::Up, 1}, {Key::Down, -1}}) {
        if (IsKeyDown(key)) _canvasControl->VirtualJetPackInput(direction);
        if (Input::IsKeyUp(key)) _canvasControl->VirtualJetPackInput(0);
    }
}

void BuildHackControl::ReadClick() {
    if (!Camera::Main()) return;
    const ScreenRay ray = Camera::Main()->ScreenPointToRay(Input::MousePosition());
    // Spawning needs a hit on the ground mask but not Shift. With both switches on, one click
    // spawns both bosses at the same point.
    if (const auto ground = Physics::Raycast(ray.Origin, ray.Direction, Physics::kUnlimited, _groundMask)) {
        if (_isSpawnBoss1) SpawnBoss(_bossTemplates, ground->Point);
        if (_isSpawnBoss2) SpawnBoss(_boss2Templates, ground->Point);
    }
    if (!_isShift) return;
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, Physics::kUnlimited, _targetMask);
    // It is the parent of the object that was hit which is switched off; an object without a
    // parent is left alone.
    if (SceneObject* parent = hit ? hit->Collider->Object().Parent() : nullptr) parent->SetActive(false);
}

void BuildHackControl::OnClickInteract() {
    // Tests and closes the gate in one step. A press during the cooldown is dropped, not queued,
    // and does not restart the wait.
    if (!std::exchange(_isCanClick, false)) return;
    _resetClick = _timeResetClick;
    EventButtonClick::Trigger(ButtonType);
}

void BuildHackControl::SpawnBoss(const Template<>& boss, Vector3 point) {
    constexpr float kReach = 5;
    if (!boss) return;
    // Moves the point onto the navigation area if that lies within reach, and otherwise keeps it
    // as given.
    point = Navigation::NearestPoint(point, kReach).value_or(point);
    // A new name gets an empty entry that is filled just below. Two templates with the same name
    // would share one boss.
    const auto [entry, isFirst] = _dictBoss.try_emplace(boss.Object().Name());
    Ref<SceneObject>& spawned = entry->second;
    if (isFirst) {
        spawned = &boss.Instantiate(point, Quaternion());
    } else if (spawned && !spawned->IsActive()) {
        // Placed while still inactive, so the boss wakes at the new point. One that is already
        // active is not moved.
        PlaceEnemy(*spawned, point);
        spawned->SetActive(true);
    }
}

}  // namespace hop
