/*
 * Adds the commands that steer the run itself: stored values, calls into components, scenes,
 * nested scripts, waiting and pausing. Questions about checkpoints are answered from a scene's
 * blueprints, without loading the scene. Nested scripts, from `include` and `each-checkpoint`, go
 * back through Playtest::RunScript, and text that is parsed again is padded with empty lines so
 * that errors point at the right line of the script.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/content/Blueprint.h"
#include "engine/content/Content.h"
#include "engine/store/Store.h"
#include "engine/world/Scene.h"
#include "game/Pref.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "sdk/local/AdView.h"

namespace hop {
namespace {

/// The sections of a level scene's course in playing order, each the object that holds a checkpoint, as its content
/// lays them out. Nothing is built, so that a script can ask before the level runs.
std::vector<Blueprint> SectionsOf(std::string_view scene, const Line& line) {
    const NodePtr file = PerRun<Content>().File(Format("scenes/{}", scene));
    if (!file) line.Fail(Format("there is no scene '{}'", scene));
    std::vector<Blueprint> sections;
    // A lambda cannot name itself, so it is handed itself as an argument.
    const auto collect = [&](const auto& self, const Blueprint& object) -> void {
        for (const Blueprint& child : object.Children) {
            const bool isCheckpoint =
                std::ranges::any_of(child.Parts, [](const auto& part) { return part.Key == "CheckPoint"; });
            // The parent is added once for each checkpoint directly below it, so an index in the
            // list is the number of a checkpoint. It goes in before the child is searched, which
            // keeps the order of the content.
            if (isCheckpoint) sections.push_back(object);
            self(self, child);
        }
    };
    // An unnamed top object makes the roots of the scene children like any others, so a checkpoint
    // among them is found too.
    Blueprint top;
    top.Children = ExpandScene(file);
    collect(collect, top);
    return sections;
}

bool Holds(const Blueprint& object, std::string_view name) {
    return object.Name == name ||
           std::ranges::any_of(object.Children, [&](const Blueprint& child) { return Holds(child, name); });
}

/// `@Name`: the checkpoint of the section that holds that object, in the level that the key is for.
int CheckpointHolding(std::string_view key, std::string_view name, const Line& line) {
    const std::string_view prefix = KeyPref::CHECK_POINT;
    // The rest of the key after the prefix is the name of the scene to search.
    if (!key.starts_with(prefix)) line.Fail(Format("only a {} key can name a checkpoint by what it holds", prefix));
    const std::vector<Blueprint> sections = SectionsOf(key.substr(prefix.size()), line);
    // The first match wins, so an outer section comes before one nested in it.
    const auto found = std::ranges::find_if(sections, [&](const Blueprint& section) { return Holds(section, name); });
    if (found == sections.end()) line.Fail(Format("no section of {} holds '{}'", key.substr(prefix.size()), name));
    return static_cast<int>(found - sections.begin());
}

// The form of the value picks the stored type, tried in this order: a checkpoint by name, a whole
// number, a fraction, and else a string, which may hold spaces.
void Set(Line& line) {
    const std::string key = line.Word();
    const std::string value = line.Rest();
    if (value.starts_with('@')) return Store::SetInt(key, CheckpointHolding(key, value.substr(1), line));
    // Only text with a dot is tried as a fraction, so a word such as nan or inf stays a string.
    const std::optional<float> number = value.find('.') != std::string::npos ? ParseFloat(value) : std::nullopt;
    if (const std::optional<int> whole = ParseInt(value)) return Store::SetInt(key, *whole);
    if (number) return Store::SetFloat(key, *number);
    Store::SetString(key, value);
}

/// One that is switched on, if there is one.
Component* FirstOfType(const ComponentType& type) {
    // The second pass, which takes in what is switched off, is reached only if the first finds
    // nothing.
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
    // CutAt takes the type's name off the front and leaves the operation's:
    // "UIButtonMultiTask.OnClick" gives UIButtonMultiTask and OnClick. The lookup of the operation
    // therefore has to come after it.
    const ComponentType* type = Engine::Types().Find(CutAt(operationName, '.'));
    const OperationInfo* operation = type ? type->Record().FindOperation(operationName) : nullptr;
    if (!operation) line.Fail(Format("there is no operation '{}'", name));
    Component* component = FirstOfType(*type);
    if (!component) line.Fail(Format("the scene has no {}", type->Name));
    // Words left over after an operation without an argument are turned down by RunLine.
    if (!operation->ArgumentType) return operation->Invoke(*component, nullptr);

    // Padded, so that a fault in the argument names this line.
    const std::string yaml = std::string(line.Where().Line - 1, '\n') + line.Rest() + " ";
    // Nothing but padding means that the line gave no argument.
    if (yaml.find_first_not_of("\n ") == std::string::npos) line.Fail(Format("{} needs an argument", name));
    // The operation reads the YAML as its own argument type. The object it returns lives until the
    // end of this statement, so the pointer holds during the call.
    operation->Invoke(*component, operation->ReadArgument(Value(ParseYaml(yaml, line.Where().File))).get());
}

void LoadScene(Line& line) {
    const std::string name = line.IsAtEnd() ? "Test" : line.Word();
    Content& content = PerRun<Content>();
    if (!line.Block.empty()) {
        content.AddFile("scenes/" + name, std::string(line.Where().Line, '\n') + line.Block, line.Where().File);
    }
    // Tested after the block is added, so a scene written in the script passes as well as one from
    // the content.
    if (!content.HasFile("scenes/" + name)) line.Fail(Format("there is no scene '{}'", name));
    Scene::Load(name);
    Engine::Current().Settle();
}

void Boot(Playtest& test, const Line& line) {
    constexpr float kLimit = 120;
    Scene::Load(kBootScene);
    Engine::Current().Settle();
    // The condition also acts: it is tested before every frame, and closes a full-screen ad each
    // time it finds one.
    const auto hasLeft = [] {
        // A start-up ad would wait for ever. Scripts that want to meet it say `scene Boot`.
        if (AdView* ad = AdView::FullScreen()) ad->Close();
        return Scene::Name() != kBootScene;
    };
    if (!test.WaitUntil(hasLeft, kLimit)) line.Fail("no level has started");
    // Gives the new scene one frame before the next line of the script runs.
    test.Frame();
}

/// Runs the lines below once for each checkpoint of a level, with `$checkpoint` standing for its number.
void EachCheckpoint(Playtest& test, Line& line) {
    const std::string scene = line.Word();
    const size_t count = SectionsOf(scene, line).size();
    // The lines keep their numbers, and lose the indent that makes them a block.
    std::string block = std::string(line.Where().Line, '\n');
    std::istringstream lines(line.Block);
    // A line of nothing but spaces has no first other character; the smaller of that position and
    // its length leaves it empty.
    for (std::string text; std::getline(lines, text);)
        block += text.substr(std::min(text.find_first_not_of(' '), text.size())) + '\n';
    const std::string file(line.Where().File);
    for (size_t checkpoint = 0; checkpoint < count; ++checkpoint) {
        // Each round starts from the untouched block. For three checkpoints, the marker becomes 0,
        // 1 and then 2.
        std::string body = block;
        for (size_t at = 0; (at = body.find("$checkpoint", at)) != std::string::npos;)
            body.replace(at, std::string_view("$checkpoint").size(), Format("{}", checkpoint));
        std::istringstream script(body);
        try {
            test.RunScript(script, file);
        } catch (const ContentError& fault) {
            // Adds the round to the message, as the same line runs once for each checkpoint.
            line.Fail(Format("at checkpoint {}: {}", checkpoint, fault.what()));
        }
    }
}

void Include(Playtest& test, Line& line) {
    const std::filesystem::path file = line.File();
    const auto isFile = [&](const std::string& running) {
        std::error_code unknown;
        // Compares the files themselves, so two spellings of one path match. With the error code,
        // a name that cannot be looked up counts as no match instead of throwing.
        return std::filesystem::equivalent(running, file, unknown);
    };
    if (const auto first = std::ranges::find_if(test.Running, isFile); first != test.Running.end()) {
        std::string circle;
        // Lists the circle from its first script on: if a includes b and b includes a, it reads "a
        // includes b includes a".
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
    test.Commands["each-checkpoint"] = [&](Line& line) { EachCheckpoint(test, line); };
    test.Commands["wait"] = [&](Line& line) { test.Wait(line.Number()); };
    // Until `resume`, Playtest::Frame does nothing, so a `wait` in between passes without the game
    // moving on.
    test.Commands["pause"] = [](Line&) { Engine::Current().SetAppPaused(true); };
    test.Commands["resume"] = [](Line&) { Engine::Current().SetAppPaused(false); };
    test.Commands["remote-config"] = [&](Line& line) { test.Options().RemoteConfigFile = line.File(); };
    test.Commands["restart"] = [&](Line&) { test.Restart(); };
}

}  // namespace hop
