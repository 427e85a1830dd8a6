#pragma once

#include <QString>
#include <utility>

#include "base/LoadLimits.h"

// Where one load or save of a file puts why it failed: with the caller's text, there; without it,
// the refusals are shown at once as every load or save of a large or hostile file shows them, and
// the rest goes unsaid.
class FileFailure {
public:
    explicit FileFailure(QString* whyNot) : whyNot(whyNot) {}

    // A refusal that is shown unless the caller takes the reason; always false.
    template <class Show>
    bool Refuse(const QString& reason, Show show) const
    {
        if (!whyNot)
            return show();
        *whyNot = reason;
        return false;
    }
    // A reason that only a caller asking for it hears; always false.
    bool Fail(const QString& reason) const
    {
        if (whyNot)
            *whyNot = reason;
        return false;
    }

private:
    QString* whyNot;
};

// Runs a load or save and turns memory exhaustion into its false result.
template <class Step>
bool FailingWhenMemoryRunsOut(const FileFailure& failure, Step&& step)
{
    return FailingOnMemoryExhaustion(std::forward<Step>(step),
        [&] { return failure.Refuse(OutOfMemoryText(), RefuseOutOfMemory); });
}
