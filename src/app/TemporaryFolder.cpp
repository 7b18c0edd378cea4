/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it, contents
 * included, with the object.
 */
#include "app/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace hop {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "hopstacle-XXXXXX";
    // Rewrites the Xs in place, so the pattern has to be a writable string.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace hop
