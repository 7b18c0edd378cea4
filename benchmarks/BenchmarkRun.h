#pragma once

#include <string_view>

#include "app/GameRun.h"
#include "app/TemporaryFolder.h"
#include "engine/content/Content.h"
#include "engine/platform/Device.h"
#include "engine/world/Scene.h"

namespace hop {

/// A run of the real game on a scene written in place.
class BenchmarkRun {
public:
    explicit BenchmarkRun(std::string_view scene, TypeRegistry types = AllTypes()) : _types(std::move(types)) {
        PerRun<Content>().AddFile("scenes/Benchmark", scene);
        Scene::Load("Benchmark");
        _run.Settle();
    }

    void Frame(float seconds = 1.f / 60) { _run.Frame(seconds); }

private:
    TemporaryFolder _data;
    TypeRegistry _types;
    GameRun _run{{.Engine = {Device::ExecutableFolder() / "content", _data.Path()}}, _types};
};

}  // namespace hop
