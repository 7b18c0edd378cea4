// Reads any text as a scene, a template or a family of templates. A `ContentError` is the only way in which that may
// fail.

#include <memory>

#include "app/GameRun.h"
#include "engine/content/Content.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/platform/Device.h"

namespace hop {
namespace {

/// A run keeps every template that it has met, so a new one is started now and then.
Engine& FreshEnoughRun() {
    constexpr int kInputsPerRun = 300;
    static const TypeRegistry kTypes = AllTypes();
    static std::unique_ptr<Engine> run;
    static int inputs = 0;
    if (inputs++ % kInputsPerRun == 0) {
        run.reset();
        run = std::make_unique<Engine>(EngineOptions{Device::ExecutableFolder() / "content"}, kTypes);
    }
    return *run;
}

void Build(const NodePtr& node) {
    try {
        const auto plans = node->Is == Node::Kind::List ? ExpandScene(node) : std::vector{ExpandTemplate(node)};
        for (SceneObject* root : ObjectBuilder(ObjectBuilder::Purpose::Scene).Build(plans)) root->Destroy();
    } catch (const ContentError&) {
        // Refused, as it may be.
    }
}

void Read(std::string_view text) {
    Content& content = PerRun<Content>();
    content.AddFile("templates/fuzzed", text);
    const NodePtr file = content.File("templates/fuzzed");
    if (file->Is == Node::Kind::List) return Build(file);
    if (!IsTemplateFamily(*file)) return Build(ParseYaml("fuzzed", "name"));
    for (const Node::Entry& entry : file->Entries) Build(ParseYaml("fuzzed/" + entry.Key, "name"));
}

}  // namespace
}  // namespace hop

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    hop::Engine& run = hop::FreshEnoughRun();
    try {
        hop::Read({data, size});
    } catch (const hop::ContentError&) {
        // Not even YAML.
    }
    run.Settle();
    return 0;
}
