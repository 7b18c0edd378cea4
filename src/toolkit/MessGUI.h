#pragma once

#include <string>

#include "engine/Core.h"

namespace hop {

class Text;
struct EventShowNotification;

/// The toast. It shows one message at a time, and drops those that arrive meanwhile.
class MessGUI : public Component {
public:
    static void Describe(Schema<MessGUI>& schema);

    void ShowMess(const std::string& mess);
    void HideMess();

private:
    void OnCreate() override { HideMess(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnNotification(const EventShowNotification& event);

    Ref<Text> _txtMess;
    float _timeShowMess = 2;
    float _hideTime = 0;  ///< On the game's clock, which runs on while the view is off.
};

}  // namespace hop
