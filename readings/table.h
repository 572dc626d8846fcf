#pragma once

#include <QStringList>

#include <vector>

namespace velmora {

/// The lines of a file of texts/, named without its ending: "love/baran/daily".
QStringList readLines(const QString &name);

/// One line of a table, whose cells are found by the names in the table's header.
class Row {
public:
    Row(QStringList columns, const QString &line);

    QString text(const QString &column) const { return m_cells.value(m_columns.indexOf(column)); }
    int number(const QString &column) const { return text(column).toInt(); }

private:
    QStringList m_columns;
    QStringList m_cells;
};

using Table = std::vector<Row>;

/// A tab-separated file of texts/ that begins with a header.
Table readTable(const QString &name);

/// The first row that holds `value` in `column`. If none does, a row whose cells are all empty.
Row findRow(const Table &table, const QString &column, const QString &value);

/// One of the app's longer fixed texts, from a table with the columns `key` and `text`.
QString wording(const QString &key, const QString &table = "wording");

} // namespace velmora
