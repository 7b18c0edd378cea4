/*
 * Records the life of components as text, so that a test can compare a whole order of events with
 * one string. Each Probe hook writes its object's name and step into the Diary, which is kept once
 * per run and shared by all probes. A test may also plan an action for an entry, and it then runs
 * inside the very hook that writes that entry.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "support/TestRun.h"

namespace hop {

/// What the probes of a run have been through, as "A.Create A.Enable ...".
struct Diary {
    static std::string Take() { return std::exchange(PerRun<Diary>().Text, {}); }
    static void Write(const std::string& entry) {
        Diary& diary = PerRun<Diary>();
        diary.Text += (diary.Text.empty() ? "" : " ") + entry;
        // The plan leaves the map before it is called, so it runs once and may write entries or
        // plan further actions itself. The text is already extended by then, so entries it causes
        // follow this one.
        if (auto plan = diary.Plans.extract(entry)) plan.mapped()();
    }
    /// Does something, once, from inside the step that writes this entry.
    static void At(const std::string& entry, Action action) { PerRun<Diary>().Plans[entry] = std::move(action); }

    std::string Text;
    std::map<std::string, Action> Plans;
};

/// Writes each of its steps into the diary.
class Probe : public Component {
public:
    static void Describe(Schema<Probe>& schema) {
        schema.Field("friend", &Probe::Friend);
        schema.Field("child", &Probe::Child);
        schema.Field("number", &Probe::Number);
        schema.Field("timeOut", &Probe::TimeOut).Within(0);
        schema.Field("vector", &Probe::Vector);
        schema.Field("text", &Probe::Text);
        schema.Field("fired", &Probe::Fired);
        schema.Operation("Note", &Probe::Note);
        schema.Operation("Count", &Probe::Count);
    }

    void Note(const std::string& what) { Diary::Write(Object().Name() + "." + what); }
    // Goes through Note, so Count(3) on object A writes "A.3".
    void Count(int number) { Note(std::to_string(number)); }

    Ref<Probe> Friend;
    Template<Probe> Child;
    float Number = 0;
    float TimeOut = 0;
    Vector3 Vector;
    std::string Text;
    AuthoredEvent<int> Fired;

private:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnFrame() override { Note("Frame"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

class ProbeTest : public TestRun {
protected:
    ProbeTest() { AddTypes<Probe>(); }

    /// The diary of one more frame.
    std::string NextFrameDiary() {
        // Entries from before the frame, such as those of loading, are thrown away first.
        Diary::Take();
        Frames();
        return Diary::Take();
    }
};

}  // namespace hop
