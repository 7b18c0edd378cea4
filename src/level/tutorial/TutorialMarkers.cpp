#include "level/tutorial/TutorialMarkers.h"

#include "game/events/GameEvents.h"
#include "level/CurrentPlayer.h"

namespace hop {

void TutorialLine::Describe(Schema<TutorialLine>& schema) {
    schema.Field("_target", &TutorialLine::_target);
    schema.Operation("TutorialStart", &TutorialLine::TutorialStart);
    schema.Operation("TutorialFinish", &TutorialLine::TutorialFinish);
}

void TutorialLine::TutorialStart() {
    if (!_target || !_target->IsActiveSelf()) return;
    _isPointing = true;
    EventLineTutorial::Trigger(_target);
}

void TutorialLine::TutorialFinish() {
    _isPointing = false;
    EventLineTutorial::Trigger(nullptr);
}

void TutorialLine::OnEnable() {
    Listen(&TutorialLine::OnLine);
}

// Once another marker or the egg guide has taken the line on, it is theirs to take away.
void TutorialLine::OnLine(const EventLineTutorial& event) {
    _isPointing = _isPointing && event.Target == _target;
}

// A player who has gone past the target, or skipped it, must not trail the line through the rest of the level.
void TutorialLine::OnDisable() {
    if (_isPointing) TutorialLine::TutorialFinish();
}

void TutorialWeapon::OnStart() {
    _isFinish = _isFinishTutorial();
}

void TutorialWeapon::TutorialStart() {
    if (_isFinishTutorialUI()) {
        _isFinishTutorial(true);
    } else if (!_isFinishTutorial()) {
        TutorialLine::TutorialStart();
    }
}

void TutorialWeapon::TutorialFinish() {
    if (!_isFinish) _isFinishTutorial(true);
    _isFinish = true;
    TutorialLine::TutorialFinish();
}

void TriggerTutorialFly::OnTriggerEnter(Collider& other) {
    const PlayerController* player = CurrentPlayer();
    if (!player || !IsTarget(other)) return;
    if (player->VerticalVelocity() < 0 && !player->IsGlinder()) EventActiveTutorialInteractButton::Trigger();
}

}  // namespace hop
