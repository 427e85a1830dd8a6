// The drawing tests need a GUI application for fonts; this main takes the place of the
// shared one, which the linker then leaves out of the test_support archive.
#include <QGuiApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "TestSupport.h"

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SetMessageSink([](const QString& text) {
        fprintf(stderr, "[message] %s\n", text.toUtf8().constData());
    });
    return RUN_ALL_TESTS();
}
