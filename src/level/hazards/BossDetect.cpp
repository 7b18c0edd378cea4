#include "level/hazards/BossDetect.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "level/CurrentPlayer.h"
#include "level/hazards/Detectors.h"
#include "level/looks/Fade.h"
#include "player/AnimState.h"
#include "toolkit/sound/PlaySound.h"
#include "toolkit/sound/SoundEvents.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

constexpr float kWarningFadeOut = 0.1f;
constexpr float kCatchShotTime = 1.5f;

void Show(SceneObject* object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void Capture(PlayerController& player) {
    Show(player.PlayerCamera(), false);
    if (player.Anim()) player.Anim()->SetState(PlayerAnimState::dead);
    player.DeadTrigger();
    player.Object().SetActive(false);
}

}  // namespace

void BossDetect::Describe(Schema<BossDetect>& schema) {
    schema.Field("_chasingObj", &BossDetect::_chasingObj);
    schema.Field("_deadTrigger", &BossDetect::_deadTrigger);
    schema.Field("_camera", &BossDetect::_camera);
    schema.Field("_warningMesh", &BossDetect::_warningMesh).Required();
    schema.Field("_playsoundDetect", &BossDetect::_playsoundDetect);
    schema.Field("_timeDetect", &BossDetect::_timeDetect);
    schema.Field("_timeIdle", &BossDetect::_timeIdle);
    schema.Field("_timeRotate", &BossDetect::_timeRotate);
}

void BossDetect::OnStart() {
    _originDirection = Object().Forward();
    _anim = Object().GetInChildren<Animator>();
    Show(_chasingObj, false);
    Show(_camera, false);
    _warningMesh->Object().SetActive(false);
    _isDetect = false;
    _timeDelayIdle = _timeIdle;
}

void BossDetect::OnFrame() {
    if (_isPause || _isAttack || !_warningMesh) return;
    if (_isDetect) {
        Look();
    } else {
        Rest();
    }
}

void BossDetect::Rest() {
    if (_timeDelayIdle > 0) {
        _timeDelayIdle -= Time::Delta();
        return;
    }
    _timeDetectTarget = _timeDetect;
    _warningMesh->Object().SetActive(true);
    FadeAlpha(this, _warningMesh, 1, _timeRotate);
    TurnAbout([this] {
        Show(_chasingObj, true);
        _isDetect = true;
        if (_playsoundDetect) _playsoundDetect->Play();
        Animate("Look");
    });
}

void BossDetect::Look() {
    if (_timeDetectTarget > 0) {
        _timeDetectTarget -= Time::Delta();
        if (SeesPlayer()) Start(Attack());
        return;
    }
    EndLook();
    TurnAbout([this] {
        _isDetect = false;
        Animate("Idle");
    });
}

void BossDetect::TurnAbout(Action done) {
    _isPause = true;
    Tween::Rotate(this, Object(), LookRotation(-Object().Forward()), _timeRotate).OnComplete([this, done] {
        _isPause = false;
        done();
    });
}

void BossDetect::EndLook() {
    _timeDelayIdle = _timeIdle;
    Show(_chasingObj, false);
    FadeAlpha(this, _warningMesh, 0, kWarningFadeOut).OnComplete([this] {
        if (_warningMesh) _warningMesh->Object().SetActive(false);
    });
}

bool BossDetect::SeesPlayer() const {
    // One who has died otherwise already has a popup coming.
    if (const PlayerController* player = CurrentPlayer(); player && player->IsDead()) return false;
    return std::ranges::any_of(_deadTrigger, [](const ChasingDetect* zone) { return zone && zone->Player(); });
}

Routine BossDetect::Attack() {
    if (_isAttack) co_return;
    _isAttack = true;
    Animate("Detect");
    EventPlaySound::Trigger(SoundName::EnemyAttak, false);
    if (PlayerController* player = CurrentPlayer()) Capture(*player);
    co_await NextFrame{};

    Show(_camera, true);
    co_await Seconds{kCatchShotTime};

    Animate("Idle");
    EndLook();
    Object().SetRotation(LookRotation(_originDirection));
    _isPause = _isDetect = _isAttack = false;
    Show(_camera, false);
    co_await NextFrame{};

    GuiManager::Instance().ShowSkipCheckpointGUI();
    for (ChasingDetect* zone : _deadTrigger) {
        if (zone) zone->Reset();
    }
}

void BossDetect::Animate(std::string_view trigger) {
    if (_anim) _anim->SetTrigger(trigger);
}

}  // namespace hop
