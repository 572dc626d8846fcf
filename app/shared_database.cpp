#include "app/shared_database.h"

#include <QDebug>
#include <QThread>

#include <sqlite3.h>

namespace velmora {
namespace {

/// Rows beyond this many, while the file stays busy, are dropped: they would only be more of
/// the same, and the line must not grow without end.
constexpr size_t mostWaiting = 100;

/// SQLite's busy handler: waits a little more while the patience lasts.
int waitBriefly(void *deadline, int)
{
    if (static_cast<const QDeadlineTimer *>(deadline)->hasExpired())
        return 0;
    QThread::msleep(ulong(otherCopies::pollEvery.count()));
    return 1;
}

} // namespace

void SharedDatabase::Closer::operator()(sqlite3 *connection) const
{
    sqlite3_close(connection);
}

SharedDatabase::SharedDatabase(const QDir &documents, Scheduler &scheduler)
    : m_file(documents, "data.db"), m_scheduler(scheduler)
{}

SharedDatabase::~SharedDatabase()
{
    m_patience.setRemainingTime(otherCopies::firstWait);
    if (m_connection)
        run();
}

void SharedDatabase::open()
{
    m_connection.reset();
    m_patience.setRemainingTime(otherCopies::firstWait);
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
    add({tablesetup});
}

void SharedDatabase::execute(const QString &statement)
{
    if (!statement.isEmpty())
        add({statement.toUtf8()});
}

void SharedDatabase::logVisit(const QString &content, const QString &content2)
{
    qInfo("%s", tablesetup);
    open();
    add(Step::row(content, content2));
}

void SharedDatabase::add(Step step)
{
    if (!m_connection)
        return;
    if (m_waiting.size() < mostWaiting)
        m_waiting.push_back(std::move(step));
    if (!m_retry)
        runOrRetry();
}

void SharedDatabase::runOrRetry()
{
    if (run())
        return;
    m_retry = m_scheduler.after(otherCopies::retryAfter, [this] {
        m_retry.reset();
        m_patience.setRemainingTime(otherCopies::retryWait);
        runOrRetry();
    });
}

bool SharedDatabase::run()
{
    while (!m_waiting.empty()) {
        const int result = perform(m_waiting.front());
        if (result == SQLITE_BUSY)
            return false;
        if (result != SQLITE_OK) {
            giveUp(sqlite3_errmsg(m_connection.get()));
            break;
        }
        m_waiting.pop_front();
    }
    return true;
}

int SharedDatabase::perform(const Step &step) const
{
    if (!step.isRow) {
        return retried([&] {
            return sqlite3_exec(m_connection.get(), step.statement.constData(), nullptr, nullptr,
                                nullptr);
        });
    }
    sqlite3_stmt *insert = nullptr;
    int result = sqlite3_prepare_v2(m_connection.get(), step.statement.constData(),
                                    int(step.statement.size()), &insert, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_bind_text(insert, 1, step.content.constData(), int(step.content.size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, step.content2.constData(), int(step.content2.size()),
                          SQLITE_STATIC);
        result = retried([&] {
            sqlite3_reset(insert);
            return sqlite3_step(insert);
        });
        if (result == SQLITE_DONE)
            result = SQLITE_OK;
    }
    sqlite3_finalize(insert);
    return result;
}

int SharedDatabase::retried(const std::function<int()> &statement) const
{
    // Where waiting could deadlock two copies, SQLite answers "busy" at once, and the statement
    // has to be run again once the other is through.
    int result = statement();
    while (result == SQLITE_BUSY && !m_patience.hasExpired()) {
        QThread::msleep(ulong(otherCopies::pollEvery.count()));
        result = statement();
    }
    return result;
}

void SharedDatabase::giveUp(const QString &reason)
{
    qWarning().noquote() << "Can't use" << m_file.path() << "-" << reason;
    m_connection.reset();
    m_waiting.clear();
    m_retry.reset();
}

} // namespace velmora
