// velmora-drive: runs the app without a screen, by commands read from standard input.
// docs/driver.md lists them.

#include "tools/harness/harness.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <iostream>

using namespace velmora;

namespace {

constexpr int badUsage = 2;
// The limit holds for each side alone, so 16384x16384 still passes.
constexpr int longestSide = 16'384;

// Throws to the one handler in main(), which prints the reason and returns badUsage. The first bad
// option or command therefore ends the run, and later lines of input are not read.
[[noreturn]] void refuse(const QString &reason)
{
    throw std::invalid_argument(reason.toStdString());
}

QSize toSize(const QString &text)
{
    // "480x800x2" splits into "480" and "800x2". The second is no number and becomes 0, which
    // makes the size empty, and a missing side is refused the same way.
    const QSize size(text.section('x', 0, 0).toInt(), text.section('x', 1).toInt());
    if (size.isEmpty() || size.width() > longestSide || size.height() > longestSide)
        refuse("'" + text + "' is not a size like 480x800");
    return size;
}

quint32 toCount(const QString &text)
{
    bool isCount = false;
    // A failed conversion also yields 0, which is a valid count, so only the flag can tell the two
    // apart.
    const quint32 count = text.toUInt(&isCount);
    if (!isCount)
        refuse("'" + text + "' is not a whole number from 0 to 4294967295");
    return count;
}

QPointF toPoint(const QString &text)
{
    const auto coordinate = [&text](const QString &part) {
        bool isNumber = false;
        const qreal value = part.toDouble(&isNumber);
        if (!isNumber || !(std::abs(value) < 1e6))
            refuse("'" + text + "' is not a point like 240 400");
        return value;
    };
    const QString plain = text.simplified();
    // The second part takes all that is left, so "240 400 7" is refused for its "400 7" instead of
    // losing the 7.
    return {coordinate(plain.section(' ', 0, 0)), coordinate(plain.section(' ', 1))};
}

QDate toDate(const QString &text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // The date is written back and compared, so a looser spelling that the parser lets through is
    // still refused.
    if (!date.isValid() || date.toString(Qt::ISODate) != text)
        refuse("'" + text + "' is not a date like 2025-03-07");
    return date;
}

HarnessOptions readOptions()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Runs Velmora without a screen, by commands on standard input.");
    const QCommandLineOption help = parser.addHelpOption();
    parser.addOptions({
        {"documents", "The documents folder; by default a fresh one.", "DIR"},
        {"size", "The size of the window.", "WxH", "480x800"},
        {"seed", "The seed of all draws.", "N",
         QString::number(QRandomGenerator::system()->generate())},
        {"adverts", "Let the advert service get ready."},
    });
    // parse() only reports a bad option, where process() would exit by itself. This way bad
    // options and bad commands end with the same status.
    if (!parser.parse(QCoreApplication::arguments()))
        refuse(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        refuse("commands are read from standard input");
    // The date starts as today's and the seed is random by default, so a run that is to be
    // repeated needs both --seed and a "date" command.
    return {parser.value("documents"), toSize(parser.value("size")), toCount(parser.value("seed")),
            parser.isSet("adverts"), QDate::currentDate()};
}

void answer(const QJsonDocument &json)
{
    // Flushed at once, so that a program at the other end of a pipe can read the answer before it
    // sends its next command.
    std::cout << json.toJson(QJsonDocument::Compact).constData() << '\n' << std::flush;
}

void obey(Harness &harness, const QString &line)
{
    const QString command = line.simplified().section(' ', 0, 0);
    // Cut from the line as it came, not from the simplified one, so a file name keeps its inner
    // spaces. The offset is right only because main() has trimmed the line.
    const QString argument = line.mid(command.size()).trimmed();

    if (command == "date") {
        harness.setDate(toDate(argument));
    } else if (command == "goto") {
        if (!harness.app().scenes.has(argument))
            refuse("there is no scene named '" + argument + "'");
        harness.go(argument);
    } else if (command == "down") {
        harness.down(toPoint(argument));
    } else if (command == "move") {
        harness.move(toPoint(argument));
    } else if (command == "up") {
        harness.up(toPoint(argument));
    } else if (command == "tap") {
        harness.tap(toPoint(argument));
    } else if (command == "wait") {
        harness.wait(Millis(toCount(argument)));
    } else if (command == "shot") {
        if (!harness.shot().save(argument, "PNG"))
            refuse("can't write '" + argument + "'");
    } else if (line == "scenes") {
        // Commands without an argument are compared with the whole line, so "scenes x" is refused.
        answer(QJsonDocument(QJsonArray::fromStringList(harness.app().scenes.names())));
    } else if (line == "dump") {
        answer(QJsonDocument(harness.dump()));
    } else if (!line.isEmpty()) {
        refuse("'" + line + "' is not a command");
    }
}

} // namespace

int main(int argc, char **argv)
{
    prepareForNoScreen();
    const QApplication qt(argc, argv);
    try {
        Harness harness(readOptions());
        for (std::string line; std::getline(std::cin, line);)
            obey(harness, QString::fromStdString(line).trimmed());
    } catch (const std::invalid_argument &error) {
        std::cerr << "velmora-drive: " << error.what() << '\n';
        return badUsage;
    }
    return 0;
}
