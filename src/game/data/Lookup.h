#pragma once

#include <map>
#include <vector>

#include "engine/content/Asset.h"

// What the catalogs share.

namespace hop {

/// Files each entry under its `ID`. The first of an ID wins, and empty entries are skipped.
template <class T>
void IndexByID(const std::vector<Asset<T>>& entries, std::map<int, Asset<T>>& index) {
    for (const Asset<T>& entry : entries) {
        if (entry) index.emplace(entry->ID, entry);
    }
}

/// The handle under this key, or an empty one.
template <class Key, class Handle>
Handle Lookup(const std::map<Key, Handle>& index, Key key) {
    const auto found = index.find(key);
    return found == index.end() ? Handle() : found->second;
}

/// Null outside the list.
template <class T>
const T* ItemAt(const std::vector<T>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

}  // namespace hop
