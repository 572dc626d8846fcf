#pragma once

#include "platform/services/document_file.h"

#include <QDir>

#include <functional>
#include <optional>

namespace velmora {

/// When to ask for a rating, and what the user answered. It all lives in "rateMeFile.json", which
/// every operation reads afresh and replaces atomically; a missing or damaged file starts anew.
/// Each change holds a lock, so that two copies of the app that start together both count. Where
/// something other than a file stands in its place, nothing is written and nothing is asked.
class RateState {
public:
    explicit RateState(const QDir &documents);

    /// False while another copy of the app holds the file for longer than a change may wait:
    /// then nothing was counted, and it is worth trying again a moment later, with `again`,
    /// which waits less.
    bool countLaunch(bool again = false);
    /// Never true where the answer could not be stored.
    bool isDue();

    void recordRated() { stopAsking("RATED"); }
    void recordNever() { stopAsking("NEVER"); }
    void recordLater();

private:
    struct Record;

    class Change;

    void stopAsking(const QString &status);
    /// Reads, changes and writes the record under the lock. False if another copy kept it busy
    /// for the whole wait.
    bool update(const std::function<void(Record &)> &change, std::chrono::milliseconds wait);
    Record read();
    std::optional<Record> parse();
    void write(const Record &record);
    bool canWrite();
    /// Whether the file may be used now; says once why not.
    bool usable();

    DocumentFile m_file;
    DocumentFile m_lock;
    bool m_complained = false;
};

} // namespace velmora
