#pragma once

#include <QStringList>

class QWidget;

namespace velmora {

/// Message boxes. Showing one returns at once, and any of its buttons closes it.
class Alerts {
public:
    virtual ~Alerts() = default;

    virtual void show(const QString &title, const QString &message, const QStringList &buttons) = 0;
};

class NativeAlerts final : public Alerts {
public:
    explicit NativeAlerts(QWidget &window) : m_window(window) {}

    void show(const QString &title, const QString &message, const QStringList &buttons) override;

private:
    QWidget &m_window;
};

} // namespace velmora
