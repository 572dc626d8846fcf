#pragma once

#include <QDir>

#include <optional>

namespace velmora {

/// When to ask for a rating, and what the user answered. It all lives in "rateMeFile.json", which
/// every operation reads afresh and replaces atomically; a missing or damaged file starts anew.
class RateState {
public:
    explicit RateState(const QDir &documents);

    void countLaunch();
    /// Never true where the answer could not be stored.
    bool isDue();

    void recordRated() { stopAsking("RATED"); }
    void recordNever() { stopAsking("NEVER"); }
    void recordLater();

private:
    struct Record;

    void stopAsking(const QString &status);
    Record read() const;
    std::optional<Record> parse() const;
    void write(const Record &record);
    bool canWrite() const;

    QString m_path;
};

} // namespace velmora
