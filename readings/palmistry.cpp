/*
 * Turns each row of the palm topics table into a PalmTopic, in the order of the file.
 */
#include "readings/palmistry.h"

#include "readings/table.h"

namespace velmora {
namespace {

// Reads the columns numbered 1 and 2 and drops empty cells, so the list has no gaps and may hold
// two texts, one or none.
QStringList filledCells(const Row &row, const QString &column)
{
    QStringList cells{row.text(column + '1'), row.text(column + '2')};
    cells.removeAll(QString());
    return cells;
}

} // namespace

std::vector<PalmTopic> palmTopics()
{
    std::vector<PalmTopic> topics;
    for (const Row &row : readTable("palmistry/topics"))
        topics.push_back({row.number("number"), row.text("title"), filledCells(row, "caption"),
                          filledCells(row, "text")});
    return topics;
}

} // namespace velmora
