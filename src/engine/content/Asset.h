#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/content/Schema.h"

namespace hop {
namespace detail {

struct AssetReader {
    const std::type_info& Type;
    std::shared_ptr<void> (*Make)();
    void (*Read)(const Value&, void* asset);
};

std::shared_ptr<void> LoadAsset(std::string_view name, const AssetReader& reader);
std::shared_ptr<void> LoadAsset(const Value& value, const AssetReader& reader);

}  // namespace detail

/// A record that many objects share: a catalog entry, an animator's clips, a sound. Content gives its name, which is
/// a file below `content/` or one entry of such a file ("catalogs/pets/frog"), or writes it in place. One name
/// gives one instance per run. It may be empty, and is used like a pointer.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    explicit Asset(std::shared_ptr<T> record) : _record(std::move(record)) {}

    /// Throws `ContentError`.
    static Asset Load(std::string_view name) { return From(name); }

    T* Get() const { return _record.get(); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *_record; }

    friend void ReadValue(const Value& value, Asset& out) { out = From(value); }

private:
    template <class Source>
    static Asset From(const Source& source) {
        const detail::AssetReader reader{
            typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
            [](const Value& value, void* asset) { ReadValue(value, *static_cast<T*>(asset)); }};
        return Asset(std::static_pointer_cast<T>(detail::LoadAsset(source, reader)));
    }

    std::shared_ptr<T> _record;
};

}  // namespace hop
