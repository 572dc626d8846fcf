#pragma once

#include <QStringList>

#include <vector>

namespace velmora {

/// One line or mark of the palm.
struct PalmTopic {
    int number;
    QString title;
    QStringList caption; ///< two short lines for the chooser; empty if it is not offered there
    QStringList texts;   ///< one or two paragraphs

    QString picture() const { return QString("hand_%1.png").arg(number); }
};

inline constexpr int palmTopicCount = 17;

/// In the order of their numbers, from 1.
std::vector<PalmTopic> palmTopics();

} // namespace velmora
