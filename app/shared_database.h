#pragma once

#include "platform/services/document_file.h"

#include <QDeadlineTimer>
#include <QDir>

#include <functional>
#include <memory>

struct sqlite3;

namespace velmora {

/// "data.db", a log of visits that nothing reads back. No screen depends on it, so a failure costs
/// one line on the console and never more than a short wait for another copy of the app; the file
/// is then left alone until the next open(). Only a regular file in the documents folder is opened.
class SharedDatabase {
public:
    static constexpr const char *tablesetup =
        "CREATE TABLE IF NOT EXISTS test (id INTEGER PRIMARY KEY, content, content2);";

    explicit SharedDatabase(const QDir &documents);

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

    void addTextRow(const QString &content, const QString &content2);
    /// Runs a statement again while it finds the file busy and the visit's patience lasts.
    int retried(const std::function<int()> &statement) const;
    void giveUp(const QString &reason);

    DocumentFile m_file;
    QDeadlineTimer m_patience;
    std::unique_ptr<sqlite3, Closer> m_connection;
};

} // namespace velmora
