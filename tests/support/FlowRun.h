#pragma once

#include <string>

#include "game/GameManager.h"
#include "player/PlayerController.h"
#include "support/Controls.h"
#include "support/ServicesRun.h"
#include "ui/GuiManager.h"

namespace hop {

/// Base of tests that need a whole level round the real player.
class FlowRun : public ServicesRun {
protected:
    /// A flat course of six sections, 20 apart along Z, with more objects beside it. Its ads are ready on return.
    void LoadCourse(std::string_view more = "", std::string_view scene = "Ingame") {
        Load(Format(R"(
- {{use: game/level, scene: {}}}
- {{use: blocks/slab, size: [60, 1, 260]}}
- name: Course
  numbered: {{as: section, last: lastSection}}
  children:
    - {{use: game/section, repeat: {{count: 6, step: [0, 0, 20]}}}}
{})",
                    scene, more));
        Wait(0.6f);
    }

    static GameManager& Game() { return *GameManager::Instance(); }
    static GuiManager& Gui() { return GuiManager::Instance(); }
    static PlayerController& Player() { return *Game().Player(); }

    void PutPlayerAt(Vector3 position) {
        Player().Object().SetPosition(position);
        Frames(4);
    }
    void Reach(int checkPoint) { PutPlayerAt({0, 0, 20.f * static_cast<float>(checkPoint)}); }

    /// Sits through the ad that has just been asked for.
    void WatchAd() {
        Frames(2);
        CloseAdAfter(3.1f);
    }
};

}  // namespace hop
