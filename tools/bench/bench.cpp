// Run by scripts/bench. The figures are the counters at the end of each line.

#include "tools/harness/harness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>

#include <unistd.h>

using namespace velmora;

namespace {

using Samples = std::vector<double>;

// Sorts its own copy, so the caller's samples keep their order. The index is rounded down: the
// median of five is at 0.5 * 4 = 2, the third smallest, and of two it is the smaller. There must
// be at least one sample.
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
    // The label is part of the pattern, so "^" picks the first number of the file. Without a match
    // the capture is empty and the result is 0.
    return QRegularExpression(label + R"(\s*(\d+))")
        .match(QString(source.readAll()))
        .captured(1)
        .toDouble();
}

double megabytesOf(qint64 pid)
{
    // The kernel gives this figure in kB, so 20480 becomes 20.
    return procFigure(pid, "status", "VmRSS:") / 1024;
}

/// A real program on the X display, started and followed up to its first frame.
class Program {
public:
    Program(const QString &name, const char *platform = "xcb")
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", platform);
        // This rule makes Qt log its painting, and each "Flushing" in that log stands for a frame
        // brought to the window.
        environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
        m_process.setProcessEnvironment(environment);
        m_process.setReadChannel(QProcess::StandardError);
        m_process.start(QCoreApplication::applicationDirPath() + '/' + name,
                        {"--documents", m_documents.path()});
        // The log is kept whole while waiting because the word may arrive split over two reads. If
        // no output comes within QProcess's default timeout, the benchmark ends here.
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
        // Serves as a sleep that keeps collecting the log; it returns early only if the program
        // ends.
        m_process.waitForFinished(int(time.count()));
        // Reading empties the buffer, so each call counts just the frames since the last one.
        return m_process.readAll().count("Flushing");
    }

private:
    // Declared before the process so that it is destroyed after it: the folder outlives the
    // program that writes there.
    QTemporaryDir m_documents;
    QProcess m_process;
};

void paint()
{
    // One turn of the event loop carries the stage's changes to the view, and the next paints them.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

double frameTime(Harness &harness)
{
    // Covers both the work of one step of the app's clock and the painting that follows from it.
    return millisecondsFor([&] {
        harness.wait(Scheduler::frameInterval);
        paint();
    });
}

double entryTime(Harness &harness, const QString &scene)
{
    // Ends with the first painting of the new scene; the frames of the fade come later and are not
    // included.
    return millisecondsFor([&] {
        harness.app().scenes.gotoScene(scene);
        paint();
    });
}

void memory(benchmark::State &state)
{
    // The temporary program lives until the end of this statement, so it is still running when its
    // memory is read, and is killed right after.
    const double empty = megabytesOf(Program("velmora-empty-window", "offscreen").pid());
    const auto aboveEmpty = [empty] {
        return megabytesOf(QCoreApplication::applicationPid()) - empty;
    };
    Harness harness({.adverts = true});
    const QStringList scenes = harness.app().scenes.names();
    const auto tour = [&](qsizetype changes) {
        for (qsizetype change = 0; change < changes; ++change) {
            // The remainder starts over at the first scene when the list ends: with 100 scenes,
            // change 100 would show scene 0 again.
            harness.go(scenes.at(change % scenes.size()));
            harness.wait(1200ms);
            paint();
        }
    };
    for ([[maybe_unused]] auto run : state) {
        tour(scenes.size());
        state.counters["MB_above_empty_after_all_scenes"] = aboveEmpty();
        // The first tour fills whatever is kept for later. If the two longer ones give about the
        // same figure, memory has stopped growing with the number of scene changes.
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
            // In the first round most of the work is making pictures; the later rounds show how
            // many were kept. With 90 found and 30 made the share is 0.75.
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

/// An X screen of its own, whose framebuffer is read directly: what a person would see.
class Screen {
public:
    explicit Screen(QSize size)
    {
        // Xvfb picks a free display and writes its number to standard output, which is also the
        // sign that it is ready. The black root window without a cursor keeps the screen dark
        // until a program draws, and "-noreset" keeps the server going when its last client
        // leaves.
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                                QString("%1x%2x24").arg(size.width()).arg(size.height()), "-br",
                                "-nocursor", "-noreset", "-fbdir", m_folder.path()});
        if (!m_server.waitForReadyRead(10'000))
            qFatal("Xvfb did not start");
        m_display = ':' + QString(m_server.readLine()).trimmed();
        m_framebuffer.setFileName(m_folder.filePath("Xvfb_screen0"));
        m_framebuffer.open(QIODevice::ReadOnly);
        // The file is mapped once, and later drawing by the server shows up in this memory without
        // another read.
        m_pixels = m_framebuffer.map(0, m_framebuffer.size());
        m_width = size.width();
    }
    Q_DISABLE_COPY_MOVE(Screen)
    ~Screen()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // The programs get the temporary folder as their home, so they neither read nor change the
        // user's own settings.
        environment.insert("HOME", m_folder.path());
        environment.insert("XDG_RUNTIME_DIR", m_folder.path());
        return environment;
    }

    /// Whether anything is lit on the row a third of the way down.
    bool lit() const
    {
        constexpr qsizetype header = 4096; // the file's header and colour map end before this
        // A pixel takes four bytes, so at a width of 900 the row starts at 4096 + 900 * 4 * 300 =
        // 1084096.
        const uchar *row = m_pixels + header + qsizetype(m_width) * 4 * 300;
        return std::any_of(row, row + qsizetype(m_width) * 4, [](uchar byte) { return byte; });
    }

private:
    // First among the members and so destroyed last, after the server that writes its framebuffer
    // there.
    QTemporaryDir m_folder;
    QProcess m_server;
    QString m_display;
    QFile m_framebuffer;
    const uchar *m_pixels = nullptr;
    int m_width = 0;
};

/// The time from starting `program` until its first pixel is lit, and its peak memory by then.
std::pair<double, double> firstFrame(const Screen &screen, const QString &program)
{
    // The window of the program before may still be on the screen, and its pixels would end the
    // measurement at once.
    while (screen.lit())
        QThread::msleep(10);
    QProcess process;
    process.setProcessEnvironment(screen.environment());
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program);
    while (!screen.lit()) {
        if (timer.elapsed() > 10'000)
            qFatal("%s showed nothing", qPrintable(program));
        // The pause between two looks limits the precision to roughly half a millisecond.
        QThread::usleep(500);
    }
    // The time is taken before the pause below, which gives start-up work after the first pixel a
    // chance to count towards the peak memory.
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    QThread::msleep(1500);
    // Must be read while the process runs, as its figures in /proc go away with it.
    const double megabytes = procFigure(process.processId(), "status", "VmHWM:") / 1024;
    process.terminate();
    process.waitForFinished();
    return {milliseconds, megabytes};
}

/// Launch to the first lit pixel on a real X screen, against the empty window, by their medians.
void launch(benchmark::State &state)
{
    const Screen screen({900, 1000});
    firstFrame(screen, "velmora-empty-window"); // both start warm
    firstFrame(screen, "velmora");
    Samples empty, emptyMemory, app, appMemory;
    for ([[maybe_unused]] auto run : state) {
        // The two programs take turns, so a slow spell of the machine affects both and not just
        // one side of the ratio.
        const auto [emptyTime, emptyPeak] = firstFrame(screen, "velmora-empty-window");
        const auto [appTime, appPeak] = firstFrame(screen, "velmora");
        empty.push_back(emptyTime);
        emptyMemory.push_back(emptyPeak);
        app.push_back(appTime);
        appMemory.push_back(appPeak);
    }
    state.counters["empty_ms"] = percentile(empty, 0.5);
    state.counters["app_ms"] = percentile(app, 0.5);
    state.counters["ratio"] = percentile(app, 0.5) / percentile(empty, 0.5);
    state.counters["MB_above_empty"] = percentile(appMemory, 0.5) - percentile(emptyMemory, 0.5);
}

/// The share of a core that the real program takes while a daily reading is only being read, at a
/// phone's size and at the smallest.
void resting(benchmark::State &state)
{
    const QSize size = state.range(0) == 0 ? QSize(1080, 2340) : QSize(480, 800);
    Samples shares;
    for ([[maybe_unused]] auto run : state) {
        const Screen screen(size);
        QTemporaryDir documents;
        QProcess app;
        app.setProcessEnvironment(screen.environment());
        app.start(QCoreApplication::applicationDirPath() + "/velmora",
                  {"--scene", "horoskop_dzienny_tradycyjny_lew", "--documents", documents.path()});
        QProcess fit;
        fit.setProcessEnvironment(screen.environment());
        // The search waits until the program has a visible window, and the first match is resized
        // to fill the screen.
        fit.start("sh", {"-c", QString("xdotool windowsize $(xdotool search --sync --onlyvisible "
                                       "--pid %1 | head -n 1) %2 %3")
                                   .arg(app.processId())
                                   .arg(size.width())
                                   .arg(size.height())});
        fit.waitForFinished(20'000);
        // Lets the resize and the opening animations pass, so that only the resting state is
        // measured.
        QThread::sleep(3);
        const auto cpuSeconds = [&app] {
            const QList<QByteArray> fields = [&] {
                QFile stat(QString("/proc/%1/stat").arg(app.processId()));
                stat.open(QIODevice::ReadOnly);
                // The program's name stands in brackets and may contain spaces, so the fields are
                // counted from behind the last bracket. There, 11 and 12 are the user and system
                // time in clock ticks: 250 ticks at 100 a second make 2.5 s.
                return stat.readAll().split(')').last().simplified().split(' ');
            }();
            return (fields.at(11).toDouble() + fields.at(12).toDouble())
                   / double(sysconf(_SC_CLK_TCK));
        };
        constexpr int seconds = 10;
        const double before = cpuSeconds();
        QThread::sleep(seconds);
        // 0.2 s of processor time within the ten seconds gives 2 percent.
        shares.push_back(100 * (cpuSeconds() - before) / seconds);
        app.terminate();
        app.waitForFinished();
    }
    state.counters["share_of_a_core_%"] = percentile(shares, 0.5);
    state.SetLabel(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
}

void idle(benchmark::State &state)
{
    Program app("velmora");
    app.framesDuring(2500ms); // the buttons grow into place
    // The first number in this file is the time spent running in nanoseconds, so the division
    // gives milliseconds.
    const auto cpuTime = [&app] { return procFigure(app.pid(), "schedstat", "^") / 1e6; };
    for ([[maybe_unused]] auto run : state) {
        const double before = cpuTime();
        // This call is also what lets the five seconds pass, so it must stand between the two
        // readings of the processor time.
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
    // Frames of a fade go into the overall samples only, so the scrolling median stays free of
    // them.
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
            // The finger moves 6 units a frame, up and then down again: y is 500 at frame 0, -700
            // at frame 200 and 494 at frame 399.
            harness.move({240, 500.0 - 6 * (200 - std::abs(frame - 200))});
            scrolling.push_back(frameTime(harness));
            all.push_back(scrolling.back());
        }
        harness.up({240, 500});
        fadeTo("horoskop_tygodniowy_tradycyjny_lew");
        fadeTo("horoskop_dzienny_tradycyjny_lew");
    }
    state.counters["median_ms"] = percentile(scrolling, 0.5);
    // Each iteration adds 400 scrolling and 80 fading frames. Five of them make 2400 samples, and
    // the one at index 2375 is reported.
    state.counters["p99_with_fades_ms"] = percentile(all, 0.99);
}

/// Every scene, with an empty picture cache and then with a warm one; each by its median.
void entering(benchmark::State &state)
{
    Harness harness;
    std::map<QString, Samples> cold;
    std::map<QString, Samples> warm;
    // Moves to another scene and drops the hidden ones, so that the next entry has to build the
    // measured scene again. The seed is set last, as anything drawn after it would change the
    // pictures.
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
            // Clearing comes after leaving, since showing the other scene puts pictures into the
            // cache. The warm entry then finds those that this cold one made.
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
BENCHMARK(launch)->Iterations(5)->Unit(benchmark::kMillisecond);
// The argument chooses the screen: 0 is 1080 by 2340, 1 is 480 by 800. The fixed iterations set
// how many samples the median has.
BENCHMARK(resting)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(idle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(frames)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(entering)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Comes before the QApplication, which chooses its platform when it is created. The programs
    // started by the benchmarks get their platform from their own environment instead.
    prepareForNoScreen();
    const QApplication qt(argc, argv);
    QLoggingCategory::setFilterRules("default.info=false");
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
