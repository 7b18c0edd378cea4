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
    explicit SaveWriter(const SaveFile& file);
    /// Flushes.
    ~SaveWriter();

    /// Notes a change for the next commit.
    void Put(std::string_view key, const Store::Entry& value);
    void Commit();
    /// Commits, and waits until the disk has taken or refused everything.
    void Flush();

private:
    void HandOver();
    void ReportRefusal();
    void Work();

    const SaveFile& _file;
    std::vector<SavedChange> _uncommitted;
    bool _hasReportedRefusal = false;

    std::mutex _mutex;  ///< Guards the members below.
    std::condition_variable _changed;
    std::vector<SavedChange> _committed;
    int64_t _lastAsked = 0;  ///< Commits are numbered.
    int64_t _lastTried = 0;
    std::optional<std::string> _refusal;
    bool _isStopping = false;

    std::thread _thread;
};

}  // namespace hop
