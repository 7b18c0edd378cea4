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

/// The database behind the saved state. While it exists, no other copy of the game can use the file, by whatever path
/// it reaches it.
class SaveFile {
public:
    /// Throws `std::runtime_error` when the file is in use.
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// A damaged file, or a database of another shape, is set aside and reads as empty. One that is merely out of
    /// reach throws `std::runtime_error`, since a game started without it would go on to overwrite it.
    Store::Entries Read();

    /// All of them or none. When the file is no longer the one that was read, since it was removed or replaced while
    /// the game ran, `whole` is written in its place. Answers why the disk refused, if it did. It runs on a thread of
    /// its own, so whatever else it has to say goes into `warnings`, for the main thread's log.
    std::optional<std::string> Write(const std::vector<SavedChange>& changes, const Store::Entries& whole,
                                     std::vector<std::string>& warnings);

private:
    /// Opens the file, making it if need be, and locks it. Answers why it could not.
    std::optional<std::string> Claim();
    /// The path still leads to the file that is locked.
    bool IsClaimed() const;
    /// Claims the file that now stands at the path, or a new one in place of it if it is damaged.
    std::optional<std::string> ClaimAnew(std::vector<std::string>& warnings);
    /// Says how it went.
    std::string SetAside();

    std::filesystem::path _path;
    int _lock = -1;
    bool _isWholeDue = false;  ///< The file was lost, and not all of the state has reached the one in its place.
};

}  // namespace hop
