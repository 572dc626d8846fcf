/*
 * Walks through the app's scenes by name and checks what holds for them in general: pictures keep
 * their proportions and decode, texts stay readable, and taps lead from scene to scene. The scenes
 * are opened on the test phone, which lists the items on show with their boxes. Warnings gathered
 * during a test make it fail at the end.
 */
#include "platform/content_area.h"
#include "tests/support/app_test.h"

#include <QImageReader>

#include <set>

using namespace velmora;

namespace {

struct AllScenes : AppTest {
    const QStringList names = phone.app().scenes.names();
    const Warnings warnings;

    void TearDown() override { EXPECT_EQ(warnings.lines, QStringList{}); }
};

TEST_F(AllScenes, EveryPictureIsThereAndKeepsItsShape)
{
    // A set, because the same picture in the same size appears in many scenes and needs only one
    // look at its file.
    std::set<std::tuple<QString, qreal, qreal>> shown;
    for (const QString &scene : names) {
        open(scene);
        for (const Item &each : phone.items()) {
            for (const QString &file : {each.image, each.pressedImage}) {
                if (!file.isEmpty())
                    shown.emplace(file, each.box.width(), each.box.height());
            }
        }
    }
    for (const auto &[file, width, height] : shown) {
        const QSizeF size = QImageReader(PictureCache::pathOf(file)).size();
        const bool isSlimTile = file == "domino_tyl.png" && width == 50;
        EXPECT_TRUE(isSlimTile
                    || std::abs(size.width() / size.height() * height / width - 1) < 0.01)
            << file;
    }
}

TEST_F(AllScenes, EveryPictureFileDecodesInTheFormatOfItsName)
{
    const QFileInfoList files = QDir(":/assets").entryInfoList({"*.png", "*.jpg", "*.gif"});
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo &file : files) {
        QImageReader reader(file.filePath(), file.suffix().toUtf8());
        // With detection on, the reader could fall back on the contents, and a JPEG named .png
        // would still decode.
        reader.setAutoDetectImageFormat(false);
        EXPECT_FALSE(reader.read().isNull()) << file.fileName();
    }
}

TEST_F(AllScenes, NoTextIsEmptyOverlapsAnotherOrLeavesTheScreen)
{
    phone.setDate({2026, 9, 30}); // Wednesday and September are the longest names
    phone.app().handOver = {"9", "9", "1999", "September", "", "30", "9", "2026", "", "September"};
    for (const QString &scene : names) {
        phone.go(scene);
        QList<Item> texts = phone.items();
        texts.removeIf([](const Item &each) { return each.kind != "text"; });
        while (!texts.isEmpty()) {
            // Taking the text out first leaves only those it has not been compared with, so each
            // pair is checked once.
            const Item text = texts.takeLast();
            const QRectF ink = text.box.adjusted(0, 1, 0, -1); // the date's lines just touch
            // Scrolling text may reach far below the visible area but not beyond its sides or top.
            // It is compared only with other scrolling text, since it may pass under what stands
            // still.
            const QRectF room = text.scrolls ? contentArea.adjusted(0, 0, 0, 5000) : contentArea;
            EXPECT_TRUE(ink.width() > 0 && room.contains(ink)) << scene << ": " << text.name;
            for (const Item &other : texts)
                EXPECT_FALSE(text.scrolls == other.scrolls && ink.intersects(other.box))
                    << scene << ": " << text.name << " and " << other.name;
        }
    }
}

TEST_F(AllScenes, TapsFromTheStartMenuReachAllButThree)
{
    QStringList reached{firstScene};
    // The list grows while it is walked, so the loop goes by index and copies the name; appending
    // may move the elements. It ends once no scene adds a new one.
    for (qsizetype next = 0; next < reached.size(); ++next) {
        const QString scene = reached[next];
        open(scene);
        for (const Item &control : phone.items()) {
            if (control.pressedImage.isEmpty() && !control.name.endsWith("Tab")
                && control.name != "acceptDate")
                continue;
            open(scene);
            QPointF point = control.box.center();
            if (control.scrolls) {
                // The control is pulled towards y 450: from 900 it would have to move by -450. The
                // scroll may end earlier, so its position is read again before the tap.
                drag({15, 450}, 450 - point.y());
                point = item(control.name).box.center();
            }
            phone.tap(point);
            if (!reached.contains(phone.scene()))
                reached << phone.scene();
        }
    }
    QStringList missed = names;
    missed.removeIf([&](const QString &scene) { return reached.contains(scene); });
    EXPECT_EQ(missed, QStringList({"hand_14", "hand_16", "home"}));
}

} // namespace
