#include "app/app.h"
#include "platform/services/house_adverts.h"
#include "platform/time/frame_pump.h"
#include "platform/window.h"
#include "scenes/catalogue.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <iostream>

using namespace velmora;

namespace {

constexpr int badUsage = 2;
/// Opening the sound device waits until the first frame is up, and is done long before a first tap.
constexpr Millis soundWarmUp = 150ms;

class SystemClock final : public Clock {
public:
    SystemClock() { m_sinceStart.start(); }

    Millis elapsed() const override { return Millis(m_sinceStart.elapsed()); }
    QDateTime localTime() const override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer m_sinceStart;
};

struct Options {
    QString scene;
    QString documents;
};

[[noreturn]] void refuse(const QString &reason)
{
    std::cerr << "velmora: " << qPrintable(reason) << '\n';
    std::exit(badUsage);
}

/// Exits for --help, --version and bad options. None of that needs a display.
Options readOptions(int argc, char **argv)
{
    const QCoreApplication console(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Horoscopes, oracles and palmistry.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"scene", "Start in this scene.", "NAME", firstScene},
        {"documents", "Keep the app's files in this folder.", "DIR",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
    });
    if (!parser.parse(QCoreApplication::arguments()))
        refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        refuse("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    parser.process(console);
    return {parser.value("scene"), parser.value("documents")};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(application.metadata.appName);
    QCoreApplication::setApplicationVersion(application.metadata.appVersion);
    const Options options = readOptions(argc, argv);

    const Catalogue catalogue = allScenes();
    if (!catalogue.contains(options.scene))
        refuse("There is no scene named '" + options.scene + "'.");

    const QApplication qt(argc, argv);
    QGuiApplication::setDesktopFileName(application.metadata.appPackageId);
    QGuiApplication::setWindowIcon(QIcon(PictureCache::pathOf(appIcon)));

    const SystemClock clock;
    Scheduler scheduler(clock);
    FramePump pump(scheduler);
    Stage stage(scheduler);
    Window window(stage);
    window.setWindowTitle(application.metadata.appName);
    window.resizeToFitScreen();
    QObject::connect(&window, &Window::visibilityChanged,
                     [&pump](bool visible) { pump.setWindowVisible(visible); });

    QRandomGenerator random = QRandomGenerator::securelySeeded();
    DeviceAudio audio;
    NativeAlerts alerts(window);
    HouseAdverts adverts(stage, houseAdvertSubjects());

    App app({stage, clock, random, audio, alerts, adverts, options.documents},
            settings::advertAppId);
    catalogue.addTo(app);
    app.start(options.scene);

    window.show();
    const Subscription warmUp = scheduler.after(soundWarmUp, [&] { audio.load(app.click1); });
    return QApplication::exec();
}
