#include "platform/services/rate_state.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

namespace velmora {
namespace {

constexpr int firstInterval = 5;
constexpr int laterInterval = 5;
/// How many launches later to try again when the due one passed without a prompt.
constexpr int missedInterval = 4;
constexpr int largestSaneCount = 100'000'000;

bool isCount(const QJsonValue &value)
{
    const int count = value.toInt(-1); // also -1 for a fraction or anything but a number
    return count >= 0 && count <= largestSaneCount;
}

} // namespace

struct RateState::Record {
    bool showAlert = true;
    int appLaunchCount = 0;
    int nextAlertIn = firstInterval;
    QString status = "NONE";
    bool automatic = true;
};

/// One read, modify and write of the file, under the lock that all copies of the app share.
/// A lock left by a copy that was killed is taken over at once.
class RateState::Change {
public:
    explicit Change(RateState &state, std::chrono::milliseconds wait = otherCopies::firstWait)
        : m_lock(state.m_lock.path())
    {
        state.m_lock.check();
        if (!state.m_lock.writable())
            return;
        const QDeadlineTimer deadline(wait);
        // Not QLockFile's own wait, which looks again only after 100 and 300 ms.
        while (!(m_held = m_lock.tryLock(0)) && !deadline.hasExpired()
               && m_lock.error() == QLockFile::LockFailedError)
            QThread::msleep(ulong(otherCopies::pollEvery.count()));
    }

    bool held() const { return m_held; }
    /// Whether another copy kept the lock for the whole wait.
    bool busy() const { return !m_held && m_lock.error() == QLockFile::LockFailedError; }

private:
    QLockFile m_lock;
    bool m_held = false;
};

RateState::RateState(const QDir &documents)
    : m_file(documents, "rateMeFile.json"), m_lock(documents, "rateMeFile.json.lock")
{}

bool RateState::countLaunch(bool again)
{
    return update([](Record &record) { ++record.appLaunchCount; },
                  again ? otherCopies::retryWait : otherCopies::firstWait);
}

bool RateState::isDue()
{
    const Change change(*this);
    if (!change.held())
        return false;
    const std::optional<Record> stored = parse();
    if (!stored) {
        write({});
        return false;
    }
    Record record = *stored;
    if (!record.showAlert)
        return false;
    if (record.nextAlertIn < record.appLaunchCount) {
        record.nextAlertIn = record.appLaunchCount + missedInterval;
        write(record);
    }
    return record.nextAlertIn == record.appLaunchCount && canWrite();
}

void RateState::recordLater()
{
    update(
        [](Record &record) {
            record.nextAlertIn += laterInterval;
            record.status = "LATER";
        },
        otherCopies::firstWait);
}

void RateState::stopAsking(const QString &status)
{
    update(
        [&](Record &record) {
            record.showAlert = false;
            record.status = status;
        },
        otherCopies::firstWait);
}

bool RateState::update(const std::function<void(Record &)> &change, std::chrono::milliseconds wait)
{
    const Change lock(*this, wait);
    if (!lock.held())
        return !lock.busy();
    Record record = read();
    change(record);
    write(record);
    return true;
}

RateState::Record RateState::read()
{
    return parse().value_or(Record{});
}

std::optional<RateState::Record> RateState::parse()
{
    if (!usable() || !m_file.readable())
        return std::nullopt;
    QFile file(m_file.path());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    if (!json["showAlert"].isBool() || !isCount(json["appLaunchCount"])
        || !isCount(json["nextAlertIn"]) || !json["status"].isString()
        || !json["automatic"].isBool())
        return std::nullopt;
    return Record{json["showAlert"].toBool(), json["appLaunchCount"].toInt(),
                  json["nextAlertIn"].toInt(), json["status"].toString(),
                  json["automatic"].toBool()};
}

void RateState::write(const Record &record)
{
    if (!usable())
        return;
    const QJsonObject json{
        {"showAlert", record.showAlert},     {"appLaunchCount", record.appLaunchCount},
        {"nextAlertIn", record.nextAlertIn}, {"status", record.status},
        {"automatic", record.automatic},
    };
    const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Compact);
    // Unbuffered, so that a full disk shows here and the old file stays in place.
    QSaveFile file(m_file.path());
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        && file.write(bytes) == bytes.size())
        file.commit();
}

bool RateState::canWrite()
{
    if (!usable())
        return false;
    QSaveFile probe(m_file.path()); // never committed
    return probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && probe.putChar(' ');
}

bool RateState::usable()
{
    m_file.check();
    if (m_file.writable())
        return true;
    if (!std::exchange(m_complained, true))
        qWarning().noquote() << "Leaving" << m_file.path() << "alone, since" << m_file.problem();
    return false;
}

} // namespace velmora
