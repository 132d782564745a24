/*
 * Runs all Google Tests inside one offscreen QApplication, after loading the program's look and
 * German Qt texts.
 */
#include "platform/Look.h"
#include "platform/Translations.h"
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zt::useProgramLook();
    zt::loadGermanQtTexts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
