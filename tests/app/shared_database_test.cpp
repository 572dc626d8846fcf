/*
 * Checks what the app writes to data.db in its documents folder and how it copes when that file
 * can't be used. Scenes or direct logVisit calls add the rows, and databaseRows reads them back as
 * id, first text and second text joined by bars. The later tests put something in the way first:
 * foreign bytes, a lock held by a second SQLite connection, a pipe, a folder, links, or no folder
 * at all. The scene must still show its text then, and a lost row costs one warning.
 */
#include "readings/period_texts.h"
#include "tests/support/app_test.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <thread>

using namespace velmora;

namespace {

struct Database : AppTest {
    /// The scene must come up whole, with one line of complaint.
    void expectOneComplaint()
    {
        // Going to the scene that is already current changes nothing, so a detour through info
        // makes each call enter the drawing scene anew. Warnings starts after it and so collects
        // only what that scene causes.
        open("info");
        const Warnings warnings;
        open("fusywylosowany");
        EXPECT_FALSE(item("textBox6").text.isEmpty());
        EXPECT_EQ(warnings.lines.size(), 1) << warnings.lines.join('\n');
    }

    QString path = documents().filePath("data.db");
};

TEST_F(Database, TextsAreStoredAsTheyAreUnderRisingIds)
{
    phone.app().db.logVisit("It's'); DROP TABLE test; --", "żółty … ");
    phone.app().db.logVisit("", "two");
    EXPECT_EQ(databaseRows(documents()),
              QStringList({"1|It's'); DROP TABLE test; --|żółty … ", "2||two"}));
}

TEST_F(Database, OnlyOracleAnswersAndDailyLoveReadingsAddARow)
{
    for (const QString &scene : phone.app().scenes.names()) {
        // Rows pile up over the loop, so each scene is judged by the difference and not by the
        // total.
        const qsizetype before = databaseRows(documents()).size();
        phone.go(scene);
        const bool logs = scene.startsWith("horoskop_dzienny_milosny_")
                          || (scene.contains("wylosowan") && !scene.startsWith("tarot"));
        EXPECT_EQ(databaseRows(documents()).size() - before, logs ? 1 : 0) << scene;
    }
}

TEST_F(Database, ARowHoldsTheFirstTwoTextsWhateverWasShown)
{
    for (const char *scene :
         {"biedronkawylosowany", "geomancja_wylosowany", "horoskop_dzienny_milosny_rak"})
        phone.go(scene);

    // The expected row is made of rows 1 and 2 of the daily texts, not of the text for the current
    // day.
    const PeriodTexts love("love", "rak", Period::Daily);
    EXPECT_EQ(databaseRows(documents()),
              QStringList({"1|No spots.|One spot.", "2|Via|Cauda Draconis",
                           "3|" + love.row(1) + '|' + love.row(2)}));
}

TEST_F(Database, TraditionalAndChineseDaysExecuteTablefill)
{
    // With NULL for the id SQLite hands out the next one itself, so two runs give 1 and 2.
    phone.app().tablefill = "INSERT INTO test VALUES (NULL, 'a', 'b');";
    for (const char *scene : {"horoskop_iching_lew", "horoskop_tygodniowy_kon"})
        phone.go(scene);
    // The file is made by the first write, so its absence proves that neither scene ran the
    // statement.
    EXPECT_FALSE(QFile::exists(path));

    for (const char *scene : {"horoskop_dzienny_tradycyjny_lew", "horoskop_dzienny_kon"})
        phone.go(scene);
    EXPECT_EQ(databaseRows(documents()), QStringList({"1|a|b", "2|a|b"}));
}

TEST_F(Database, AForeignFileIsLeftAsItIs)
{
    for (const QByteArray &bytes :
         {QByteArray("x"), QByteArray("My notes"), QByteArray(9000, '?')}) {
        writeFile(path, bytes);
        expectOneComplaint();
        EXPECT_EQ(readFile(path), bytes);
    }
}

TEST_F(Database, ARowThatFindsTheFileLockedIsWrittenOnceItIsFree)
{
    sqlite3 *otherCopy = nullptr;
    sqlite3_open(qPrintable(path), &otherCopy);
    // The exclusive transaction stays open over the whole block, so both the scene's row and the
    // direct one find the file locked.
    sqlite3_exec(otherCopy, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    {
        const Warnings warnings;
        open("fusywylosowany");
        EXPECT_FALSE(item("textBox6").text.isEmpty());
        phone.app().db.logVisit("while", "locked");
        EXPECT_TRUE(warnings.lines.filter("Can't use").isEmpty()) << warnings.lines.join('\n');
    }
    // Closing the connection rolls its transaction back and frees the file. The two rows are still
    // held in memory, so the file shows none until the phone's time moves on.
    sqlite3_close(otherCopy);
    const QStringList waiting = databaseRows(documents());
    EXPECT_TRUE(waiting.isEmpty()) << waiting.join('\n');

    phone.wait(100ms);
    open("geomancja_wylosowany");
    const QStringList rows = databaseRows(documents());
    ASSERT_EQ(rows.size(), 3) << rows.join('\n');
    // The text of the first row is drawn by chance, so only its id is checked. The ids also prove
    // the order: the rows that waited come before the new one.
    EXPECT_TRUE(rows[0].startsWith("1|")) << rows[0];
    EXPECT_EQ(rows.mid(1), QStringList({"2|while|locked", "3|Via|Cauda Draconis"}));
}

TEST_F(Database, AWriterThatIsDoneWithinAFewMillisecondsIsWaitedFor)
{
    // This row creates the file and its table before the other connection locks them.
    phone.app().db.logVisit("first", "row");
    sqlite3 *otherCopy = nullptr;
    sqlite3_open(qPrintable(path), &otherCopy);
    sqlite3_exec(otherCopy, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    std::thread finishing([otherCopy] {
        std::this_thread::sleep_for(40ms);
        sqlite3_exec(otherCopy, "COMMIT", nullptr, nullptr, nullptr);
    });
    const Warnings warnings;
    phone.app().db.logVisit("second", "row");
    // The thread still uses the connection, so it must have ended before the connection is closed.
    finishing.join();
    sqlite3_close(otherCopy);
    EXPECT_TRUE(warnings.lines.isEmpty()) << warnings.lines.join('\n');
    EXPECT_EQ(databaseRows(documents()), QStringList({"1|first|row", "2|second|row"}));
}

TEST_F(Database, WhatIsNotAFileInTheFolderIsNeitherOpenedNorReplaced)
{
    const QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("someone's.db");
    writeFile(outside, "");
    const QString device = elsewhere.filePath("device");
    // Making a device node needs root; without it that one case is left out and the others still
    // run.
    const bool root = mknod(qPrintable(device), S_IFCHR | 0600, makedev(1, 3)) == 0;

    const std::pair<const char *, std::function<void()>> cases[] = {
        {"a pipe", [&] { mkfifo(qPrintable(path), 0600); }},
        {"a folder", [&] { documents().mkdir("data.db"); }},
        {"a link out of the folder", [&] { QFile::link(outside, path); }},
        {"a link to nothing", [&] { QFile::link(elsewhere.filePath("nothing"), path); }},
        {"a link to a device", [&] { QFile::link(device, path); }},
    };
    for (const auto &[what, make] : cases) {
        if (QByteArrayView(what).endsWith("device") && !root)
            continue;
        make();
        const QFileInfo before(path);
        expectOneComplaint();
        const QFileInfo after(path);
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << what;
        EXPECT_EQ(after.isDir(), before.isDir()) << what;
        // QFileInfo follows links, so a link to a plain file also counts as a file and has to be
        // excluded here.
        EXPECT_FALSE(after.isFile() && !after.isSymLink()) << what;
        // SQLite takes an empty file for a new database, so a write through the link would show as
        // a size above 0.
        EXPECT_EQ(QFileInfo(outside).size(), 0) << what;
        EXPECT_FALSE(QFile::exists(elsewhere.filePath("nothing"))) << what;
        // The name must be free for the next case: this line clears the folder, the next one the
        // pipe and the links.
        QDir(path).removeRecursively();
        QFile::remove(path);
    }
    if (root) {
        struct stat status {};
        EXPECT_TRUE(lstat(qPrintable(device), &status) == 0 && S_ISCHR(status.st_mode));
    }
}

TEST_F(Database, AFolderThatIsGoneCostsOnlyTheRow)
{
    ASSERT_TRUE(documents().removeRecursively());
    expectOneComplaint();
}

} // namespace
