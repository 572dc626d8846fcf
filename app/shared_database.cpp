#include "app/shared_database.h"

#include <QDebug>
#include <QThread>

#include <sqlite3.h>

namespace velmora {
namespace {

/// The most that one visit, from open() on, waits for other copies of the app in all.
constexpr std::chrono::milliseconds patience{200};
constexpr unsigned long pollMs = 2;

/// SQLite's busy handler: waits a little more while the visit's patience lasts.
int waitBriefly(void *deadline, int)
{
    if (static_cast<const QDeadlineTimer *>(deadline)->hasExpired())
        return 0;
    QThread::msleep(pollMs);
    return 1;
}

} // namespace

void SharedDatabase::Closer::operator()(sqlite3 *connection) const
{
    sqlite3_close(connection);
}

SharedDatabase::SharedDatabase(const QDir &documents) : m_file(documents, "data.db") {}

void SharedDatabase::open()
{
    m_connection.reset();
    m_patience.setRemainingTime(patience);
    m_file.check();
    if (!m_file.writable()) {
        giveUp(m_file.problem());
        return;
    }
    // SQLite refuses every foreign file but one of a single byte, which it would overwrite.
    if (QFileInfo(m_file.path()).size() == 1) {
        giveUp(sqlite3_errstr(SQLITE_NOTADB));
        return;
    }
    sqlite3 *connection = nullptr;
    const int result = sqlite3_open(m_file.path().toUtf8().constData(), &connection);
    m_connection.reset(connection);
    if (result != SQLITE_OK) {
        giveUp(sqlite3_errstr(result));
        return;
    }
    sqlite3_busy_handler(connection, waitBriefly, &m_patience);
    execute(tablesetup);
}

void SharedDatabase::execute(const QString &statement)
{
    if (!m_connection || statement.isEmpty())
        return;
    const QByteArray utf8 = statement.toUtf8();
    const int result = retried([&] {
        return sqlite3_exec(m_connection.get(), utf8.constData(), nullptr, nullptr, nullptr);
    });
    if (result != SQLITE_OK)
        giveUp(sqlite3_errmsg(m_connection.get()));
}

void SharedDatabase::logVisit(const QString &content, const QString &content2)
{
    qInfo("%s", tablesetup);
    open();
    addTextRow(content, content2);
}

void SharedDatabase::addTextRow(const QString &content, const QString &content2)
{
    if (!m_connection)
        return;
    const QByteArray first = content.toUtf8();
    const QByteArray second = content2.toUtf8();
    sqlite3_stmt *insert = nullptr;
    int result = sqlite3_prepare_v2(m_connection.get(), "INSERT INTO test VALUES (NULL, ?, ?);", -1,
                                    &insert, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_bind_text(insert, 1, first.constData(), int(first.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, second.constData(), int(second.size()), SQLITE_STATIC);
        result = retried([&] {
            sqlite3_reset(insert);
            return sqlite3_step(insert);
        });
    }
    sqlite3_finalize(insert);
    if (result != SQLITE_DONE)
        giveUp(sqlite3_errstr(result));
}

int SharedDatabase::retried(const std::function<int()> &statement) const
{
    // Where waiting could deadlock two copies, SQLite answers "busy" at once, and the statement
    // has to be run again once the other is through.
    int result = statement();
    while (result == SQLITE_BUSY && !m_patience.hasExpired()) {
        QThread::msleep(pollMs);
        result = statement();
    }
    return result;
}

void SharedDatabase::giveUp(const QString &reason)
{
    qWarning().noquote() << "Can't use" << m_file.path() << "-" << reason;
    m_connection.reset();
}

} // namespace velmora
