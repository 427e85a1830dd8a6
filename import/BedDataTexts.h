#pragma once

#include <QString>

// Every element name and message text of the data-section readers, kept exactly as the
// documents and the warning list spell them. Grouped by reader in the order the driver calls
// them; a reader's version-dependent names stand side by side so a name table can pick one set.
// QStringLiteral keeps them as static UTF-16 data: using one costs no allocation.
namespace BedText {

// --- standard penetration test ---
inline const QString Spt = QStringLiteral("標準貫入試験");
inline const QString SptStartDepth = QStringLiteral("標準貫入試験_開始深度");
// Interval names in centimetres (1.10 to 3.00) ...
inline const QString SptBlows0To10 = QStringLiteral("標準貫入試験_0_10打撃回数");
inline const QString SptPenetration0To10 = QStringLiteral("標準貫入試験_0_10貫入量");
inline const QString SptBlows10To20 = QStringLiteral("標準貫入試験_10_20打撃回数");
inline const QString SptPenetration10To20 = QStringLiteral("標準貫入試験_10_20貫入量");
inline const QString SptBlows20To30 = QStringLiteral("標準貫入試験_20_30打撃回数");
inline const QString SptPenetration20To30 = QStringLiteral("標準貫入試験_20_30貫入量");
// ... and in millimetres (4.00).
inline const QString SptBlows0To100 = QStringLiteral("標準貫入試験_0_100打撃回数");
inline const QString SptPenetration0To100 = QStringLiteral("標準貫入試験_0_100貫入量");
inline const QString SptBlows100To200 = QStringLiteral("標準貫入試験_100_200打撃回数");
inline const QString SptPenetration100To200 = QStringLiteral("標準貫入試験_100_200貫入量");
inline const QString SptBlows200To300 = QStringLiteral("標準貫入試験_200_300打撃回数");
inline const QString SptPenetration200To300 = QStringLiteral("標準貫入試験_200_300貫入量");
inline const QString SptTotalBlows = QStringLiteral("標準貫入試験_合計打撃回数");
inline const QString SptTotalPenetration = QStringLiteral("標準貫入試験_合計貫入量");
inline const QString SptRemark = QStringLiteral("標準貫入試験_備考");

// --- standard penetration test, blow by blow ---
inline const QString SptDetail = QStringLiteral("標準貫入試験詳細データ");
inline const QString SptDetailStartDepth = QStringLiteral("標準貫入試験詳細データ_開始深度");
inline const QString SptDetailBlow = QStringLiteral("標準貫入試験詳細データ_打撃");
inline const QString SptDetailBlowCount = QStringLiteral("標準貫入試験詳細データ_打撃回数");
inline const QString SptDetailPenetration = QStringLiteral("標準貫入試験詳細データ_貫入量");
inline const QString SptDetailCumulative = QStringLiteral("標準貫入試験詳細データ_累積貫入量");
inline const QString SptDetailRemark = QStringLiteral("標準貫入試験詳細データ_備考");
inline const QString RejectAttribute = QStringLiteral("reject");
inline const QString RejectYes = QStringLiteral("yes");

} // namespace BedText
