/*
 * Reads the app's text resources, as plain lines or as tables whose first line names the columns.
 * Nothing is cached: each call reads its file again.
 */
#include "readings/table.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

namespace velmora {

QStringList readLines(const QString &name)
{
    QFile file(":/texts/" + name + ".tsv");
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Can't read" << file.fileName();
        return {};
    }
    // Empty lines are dropped, so a newline at the end adds no row and blank lines don't shift the
    // places of later ones.
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

Row::Row(QStringList columns, const QString &line)
    : m_columns(std::move(columns)), m_cells(line.split('\t'))
{}

Table readTable(const QString &name)
{
    const QStringList lines = readLines(name);
    const QStringList columns = lines.value(0).split('\t');
    Table table;
    for (const QString &line : lines.mid(1))
        table.emplace_back(columns, line);
    return table;
}

Row findRow(const Table &table, const QString &column, const QString &value)
{
    const auto found =
        std::ranges::find(table, value, [&](const Row &row) { return row.text(column); });
    // With no columns, every lookup in this row misses and text() returns an empty string.
    return found != table.end() ? *found : Row({}, {});
}

QString wording(const QString &key, const QString &table)
{
    return findRow(readTable(table), "key", key).text("text");
}

} // namespace velmora
