#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameRun.h"
#include "app/TemporaryFolder.h"
#include "engine/Core.h"

namespace hop {

/// Base of tests that need the real game: a run with the shipped content, a data folder of its own, no window and no
/// sound device. A test fails if the run logs an error that it did not ask about with `Logged`.
class TestRun : public testing::Test {
protected:
    TestRun();
    ~TestRun() override;

    /// Lets the test's scenes name components of its own.
    template <class... T>
    void AddTypes() {
        _types.Add<T...>();
    }

    /// Adds or replaces a content file, as "templates/crate".
    void AddFile(std::string_view name, std::string_view yaml);
    /// Loads and starts a scene written in place: a list of objects.
    void Load(std::string_view yaml, std::string_view sceneName = "Test");
    /// What is wrong with such a scene; empty if it loads.
    std::string FaultOf(std::string_view yaml, std::string_view sceneName = "Test");

    void Frames(int count = 1);
    /// Runs frames for so many seconds of real time.
    void Wait(float seconds);
    /// Runs frames until the condition holds. False if it does not within the limit.
    bool WaitUntil(const std::function<bool()>& condition, float limit = 10);

    /// Quits in an orderly way and starts a new run, with no scene, on the same data folder.
    void Restart();

    /// The first object with this name, or at this path, switched on or not.
    static SceneObject& Find(std::string_view nameOrPath);
    template <class T>
    static T& Find(std::string_view nameOrPath) {
        T* component = Find(nameOrPath).Get<T>();
        if (!component) throw std::runtime_error(Format("{} has no {}", nameOrPath, TypeName<T>()));
        return *component;
    }

    /// How many lines of the log hold this text.
    int Logged(std::string_view text);

    const std::filesystem::path& DataFolder() const { return _options.Engine.DataFolder; }

    RunOptions _options;  ///< Changes take effect at the next `Restart`.
    float _frameTime = 1.f / 60;

private:
    struct Line {
        std::string Text;
        bool IsUnexpectedError;
    };

    TemporaryFolder _data;
    TypeRegistry _types = AllTypes();
    std::vector<Line> _log;
    std::unique_ptr<hop::GameRun> _run;
};

}  // namespace hop
