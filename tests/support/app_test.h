#pragma once

#include "tests/support/printers.h"
#include "tools/harness/harness.h"

namespace velmora {

QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);
/// The rows of "data.db" in a folder, each as "id|content|content2".
QStringList databaseRows(const QDir &documents);

/// Collects the warnings that are printed while it lives.
class Warnings {
public:
    Warnings();
    Q_DISABLE_COPY_MOVE(Warnings)
    ~Warnings();

    QStringList lines;
};

/// The running app, with ways to find and tap what is on its screen.
class AppTest : public testing::Test {
protected:
    /// Long enough for any fade, growth or coasting to end.
    static constexpr Millis rest = 2s;

    explicit AppTest(const HarnessOptions &options = {}) : phone(options) {}

    /// Enters a scene and waits until it stands still.
    void open(const QString &scene);
    void tapAndWait(QPointF point);
    void tapAndWait(const QString &name) { tapAndWait(item(name).box.center()); }
    /// Moves a finger without flicking.
    void drag(QPointF from, qreal dy);

    /// Fails the test if nothing on screen has the name.
    Item item(const QString &name) const;
    bool shows(const QString &name) const;
    QStringList loaded() { return phone.app().scenes.loadedNames(); }
    QDir documents() { return phone.app().platform.documents; }

    Harness phone;
};

} // namespace velmora
