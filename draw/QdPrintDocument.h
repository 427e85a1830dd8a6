#pragma once

// The job half of a paper back-end, which the facade passes the document calls to.
class TQdPrintDocument {
public:
    virtual ~TQdPrintDocument() = default;
    // Opens the print job; throws when the print system refuses it.
    virtual void BeginDoc() = 0;
    // Ends the current sheet and starts the next; throws when that fails.
    virtual void NewPage() = 0;
    // Ends the job and sends it; throws when that fails.
    virtual void EndDoc() = 0;
    // Gives up an open job, sending nothing; does nothing when none is open.
    virtual void AbortDoc() noexcept = 0;
};
