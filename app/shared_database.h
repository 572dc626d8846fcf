#pragma once

#include "platform/services/document_file.h"
#include "platform/time/scheduler.h"

#include <QDeadlineTimer>
#include <QDir>

#include <deque>
#include <functional>
#include <memory>

struct sqlite3;

namespace velmora {

/// "data.db", a log of visits that nothing reads back. No screen depends on it, so a failure costs
/// one line on the console and the file is left alone until the next open(). Only a regular file
/// in the documents folder is opened.
///
/// Other copies of the app may be writing at the same moment. A statement waits a little for them
/// and, if the file is still busy, stays in line and is tried again a moment later, so that the
/// event loop never waits long and no visit is lost.
class SharedDatabase {
public:
    static constexpr const char *tablesetup =
        "CREATE TABLE IF NOT EXISTS test (id INTEGER PRIMARY KEY, content, content2);";

    SharedDatabase(const QDir &documents, Scheduler &scheduler);
    Q_DISABLE_COPY_MOVE(SharedDatabase)
    /// Gives what is still in line one last short wait.
    ~SharedDatabase();

    /// Closes the connection it had, opens the file anew and makes sure that its table exists.
    void open();
    /// Does nothing for an empty statement.
    void execute(const QString &statement);
    /// Opens the file as open() does, echoing the statement, and adds one row of two texts.
    void logVisit(const QString &content, const QString &content2);

private:
    struct Closer {
        void operator()(sqlite3 *connection) const;
    };
    /// A statement, or the insert of a row, which binds its two texts.
    struct Step {
        static Step row(const QString &content, const QString &content2)
        {
            return {"INSERT INTO test VALUES (NULL, ?, ?);", true, content.toUtf8(),
                    content2.toUtf8()};
        }

        QByteArray statement;
        bool isRow = false;
        QByteArray content = {};
        QByteArray content2 = {};
    };

    /// Puts the step in line and runs the line.
    void add(Step step);
    /// Runs the line, and if the file stays busy tries again a moment later.
    void runOrRetry();
    /// Runs the steps in line, in order; false if the file stayed busy while the patience lasted.
    bool run();
    /// SQLite's result: SQLITE_OK, or SQLITE_BUSY while another copy holds the file.
    int perform(const Step &step) const;
    /// Runs a statement again while it finds the file busy and the patience lasts.
    int retried(const std::function<int()> &statement) const;
    void giveUp(const QString &reason);

    DocumentFile m_file;
    Scheduler &m_scheduler;
    QDeadlineTimer m_patience; ///< how long SQLite may still wait, for this visit or this retry
    std::unique_ptr<sqlite3, Closer> m_connection;
    std::deque<Step> m_waiting;
    Subscription m_retry;
};

} // namespace velmora
