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

    /// From now on for the run, tells the player once, each time the disk starts to refuse the saved game, as soon as a
    /// toast is free to show it. The game plays on and keeps trying.
    static void TellWhenSavingFails();

    void ShowMess(const std::string& mess);
    void HideMess();
    bool IsShowing() const;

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
