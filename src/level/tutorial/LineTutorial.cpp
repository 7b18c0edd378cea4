/*
 * Keeps a two-point line between the player and the target of the latest tutorial event. OnStart
 * looks up the player, and OnFrame moves both ends while there is a target.
 */
#include "level/tutorial/LineTutorial.h"

#include "engine/render/LineRenderer.h"
#include "game/events/GameEvents.h"
#include "level/CurrentPlayer.h"

namespace hop {

void LineTutorial::Describe(Schema<LineTutorial>& schema) {
    schema.Field("_lineRenderer", &LineTutorial::_lineRenderer);
}

void LineTutorial::OnEnable() {
    Listen(&LineTutorial::OnTarget);
}

void LineTutorial::OnStart() {
    _player = CurrentPlayerObject();
    if (!_lineRenderer) return;
    // Point 0 is the player's end, point 1 the target's.
    _lineRenderer->SetPositionCount(2);
    if (_player) _lineRenderer->SetPosition(0, _player->Position() + kUp);
}

void LineTutorial::OnTarget(const EventLineTutorial& event) {
    _target = event.Target;
    // OnFrame returns early without a target, so the last line would stay in view if it were not
    // hidden here.
    if (!_target && _lineRenderer) _lineRenderer->Object().SetActive(false);
}

void LineTutorial::OnFrame() {
    if (!_target || !_player || !_lineRenderer) return;
    _lineRenderer->Object().SetActive(true);
    // So that the pattern repeats once a unit however long the line gets.
    _lineRenderer->Material().SetTextureScale("_BaseMap", {Distance(_player->Position(), _target->Position()), 1});
    _lineRenderer->SetPosition(0, _player->Position() + kUp);
    _lineRenderer->SetPosition(1, _target->Position());
}

}  // namespace hop
