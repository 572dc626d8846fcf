/*
 * Implements the helpers that the tests share: reading and writing files, listing database rows,
 * collecting Qt's messages, and touching or finding items through the harness.
 */
#include "tests/support/app_test.h"

#include <sqlite3.h>

namespace velmora {
namespace {

Warnings *listening = nullptr; // Qt's message handler takes no context

} // namespace

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failure here leaves only this function; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList databaseRows(const QDir &documents)
{
    QStringList rows;
    sqlite3 *connection = nullptr;
    // Opening read-only does not create a missing database, so that case simply gives no rows.
    sqlite3_open_v2(qPrintable(documents.filePath("data.db")), &connection, SQLITE_OPEN_READONLY,
                    nullptr);
    const auto collect = [](void *list, int, char **cells, char **) {
        static_cast<QStringList *>(list)->append(
            QStringList{cells[0], cells[1], cells[2]}.join('|'));
        // Any other value would make SQLite stop after this row.
        return 0;
    };
    sqlite3_exec(connection, "SELECT id, content, content2 FROM test", collect, &rows, nullptr);
    sqlite3_close(connection);
    return rows;
}

Warnings::Warnings()
{
    // There is one listener for the whole process, so only one Warnings object should live at a
    // time.
    listening = this;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &line) {
        listening->lines << line;
    });
}

Warnings::~Warnings()
{
    // A null handler brings back Qt's default one, so no message reaches the destroyed object.
    qInstallMessageHandler(nullptr);
}

void AppTest::open(const QString &scene)
{
    phone.go(scene);
    phone.wait(rest);
}

void AppTest::tapAndWait(QPointF point)
{
    phone.tap(point);
    phone.wait(rest);
}

void AppTest::drag(QPointF from, qreal dy)
{
    phone.down(from);
    phone.up(from + QPointF(0, dy));
    phone.wait(rest);
}

Item AppTest::item(const QString &name) const
{
    for (const Item &each : phone.items()) {
        if (each.name == name)
            return each;
    }
    // The failure does not stop the test, so the caller goes on with an empty item.
    ADD_FAILURE() << phone.scene() << " shows nothing named " << name;
    return {};
}

bool AppTest::shows(const QString &name) const
{
    return std::ranges::any_of(phone.items(), [&](const Item &each) { return each.name == name; });
}

} // namespace velmora
