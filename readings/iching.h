#pragma once

#include "readings/keys.h"

#include <QDate>

namespace velmora {

/// A sign's hexagram of one day, with the six texts shown under its picture.
struct IChingDayRecord {
    int numer;              ///< "number": the hexagram's, in the King Wen sequence
    QString opis1;          ///< "description": the name line
    QString opis2;          ///< the key phrase line
    QString opis3;          ///< the trigram line
    QString opis4;          ///< the description proper
    QString interpretacja;  ///< "interpretation": a fixed heading
    QString interpretacja1; ///< the sign's fixed paragraph
    QString obrazekiching;  ///< "I Ching picture"
};

IChingDayRecord iChingRecord(SignKey sign, QDate date);

} // namespace velmora
