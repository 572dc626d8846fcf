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
/// What the first frame can do without waits until it is up, and is done long before a first tap:
/// opening the sound device, and the window icon, whose large picture takes a while to decode.
constexpr Millis warmUp = 150ms;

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
    bool helpAll = false; ///< which lists Qt's own options, and so needs Qt's GUI
    bool forQt = false;   ///< whether some options are left for Qt to take
};

[[noreturn]] void refuse(const QString &reason)
{
    std::cerr << "velmora: " << qPrintable(reason) << '\n';
    std::exit(badUsage);
}

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription("Horoscopes, oracles and palmistry.");
    // Qt's own options are words after one dash or two, so ours are read the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"scene", "Start in this scene.", "NAME", firstScene},
        {"documents", "Keep the app's files in this folder.", "DIR",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
    });
}

/// The options that the QApplication takes out of the arguments on a desktop: those that
/// --help-all lists, and the widgets' own. Knowing them lets a mistyped option be refused, with
/// its status, before Qt is started, which would need a display.
bool isQtOption(const QString &name)
{
    static const QStringList names{
        "qmljsdebugger", "platform",     "platformpluginpath",
        "platformtheme", "plugin",       "qwindowgeometry",
        "qwindowicon",   "qwindowtitle", "reverse",
        "session",       "display",      "name",
        "nograb",        "dograb",       "visual",
        "geometry",      "icon",         "title",
        "style",         "stylesheet",   "widgetcount",
    };
    return names.contains(name);
}

/// Refuses whatever is not an option of ours, once Qt has taken its own.
void refuseTheRest(const QCommandLineParser &parser)
{
    if (!parser.unknownOptionNames().isEmpty())
        refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        refuse("Unexpected argument '" + parser.positionalArguments().first() + "'.");
}

/// Exits for --help, --version and bad options of ours. None of that needs a display. Options
/// that may be Qt's are left for Qt, which takes them when the QApplication is made.
Options readOptions(int argc, char **argv)
{
    const QCoreApplication console(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    Options options;
    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            refuse(parser.errorText());
        for (const QString &name : unknown) {
            if (!isQtOption(name))
                refuse("Unknown option '" + name + "'.");
        }
        options.forQt = true;
    }
    if (!options.forQt)
        refuseTheRest(parser);
    options.helpAll = parser.isSet("help-all");
    if (!options.helpAll && !options.forQt)
        parser.process(console); // --help and --version
    options.scene = parser.value("scene");
    options.documents = parser.value("documents");
    if (parser.isSet("documents") && options.documents.isEmpty())
        refuse("The documents folder can't be empty.");
    return options;
}

/// Now that Qt has taken its own options, refuses what is left and answers --help-all.
void readTheRest(const QApplication &qt, const Options &options)
{
    if (!options.forQt && !options.helpAll)
        return;
    QCommandLineParser parser;
    describeOptions(parser);
    if (!parser.parse(QCoreApplication::arguments()))
        refuse(parser.errorText());
    refuseTheRest(parser);
    parser.process(qt);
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

    if (options.helpAll && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // a help text needs no display
    const QApplication qt(argc, argv);
    readTheRest(qt, options);
    QGuiApplication::setDesktopFileName(application.metadata.appPackageId);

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
    const Subscription warmingUp = scheduler.after(warmUp, [&] {
        window.setWindowIcon(QIcon(PictureCache::pathOf(appIcon)));
        audio.load(app.click1);
    });
    return QApplication::exec();
}
