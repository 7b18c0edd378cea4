#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/Store.h"

namespace hop {

struct SavedChange {
    std::string Key;
    Store::Entry Value;
};

/// The database behind the saved state. While it exists, no other copy of the game can use its folder.
class SaveFile {
public:
    /// Throws `std::runtime_error` when the folder is in use.
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// A damaged file is set aside and reads as empty. One that is merely out of reach throws `std::runtime_error`,
    /// since a game started without it would go on to overwrite it.
    Store::Entries Read() const;

    /// All of them or none. Answers why the disk refused, if it did.
    std::optional<std::string> Write(const std::vector<SavedChange>& changes) const;

private:
    void SetAside() const;

    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace hop
