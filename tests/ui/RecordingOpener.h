/*
 * Swaps in a shell opener that records each path and reports success, and puts the previous opener
 * back on destruction; copying is deleted so that the restore happens only once.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "base/Qdexeca.h"

// Records what reaches the desktop, which opens everything it is given.
class RecordingOpener {
public:
    RecordingOpener()
    {
        previous = SetShellOpener([this](const QString& path, bool showProperties) {
            opened << path;
            EXPECT_FALSE(showProperties);
            return true;
        });
    }
    ~RecordingOpener() { SetShellOpener(previous); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    QStringList opened;

private:
    ShellOpener previous;
};
