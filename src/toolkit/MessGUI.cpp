/*
 * Shows toast messages one at a time and warns the player when the store refuses to save.
 * Notifications arrive as events and end in ShowMess, and OnFrame hides the text when its time is
 * up. The active state of the text object is the only mark of a toast being shown. TellOfRefusal
 * runs in the services phase and raises the same event.
 */
#include "toolkit/MessGUI.h"

#include "engine/canvas/Text.h"
#include "engine/store/Store.h"
#include "engine/world/Engine.h"
#include "toolkit/EventShowNotification.h"

namespace hop {
namespace {

constexpr std::string_view kCannotSave = "Your progress cannot be saved!";

struct SavingNotice {
    bool WasRefused = false;
    bool IsDue = false;
};

void TellOfRefusal() {
    SavingNotice& notice = PerRun<SavingNotice>();
    const bool isRefused = Store::IsRefused();
    // Falls due when saving turns from accepted to refused, stays due until shown, and is dropped
    // once saving works again.
    notice.IsDue = isRefused && (notice.IsDue || !notice.WasRefused);
    notice.WasRefused = isRefused;
    if (!notice.IsDue) return;
    const MessGUI* toast = Scene::FindFirst<MessGUI>();
    if (!toast || toast->IsShowing()) return;
    EventShowNotification::Trigger(std::string(kCannotSave));
    // Still due if the toast did not appear, so the next call tries again.
    notice.IsDue = !toast->IsShowing();
}

}  // namespace

void MessGUI::TellWhenSavingFails() {
    Engine::At(Phase::Services).Add(nullptr, TellOfRefusal);
}

void MessGUI::Describe(Schema<MessGUI>& schema) {
    schema.Field("_txtMess", &MessGUI::_txtMess).Required();
    schema.Field("_timeShowMess", &MessGUI::_timeShowMess).Within(0);
    schema.Operation("ShowMess", &MessGUI::ShowMess);
    schema.Operation("HideMess", &MessGUI::HideMess);
}

void MessGUI::ShowMess(const std::string& mess) {
    // A message that comes while another is up is dropped, and does not prolong the first.
    if (IsShowing()) return;
    _txtMess->SetText(mess);
    _txtMess->Object().SetActive(true);
    _hideTime = Time::Now() + _timeShowMess;
}

void MessGUI::HideMess() {
    _txtMess->Object().SetActive(false);
}

bool MessGUI::IsShowing() const {
    return _txtMess->Object().IsActiveSelf();
}

void MessGUI::OnEnable() {
    Listen(&MessGUI::OnNotification);
}

void MessGUI::OnFrame() {
    if (Time::Now() >= _hideTime) HideMess();
}

void MessGUI::OnNotification(const EventShowNotification& event) {
    ShowMess(event.Message);
}

}  // namespace hop
