#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/content/Node.h"

namespace hop {

class SceneObject;

/// The YAML files of the content folder, each parsed once per run. A name is a path below that folder, without
/// ".yaml". One per run.
class Content {
public:
    /// Lays a text over the folder, as if it were that file. `shownAs` is the file's name in faults.
    void AddFile(std::string_view name, std::string_view text, std::string_view shownAs = {});

    /// The whole file. Null when there is none.
    NodePtr File(std::string_view name);
    bool HasFile(std::string_view name) const;

    /// What a name stands for: a file, or else an entry of the file that its folder part names. Null for neither.
    NodePtr Find(std::string_view name);

    /// The names of all files below a folder ("" for all), sorted.
    std::vector<std::string> List(std::string_view folder) const;
    bool HasRead(std::string_view name) const { return _files.contains(name); }

    /// A value from one of the files in `constants/`, or null.
    NodePtr Constant(std::string_view name);
    std::vector<std::string_view> ConstantNames();
    /// Of every template, also of those that share a file.
    std::vector<std::string> TemplateNames();
    /// The constants as they come out where no `let` is in force, each worked out once.
    std::map<std::string, NodePtr, std::less<>>& WorkedOutConstants() { return _workedOut; }

    /// Where the file is, or would be.
    static std::filesystem::path PathOf(std::string_view name);

private:
    using Nodes = std::map<std::string, NodePtr, std::less<>>;

    void ReadConstants();

    Nodes _files;
    std::optional<Nodes> _constants;
    Nodes _workedOut;
};

/// Builds every scene and template without running any, and returns each fault once, as "file:line: what is wrong".
std::vector<std::string> CheckContent();

/// Throws `ContentError` when a scene that code loads is missing.
void CheckSceneExists(std::string_view scene);
/// Throws `ContentError` when a scene that code loads, built as these roots, could never start.
void CheckSceneStarts(std::string_view scene, std::span<SceneObject* const> roots);

}  // namespace hop
