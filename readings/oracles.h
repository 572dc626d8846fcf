#pragma once

#include <QRandomGenerator>
#include <QStringList>

#include <array>

namespace velmora {

/// What an oracle answered.
struct OracleDraw {
    int number;               ///< the lot that fell, counted from 1
    QString lotsOfText;       ///< the answer, or its heading where there is a second text
    QString lotsOfText1 = {}; ///< the second text
    QString kostka1 = {};     ///< "die": the answer's own picture, where it has one
    /// The first two texts of the oracle's table, whatever was drawn; a visit is logged with them.
    std::array<QString, 2> firstRows = {};
};

/// First the number of spots, each as likely as the next, and then a saying for that number.
OracleDraw drawLadybug(QRandomGenerator &random);
OracleDraw drawStick(QRandomGenerator &random);
OracleDraw drawFortune(QRandomGenerator &random);
OracleDraw drawLoveFortune(QRandomGenerator &random);
OracleDraw drawTeaLeaves(QRandomGenerator &random);
OracleDraw drawGeomanticFigure(QRandomGenerator &random);
OracleDraw drawDomino(QRandomGenerator &random);
OracleDraw drawTarotCard(QRandomGenerator &random);

/// The pips on a tile's two halves, the greater first. Tile 1 is the double six, 28 the blank.
std::array<int, 2> dominoHalves(int tile);

} // namespace velmora
