#include "toolkit/MessGUI.h"

#include "engine/canvas/Text.h"
#include "toolkit/EventShowNotification.h"

namespace hop {

void MessGUI::Describe(Schema<MessGUI>& schema) {
    schema.Field("_txtMess", &MessGUI::_txtMess).Required();
    schema.Field("_timeShowMess", &MessGUI::_timeShowMess);
    schema.Operation("ShowMess", &MessGUI::ShowMess);
    schema.Operation("HideMess", &MessGUI::HideMess);
}

void MessGUI::ShowMess(const std::string& mess) {
    if (_txtMess->Object().IsActiveSelf()) return;
    _txtMess->SetText(mess);
    _txtMess->Object().SetActive(true);
    _hideTime = Time::Now() + _timeShowMess;
}

void MessGUI::HideMess() {
    _txtMess->Object().SetActive(false);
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
