/*
 * Provides two development aids: a component that destroys its own object at creation outside
 * developer mode, and one that requests a numbered screen capture when its key is pressed.
 */
#include "game/developer/DeveloperTools.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/world/Engine.h"

namespace hop {

void DeveloperOnly::OnCreate() {
    if (!Engine::Options().IsDeveloper) Object().Destroy();
}

void ScreenShot::Describe(Schema<ScreenShot>& schema) {
    schema.Field("fileType", &ScreenShot::fileType);
    schema.Field("captureKey", &ScreenShot::captureKey);
    schema.Field("index", &ScreenShot::index);
}

void ScreenShot::OnFrame() {
    if (Input::IsKeyDown(captureKey)) {
        // Counts before capturing, so with the default index of 5 the first file is number 6, and
        // after a reset it is 1.
        ++index;
        Capture();
    }
    if (Input::IsKeyDown(Key::P)) index = 0;
}

void ScreenShot::Capture() const {
    const Vector2 size = Engine::ScreenSize();
    // The name holds only size and number, so names repeat after a reset.
    const auto file = Engine::Options().DataFolder / Format("{}_{}_{}.{}", size.x, size.y, index, fileType);
    Screen::RequestCapture(file);
    Log::Info("Screenshot captured: {}", file.string());
}

}  // namespace hop
