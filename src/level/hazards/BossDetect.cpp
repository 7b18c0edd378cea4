/*
 * Runs a watcher through a cycle of resting, turning round, looking and turning back, with a catch
 * when a zone reports a player during the look. OnFrame drives the cycle by two countdowns, and
 * _isPause and _isAttack hold it still during turns and catches. A catch captures the player,
 * shows its camera, resets the watcher and then offers the skip-checkpoint screen. With 3 seconds
 * of rest, 1 for a turn and 2 of looking, a cycle without a catch takes about 7.
 */
#include "level/hazards/BossDetect.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "level/CurrentPlayer.h"
#include "level/hazards/Detectors.h"
#include "level/looks/Fade.h"
#include "toolkit/Countdown.h"
#include "toolkit/Switching.h"
#include "toolkit/sound/PlaySound.h"
#include "toolkit/sound/SoundEvents.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

constexpr float kWarningFadeOut = 0.1f;
constexpr float kCatchShotTime = 1.5f;

}  // namespace

void BossDetect::Describe(Schema<BossDetect>& schema) {
    schema.Field("_chasingObj", &BossDetect::_chasingObj);
    schema.Field("_deadTrigger", &BossDetect::_deadTrigger);
    schema.Field("_camera", &BossDetect::_camera);
    schema.Field("_warningMesh", &BossDetect::_warningMesh).Required();
    schema.Field("_playsoundDetect", &BossDetect::_playsoundDetect);
    schema.Field("_timeDetect", &BossDetect::_timeDetect).Within(0);
    schema.Field("_timeIdle", &BossDetect::_timeIdle).Within(0);
    schema.Field("_timeRotate", &BossDetect::_timeRotate).Within(0);
}

void BossDetect::OnStart() {
    // Kept because a catch happens while the watcher faces the other way, and EndScene has to turn
    // it back.
    _originDirection = Object().Forward();
    _anim = Object().GetInChildren<Animator>();
    SetActive(_chasingObj, false);
    SetActive(_camera, false);
    SetActive(_warningMesh, false);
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
    if (!CountDown(_timeDelayIdle)) return;
    // Filled before the turn, yet none of it is lost: OnFrame returns early while _isPause is set.
    _timeDetectTarget = _timeDetect;
    SetActive(_warningMesh, true);
    FadeAlpha(this, _warningMesh, 1, _timeRotate);
    // The detection state begins when the turn is complete, so a player cannot be caught while the
    // watcher is still turning round.
    TurnAbout([this] {
        SetActive(_chasingObj, true);
        _isDetect = true;
        if (_playsoundDetect) _playsoundDetect->Play();
        Animate("Look");
    });
}

void BossDetect::Look() {
    if (!CountDown(_timeDetectTarget)) {
        if (SeesPlayer()) Start(Attack());
        return;
    }
    EndLook();
    TurnAbout([this] {
        _isDetect = false;
        Animate("Idle");
    });
}

// Each call turns to the opposite of the present forward direction, so two calls bring the watcher
// back to where it began.
void BossDetect::TurnAbout(Action done) {
    _isPause = true;
    Tween::Rotate(this, Object(), LookRotation(-Object().Forward()), _timeRotate)
        .OnComplete([this, done = std::move(done)] {
            _isPause = false;
            done();
        });
}

void BossDetect::EndLook() {
    _timeDelayIdle = _timeIdle;
    SetActive(_chasingObj, false);
    FadeAlpha(this, _warningMesh, 0, kWarningFadeOut).OnComplete([this] { SetActive(_warningMesh, false); });
}

bool BossDetect::SeesPlayer() const {
    // Empty entries are skipped, and a watcher without zones never catches.
    return std::ranges::any_of(_deadTrigger, [](const ChasingDetect* zone) { return zone && zone->Player(); });
}

Routine BossDetect::Attack() {
    if (_isAttack) co_return;
    // Set before the first wait, so OnFrame stops and a second Attack ends at once.
    _isAttack = true;
    Animate("Detect");
    EventPlaySound::Trigger(SoundName::EnemyAttak, false);
    if (PlayerController* player = CurrentPlayer()) player->Capture();
    co_await NextFrame{};

    SetActive(_camera, true);
    co_await Seconds{kCatchShotTime};
    // _isAttack stays set over the next frame, so the watcher does not resume before the offer. If
    // it is switched off in that gap, OnDisable still makes the offer.
    EndScene();
    co_await NextFrame{};

    OfferWayOn();
}

// A watcher that is switched off in the middle of a catch must not keep the player for ever.
void BossDetect::OnDisable() {
    if (!_isAttack || Object().IsDestroyed()) return;
    EndScene();
    OfferWayOn();
}

void BossDetect::EndScene() {
    Animate("Idle");
    EndLook();
    // Turned at once, without a tween, so the next rest starts with its back to the player's side
    // again.
    Object().SetRotation(LookRotation(_originDirection));
    _isPause = _isDetect = false;
    SetActive(_camera, false);
}

void BossDetect::OfferWayOn() {
    GuiManager::Instance().ShowSkipCheckpointGUI();
    _isAttack = false;
    // A zone that went on reporting the player would start another catch at the next look.
    for (ChasingDetect* zone : _deadTrigger) {
        if (zone) zone->Reset();
    }
}

void BossDetect::Animate(std::string_view trigger) {
    if (_anim) _anim->SetTrigger(trigger);
}

}  // namespace hop
