/*
 * Makes an oracle's draw and shows the answer. The base class does the shared work: its
 * constructor draws once, then starts the banner and logs the visit where the oracle asks for it,
 * and create() adds the background and menu bar before handing the stored draw to addAnswer(). One
 * subclass lays out seven oracles from a table, the other shows the domino tile. Because the draw
 * is kept, the logged rows and the displayed answer come from the same result.
 */
#include "app/adverts.h"
#include "readings/oracles.h"
#include "scenes/catalogue.h"
#include "src/date_header.h"
#include "src/menu_bars.h"
#include "src/scenery.h"
#include "src/screen.h"
#include "src/text_scroll_view.h"

namespace velmora {
namespace {

struct Oracle {
    const char *scene;
    // Takes the generator by reference, so a draw can advance the platform's own generator instead
    // of a copy.
    OracleDraw (*draw)(QRandomGenerator &);
    // A row that names only its scene and draw function gets this background, the banner and the
    // logged visit; exceptions have to be spelled out.
    const char *background = nightSky;
    bool showsBanner = true;
    bool logsVisit = true;
};

struct Line {
    qreal y;
    qreal size;
    Qt::GlobalColor colour = Qt::white;
};

struct Band {
    qreal top;
    qreal height;
};

// The bands start at different heights but end close together, at 300 + 328 = 628 and 220 + 400 =
// 620.
constexpr Band lowBand{300, 328};
constexpr Band tallBand{220, 400};

/// How an answer of one or two centred texts is laid out.
struct AnswerLayout {
    const char *picture; ///< null for the picture that comes with the draw
    QPointF pictureCentre;
    QSizeF pictureSize;
    const char *header; ///< %1 stands for the number drawn
    Line headerLine;
    Line firstText;
    // Empty for an oracle with a single text. In the table an empty pair of braces holds this
    // place, so that the band after it reaches the right field.
    std::optional<Line> secondText = {};
    Band scrollView = lowBand;
};

struct CentredResult {
    Oracle oracle;
    AnswerLayout layout;
};

// clang-format off
constexpr std::array<CentredResult, 7> centredResults{{
    {{"biedronkawylosowany", drawLadybug},
     {nullptr, {150, 100}, {220, 180},
      "Dice Oracle:", {260, 30}, {320, 36, Qt::yellow}, Line{430, 36}}},
    {{"chien_tung_wylosowany", drawStick},
     {"chien.png", {130, 100}, {200, 153},
      "Your Chein Tung number for today is: %1", {270, 32}, {460, 36, Qt::yellow}, {}, tallBand}},
    {{"ciasteczkomilosnewylosowane", drawLoveFortune},
     {"ciastko.png", {130, 105}, {240, 180},
      "Your love cookie today says:", {250, 30}, {430, 36, Qt::red}, {}, tallBand}},
    {{"ciasteczkowylosowane", drawFortune},
     {"ciastko.png", {130, 105}, {240, 180},
      "Your fortune cookie today says:", {250, 30}, {430, 36, Qt::yellow}, {}, tallBand}},
    {{"fusywylosowany", drawTeaLeaves},
     {"herbata.png", {130, 90}, {200, 191},
      "Divination Tea Leaves:", {250, 30}, {430, 36, Qt::yellow}}},
    {{"geomancja_wylosowany", drawGeomanticFigure, "tlo43_1.jpg"},
     {nullptr, {150, 100}, {180, 180},
      "Your final prophecy:", {260, 30}, {320, 32, Qt::yellow}, Line{500, 30}}},
    {{.scene = "tarot_wylosowany", .draw = drawTarotCard, .showsBanner = false, .logsVisit = false},
     {nullptr, {150, 118}, {120, 200},
      "Your card today is:", {262, 30}, {316, 36, Qt::yellow}, Line{484, 30}}},
}};
// clang-format on

constexpr Oracle dominoOracle{
    .scene = "dominowylosowany", .draw = drawDomino, .showsBanner = false};

/// The frame of an oracle's answer. Every visit draws anew.
class OracleResultScene : public Screen {
public:
    // Final, so that subclasses can change only the answer and not the order: the background goes
    // in first and the answer last.
    void create(Group &view) final
    {
        addCloudySky(view, m_background);
        addBottomMenuBar(view, app());
        addAnswer(view, m_draw);
    }

protected:
    OracleResultScene(App &app, const Oracle &oracle)
        : Screen(app, OnLeaving::RemoveHidden)
        , m_background(oracle.background)
        , m_draw(oracle.draw(app.platform.random))
    {
        if (oracle.showsBanner)
            BannerAdvert::start(app);
        // Runs after m_draw has been initialised. An oracle that logs its visit must fill at least
        // the first two of these rows.
        if (oracle.logsVisit)
            app.db.logVisit(m_draw.firstRows[0], m_draw.firstRows[1]);
    }

private:
    // Called from create() and not from the constructor, where the call could not yet reach the
    // subclass and its layout would not exist.
    virtual void addAnswer(Group &view, const OracleDraw &draw) = 0;

    QString m_background;
    OracleDraw m_draw;
};

class CentredResultScene final : public OracleResultScene {
public:
    CentredResultScene(App &app, const CentredResult &result)
        : OracleResultScene(app, result.oracle), m_layout(result.layout)
    {}

private:
    void addAnswer(Group &view, const OracleDraw &draw) override
    {
        // Takes height, size and colour from the table row, so the calls below add only the text
        // and its width: 460 for the header, 450 for the answer.
        const auto addLine = [&view](const QString &name, const QString &text, const Line &line,
                                     qreal width) {
            addCentredText(view, name, text, line.y, line.size, line.colour, width);
        };
        // A fixed picture such as "chien.png" wins; with null, as for the ladybug, the picture
        // follows the draw.
        view.addImage("znak1", m_layout.picture ? m_layout.picture : draw.kostka1,
                      m_layout.pictureCentre, m_layout.pictureSize);
        addDateHeader(view, app().today(), DateHeaderLayout::RightMonthFirst);
        // With replace(), a header without the marker stays as it is, where arg() would print a
        // warning. A draw of 17 makes the stick's header end in "is: 17", while "Dice Oracle:" is
        // unchanged.
        addLine("textBox5", QString(m_layout.header).replace("%1", QString::number(draw.number)),
                m_layout.headerLine, 460);
        addLine("textBox6", draw.lotsOfText, m_layout.firstText, 450);
        if (m_layout.secondText)
            addLine("textBox7", draw.lotsOfText1, *m_layout.secondText, 450);
        addTextScrollView(view, m_layout.scrollView.top, m_layout.scrollView.height);
    }

    AnswerLayout m_layout;
};

/// The drawn tile stands upright, and its meaning is a justified paragraph.
class DominoResultScene final : public OracleResultScene {
public:
    explicit DominoResultScene(App &app) : OracleResultScene(app, dominoOracle) {}

private:
    void addAnswer(Group &view, const OracleDraw &draw) override
    {
        // The drawn number stands for a whole tile and is split into its halves. Halves of 3 and 5
        // show "3.gif" above "5.gif" and the caption "3 - 5".
        const auto [upper, lower] = dominoHalves(draw.number);
        const QString nazwadomino1a = QString::number(upper); // "the domino's name"
        const QString nazwadomino2a = QString::number(lower);
        view.addImage("nazwadomino1", nazwadomino1a + ".gif", {150, 60}, {100, 100});
        // Each half is 100 high, so centres at 60 and 160 make them meet at 110 and look like one
        // tile.
        view.addImage("nazwadomino2", nazwadomino2a + ".gif", {150, 160}, {100, 100});
        addDateHeader(view, app().today(), DateHeaderLayout::RightMonthFirst, 10);
        addCentredText(view, "mytext14", nazwadomino1a + " - " + nazwadomino2a, 250, 42, Qt::green);
        addTextScrollView(view, lowBand.top, lowBand.height)
            .addParagraph("paragraph", {draw.lotsOfText});
    }
};

} // namespace

void addOracleResultScenes(Catalogue &catalogue)
{
    // Each scene is registered under the name in its own table row, so name, draw function and
    // layout cannot drift apart. The domino is added separately because its layout does not fit
    // the table.
    for (const CentredResult &result : centredResults)
        catalogue.add<CentredResultScene>(result.oracle.scene, result);
    catalogue.add<DominoResultScene>(dominoOracle.scene);
}

} // namespace velmora
