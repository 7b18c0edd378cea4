/*
 * Guide lines are started and cleared by raising EventLineTutorial with a target or with null, and
 * the weapon marker first asks two saved flags whether a line is still wanted. The fly trigger
 * stands apart and raises a hint event of its own.
 */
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
    if (_target && _target->IsActiveSelf()) EventLineTutorial::Trigger(_target);
}

void TutorialLine::TutorialFinish() {
    EventLineTutorial::Trigger(nullptr);
}

void TutorialWeapon::OnStart() {
    _isFinish = _isFinishTutorial();
}

void TutorialWeapon::TutorialStart() {
    // A finished shop tutorial settles this one too, so its flag is saved and no line is drawn.
    if (_isFinishTutorialUI()) {
        _isFinishTutorial(true);
    } else if (!_isFinishTutorial()) {
        TutorialLine::TutorialStart();
    }
}

void TutorialWeapon::TutorialFinish() {
    // OnStart cached the saved flag, so the store is written only if it was unset then.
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
