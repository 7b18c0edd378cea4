#pragma once

#include "engine/Core.h"
#include "engine/input/Key.h"

namespace hop {

/// Removes its object unless the game was started with `--dev`.
class DeveloperOnly : public Component {
    void OnCreate() override;
};

/// Saves numbered screenshots in the data folder. P starts the numbers again.
class ScreenShot : public Component {
public:
    static void Describe(Schema<ScreenShot>& schema);

    void Capture() const;

    std::string fileType = "jpg";
    Key captureKey = Key::Space;
    int index = 5;

private:
    void OnFrame() override;
};

}  // namespace hop
