#include "app/shared_database.h"

#include <QDebug>

#include <sqlite3.h>

namespace velmora {

void SharedDatabase::Closer::operator()(sqlite3 *connection) const
{
    sqlite3_close(connection);
}

SharedDatabase::SharedDatabase(const QDir &documents)
    : m_path(documents.absoluteFilePath("data.db"))
{}

void SharedDatabase::open()
{
    m_connection.reset();
    // SQLite refuses every foreign file but one of a single byte, which it would overwrite.
    if (QFileInfo(m_path).size() == 1) {
        giveUp(sqlite3_errstr(SQLITE_NOTADB));
        return;
    }
    sqlite3 *connection = nullptr;
    const int result = sqlite3_open(m_path.toUtf8().constData(), &connection);
    m_connection.reset(connection);
    if (result != SQLITE_OK)
        giveUp(sqlite3_errstr(result));
    execute(tablesetup);
}

void SharedDatabase::execute(const QString &statement)
{
    if (!m_connection || statement.isEmpty())
        return;
    if (sqlite3_exec(m_connection.get(), statement.toUtf8().constData(), nullptr, nullptr, nullptr)
        != SQLITE_OK)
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
        result = sqlite3_step(insert);
    }
    sqlite3_finalize(insert);
    if (result != SQLITE_DONE)
        giveUp(sqlite3_errstr(result));
}

void SharedDatabase::giveUp(const QString &reason)
{
    qWarning().noquote() << "Can't use" << m_path << "-" << reason;
    m_connection.reset();
}

} // namespace velmora
