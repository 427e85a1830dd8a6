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

// --- core drilling information: drilling speed and core recovery ---
inline const QString CoreDrillingInfo = QStringLiteral("コア掘進情報");
inline const QString CoreDrillingInfoDepth = QStringLiteral("コア掘進情報_下端深度");
inline const QString CoreDrillingInfoSpeed = QStringLiteral("コア掘進情報_掘進速度");
inline const QString CoreDrillingInfoDrilledLength = QStringLiteral("コア掘進情報_掘進長");
// The last four children of "コア掘進情報" carry the recovery's prefix; its rate is
// CoreRecoveryRate below.
inline const QString CoreDrillingInfoCoreLength = QStringLiteral("コア採取率_コア採取長");
inline const QString CoreDrillingInfoStartTime = QStringLiteral("コア採取率_開始時間");
inline const QString CoreDrillingInfoEndTime = QStringLiteral("コア採取率_終了時間");
// The drilling speed up to 3.00 ...
inline const QString DrillingSpeed = QStringLiteral("掘進速度");
inline const QString DrillingSpeedDepth = QStringLiteral("掘進速度_下端深度");
inline const QString DrillingSpeedValue = QStringLiteral("掘進速度_掘進速度");
// ... and as 4.00 names it.
inline const QString DrillingSpeedV400 = QStringLiteral("削孔速度");
inline const QString DrillingSpeedDepthV400 = QStringLiteral("削孔速度_下端深度");
inline const QString DrillingSpeedValueV400 = QStringLiteral("削孔速度_削孔速度");
inline const QString CoreRecovery = QStringLiteral("コア採取率");
inline const QString CoreRecoveryDepth = QStringLiteral("コア採取率_下端深度");
inline const QString CoreRecoveryRate = QStringLiteral("コア採取率_採取率");

// --- core lengths and core mass ---
inline const QString CoreLengthInfo = QStringLiteral("コア長情報");
inline const QString CoreLengthInfoDepth = QStringLiteral("コア長情報_下端深度");
inline const QString CoreLengthInfoMaxCoreLength = QStringLiteral("コア長情報_最大コア長");
inline const QString CoreLengthInfoRqd = QStringLiteral("コア長情報_RQD");
inline const QString CoreLengthInfoCoreLength = QStringLiteral("コア長情報_コア長");
inline const QString MaxCoreLength = QStringLiteral("最大コア長");
inline const QString MaxCoreLengthDepth = QStringLiteral("最大コア長_下端深度");
inline const QString MaxCoreLengthValue = QStringLiteral("最大コア長_コア長");
inline const QString Rqd = QStringLiteral("RQD");
inline const QString RqdDepth = QStringLiteral("RQD_下端深度");
inline const QString RqdValue = QStringLiteral("RQD_RQD");
inline const QString CoreMass = QStringLiteral("コア質量");
inline const QString CoreMassDepth = QStringLiteral("コア質量_下端深度");
inline const QString CoreMassValue = QStringLiteral("コア質量_コア質量");

// --- protection tubes and measuring equipment ---
inline const QString ProtectionTube = QStringLiteral("保孔管");
inline const QString ProtectionTubeDepth = QStringLiteral("保孔管_下端深度");
inline const QString ProtectionTubeKindCode = QStringLiteral("保孔管_種別コード");
inline const QString ProtectionTubeRemark = QStringLiteral("保孔管_備考");
inline const QString MeasuringEquipment = QStringLiteral("計測機器");
inline const QString MeasuringEquipmentTopDepth = QStringLiteral("計測機器_上端深度");
inline const QString MeasuringEquipmentBottomDepth = QStringLiteral("計測機器_下端深度");
inline const QString MeasuringEquipmentKind = QStringLiteral("計測機器_機器種別");
inline const QString MeasuringEquipmentRemark = QStringLiteral("計測機器_備考");

// --- remarks and free information ---
inline const QString Remark = QStringLiteral("備考");
inline const QString RemarkTitle = QStringLiteral("備考_タイトル");
inline const QString RemarkTopDepth = QStringLiteral("備考_上端深度");
inline const QString RemarkBottomDepth = QStringLiteral("備考_下端深度");
inline const QString RemarkContent = QStringLiteral("備考_備考内容");
inline const QString FreeInfo = QStringLiteral("フリー情報");

} // namespace BedText
