/*
 * Teaches GoogleTest to print Qt's value types, by one macro that defines a PrintTo for each.
 */
#pragma once

#include <QColor>
#include <QDebug>
#include <QRectF>

#include <gtest/gtest.h>

// Lets failed expectations show Qt's values as Qt does.
#define VELMORA_PRINT_AS_QT(Type)                                                                  \
    inline void PrintTo(const Type &value, std::ostream *out)                                      \
    {                                                                                              \
        *out << qPrintable(QDebug::toString(value));                                               \
    }

// These stay outside any namespace because GoogleTest looks for PrintTo in the namespace of the
// type, and Qt's are global.
VELMORA_PRINT_AS_QT(QString)
VELMORA_PRINT_AS_QT(QByteArray)
VELMORA_PRINT_AS_QT(QColor)
VELMORA_PRINT_AS_QT(QPointF)
VELMORA_PRINT_AS_QT(QRect)
VELMORA_PRINT_AS_QT(QRectF)
VELMORA_PRINT_AS_QT(QSizeF)

inline std::ostream &operator<<(std::ostream &out, const QString &text)
{
    // This one serves messages streamed into a failure, such as an item's name.
    return out << qPrintable(text);
}
