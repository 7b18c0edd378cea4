#include "engine/content/Asset.h"

#include <map>

#include "engine/base/PerRun.h"
#include "engine/content/Content.h"
#include "engine/content/Scope.h"

namespace hop::detail {
namespace {

/// Each named asset's node with its constants filled in. The node in turn keeps the asset.
struct NamedAssets : std::map<std::string, NodePtr, std::less<>> {};

NodePtr FindNamed(const Value& name) {
    NamedAssets& assets = PerRun<NamedAssets>();
    if (const auto known = assets.find(name.Text()); known != assets.end()) return known->second;
    const NodePtr node = PerRun<Content>().Find(name.Text());
    if (!node) name.Fail(Format("there is no asset '{}'", name.Text()));
    return assets[name.Text()] = Scope().Resolve(node);
}

std::shared_ptr<void> ReadAsset(const NodePtr& node, const Value& value, const AssetReader& reader) {
    if (node->Asset) {
        if (*node->AssetType != reader.Type) value.Fail("this is used as another kind of asset elsewhere");
        return node->Asset;
    }

    // Noted before it is read, so that assets may refer to each other in a circle.
    node->Asset = reader.Make();
    node->AssetType = &reader.Type;
    try {
        reader.Read(Value(node), node->Asset.get());
    } catch (const ContentError&) {
        node->Asset.reset();
        throw;
    }
    return node->Asset;
}

}  // namespace

std::shared_ptr<void> LoadAsset(std::string_view name, const AssetReader& reader) {
    const Value value(MakeScalar(std::string(name), {"(code)"}));
    return ReadAsset(FindNamed(value), value, reader);
}

std::shared_ptr<void> LoadAsset(const Value& value, const AssetReader& reader) {
    if (value.IsNull()) return nullptr;
    if (!value.IsScalar()) return ReadAsset(value.Source(), value, reader);
    try {
        return ReadAsset(FindNamed(value), value, reader);
    } catch (ContentError& fault) {
        fault.UsedFrom(value.Where());
        throw;
    }
}

}  // namespace hop::detail
