#include "platform/services/rate_prompt.h"
#include "tests/support/app_test.h"

#include <csignal>
#include <sys/resource.h>

using namespace velmora;

namespace {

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
    EXPECT_EQ(QDir(documents.path()).entryList(QDir::Files), QStringList{"rateMeFile.json"});
}

TEST_F(RateFile, AMissingOrDamagedFileStartsAnew)
{
    EXPECT_FALSE(rate.isDue());
    EXPECT_EQ(readFile(path), state(0, 5));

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
    const rlimit noRoom{0, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &noRoom);
    rate.countLaunch();
    const bool due = rate.isDue();
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(due);
    EXPECT_EQ(readFile(path), state(5, 5));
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

TEST_F(RatePromptTest, ItIsModalAndSilentAndEachAnswerIsStored)
{
    const std::pair<QString, QByteArray> answers[] = {
        {"rate_now", state(5, 5, "RATED", false)},
        {"rate_later", state(5, 10, "LATER")},
        {"rate_never", state(5, 5, "NEVER", false)},
    };
    for (const auto &[button, stored] : answers) {
        writeFile(path, state(5, 5));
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
