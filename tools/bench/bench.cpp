// Run by scripts/bench. The figures are the counters at the end of each line.

#include "tools/harness/harness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace velmora;

namespace {

using Samples = std::vector<double>;

double percentile(Samples samples, double share)
{
    std::ranges::sort(samples);
    return samples.at(size_t(share * double(samples.size() - 1)));
}

template<typename Work>
double millisecondsFor(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

/// The first number after `label` in a file of /proc.
double procFigure(qint64 pid, const QString &file, const QString &label)
{
    QFile source(QString("/proc/%1/%2").arg(pid).arg(file));
    source.open(QIODevice::ReadOnly);
    return QRegularExpression(label + R"(\s*(\d+))")
        .match(QString(source.readAll()))
        .captured(1)
        .toDouble();
}

double megabytesOf(qint64 pid)
{
    return procFigure(pid, "status", "VmRSS:") / 1024;
}

/// A real program on the X display, started and followed up to its first frame.
class Program {
public:
    Program(const QString &name, const char *platform = "xcb")
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
        m_process.setProcessEnvironment(environment);
        m_process.setReadChannel(QProcess::StandardError);
        m_process.start(QCoreApplication::applicationDirPath() + '/' + name,
                        {"--documents", m_documents.path()});
        for (QByteArray log; !log.contains("Flushing"); log += m_process.readAll()) {
            if (!m_process.waitForReadyRead())
                qFatal("%s showed no frame", qPrintable(name));
        }
    }

    ~Program()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    qint64 pid() const { return m_process.processId(); }

    /// Lets it run, and counts the frames that it shows meanwhile.
    qsizetype framesDuring(Millis time)
    {
        m_process.waitForFinished(int(time.count()));
        return m_process.readAll().count("Flushing");
    }

private:
    QTemporaryDir m_documents;
    QProcess m_process;
};

double launchTime(const QString &name)
{
    std::optional<Program> program;
    return millisecondsFor([&] { program.emplace(name); });
}

void paint()
{
    // One turn of the event loop carries the stage's changes to the view, and the next paints them.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

double frameTime(Harness &harness)
{
    return millisecondsFor([&] {
        harness.wait(Scheduler::frameInterval);
        paint();
    });
}

double entryTime(Harness &harness, const QString &scene)
{
    return millisecondsFor([&] {
        harness.app().scenes.gotoScene(scene);
        paint();
    });
}

void memory(benchmark::State &state)
{
    const double empty = megabytesOf(Program("velmora-empty-window", "offscreen").pid());
    const auto aboveEmpty = [empty] {
        return megabytesOf(QCoreApplication::applicationPid()) - empty;
    };
    Harness harness({.adverts = true});
    const QStringList scenes = harness.app().scenes.names();
    const auto tour = [&](qsizetype changes) {
        for (qsizetype change = 0; change < changes; ++change) {
            harness.go(scenes.at(change % scenes.size()));
            harness.wait(1200ms);
            paint();
        }
    };
    for ([[maybe_unused]] auto run : state) {
        tour(scenes.size());
        state.counters["MB_above_empty_after_all_scenes"] = aboveEmpty();
        tour(2500);
        state.counters["MB_after_2500_more"] = aboveEmpty();
        tour(2500);
        state.counters["MB_after_5000_more"] = aboveEmpty();
    }
    state.counters["empty_MB"] = empty;
}

/// The share of pictures that a tour of every scene finds made, at a phone's sizes.
void pictureCache(benchmark::State &state)
{
    for ([[maybe_unused]] auto run : state) {
        for (const QSize size : {QSize(480, 800), QSize(1080, 2340)}) {
            Harness harness({.size = size});
            const QStringList scenes = harness.app().scenes.names();
            for (int round = 0; round < 3; ++round) {
                for (const QString &scene : scenes) {
                    harness.go(scene);
                    harness.wait(1200ms);
                    paint();
                }
            }
            const PictureCache::Counts counts = harness.app().platform.stage.pictures().counts();
            state.counters[QString("found_share_at_%1x%2")
                               .arg(size.width())
                               .arg(size.height())
                               .toStdString()] =
                double(counts.found) / double(counts.found + counts.made);
        }
    }
}

void launch(benchmark::State &state)
{
    Samples empty;
    Samples app;
    for ([[maybe_unused]] auto run : state) {
        empty.push_back(launchTime("velmora-empty-window"));
        app.push_back(launchTime("velmora"));
    }
    state.counters["empty_ms"] = percentile(empty, 0.5);
    state.counters["app_ms"] = percentile(app, 0.5);
    state.counters["ratio"] = percentile(app, 0.5) / percentile(empty, 0.5);
}

void idle(benchmark::State &state)
{
    Program app("velmora");
    app.framesDuring(2500ms); // the buttons grow into place
    const auto cpuTime = [&app] { return procFigure(app.pid(), "schedstat", "^") / 1e6; };
    for ([[maybe_unused]] auto run : state) {
        const double before = cpuTime();
        state.counters["frames_in_5s"] = double(app.framesDuring(5s));
        state.counters["cpu_ms_in_5s"] = cpuTime() - before;
    }
}

/// From the hub into the traditional reading, up and down in it, to the weekly one and back.
void frames(benchmark::State &state)
{
    Harness harness({.size = {1080, 1800}});
    Samples scrolling;
    Samples all;
    const auto fadeTo = [&](const QString &scene) {
        harness.app().scenes.gotoScene(scene);
        paint(); // entering is measured on its own
        for (int frame = 0; frame < 20; ++frame)
            all.push_back(frameTime(harness));
    };
    for ([[maybe_unused]] auto run : state) {
        harness.go("horoskop");
        fadeTo("horoskop_dzienny_lew");
        fadeTo("horoskop_dzienny_tradycyjny_lew");
        harness.down({240, 500});
        for (int frame = 0; frame < 400; ++frame) {
            harness.move({240, 500.0 - 6 * (200 - std::abs(frame - 200))});
            scrolling.push_back(frameTime(harness));
            all.push_back(scrolling.back());
        }
        harness.up({240, 500});
        fadeTo("horoskop_tygodniowy_tradycyjny_lew");
        fadeTo("horoskop_dzienny_tradycyjny_lew");
    }
    state.counters["median_ms"] = percentile(scrolling, 0.5);
    state.counters["p99_with_fades_ms"] = percentile(all, 0.99);
}

/// Every scene, with an empty picture cache and then with a warm one; each by its median.
void entering(benchmark::State &state)
{
    Harness harness;
    std::map<QString, Samples> cold;
    std::map<QString, Samples> warm;
    const auto leave = [&harness](const QString &scene) {
        harness.go(scene == "info" ? "iching" : "info");
        harness.app().scenes.removeHidden();
        harness.wait(1500ms);
        paint();
        harness.app().platform.random.seed(1); // the same pictures both times
    };
    for ([[maybe_unused]] auto run : state) {
        for (const QString &scene : harness.app().scenes.names()) {
            leave(scene);
            harness.app().platform.stage.pictures().clear();
            cold[scene].push_back(entryTime(harness, scene));
            leave(scene);
            warm[scene].push_back(entryTime(harness, scene));
        }
    }
    const auto slowest = [](const std::map<QString, Samples> &times) {
        std::pair<double, QString> worst;
        for (const auto &[scene, samples] : times)
            worst = std::max(worst, {percentile(samples, 0.5), scene});
        return worst;
    };
    state.counters["slowest_first_ms"] = slowest(cold).first;
    state.counters["slowest_cached_ms"] = slowest(warm).first;
    state.SetLabel((slowest(cold).second + ", " + slowest(warm).second).toStdString());
}

// Memory goes first, while this process is still fresh.
BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(pictureCache)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(launch)->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK(idle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(frames)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(entering)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    prepareForNoScreen();
    const QApplication qt(argc, argv);
    QLoggingCategory::setFilterRules("default.info=false");
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
