#include "platform/services/rate_state.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace velmora {
namespace {

constexpr int firstInterval = 5;
constexpr int laterInterval = 5;
/// How many launches later to try again when the due one passed without a prompt.
constexpr int missedInterval = 4;
constexpr int largestSaneCount = 100'000'000;
constexpr qint64 largestSaneFile = 65'536;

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

RateState::RateState(const QDir &documents) : m_path(documents.filePath("rateMeFile.json")) {}

void RateState::countLaunch()
{
    Record record = read();
    ++record.appLaunchCount;
    write(record);
}

bool RateState::isDue()
{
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
    Record record = read();
    record.nextAlertIn += laterInterval;
    record.status = "LATER";
    write(record);
}

void RateState::stopAsking(const QString &status)
{
    Record record = read();
    record.showAlert = false;
    record.status = status;
    write(record);
}

RateState::Record RateState::read() const
{
    return parse().value_or(Record{});
}

std::optional<RateState::Record> RateState::parse() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(file.read(largestSaneFile)).object();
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
    const QJsonObject json{
        {"showAlert", record.showAlert},     {"appLaunchCount", record.appLaunchCount},
        {"nextAlertIn", record.nextAlertIn}, {"status", record.status},
        {"automatic", record.automatic},
    };
    const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Compact);
    // Unbuffered, so that a full disk shows here and the old file stays in place.
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        && file.write(bytes) == bytes.size())
        file.commit();
}

bool RateState::canWrite() const
{
    QSaveFile probe(m_path); // never committed
    return probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && probe.putChar(' ');
}

} // namespace velmora
