#include "label/LabelFileReasons.h"

#include "base/EQdException.h"
#include "base/QdJson.h"
#include "label/TPaperSetup.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"

namespace {

// Whether a new document of the kind reads its setup from the root; a value that raises an
// error is no setup of that kind either.
bool ReadsSetupOfKind(const TQdJsonObject& root, TLabelKind kind)
{
    try {
        if (kind == SpecimenBoxLabels)
            return TVeltropBoxData().ReadSetup(root);
        return TVeltropData().ReadSetup(root);
    } catch (const EQdException&) {
    } catch (bool) {
    }
    return false;
}

}  // namespace

QString WhySetupUnread(const TQdJsonObject& root, TLabelKind kind)
{
    // Every label file of either kind begins with its paper.
    if (!dynamic_cast<const TQdJsonObject*>(root.Find(QStringLiteral("paper_setup"))))
        return NotLabelFileReason;
    TPaperSetup paper;
    if (!paper.LoadFromJson(root))
        return QStringLiteral("用紙のレイアウトが正しくありません");
    const TLabelKind other = kind == SpecimenBoxLabels ? SampleBottleLabels : SpecimenBoxLabels;
    if (ReadsSetupOfKind(root, other))
        return other == SpecimenBoxLabels ? QStringLiteral("標本箱データのファイルです") : QStringLiteral("標本瓶データのファイルです");
    return QStringLiteral("ラベルの設定が正しくありません");
}
