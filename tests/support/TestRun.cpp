#include "support/TestRun.h"

#include "engine/content/Content.h"
#include "engine/platform/Device.h"

namespace hop {

TestRun::TestRun() {
    _options.Engine.ContentFolder = Device::ExecutableFolder() / "content";
    _options.Engine.DataFolder = _data.Path();
    Log::SetSink([this](Log::Level level, std::string_view text) {
        _log.push_back({std::string(text), level == Log::Level::Error});
    });
    Restart();
}

TestRun::~TestRun() {
    _run.reset();
    Log::SetSink({});
    for (const Line& line : _log) EXPECT_FALSE(line.IsUnexpectedError) << "The run logged: " << line.Text;
}

void TestRun::AddFile(std::string_view name, std::string_view yaml) {
    PerRun<Content>().AddFile(name, yaml);
}

void TestRun::Load(std::string_view yaml, std::string_view sceneName) {
    AddFile(Format("scenes/{}", sceneName), yaml);
    Scene::Load(sceneName);
    _run->Settle();
}

std::string TestRun::FaultOf(std::string_view yaml, std::string_view sceneName) {
    try {
        Load(yaml, sceneName);
        return {};
    } catch (const ContentError& fault) {
        return fault.what();
    }
}

void TestRun::Frames(int count) {
    for (int i = 0; i < count; ++i) _run->Frame(_frameTime);
}

void TestRun::Wait(float seconds) {
    Frames(ToInt(std::round(seconds / _frameTime)));
}

bool TestRun::WaitUntil(const std::function<bool()>& condition, float limit) {
    for (float waited = 0; !condition(); waited += _frameTime) {
        if (waited >= limit) return false;
        Frames();
    }
    return true;
}

void TestRun::Restart() {
    _run.reset();
    _run = std::make_unique<GameRun>(_options, _types);
}

SceneObject& TestRun::Find(std::string_view nameOrPath) {
    SceneObject* object = Scene::FindAnywhere(nameOrPath);
    if (!object) throw std::runtime_error(Format("there is no object '{}'", nameOrPath));
    return *object;
}

int TestRun::Logged(std::string_view text) {
    int count = 0;
    for (Line& line : _log) {
        if (line.Text.find(text) == std::string::npos) continue;
        line.IsUnexpectedError = false;
        ++count;
    }
    return count;
}

}  // namespace hop
