/*
 * Looks up the parts of a traditional horoscope: the sign's record for a day, and the tables and
 * conversions that turn its codes into names, pictures and colours. An unknown colour or time code
 * gives empty texts.
 */
#include "readings/traditional.h"

#include "readings/calendar.h"
#include "readings/table.h"

namespace velmora {

TraditionalDayRecord traditionalRecord(SignKey sign, QDate date)
{
    const Row row = lookUpDay(readTable(QString("traditional/%1/records").arg(sign.key)), date);
    return {
        .liczby = row.text("liczby"),
        .praca = row.number("praca"),
        .pieniadze = row.number("pieniadze"),
        .zdrowie = row.number("zdrowie"),
        .milosc = row.number("milosc"),
        .rodzina = row.number("rodzina"),
        .kolor = row.text("kolor"),
        .dzienp = row.text("dzienp"),
        .m1 = row.number("m1"),
        .m2 = row.number("m2"),
        .m3 = row.number("m3"),
    };
}

LuckyColour colourWords(const QString &kolor)
{
    const Row row = findRow(readTable("traditional/colours"), "kolor", kolor);
    return {row.text("name"), row.text("swatch")};
}

LuckyTime timeOfDayCodes(const QString &dzienp)
{
    const Row row = findRow(readTable("traditional/times"), "dzienp", dzienp);
    return {row.text("text"), row.text("picture")};
}

QString signCodes(int code)
{
    // Codes count from 1: code 1 is the first sign, with baran1.png. A code outside 1 to 12 makes
    // at() throw.
    return signKeys.at(size_t(code - 1)).largePicture();
}

std::array<float, 4> hexToColor(QString text)
{
    // Padding with F makes a missing opacity full: "#964B00" becomes "964B00FF", whose pairs 150,
    // 75, 0 and 255 give about 0.59, 0.29, 0 and 1.
    text = text.remove('#').remove(' ').leftJustified(8, 'F');
    const auto pair = [&](qsizetype index) {
        return float(text.mid(2 * index, 2).toInt(nullptr, 16)) / 255;
    };
    return {pair(0), pair(1), pair(2), pair(3)};
}

} // namespace velmora
