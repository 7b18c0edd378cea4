#include "support/Controls.h"

#include "engine/world/Engine.h"

namespace hop {
namespace {

void RunFrame() {
    Engine::Current().Frame(1.f / 60);
}

void SendFinger(const PointerEvent& event) {
    Input::SendPointer(event);
    RunFrame();
}

}  // namespace

testing::AssertionResult Tap(std::string_view operation, size_t index) {
    const auto buttons = Interface::TappableButtons(operation);
    if (index >= buttons.size()) {
        return testing::AssertionFailure()
               << "there are only " << testing::PrintToString(Interface::TappableOperations());
    }
    TapAt(buttons[index].Position);
    return testing::AssertionSuccess();
}

void TapAt(Vector2 position) {
    Input::SendTap(position);
    RunFrame();
}

void FingerDown(int finger, Vector2 position) {
    SendFinger({finger, position, PointerPhase::Began});
}

void FingerMove(int finger, Vector2 position) {
    SendFinger({finger, position, PointerPhase::Moved});
}

void FingerUp(int finger, Vector2 position) {
    SendFinger({finger, position, PointerPhase::Ended});
}

void HoldKey(Key key, bool isDown) {
    Input::SendKey(key, isDown);
    RunFrame();
}

void PressKey(Key key) {
    HoldKey(key);
    HoldKey(key, false);
}

testing::AssertionResult Shows(std::string_view text) {
    const std::vector<std::string> texts = Interface::VisibleTexts();
    return testing::AssertionResult(std::ranges::find(texts, text) != texts.end())
           << "the texts are " << testing::PrintToString(texts);
}

}  // namespace hop
