#include "draw/Drawlabelif.h"

#include <QRect>

#include "draw/Qddrawif.h"
#include "draw/TDrawBoxLabel.h"
#include "draw/TDrawLabel.h"
#include "label/TBasicVeltropData.h"

TDrawLabelIF::TDrawLabelIF() = default;

TDrawLabelIF::~TDrawLabelIF() = default;

void TDrawLabelIF::CreateDrawer(TQdDrawIF* target, TBasicVeltropData* document, const TPaperSetup& paper)
{
    Drawer.reset();
    if (document && document->GetKind() == SpecimenBoxLabels)
        Drawer = std::make_unique<TDrawBoxLabel>();
    else
        Drawer = std::make_unique<TDrawLabel>();
    Drawer->Attach(target, document, paper);
}

void TDrawLabelIF::DrawPage(int pageIndex)
{
    if (Drawer)
        Drawer->DrawPage(pageIndex);
}

void DrawPreviewPage(TQdDrawIF& drawIF, TDrawLabelIF& holder, int pageIndex, QImage& image, const QRect& target)
{
    // The page goes straight into the image: nothing asks for the recorded page afterwards.
    // However the drawing ends, the painter on the image is closed before the image can go.
    struct DirectPage {
        TQdDrawIF& DrawIF;
        ~DirectPage()
        {
            DrawIF.EndDraw();
            DrawIF.SetPreviewTarget(nullptr, QRect());
        }
    } page{drawIF};
    drawIF.SetPreviewTarget(&image, target);
    drawIF.BeginDraw();
    holder.DrawPage(pageIndex);
}
