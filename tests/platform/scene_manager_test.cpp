/*
 * Follows the order in which SceneManager loads, shows, hides and destroys scenes. Three Probe
 * scenes write each call into one shared log, and the tests read and empty it with happened() at
 * chosen moments of the fade.
 */
#include "tests/support/app_test.h"

#include <utility>

using namespace velmora;

namespace {

/// Writes down what happens to it, and removes hidden scenes when it is left.
class Probe final : public SceneModule {
public:
    Probe(QString name, QStringList &log, SceneManager &scenes)
        : m_name(std::move(name)), m_log(log), m_scenes(scenes)
    {
        note("load");
    }
    ~Probe() override { note("destroy"); }

    void create(Group &) override { note("create"); }
    void show(Phase phase) override { note(phase == Phase::Will ? "will show" : "did show"); }
    void hide(Phase phase) override
    {
        note(phase == Phase::Will ? "will hide" : "did hide");
        // Asks for removal while the manager is still reporting the change. The scene must survive
        // until the new one has had its did show.
        if (phase == Phase::Did)
            m_scenes.removeHidden();
    }

private:
    void note(const char *event) { m_log << m_name + ' ' + event; }

    QString m_name;
    QStringList &m_log;
    SceneManager &m_scenes;
};

struct SceneChanges : testing::Test {
    SceneChanges()
    {
        for (const char *name : {"a", "b", "c"})
            scenes.add(name, [this, name](const SceneParams &) {
                return std::make_unique<Probe>(name, log, scenes);
            });
        phone.go("a");
        log.clear();
    }

    // Leaves the log empty, so each call returns only what came since the last.
    QString happened() { return std::exchange(log, {}).join(", "); }

    // Must stay above phone: members are destroyed in reverse order, and the probes still log
    // their end when the app goes.
    QStringList log;
    Harness phone;
    SceneManager &scenes = phone.app().scenes;
};

TEST_F(SceneChanges, PhasesSurroundTheFadeAndDestructionComesLast)
{
    scenes.gotoScene("b");
    // The fade takes 300 ms, so this is the last moment before it ends.
    phone.wait(299ms);
    EXPECT_EQ(phone.scene(), "b");
    EXPECT_EQ(happened(), "a will hide, b load, b create, b will show");

    phone.wait(1ms);
    EXPECT_EQ(happened(), "a did hide, b did show, a destroy");
    EXPECT_EQ(scenes.loadedNames(), QStringList{"b"});
}

TEST_F(SceneChanges, AChangeDuringAFadeFinishesThatFadeFirst)
{
    scenes.gotoScene("b");
    phone.wait(100ms);
    happened();

    scenes.gotoScene("c");
    // The first two events come 200 ms early, inside the call itself.
    EXPECT_EQ(happened(), "a did hide, b did show, b will hide, c load, c create, c will show");
}

TEST_F(SceneChanges, TheCurrentSceneAndUnknownNamesChangeNothing)
{
    scenes.gotoScene("b");
    happened();
    const Warnings warnings;

    scenes.gotoScene("b");
    scenes.gotoScene("nowhere");

    EXPECT_EQ(happened(), "");
    EXPECT_EQ(phone.scene(), "b");
    EXPECT_EQ(warnings.lines, QStringList{"There is no scene named nowhere"});
}

} // namespace
