#pragma once

// The holder through which the main window draws labels: it makes the renderer that fits the
// open document's label kind, attaches it to the drawing facade and lets it draw pages. One
// holder serves one preview or one print run; the renderer goes with it.

#include <memory>

class QImage;
class QRect;
class TBasicDrawLabel;
class TBasicVeltropData;
class TPaperSetup;
class TQdDrawIF;

class TDrawLabelIF {
public:
    TDrawLabelIF();
    ~TDrawLabelIF();
    TDrawLabelIF(const TDrawLabelIF&) = delete;
    TDrawLabelIF& operator=(const TDrawLabelIF&) = delete;

    // Deletes the current renderer, then makes a box-label renderer for a box document and a
    // bottle-label renderer for any other, attached to the facade, the document and the paper
    // setup (neither facade nor document is owned; both must outlive the drawing).
    void CreateDrawer(TQdDrawIF* target, TBasicVeltropData* document, const TPaperSetup& paper);
    // The page of that 0-based index, between the caller's BeginDraw and EndDraw; nothing
    // before CreateDrawer.
    void DrawPage(int pageIndex);
    // The current renderer; null before CreateDrawer.
    const TBasicDrawLabel* GetDrawer() const { return Drawer.get(); }

private:
    std::unique_ptr<TBasicDrawLabel> Drawer;
};

// The page of that 0-based index as the preview shows it: drawn by the facade's preview device
// straight into target of the image, scaled to fit and centred; no page picture is recorded. An
// image without pixels or an empty target gets nothing drawn.
void DrawPreviewPage(TQdDrawIF& drawIF, TDrawLabelIF& holder, int pageIndex, QImage& image, const QRect& target);
