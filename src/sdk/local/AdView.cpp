/*
 * Runs one house ad on screen, from filling its slot to its closing. Each frame adds unheld time,
 * so the countdown runs on while the game beneath is held.
 */
#include "sdk/local/AdView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace hop {

void AdView::Describe(Schema<AdView>& schema) {
    schema.Field("slot", &AdView::_slot).Required();
    schema.Field("watchTime", &AdView::_watchTime);
    schema.Field("secondsLeft", &AdView::_secondsLeft);
    schema.Field("progress", &AdView::_progress);
    schema.Field("onWatched", &AdView::_onWatched);
    schema.Field("onClicked", &AdView::Clicked);
    schema.Operation("Click", &AdView::Click);
    schema.Operation("Close", &AdView::Close);
}

void AdView::Present(const Template<>& creative) {
    if (creative) creative.Instantiate(_slot);
    ShowCountdown();
}

void AdView::Close() {
    // A second Close must not invoke Closed again: the listener of a full-screen ad clears the
    // shared reference and can do so once.
    if (Object().IsDestroyed()) return;
    Object().Destroy();
    Closed.Invoke();
}

void AdView::OnFrame() {
    // With a watch time of 0 the ad counts as watched from the start, and _onWatched is never
    // invoked.
    if (IsWatched()) return;
    _watched += Time::UnheldDelta();
    ShowCountdown();
    if (IsWatched()) _onWatched.Invoke();
}

void AdView::ShowCountdown() {
    // Rounds up: at 3.2 of 5 seconds it shows 2, and 0 only at the end.
    if (_secondsLeft) _secondsLeft->SetText(Format("{}", ToInt(std::ceil(_watchTime - _watched))));
    if (_progress) _progress->SetFillAmount(Ratio(_watched, _watchTime));
}

}  // namespace hop
