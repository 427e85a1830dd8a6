// The renderer holder: the renderer that fits the document's kind, replaced as a whole.
#include <gtest/gtest.h>

#include <memory>

#include "LabelCallSupport.h"
#include "draw/Drawlabelif.h"
#include "draw/TDrawBoxLabel.h"
#include "draw/TDrawLabel.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"

namespace {

// A document of a kind this program does not know.
class UnknownKindDocument : public TBasicVeltropData {
public:
    // The value passed to the base gives a kind that no renderer is made for specifically. The
    // holder still gives it a TDrawLabel, which draws no text for it.
    UnknownKindDocument() : TBasicVeltropData(7) {}
    // Every override reports no labels and no success, so the document has nothing to print.
    bool ReadLabel(const TQdJsonObject&) override { return false; }
    bool WriteLabels(TQdJsonArray&) const override { return false; }
    int GetPrintLabelCount() const override { return 0; }
    int GetPrintLabelIndex(int) const override { return NullInt; }
    // Both return fresh, empty documents; a copy carries no content.
    std::unique_ptr<TBasicVeltropData> NewDocument() const override { return std::make_unique<UnknownKindDocument>(); }
    std::unique_ptr<TBasicVeltropData> CopyDocument() const override { return std::make_unique<UnknownKindDocument>(); }

protected:
    // It reports the same rows as any other document.
    bool WritesSameRowsAs(const TBasicVeltropData&) const override { return true; }
};

QStringList TextsOfPage(TDrawLabelIF& holder, PlacementFacade& drawIF, int page = 0)
{
    // The log is cleared first, so only this page's calls are returned and the calls made when
    // attaching are excluded.
    drawIF.Log.clear();
    holder.DrawPage(page);
    return CallsStartingWith(drawIF.Log, QStringLiteral("TextOutFit"));
}

TEST(TDrawLabelIFTest, TheDocumentsKindChoosesTheRenderer)
{
    TVeltropData bottles;
    TVeltropBoxData boxes;
    UnknownKindDocument unknown;
    PlacementFacade drawIF(1);
    TDrawLabelIF holder;
    EXPECT_EQ(holder.GetDrawer(), nullptr);

    // Each CreateDrawer replaces the renderer with one matching the document's class.
    holder.CreateDrawer(&drawIF, &bottles, bottles.PaperSetup);
    EXPECT_NE(dynamic_cast<const TDrawLabel*>(holder.GetDrawer()), nullptr);
    holder.CreateDrawer(&drawIF, &boxes, boxes.PaperSetup);
    EXPECT_NE(dynamic_cast<const TDrawBoxLabel*>(holder.GetDrawer()), nullptr);
    holder.CreateDrawer(&drawIF, &unknown, unknown.PaperSetup);
    EXPECT_NE(dynamic_cast<const TDrawLabel*>(holder.GetDrawer()), nullptr);
    // The fallback TDrawLabel draws no text for a document of another class.
    EXPECT_TRUE(TextsOfPage(holder, drawIF).isEmpty()) << "a document of another class is not drawn";
}

TEST(TDrawLabelIFTest, ARendererIsAttachedAtOnceAndDrawsItsDocument)
{
    TVeltropBoxData boxes;
    TBoxLabelData row;
    row.site = QStringLiteral("B-1");
    boxes.AddLabel(row);
    // Sheets are built before attaching, so page 0 exists.
    boxes.UpdateSheets();
    PlacementFacade drawIF(1);
    TDrawLabelIF holder;
    holder.CreateDrawer(&drawIF, &boxes, boxes.PaperSetup);
    // Attaching records calls at once: the first one sets the A4 paper size of 21000 × 29700.
    EXPECT_EQ(drawIF.Log.first(), QStringLiteral("SetPaperSize 21000,29700"));
    EXPECT_TRUE(TextsOfPage(holder, drawIF).join(QLatin1Char('\n')).contains(QLatin1String("\"B-1\"")));
    // Page 1 lies beyond the only sheet, so no text is drawn.
    EXPECT_TRUE(TextsOfPage(holder, drawIF, 1).isEmpty()) << "page beyond the sheets";
}

TEST(TDrawLabelIFTest, ASecondRendererReplacesTheFirst)
{
    PlacementFacade drawIF(1);
    TDrawLabelIF holder;
    {
        // The first renderer's document is gone before the next one is made: nothing may
        // reach it again.
        TVeltropData bottles;
        TLabelData row;
        row.site = QStringLiteral("R-bottle");
        bottles.labels.push_back(row);
        bottles.UpdateSheets();
        // The bottle document ends with this scope. From here until the holder's next CreateDrawer
        // call, the renderer must not be used, and replacing it must not touch the old document.
        holder.CreateDrawer(&drawIF, &bottles, bottles.PaperSetup);
    }
    TVeltropBoxData boxes;
    TBoxLabelData row;
    row.site = QStringLiteral("R-box");
    boxes.AddLabel(row);
    boxes.UpdateSheets();
    holder.CreateDrawer(&drawIF, &boxes, boxes.PaperSetup);
    const QString texts = TextsOfPage(holder, drawIF).join(QLatin1Char('\n'));
    EXPECT_TRUE(texts.contains(QLatin1String("\"R-box\"")));
    // No text of the first document may appear after the replacement.
    EXPECT_FALSE(texts.contains(QLatin1String("R-bottle")));
}

TEST(TDrawLabelIFTest, NothingIsDrawnBeforeARendererExists)
{
    PlacementFacade drawIF(1);
    TDrawLabelIF holder;
    // With no renderer, DrawPage records nothing on the facade.
    holder.DrawPage(0);
    EXPECT_TRUE(drawIF.Log.isEmpty());
}

} // namespace
