#include <algorithm>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/store/Store.h"
#include "engine/world/Scene.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "sdk/local/AdView.h"

namespace hop {
namespace {

void Set(Line& line) {
    const std::string key = line.Word();
    const std::string value = line.Rest();
    const std::optional<float> number = value.find('.') != std::string::npos ? ParseFloat(value) : std::nullopt;
    if (const std::optional<int> whole = ParseInt(value)) return Store::SetInt(key, *whole);
    if (number) return Store::SetFloat(key, *number);
    Store::SetString(key, value);
}

/// One that is switched on, if there is one.
Component* FirstOfType(const ComponentType& type) {
    for (const Search search : {Search::ActiveOnly, Search::All}) {
        for (Component* component : Scene::FindAll<Component>(search)) {
            if (type.Accepts(*component)) return component;
        }
    }
    return nullptr;
}

void Call(Line& line) {
    const std::string name = line.Word();
    std::string_view operationName = name;
    const ComponentType* type = Engine::Types().Find(CutAt(operationName, '.'));
    const OperationInfo* operation = type ? type->Record().FindOperation(operationName) : nullptr;
    if (!operation) line.Fail(Format("there is no operation '{}'", name));
    Component* component = FirstOfType(*type);
    if (!component) line.Fail(Format("the scene has no {}", type->Name));
    if (!operation->ArgumentType) return operation->Invoke(*component, nullptr);

    // Padded, so that a fault in the argument names this line.
    const std::string yaml = std::string(line.Where().Line - 1, '\n') + line.Rest() + " ";
    if (yaml.find_first_not_of("\n ") == std::string::npos) line.Fail(Format("{} needs an argument", name));
    operation->Invoke(*component, operation->ReadArgument(Value(ParseYaml(yaml, line.Where().File))).get());
}

void LoadScene(Line& line) {
    const std::string name = line.IsAtEnd() ? "Test" : line.Word();
    Content& content = PerRun<Content>();
    if (!line.Block.empty()) {
        content.AddFile("scenes/" + name, std::string(line.Where().Line, '\n') + line.Block, line.Where().File);
    }
    if (!content.HasFile("scenes/" + name)) line.Fail(Format("there is no scene '{}'", name));
    Scene::Load(name);
    Engine::Current().Settle();
}

void Boot(Playtest& test, const Line& line) {
    constexpr float kLimit = 120;
    Scene::Load(kBootScene);
    Engine::Current().Settle();
    const auto hasLeft = [] {
        // A start-up ad would wait for ever. Scripts that want to meet it say `scene Boot`.
        if (AdView* ad = AdView::FullScreen()) ad->Close();
        return Scene::Name() != kBootScene;
    };
    if (!test.WaitUntil(hasLeft, kLimit)) line.Fail("no level has started");
    test.Frame();
}

void Include(Playtest& test, Line& line) {
    const std::filesystem::path file = line.File();
    const auto isFile = [&](const std::string& running) {
        std::error_code unknown;
        return std::filesystem::equivalent(running, file, unknown);
    };
    if (const auto first = std::ranges::find_if(test.Running, isFile); first != test.Running.end()) {
        std::string circle;
        for (auto running = first; running != test.Running.end(); ++running) circle += *running + " includes ";
        line.Fail(Format("the scripts include one another without end: {}{}", circle, file.string()));
    }
    std::ifstream script(file);
    if (!script) line.Fail(Format("cannot read {}", file.string()));
    test.RunScript(script, file);
}

}  // namespace

void AddRunCommands(Playtest& test) {
    test.Commands["set"] = Set;
    test.Commands["call"] = Call;
    test.Commands["scene"] = LoadScene;
    test.Commands["boot"] = [&](Line& line) { Boot(test, line); };
    test.Commands["include"] = [&](Line& line) { Include(test, line); };
    test.Commands["wait"] = [&](Line& line) { test.Wait(line.Number()); };
    test.Commands["pause"] = [](Line&) { Engine::Current().SetAppPaused(true); };
    test.Commands["resume"] = [](Line&) { Engine::Current().SetAppPaused(false); };
    test.Commands["remote-config"] = [&](Line& line) { test.Options().RemoteConfigFile = line.File(); };
    test.Commands["restart"] = [&](Line&) { test.Restart(); };
}

}  // namespace hop
