#include <QCoreApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "TestSupport.h"

int main(int argc, char** argv)
{
    // Keeps the settings and folders of the tests apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // A message that no test expects must not block or vanish: record and print it.
    SetMessageSink([](const QString& text) {
        fprintf(stderr, "[message] %s\n", text.toUtf8().constData());
    });
    return RUN_ALL_TESTS();
}
