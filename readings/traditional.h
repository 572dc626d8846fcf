#pragma once

#include "readings/keys.h"

#include <QDate>

namespace velmora {

/// What a sign's traditional horoscope says of one day, besides its paragraph.
struct TraditionalDayRecord {
    QString liczby; ///< "numbers": the six lucky ones, as shown
    int praca;      ///< "work": the career rating, in percent like the four below
    int pieniadze;  ///< "money"
    int zdrowie;    ///< "health"
    int milosc;     ///< "love"
    int rodzina;    ///< "family"
    QString kolor;  ///< "colour": a word of colourWords()
    QString dzienp; ///< "time of day": a code of timeOfDayCodes()
    int m1;         ///< the best match in love: a code of signCodes()
    int m2;         ///< in friendship
    int m3;         ///< in career
};

TraditionalDayRecord traditionalRecord(SignKey sign, QDate date);

struct LuckyColour {
    QString kolor1; ///< its name as shown
    QString color3; ///< its swatch, for hexToColor()
};
LuckyColour colourWords(const QString &kolor);

struct LuckyTime {
    QString dzienp1; ///< its text
    QString dzienp2; ///< its picture
};
LuckyTime timeOfDayCodes(const QString &dzienp);

/// The picture of the sign with a code from 1 to 12.
QString signCodes(int code);

/// Red, green, blue and opacity, from 0 to 1, of a text like "#964B00". Missing digits are F.
std::array<float, 4> hexToColor(QString text);

} // namespace velmora
