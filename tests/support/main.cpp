/*
 * Prepares for running without a screen, creates the QApplication that Qt's widgets need, then
 * runs the registered tests.
 */
#include "tools/harness/harness.h"

#include <QApplication>
#include <QLoggingCategory>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    velmora::prepareForNoScreen();
    const QApplication qt(argc, argv);
    QLoggingCategory::setFilterRules("default.info=false");
    return RUN_ALL_TESTS();
}
