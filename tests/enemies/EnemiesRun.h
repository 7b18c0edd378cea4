#pragma once

#include "game/GameManager.h"
#include "player/Health.h"
#include "player/PlayerController.h"
#include "support/ServicesRun.h"

namespace hop {

/// A whole level with the shipped robots. The player starts at the origin.
class EnemiesRun : public ServicesRun {
protected:
    /// `objects` stand in a group named Section.
    void Play(std::string_view objects) {
        Load(Format(R"(
- {{use: game/sandbox, floor: false}}
- {{use: blocks/slab, size: [30, 1, 50], at: [0, 0, 15]}}
- {{name: Section, children: [{}]}}
)",
                    objects));
        Wait(1);
    }

    static PlayerController& Player() { return Find<PlayerController>("Player"); }
    static Health& Life() { return Find<Health>("Player"); }
    static void Hit(std::string_view name, float damage) { Find<Health>(name).TakeDamage(damage, kForward); }

    void GoTo(Vector3 position) {
        Player().Object().SetPosition(position);
        Frames(3);
    }

    bool GetsHurt(float limit = 8) {
        const float before = Life().Value();
        return WaitUntil([&] { return Life().Value() < before; }, limit);
    }

    bool Shows(std::string_view name) {
        return WaitUntil([&] { return Find(name).IsActive(); });
    }

    /// As when the player is far away for a while.
    void SwitchSectionOffAndOn() {
        Find("Section").SetActive(false);
        GoTo({});
        Wait(1);
        Find("Section").SetActive(true);
        Wait(1);
    }
};

}  // namespace hop
