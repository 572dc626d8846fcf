/*
 * Tests the small JSON file that counts launches and decides when to ask for a rating, first
 * through RateState alone and then through the running app. Most tests write a file with state(),
 * call countLaunch, isDue or an answer, and compare the bytes that are left. Others put an
 * obstacle in the way: damaged content, no room on the disk, a pipe, socket, folder, device or
 * link at the file's place, or a lock held by another process. The last group checks which scenes
 * raise the prompt and what each button stores.
 */
#include "platform/services/rate_prompt.h"
#include "tests/support/app_test.h"

#include <QElapsedTimer>
#include <QLockFile>

#include <atomic>
#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace velmora;

namespace {

// Builds the file exactly as the app writes it, with keys in alphabetical order and no spaces,
// because the tests compare whole bytes. Each single arg fills the lowest marker left, so the
// order of the calls matters; the last call fills two at once.
QByteArray state(int launches, int next, const char *status = "NONE", bool showAlert = true)
{
    return QString(
               R"({"appLaunchCount":%1,"automatic":true,"nextAlertIn":%2,"showAlert":%3,"status":"%4"})")
        .arg(launches)
        .arg(next)
        .arg(showAlert ? "true" : "false", status)
        .toUtf8();
}

struct RateFile : testing::Test {
    // Declared first because the two members below take their paths from it when they are built.
    QTemporaryDir documents;
    QString path = documents.filePath("rateMeFile.json");
    RateState rate{documents.path()};
};

TEST_F(RateFile, ThePromptIsDueOnlyAtExactlyTheSetLaunch)
{
    struct Case {
        QByteArray before;
        bool due;
        QByteArray after;
    };
    // At 4 of 5 the prompt isn't due yet, at 5 of 5 it is, and asking changes nothing. At 7 the
    // launch was missed, so the next one moves ahead to 11. Once showAlert is false, neither a
    // matching nor a passed count has any effect.
    const Case cases[] = {
        {state(4, 5), false, state(4, 5)},
        {state(5, 5), true, state(5, 5)},
        {state(7, 5), false, state(7, 11)},
        {state(5, 5, "NEVER", false), false, state(5, 5, "NEVER", false)},
        {state(7, 5, "RATED", false), false, state(7, 5, "RATED", false)},
    };
    for (const Case &each : cases) {
        writeFile(path, each.before);
        EXPECT_EQ(rate.isDue(), each.due) << each.before.constData();
        EXPECT_EQ(readFile(path), each.after);
    }
    // The lock file and whatever else was needed for writing must be gone again.
    EXPECT_EQ(QDir(documents.path()).entryList(QDir::Files), QStringList{"rateMeFile.json"});
}

TEST_F(RateFile, AMissingOrDamagedFileStartsAnew)
{
    EXPECT_FALSE(rate.isDue());
    EXPECT_EQ(readFile(path), state(0, 5));

    // Each of these must count as no file at all, so that one launch gives 1. The count is the
    // only value that starts with 3, so replacing ":3" touches nothing else. INT_MAX is refused
    // because one more launch would overflow it.
    for (const QByteArray &damaged : {
             QByteArray("not json"),
             QByteArray("[1, 2]"),
             QByteArray("{}"),
             state(3, 5).chopped(9),
             state(-1, 5),
             state(INT_MAX, 5),
             state(3, 5).replace(":3", ":3.5"),
             state(3, 5).replace(":3", ":1e300"),
             state(3, 5).replace(":3", ":\"3\""),
             state(3, 5).replace("true", "1"),
         }) {
        writeFile(path, damaged);
        rate.countLaunch();
        EXPECT_EQ(readFile(path), state(1, 5)) << damaged.constData();
    }
}

TEST_F(RateFile, OnAFullDiskTheFileSurvivesAndThePromptIsNeverDue)
{
    writeFile(path, state(5, 5));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 0. The hard one stays, so the old limit can be set again
    // without special rights.
    const rlimit noRoom{0, limit.rlim_max};
    // By default a write beyond the limit kills the process; with the signal ignored the write
    // just fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &noRoom);
    rate.countLaunch();
    const bool due = rate.isDue();
    // Restored before the checks, because a failing one may have to write its message to a file.
    // At 5 of 5 the prompt would be due if the state could be saved.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(due);
    EXPECT_EQ(readFile(path), state(5, 5));
}

TEST_F(RateFile, AValidFileIsReadWholeHoweverLarge)
{
    // JSON allows blanks before the object, so the file is valid although its content starts only
    // after 70,000 bytes. Writing it again drops them.
    writeFile(path, QByteArray(70'000, ' ') + state(5, 5, "NEVER", false));
    rate.countLaunch();
    EXPECT_EQ(readFile(path), state(6, 5, "NEVER", false));
}

/// What may stand at the file's place in place of a file: each is left as it is, the prompt is
/// never due, and the app says so once.
struct NotAFile : RateFile {
    QTemporaryDir elsewhere;

    // Runs a whole launch against what stands at the path: count, ask, answer. It uses a RateState
    // of its own, because the complaint comes once for each object and the cases must not share
    // it. The caller's same decides whether the obstacle is still there.
    void expectLeftAlone(const QString &what, const std::function<bool(const QFileInfo &)> &same)
    {
        const Warnings warnings;
        RateState launch{documents.path()};
        launch.countLaunch();
        EXPECT_FALSE(launch.isDue()) << what.toStdString();
        launch.recordNever();
        EXPECT_TRUE(same(QFileInfo(path))) << what.toStdString();
        EXPECT_EQ(warnings.lines.size(), 1) << what.toStdString() << warnings.lines.join('\n');
    }
};

TEST_F(NotAFile, APipeASocketOrAFolderIsNeitherReadNorReplaced)
{
    // Opening a pipe for reading normally blocks until somebody writes, so code that simply opened
    // the path would hang here.
    ASSERT_EQ(mkfifo(qPrintable(path), 0600), 0);
    expectLeftAlone("a pipe",
                    [](const QFileInfo &info) { return !info.isFile() && info.exists(); });
    QFile::remove(path);

    const int unixSocket = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, qPrintable(path), sizeof address.sun_path);
    // Binding creates the socket's entry in the folder. Closing the socket doesn't remove it,
    // hence the explicit remove further down.
    ASSERT_EQ(bind(unixSocket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    expectLeftAlone("a socket",
                    [](const QFileInfo &info) { return !info.isFile() && info.exists(); });
    close(unixSocket);
    QFile::remove(path);

    QDir(documents.path()).mkdir("rateMeFile.json");
    expectLeftAlone("a folder", [](const QFileInfo &info) { return info.isDir(); });
}

TEST_F(NotAFile, ADeviceOrALinkToOneIsLeftAsItIs)
{
    // A device of the test's own, in a folder of its own: the null device's numbers.
    const QString device = elsewhere.filePath("device");
    if (mknod(qPrintable(device), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node needs root";
    // lstat doesn't follow links, so this is true only while the node itself is still a character
    // device.
    const auto isDevice = [](const QString &file) {
        struct stat status {};
        return lstat(qPrintable(file), &status) == 0 && S_ISCHR(status.st_mode);
    };

    QFile::link(device, path);
    expectLeftAlone("a link to a device",
                    [&](const QFileInfo &info) { return info.isSymLink() && isDevice(device); });
    QFile::remove(path);

    ASSERT_EQ(mknod(qPrintable(path), S_IFCHR | 0600, makedev(1, 3)), 0);
    expectLeftAlone("a device", [&](const QFileInfo &) { return isDevice(path); });
}

TEST_F(NotAFile, ALinkOutOfTheFolderOrToNothingIsNeverWrittenThrough)
{
    const QString outside = elsewhere.filePath("someone's file.json");
    // The content is valid and at 5 of 5, so the prompt would come up due if the link were
    // followed.
    writeFile(outside, state(5, 5));
    QFile::link(outside, path);
    expectLeftAlone("a link out of the folder", [&](const QFileInfo &info) {
        return info.isSymLink() && readFile(outside) == state(5, 5);
    });

    QFile::remove(path);
    // Opening this link for writing would create its target, which is why the check looks for that
    // file.
    QFile::link(elsewhere.filePath("nothing yet"), path);
    expectLeftAlone("a dangling link", [&](const QFileInfo &info) {
        return info.isSymLink() && !QFile::exists(elsewhere.filePath("nothing yet"));
    });
}

// A second thread keeps creating and removing the file while this one looks at it 20,000 times.
// The file may vanish between two steps of a single look, and that must not be reported as a
// foreign thing in its place.
TEST(DocumentFileTest, AFileThatOtherCopiesCreateAndRemoveIsNeverTakenForSomethingElse)
{
    const QTemporaryDir documents;
    const QString lock = documents.filePath("rateMeFile.json.lock");
    std::atomic<bool> done = false;
    std::thread otherCopy([&] {
        while (!done) {
            QFile(lock).open(QIODevice::WriteOnly);
            QFile::remove(lock);
        }
    });
    DocumentFile file(documents.path(), "rateMeFile.json.lock");
    QStringList problems;
    for (int look = 0; look < 20'000; ++look) {
        file.check();
        if (!file.writable())
            problems << file.problem();
    }
    // The thread loops until it sees this, so it has to be set before the join; it is atomic
    // because both threads use it.
    done = true;
    otherCopy.join();
    problems.removeDuplicates();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n');
}

TEST_F(RateFile, ALinkWithinTheFolderIsFollowed)
{
    const QString kept = documents.filePath("kept.json");
    writeFile(kept, state(3, 5));
    // The target is relative and so is resolved from the link's own folder. Renaming a new file
    // over the path would replace the link, so the test also checks that it is still one.
    QFile::link("kept.json", path);
    rate.countLaunch();
    EXPECT_EQ(readFile(kept), state(4, 5));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}

TEST_F(RateFile, ACopyKilledWhileItHeldTheLockHoldsUpNobody)
{
    writeFile(path, state(3, 5));
    const pid_t holder = fork();
    if (holder == 0) {
        QLockFile lock(path + ".lock");
        lock.lock();
        // SIGKILL runs no destructors, so the lock file stays behind with the number of a dead
        // process.
        raise(SIGKILL);
    }
    int status = 0;
    // Waiting also reaps the child. Until then it would remain as a zombie, and its process number
    // would still look alive to QLockFile.
    waitpid(holder, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(QFile::exists(path + ".lock"));

    QElapsedTimer timer;
    timer.start();
    rate.countLaunch();
    // A quarter of a second is the longest wait for a live holder; a dead one must not cost even
    // that.
    EXPECT_LT(timer.elapsed(), 250);
    EXPECT_EQ(readFile(path), state(4, 5));
}

TEST_F(RateFile, ALiveHolderOfTheLockDelaysACountByAQuarterOfASecondAtMost)
{
    writeFile(path, state(3, 5));
    QLockFile otherCopy(path + ".lock");
    ASSERT_TRUE(otherCopy.lock());

    QElapsedTimer timer;
    timer.start();
    rate.countLaunch();
    EXPECT_FALSE(rate.isDue());
    // Counting and asking may each wait 250 ms for the lock.
    EXPECT_LT(timer.elapsed(), 2 * 250);
    EXPECT_EQ(readFile(path), state(3, 5));

    otherCopy.unlock();
    rate.countLaunch();
    // RateState doesn't make up for the launch it couldn't count: 3 becomes 4, not 5.
    EXPECT_EQ(readFile(path), state(4, 5));
}

TEST(RateSettings, OnlyThePhoneSystemsHaveAStorePage)
{
    const RateSettings settings{"Title", "icon.png", "123", "org.example.App"};
    EXPECT_TRUE(settings.storePage("ios").toString().endsWith("/id123"));
    EXPECT_EQ(settings.storePage("android").toString(), "market://details?id=org.example.App");
    EXPECT_TRUE(settings.storePage("debian").isEmpty());
}

struct RatePromptTest : AppTest {
    QString path = documents().filePath("rateMeFile.json");
    bool prompts() { return !phone.app().scenes.overlayName().isEmpty(); }
};

TEST_F(RatePromptTest, StartingCountsOneLaunchAndOnlyTheCheckingScenesPrompt)
{
    EXPECT_EQ(readFile(path), state(1, 5));
    // Nobody answers the prompt and asking leaves 5 of 5 as it is, so the prompt stays due for
    // each scene of the loop.
    writeFile(path, state(5, 5));

    QStringList prompting;
    for (const QString &scene : phone.app().scenes.names()) {
        phone.go(scene);
        if (prompts())
            prompting << scene;
    }
    EXPECT_EQ(prompting.join(' '), "biedronka chien_tung chinski ciasteczko ciasteczkomilosne "
                                   "geomancja horoskop horoskop_iching");
}

TEST_F(RatePromptTest, ALaunchThatFindsTheFileHeldIsCountedOnceItIsFreeAndTheWaitStaysShort)
{
    QLockFile otherCopy(path + ".lock");
    ASSERT_TRUE(otherCopy.lock());
    QElapsedTimer timer;
    timer.start();
    // The harness has already counted one launch; this second start is the one that finds the lock
    // taken.
    phone.app().start();
    phone.wait(2s);
    // Forty tries: had each waited as long as the first, they would have taken eight seconds.
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(readFile(path), state(1, 5));

    otherCopy.unlock();
    // Forty tries in two seconds are one every 50 ms, so 100 ms leave room for the next.
    phone.wait(100ms);
    EXPECT_EQ(readFile(path), state(2, 5));
}

TEST_F(RatePromptTest, ItIsModalAndSilentAndEachAnswerIsStored)
{
    const std::pair<QString, QByteArray> answers[] = {
        {"rate_now", state(5, 5, "RATED", false)},
        {"rate_later", state(5, 10, "LATER")},
        {"rate_never", state(5, 5, "NEVER", false)},
    };
    for (const auto &[button, stored] : answers) {
        writeFile(path, state(5, 5));
        // The detour makes horoskop a new scene on each pass, so that it checks the file again.
        open("info");
        open("horoskop");
        EXPECT_EQ(item("message").text, "Please rate this app to help support future development.");
        tapAndWait("menuinfo1");
        EXPECT_EQ(phone.scene(), "horoskop");

        const QPointF answer = item(button).box.center();
        phone.tap(answer);
        phone.wait(100ms);
        tapAndWait(answer); // a second tap, while it fades
        EXPECT_FALSE(prompts());
        EXPECT_EQ(phone.scene(), "horoskop");
        EXPECT_EQ(readFile(path), stored);
    }
    EXPECT_EQ(phone.clicks(), 0);
}

TEST_F(RatePromptTest, AMessageTooLongForOneLineIsSetSmaller)
{
    App &app = phone.app();
    for (const auto &[text, size] :
         {std::pair{QString("Rate us."), 14}, {QString("Rate us. ").repeated(9), 11}}) {
        app.scenes.showOverlay("prompt",
                               std::make_unique<RatePrompt>(app.scenes, app.rateState,
                                                            RateSettings{},
                                                            SceneParams{{"text", text}}),
                               0ms);
        EXPECT_EQ(item("message").size, size);
    }
}

} // namespace
