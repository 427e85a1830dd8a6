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

// --- water levels, hole diameter and wall protection, drilling conditions, fault zones ---
inline const QString WaterLevel = QStringLiteral("孔内水位");
inline const QString WaterLevelDrawAttribute = QStringLiteral("draw");
inline const QString WaterLevelNoDraw = QStringLiteral("0");
// 1.10: the date in three parts, the drilled depth, the kind as text ...
inline const QString WaterLevelYear = QStringLiteral("孔内水位_測定年");
inline const QString WaterLevelMonth = QStringLiteral("孔内水位_測定月");
inline const QString WaterLevelDay = QStringLiteral("孔内水位_測定日");
inline const QString WaterLevelDrilledDepth = QStringLiteral("孔内水位_掘削深度");
inline const QString WaterLevelKind = QStringLiteral("孔内水位_水位種別");
// ... from 2.00 on one date, the drilling state (named after digging up to 3.00, after boring
// from 4.00), a kind code and a kind remark.
inline const QString WaterLevelDate = QStringLiteral("孔内水位_測定年月日");
inline const QString WaterLevelDiggingStateCode = QStringLiteral("孔内水位_掘削状況コード");
inline const QString WaterLevelDiggingState = QStringLiteral("孔内水位_掘削状況");
inline const QString WaterLevelBoringStateCode = QStringLiteral("孔内水位_削孔状況コード");
inline const QString WaterLevelBoringState = QStringLiteral("孔内水位_削孔状況");
inline const QString WaterLevelLevel = QStringLiteral("孔内水位_孔内水位");
inline const QString WaterLevelKindCode = QStringLiteral("孔内水位_水位種別コード");
inline const QString WaterLevelKindRemark = QStringLiteral("孔内水位_水位種別備考");
// Keywords of a 4.00 kind remark: the water (clear, mud) ...
inline const QString WaterClear = QStringLiteral("清水");
inline const QString WaterMud = QStringLiteral("泥水");
// ... and the kind of water level.
inline const QString LevelNone = QStringLiteral("水位なし");
inline const QString LevelNoneKanji = QStringLiteral("水位無し");
inline const QString LevelUnconfined = QStringLiteral("不圧");
inline const QString LevelConfined = QStringLiteral("被圧");
inline const QString LevelPerched = QStringLiteral("宙水");
inline const QString LevelFlowing = QStringLiteral("自噴");

inline const QString HoleDiameter = QStringLiteral("孔径孔壁保護");
inline const QString HoleTopDepth = QStringLiteral("孔径孔壁保護_上端深度");
inline const QString HoleBottomDepth = QStringLiteral("孔径孔壁保護_下端深度");
inline const QString HoleDiameterValue = QStringLiteral("孔径孔壁保護_孔径");
// 1.10: protection and water supply as texts ...
inline const QString HoleProtection = QStringLiteral("孔径孔壁保護_孔壁保護");
inline const QString HoleWaterSupply = QStringLiteral("孔径孔壁保護_送水条件");
// ... from 2.00 on a protection code, method and reason.
inline const QString HoleProtectionCode = QStringLiteral("孔径孔壁保護_孔壁保護コード");
inline const QString HoleProtectionMethod = QStringLiteral("孔径孔壁保護_孔壁保護方法");
inline const QString HoleProtectionReason = QStringLiteral("孔径孔壁保護_孔壁保護実施理由");
// Supplied fluids of 1.10, whole texts: none, and the two waters above.
inline const QString FluidNone = QStringLiteral("無水");

inline const QString TubeBit = QStringLiteral("コアチューブビット");
inline const QString TubeBitDepth = QStringLiteral("コアチューブビット_下端深度");
inline const QString TubeBitTubeName = QStringLiteral("コアチューブビット_コアチューブ名");
inline const QString TubeBitBitName = QStringLiteral("コアチューブビット_ビット名");
inline const QString Pressing = QStringLiteral("給圧条件");
inline const QString PressingDepth = QStringLiteral("給圧条件_下端深度");
inline const QString PressingPressure = QStringLiteral("給圧条件_給圧");
inline const QString Rotation = QStringLiteral("回転数");
inline const QString RotationDepth = QStringLiteral("回転数_下端深度");
inline const QString RotationSpeed = QStringLiteral("回転数_回転数");
inline const QString Supply = QStringLiteral("送水条件");
inline const QString SupplyDepth = QStringLiteral("送水条件_下端深度");
inline const QString SupplyPressure = QStringLiteral("送水条件_送水圧");
inline const QString SupplyQuantity = QStringLiteral("送水条件_送水量");
inline const QString SupplyDrainage = QStringLiteral("送水条件_排水量");
inline const QString SupplyFluidCode = QStringLiteral("送水条件_送水種類コード");
inline const QString SupplyFluid = QStringLiteral("送水条件_送水種類");
// Supplied fluids of 4.00 that a whole text names.
inline const QString FluidSurfactant = QStringLiteral("界面活性剤");
inline const QString FluidThickener = QStringLiteral("増粘剤");

// Fault zones: one name in 1.10, another later; the items are the same.
inline const QString FaultV110 = QStringLiteral("断層区分");
inline const QString FaultV110TopDepth = QStringLiteral("断層区分_上端深度");
inline const QString FaultV110BottomDepth = QStringLiteral("断層区分_下端深度");
inline const QString FaultV110PropertyCode = QStringLiteral("断層区分_性状コード");
inline const QString FaultV110Property = QStringLiteral("断層区分_性状");
inline const QString FaultV110Remark = QStringLiteral("断層区分_備考");
inline const QString Fault = QStringLiteral("断層破砕帯区分");
inline const QString FaultTopDepth = QStringLiteral("断層破砕帯区分_上端深度");
inline const QString FaultBottomDepth = QStringLiteral("断層破砕帯区分_下端深度");
inline const QString FaultPropertyCode = QStringLiteral("断層破砕帯区分_性状コード");
inline const QString FaultProperty = QStringLiteral("断層破砕帯区分_性状");
inline const QString FaultRemark = QStringLiteral("断層破砕帯区分_備考");
// Fault-rock properties, whole texts; the first clay text has a katakana middle dot, the
// other two an ASCII full stop.
inline const QString PropertyPseudotachylyte = QStringLiteral("シュードタキライト");
inline const QString PropertyPseudotachylyteLike = QStringLiteral("シュードタキライト化");
inline const QString PropertyMylonite = QStringLiteral("マイロナイト");
inline const QString PropertyMyloniteLike = QStringLiteral("マイロナイト化");
inline const QString PropertyCataclasite = QStringLiteral("カタクラサイト");
inline const QString PropertyCataclasiteLike = QStringLiteral("カタクラサイト化");
inline const QString PropertyBrecciated = QStringLiteral("角礫状");
inline const QString PropertySandyClayDot = QStringLiteral("砂・礫混じり粘土状");
inline const QString PropertySandyClayStop = QStringLiteral("砂.礫混じり粘土状");
inline const QString PropertySandyClayStopShort = QStringLiteral("砂.礫混り粘土状");
inline const QString PropertyClay = QStringLiteral("粘土状");
inline const QString PropertyFractureZone = QStringLiteral("破砕帯");

} // namespace BedText
