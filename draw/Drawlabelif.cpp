#include "draw/Drawlabelif.h"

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
