#include <QCoreApplication>
#include <QStandardPaths>
#ifdef TEST_WITH_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
using TestApplication = QCoreApplication;
#endif
#include <gtest/gtest.h>

#include "TestSupport.h"

int main(int argc, char** argv)
{
    // Keeps the settings and folders of the tests apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
#ifdef TEST_WITH_WIDGETS
    // Listing the tests at build time runs this program without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // A message that no test expects must not block or vanish: record and print it.
    SetMessageSink([](const QString& text) {
        fprintf(stderr, "[message] %s\n", text.toUtf8().constData());
    });
    return RUN_ALL_TESTS();
}
