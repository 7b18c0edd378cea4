/*
 * Gathers changed keys on the caller's thread and writes them to the save file on another, so that
 * a commit does not wait for the disk. Changes pass from an unguarded list through one under the
 * mutex to the worker's own, where they stay until a write succeeds. Two counters, of commits
 * asked for and tried, tell the worker when to wake and a flush when to return.
 */
#include "engine/store/SaveWriter.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "engine/base/Log.h"

namespace hop {
namespace {

constexpr std::chrono::seconds kRetryInterval{1};

void Note(std::vector<SavedChange>& changes, SavedChange change) {
    const auto earlier = std::ranges::find(changes, change.Key, &SavedChange::Key);
    if (earlier == changes.end()) {
        changes.push_back(std::move(change));
    } else {
        *earlier = std::move(change);
    }
}

// The newer change wins for a shared key: a=1 under a=2 leaves only a=2.
void MoveInto(std::vector<SavedChange>& older, std::vector<SavedChange>& newer) {
    for (SavedChange& change : newer) Note(older, std::move(change));
    newer.clear();
}

}  // namespace

SaveWriter::SaveWriter(SaveFile& file, Store::Entries saved)
    : _file(file), _whole(std::move(saved)), _thread([this] { Work(); }) {}

SaveWriter::~SaveWriter() {
    // Must come before the stop, since the worker leaves without writing what it still holds.
    Flush();
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void SaveWriter::Put(std::string_view key, const Store::Entry& value) {
    Note(_uncommitted, {std::string(key), value});
}

void SaveWriter::Commit() {
    const std::lock_guard lock(_mutex);
    if (!_uncommitted.empty()) HandOver();
    Report();
}

void SaveWriter::Flush() {
    std::unique_lock lock(_mutex);
    // Asks even with nothing new, so that a refused write is tried again at once. The wait ends
    // with the try, not with success, or a full disk would hang it.
    HandOver();
    _changed.wait(lock, [this] { return _lastTried == _lastAsked; });
    Report();
}

void SaveWriter::HandOver() {
    MoveInto(_committed, _uncommitted);
    ++_lastAsked;
    _changed.notify_all();
}

void SaveWriter::Report() {
    for (const std::string& warning : _warnings) Log::Warning("{}", warning);
    _warnings.clear();
    if (_refusal && !_hasReportedRefusal) Log::Warning("Cannot save, but will keep trying: {}", *_refusal);
    // A run of refusals is told once; a success in between lets the next be told.
    _hasReportedRefusal = _refusal.has_value();
}

void SaveWriter::Work() {
    std::vector<SavedChange> unwritten;
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait_for(lock, kRetryInterval, [this] { return _isStopping || _lastTried != _lastAsked; });
        if (_isStopping) return;
        // Taken together with the changes it covers: if commit 6 arrives while 5 is being written,
        // _lastTried becomes 5 and the loop goes round again without waiting.
        const int64_t commit = _lastAsked;
        MoveInto(unwritten, _committed);

        lock.unlock();
        for (const SavedChange& change : unwritten) _whole.insert_or_assign(change.Key, change.Value);
        std::vector<std::string> warnings;
        std::optional<std::string> refusal =
            unwritten.empty() ? std::nullopt : _file.Write(unwritten, _whole, warnings);
        if (!refusal) unwritten.clear();
        lock.lock();

        std::ranges::move(warnings, std::back_inserter(_warnings));
        _refusal = std::move(refusal);
        _lastTried = commit;
        _changed.notify_all();
    }
}

}  // namespace hop
