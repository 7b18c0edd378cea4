/*
 * Finds content by name, a path below the content folder without ".yaml", and hands out its parsed
 * nodes. Files are read when first asked for and kept in `_files`, where `AddFile` can also put
 * text that has no file on disk. `Find` looks inside template families as well, and the constants
 * of all their files are merged into one table on first use.
 */
#include "engine/content/Content.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/content/Blueprint.h"
#include "engine/content/Value.h"
#include "engine/world/Engine.h"

namespace hop {
namespace {

namespace fs = std::filesystem;

/// A name never leads out of the content folder.
bool IsName(std::string_view name) {
    // Refuses ".." anywhere, even within a word. A leading slash is refused because joining an
    // absolute path to a folder discards the folder.
    return !name.empty() && !name.starts_with('/') && name.find("..") == std::string_view::npos;
}

}  // namespace

void Content::AddFile(std::string_view name, std::string_view text, std::string_view shownAs) {
    _files[std::string(name)] = ParseYaml(text, shownAs.empty() ? Format("{}.yaml", name) : std::string(shownAs));
    if (!name.starts_with("constants/")) return;
    // Both may hold values from the file just replaced, so they are dropped; the table is read
    // again when next asked for.
    _constants.reset();
    _workedOut.clear();
}

// Gives null when there is no such file, but throws when it exists and cannot be opened. The same
// name gives the same node until `AddFile` replaces it, which the expander's check for templates
// that use themselves relies on.
NodePtr Content::File(std::string_view name) {
    if (const auto known = _files.find(name); known != _files.end()) return known->second;
    if (!HasFile(name)) return nullptr;

    const std::string shownAs = Format("content/{}.yaml", name);
    const std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) throw ContentError({shownAs}, "the file cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return _files.emplace(name, ParseYaml(text.view(), shownAs)).first->second;
}

bool Content::HasFile(std::string_view name) const {
    std::error_code ignored;
    // With the error code, a failing look at the disk counts as no file and does not throw.
    return _files.contains(name) || (IsName(name) && fs::is_regular_file(PathOf(name), ignored));
}

NodePtr Content::Find(std::string_view name) {
    // The family first, if it is known to have the entry: that spares a look at the disk.
    const size_t slash = name.rfind('/');
    // Splits at the last slash only: "enemies/cave/bat" is the file of that name or entry "bat" of
    // "enemies/cave".
    if (slash == std::string_view::npos) return File(name);
    const std::string_view family = name.substr(0, slash);
    const auto entry = [&]() -> NodePtr {
        const NodePtr file = File(family);
        return file ? file->Find(name.substr(slash + 1)) : nullptr;
    };
    if (NodePtr found = HasRead(family) && !HasRead(name) ? entry() : nullptr) return found;
    NodePtr file = File(name);
    // The family may not have been read yet, in which case this reads it.
    return file ? file : entry();
}

std::vector<std::string> Content::List(std::string_view folder) const {
    // A set, since a file can be both on disk and in memory; it also keeps the names sorted.
    std::set<std::string> names;
    const fs::path& top = Engine::Options().ContentFolder;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(top / folder, ignored)) {
        if (entry.path().extension() != ".yaml") continue;
        names.insert(entry.path().lexically_relative(top).replace_extension().generic_string());
    }
    for (const auto& [name, node] : _files) {
        // The slash is part of the test so that "scenes" does not match a folder whose name merely
        // begins that way.
        if (folder.empty() || name.starts_with(Format("{}/", folder))) names.insert(name);
    }
    return {names.begin(), names.end()};
}

NodePtr Content::Constant(std::string_view name) {
    if (!_constants) ReadConstants();
    const auto found = _constants->find(name);
    return found == _constants->end() ? nullptr : found->second;
}

std::vector<std::string_view> Content::ConstantNames() {
    if (!_constants) ReadConstants();
    // These are views, so don't hold on to them across an `AddFile` that drops the table.
    std::vector<std::string_view> names;
    for (const auto& entry : *_constants) names.push_back(entry.first);
    return names;
}

// Reads every template file to tell families from single templates, so it is costly; the expander
// calls it only to word a fault.
std::vector<std::string> Content::TemplateNames() {
    std::vector<std::string> names;
    for (const std::string& file : List("templates")) {
        const std::string name = file.substr(file.find('/') + 1);
        const NodePtr body = File(file);
        if (!body || !IsTemplateFamily(*body)) {
            names.push_back(name);
            continue;
        }
        for (const Node::Entry& entry : body->Entries) names.push_back(name + "/" + entry.Key);
    }
    return names;
}

void Content::ReadConstants() {
    // Filled apart and moved over at the end, so a fault midway leaves no half-read table behind.
    Nodes constants;
    for (const std::string& name : List("constants")) {
        const NodePtr file = File(name);
        if (!file) continue;
        for (const auto& [key, value] : Value(file).Entries()) {
            // `emplace` keeps the first value, whose file the fault can then name. A constant must
            // be unique across all the files.
            const auto [first, isNew] = constants.emplace(key, value.Source());
            if (!isNew) value.Fail(Format("the constant '{}' is in {} already", key, first->second->Where.File));
        }
    }
    _constants = std::move(constants);
}

fs::path Content::PathOf(std::string_view name) {
    return Engine::Options().ContentFolder / Format("{}.yaml", name);
}

}  // namespace hop
