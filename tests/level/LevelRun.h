#pragma once

#include "support/TestRun.h"

namespace hop {

/// Counts how often an authored event has fired.
class Tally : public Component {
public:
    static void Describe(Schema<Tally>& schema) { schema.Operation("Add", &Tally::Add); }

    void Add() { ++Count; }

    int Count = 0;
};

/// Base of the level objects' tests. Their scenes may use `Tally`, and the template `visitor`: a ball on the player's
/// layer that stands far away until it is sent somewhere.
class LevelRun : public TestRun {
protected:
    LevelRun() {
        AddTypes<Tally>();
        AddFile("templates/visitor",
                "{name: Visitor, layer: Player, at: [0, 0, -100], SphereCollider: {}, RigidBody: {isKinematic: true}}");
    }

    void SendVisitor(Vector3 position) {
        Find("Visitor").SetPosition(position);
        Frames(3);
    }
    void Visit() { SendVisitor({}); }
    void Leave() { SendVisitor({0, 0, -100}); }

    static int CountAt(std::string_view name) { return Find<Tally>(name).Count; }

    static testing::AssertionResult IsAt(std::string_view name, Vector3 expected, float tolerance = 0.01f) {
        const Vector3 at = Find(name).Position();
        if (Distance(at, expected) <= tolerance) return testing::AssertionSuccess();
        return testing::AssertionFailure() << Format("{} is at {} {} {}", name, at.x, at.y, at.z);
    }
};

}  // namespace hop
