#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/SaveFile.h"

namespace hop {

/// Writes changes on a thread of its own, so that no frame waits for the disk. It joins commits but never splits one,
/// and keeps trying what the disk has refused.
class SaveWriter {
public:
    /// `saved` is what the file holds now.
    SaveWriter(SaveFile& file, Store::Entries saved);
    /// Flushes.
    ~SaveWriter();

    /// Notes a change for the next commit.
    void Put(std::string_view key, const Store::Entry& value);
    void Commit();
    /// Commits, and waits until the disk has taken or refused everything.
    void Flush();
    /// The disk refused the last commit that was tried.
    bool IsRefused() const { return _hasReportedRefusal; }

private:
    void HandOver();
    /// Logs what the thread has to say.
    void Report();
    void Work();

    SaveFile& _file;
    Store::Entries _whole;  ///< All that has been committed, for a file that has to be written afresh. Its thread's.
    std::vector<SavedChange> _uncommitted;
    bool _hasReportedRefusal = false;

    std::mutex _mutex;  ///< Guards the members below.
    std::condition_variable _changed;
    std::vector<SavedChange> _committed;
    int64_t _lastAsked = 0;  ///< Commits are numbered.
    int64_t _lastTried = 0;
    std::optional<std::string> _refusal;
    std::vector<std::string> _warnings;
    bool _isStopping = false;

    std::thread _thread;
};

}  // namespace hop
