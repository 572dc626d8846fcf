#pragma once

#include <QDateTime>

#include <chrono>

namespace velmora {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// The only source of time and date. The program hands in the system's; tests hand in their own.
class Clock {
public:
    virtual ~Clock() = default;

    /// The time since the app started. It never runs backwards.
    virtual Millis elapsed() const = 0;
    virtual QDateTime localTime() const = 0;

    QDate today() const { return localTime().date(); }
};

} // namespace velmora
