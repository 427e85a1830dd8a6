#pragma once

#include <QString>

// Every element name and message text of the data-section readers, kept exactly as the
// documents and the warning list spell them. Grouped by reader in the order the driver calls
// them; a reader's version-dependent names stand side by side so a name table can pick one set.
// QStringLiteral keeps them as static UTF-16 data: using one costs no allocation.
namespace BedText {

// --- strata ---
// A document without strata is warned about as its stratum element's name and this.
inline const QString StrataMissingSuffix = QStringLiteral("がありません");
// 1.10: up to two parts, each a name and an old geology code.
inline const QString GeologyClass = QStringLiteral("地質区分");
inline const QString GeologyClassDepth = QStringLiteral("地質区分_深度");
inline const QString GeologyClassName1 = QStringLiteral("地質区分_地質名称1");
inline const QString GeologyClassCode1 = QStringLiteral("地質区分_地質コード1");
inline const QString GeologyClassName2 = QStringLiteral("地質区分_地質名称2");
inline const QString GeologyClassCode2 = QStringLiteral("地質区分_地質コード2");
// 2.00 to 2.10: up to two parts, each a name, a symbol and an old classification code.
inline const QString SoilRockClass = QStringLiteral("土質岩種区分");
inline const QString SoilRockClassDepth = QStringLiteral("土質岩種区分_下端深度");
inline const QString SoilRockClassName1 = QStringLiteral("土質岩種区分_土質岩種区分1");
inline const QString SoilRockClassSymbol1 = QStringLiteral("土質岩種区分_土質岩種記号1");
inline const QString SoilRockClassCode1 = QStringLiteral("土質岩種区分_分類コード1");
inline const QString SoilRockClassName2 = QStringLiteral("土質岩種区分_土質岩種区分2");
inline const QString SoilRockClassSymbol2 = QStringLiteral("土質岩種区分_土質岩種記号2");
inline const QString SoilRockClassCode2 = QStringLiteral("土質岩種区分_分類コード2");
// 3.00 and 4.00: a name, a symbol and rock groups of nine-digit rock codes. Every child is the
// stratum element's name and a suffix; only the name and the symbol are named apart.
inline const QString RockSoilClass = QStringLiteral("岩石土区分");
inline const QString RockSoilClassNameSuffix = QStringLiteral("_岩石土名");
inline const QString RockSoilClassSymbolSuffix = QStringLiteral("_岩石土記号");
inline const QString EngineeringGeologyName = QStringLiteral("工学的地質区分名現場土質名");
inline const QString EngineeringGeologyNameSuffix = QStringLiteral("_工学的地質区分名現場土質名");
inline const QString EngineeringGeologySymbolSuffix = QStringLiteral("_工学的地質区分名現場土質名記号");
inline const QString RockGroupSuffix = QStringLiteral("_岩石群");
inline const QString RockGroupCodeSuffix = QStringLiteral("_岩石群コード");
inline const QString RockCodeSuffix = QStringLiteral("_岩石土コード");
inline const QString RockLithofaciesSuffix = QStringLiteral("_岩相");
inline const QString RockRockSuffix = QStringLiteral("_岩石");
inline const QString RockMetamorphicLithofaciesSuffix = QStringLiteral("_変成岩岩相");
inline const QString RockMetamorphicRockSuffix = QStringLiteral("_変成岩岩石");
// Re-codes by a word of the stratum's name: the seam rock code ...
inline const QString SeamWord = QStringLiteral("シーム");
// ... and the metamorphic rocks.
inline const QString QuartzSchistWord = QStringLiteral("石英片岩");
inline const QString BlackSchistWord = QStringLiteral("黒色片岩");
inline const QString GreenSchistWord = QStringLiteral("緑色片岩");
inline const QString AmphiboliteWord = QStringLiteral("角閃岩");
inline const QString EclogiteWord = QStringLiteral("エクロジャイト");
inline const QString GranuliteWord = QStringLiteral("グラニュライト");
inline const QString CalcSilicateWord = QStringLiteral("石灰珪質岩");
inline const QString MarbleWord = QStringLiteral("大理石");
inline const QString QuartziteWord = QStringLiteral("珪岩");
inline const QString SerpentiniteWord = QStringLiteral("蛇紋岩");
inline const QString SkarnWord = QStringLiteral("スカルン");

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

// --- colour tone, observation notes, note frame lines ---
inline const QString ColorTone = QStringLiteral("色調");
inline const QString ColorToneDepth = QStringLiteral("色調_下端深度");
// 1.10: the colour as a state text beside a code ...
inline const QString ColorToneState = QStringLiteral("色調_状態");
inline const QString ColorToneCode = QStringLiteral("色調_コード");
// ... and from 2.00 on as a colour name.
inline const QString ColorToneName = QStringLiteral("色調_色調名");
inline const QString Note = QStringLiteral("観察記事");
inline const QString NoteTopDepth = QStringLiteral("観察記事_上端深度");
inline const QString NoteBottomDepth = QStringLiteral("観察記事_下端深度");
inline const QString NoteText = QStringLiteral("観察記事_記事");
inline const QString NoteFrameLine = QStringLiteral("観察記事枠線");
inline const QString NoteFrameLineDepth = QStringLiteral("観察記事枠線_下端深度");

// --- Lugeon tests ---
inline const QString Lugeon = QStringLiteral("ルジオン試験");
inline const QString LugeonTestNumber = QStringLiteral("ルジオン試験_試験番号");
inline const QString LugeonTopDepth = QStringLiteral("ルジオン試験_上端深度");
inline const QString LugeonBottomDepth = QStringLiteral("ルジオン試験_下端深度");
inline const QString LugeonPressureControlCode = QStringLiteral("ルジオン試験_圧力管理方法コード");
inline const QString LugeonPressureControl = QStringLiteral("ルジオン試験_圧力管理方法");
inline const QString LugeonPipeHeadLoss = QStringLiteral("ルジオン試験_損失水頭補正値_注水管");
inline const QString LugeonPackerHeadLoss = QStringLiteral("ルジオン試験_損失水頭補正値_パッカー");
inline const QString LugeonPressureMaxScale = QStringLiteral("ルジオン試験_圧力最大スケール");
inline const QString LugeonInjectionMaxScale = QStringLiteral("ルジオン試験_注入量最大スケール");
inline const QString LugeonPressureStart = QStringLiteral("ルジオン試験_圧力開始点");
inline const QString LugeonInjectionStart = QStringLiteral("ルジオン試験_注入量開始点");
inline const QString LugeonValueClass = QStringLiteral("ルジオン試験_ルジオン値区分");
inline const QString LugeonValue = QStringLiteral("ルジオン試験_ルジオン値");
inline const QString LugeonCriticalPressure = QStringLiteral("ルジオン試験_限界圧力");
inline const QString LugeonDetail = QStringLiteral("ルジオン試験詳細データ");
inline const QString LugeonDetailTestNumber = QStringLiteral("ルジオン試験詳細データ_試験番号");
// The stage pressure: injection pressure up to 2.01, effective pressure from 2.10 on.
inline const QString LugeonDetailInjectionPressure = QStringLiteral("ルジオン試験詳細データ_注入圧力");
inline const QString LugeonDetailEffectivePressure = QStringLiteral("ルジオン試験詳細データ_有効圧力");
inline const QString LugeonDetailInjection = QStringLiteral("ルジオン試験詳細データ_注入量");

// --- relative density and consistency ---
inline const QString DensityConsistency = QStringLiteral("相対密度稠度");
inline const QString DensityConsistencyDepth = QStringLiteral("相対密度稠度_下端深度");
inline const QString DensityCode = QStringLiteral("相対密度_コード");
inline const QString DensityState = QStringLiteral("相対密度_状態");
inline const QString ConsistencyCode = QStringLiteral("相対稠度_コード");
inline const QString ConsistencyState = QStringLiteral("相対稠度_状態");

// --- judgement tables and class data ---
// Children of a table or class element: its name followed by one of these.
inline const QString TableCodeSuffix = QStringLiteral("_コード");
inline const QString TableSymbolSuffix = QStringLiteral("_記号");
inline const QString TableClassSuffix = QStringLiteral("_区分");
inline const QString TableDescriptionSuffix = QStringLiteral("_説明");
inline const QString TableItemNameSuffix = QStringLiteral("_項目名");
inline const QString TableRowSuffix = QStringLiteral("_判定");
inline const QString ClassTopDepthSuffix = QStringLiteral("_上端深度");
inline const QString ClassBottomDepthSuffix = QStringLiteral("_下端深度");
// Simple tables and their class data, 1.10 to 3.00 ...
inline const QString HardnessTable = QStringLiteral("硬軟区分判定表");
inline const QString Hardness = QStringLiteral("硬軟区分");
inline const QString CoreShapeTable = QStringLiteral("コア形状区分判定表");
inline const QString CoreShape = QStringLiteral("コア形状区分");
inline const QString CrackTable = QStringLiteral("割れ目区分判定表");
inline const QString Crack = QStringLiteral("割れ目区分");
inline const QString WeatheringTable = QStringLiteral("風化区分判定表");
inline const QString Weathering = QStringLiteral("風化区分");
inline const QString AlterationTable = QStringLiteral("変質区分判定表");
inline const QString Alteration = QStringLiteral("変質区分");
// ... and as 4.00 names them (hardness keeps its name).
inline const QString CoreShapeTableV400 = QStringLiteral("ボーリングコアの形状区分判定表");
inline const QString CoreShapeV400 = QStringLiteral("ボーリングコアの形状区分");
inline const QString CrackTableV400 = QStringLiteral("割れ目の状態区分判定表");
inline const QString CrackV400 = QStringLiteral("割れ目の状態区分");
inline const QString WeatheringTableV400 = QStringLiteral("風化の程度区分判定表");
inline const QString WeatheringV400 = QStringLiteral("風化の程度区分");
inline const QString AlterationTableV400 = QStringLiteral("熱水変質の程度区分判定表");
inline const QString AlterationV400 = QStringLiteral("熱水変質の程度区分");
// Tables with item columns and their class data.
inline const QString FractureDegreeTable = QStringLiteral("破砕度判定表");
inline const QString FractureDegree = QStringLiteral("破砕度");
inline const QString RockMassClassTable = QStringLiteral("岩級区分判定表");
inline const QString RockMassClass = QStringLiteral("岩級区分");
inline const QString FractureDegreeWithoutBottom =
    QStringLiteral("破砕度のデータで下端深度が設定されていないデータは読み込みされません");

// --- loading, permeability, wave and other in-situ tests ---
// The depth children of a range family whose name the version or the caller chooses: that name
// and one of these.
inline const QString RangeTopDepthSuffix = QStringLiteral("_上端深度");
inline const QString RangeBottomDepthSuffix = QStringLiteral("_下端深度");
// The loading test is named by the version; its children are that name and a suffix.
inline const QString PoreLoadingUpToV300 = QStringLiteral("孔内水平載荷試験");
inline const QString PoreLoadingV400 = QStringLiteral("孔内載荷試験");
inline const QString PoreLoadingDepthSuffix = QStringLiteral("_試験深度");
inline const QString PoreLoadingMethodCodeSuffix = QStringLiteral("_試験方法コード");
inline const QString PoreLoadingMethodSuffix = QStringLiteral("_試験方法");
inline const QString PoreLoadingPatternSuffix = QStringLiteral("_載荷パターン");
inline const QString PoreLoadingInitialPressureSuffix = QStringLiteral("_初期圧");
inline const QString PoreLoadingYieldPressureSuffix = QStringLiteral("_降伏圧");
inline const QString PoreLoadingDeformationSuffix = QStringLiteral("_変形係数");
inline const QString PoreLoadingSecantSuffix = QStringLiteral("_割線弾性係数");
inline const QString PoreLoadingTangentSuffix = QStringLiteral("_接線弾性係数");
inline const QString Permeability = QStringLiteral("透水試験");
inline const QString PermeabilityTopDepth = QStringLiteral("透水試験_上端深度");
inline const QString PermeabilityBottomDepth = QStringLiteral("透水試験_下端深度");
inline const QString PermeabilityTestCode = QStringLiteral("透水試験_試験コード");
inline const QString PermeabilityMethod = QStringLiteral("透水試験_試験方法");
inline const QString PermeabilityCoefficient = QStringLiteral("透水試験_透水係数");
// The two wave families share one reader; its children are the family name and a suffix.
inline const QString PWave = QStringLiteral("P波試験");
inline const QString SWave = QStringLiteral("S波試験");
inline const QString WaveExcitationSuffix = QStringLiteral("_起振方式");
inline const QString WaveVelocitySuffix = QStringLiteral("_速度");
inline const QString SiteTest = QStringLiteral("その他原位置試験");
// The test's name: its method in 1.10, its name later.
inline const QString SiteTestMethodV110 = QStringLiteral("その他原位置試験_試験方法");
inline const QString SiteTestName = QStringLiteral("その他原位置試験_試験名");
inline const QString SiteTestTopDepth = QStringLiteral("その他原位置試験_上端深度");
inline const QString SiteTestBottomDepth = QStringLiteral("その他原位置試験_下端深度");
inline const QString SiteTestResult = QStringLiteral("その他原位置試験_試験結果");

// --- sampling, soil test results, ground classification ---
// Samples are named by the version; their children are that name and a suffix.
inline const QString SamplingV110 = QStringLiteral("採取試料");
inline const QString Sampling = QStringLiteral("試料採取");
inline const QString SamplingNumberSuffix = QStringLiteral("_試料番号");
inline const QString SamplingMethodCodeSuffix = QStringLiteral("_採取方法コード");
inline const QString SamplingMethodSuffix = QStringLiteral("_採取方法");
inline const QString SamplingTestNameSuffix = QStringLiteral("_試験名");
inline const QString SoilTestResultsV110 = QStringLiteral("土質試験結果");
// The classification element is named by the version; its children keep one name.
inline const QString GroundClassificationV110 = QStringLiteral("地盤分類");
inline const QString GroundClassification = QStringLiteral("地盤材料の工学的分類");
inline const QString GroundClassificationDepth = QStringLiteral("地盤分類_下端深度");
inline const QString GroundClassificationSymbol = QStringLiteral("地盤分類_工学的分類記号");

// --- geological ages and stratum names ---
inline const QString GeologicalAge = QStringLiteral("地質時代");
inline const QString GeologicalAgeTopDepth = QStringLiteral("地質時代_上端深度");
inline const QString GeologicalAgeBottomDepth = QStringLiteral("地質時代_下端深度");
inline const QString GeologicalAgeCode = QStringLiteral("地質時代_コード");
// The age's name below 2.11, and as later versions name it.
inline const QString GeologicalAgeNameUpToV210 = QStringLiteral("地質時代_時代名");
inline const QString GeologicalAgeName = QStringLiteral("地質時代_地質時代名");
inline const QString FormationAgeUpper = QStringLiteral("地質時代_形成年代上限");
inline const QString FormationAgeLower = QStringLiteral("地質時代_形成年代下限");
inline const QString MetamorphicAgeUpper = QStringLiteral("地質時代_変成年代上限");
inline const QString MetamorphicAgeLower = QStringLiteral("地質時代_変成年代下限");
// Stratum names: 1.10 names and later ones; the children are the element name and a suffix.
inline const QString StratumV110 = QStringLiteral("地層区分");
inline const QString StratumNameSuffixV110 = QStringLiteral("_地層名");
inline const QString Stratum = QStringLiteral("地層岩体区分");
inline const QString StratumNameSuffix = QStringLiteral("_地層岩体名");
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

// --- groundwater logging: tests, details and results, named by the version ---
inline const QString GroundwaterFlow = QStringLiteral("地下水検層試験");
inline const QString TracerFlow = QStringLiteral("トレーサーによる地下水流動層検層");
// Children of a test: its name, "_" and an item; the number and method items begin with the kind.
inline const QString GroundwaterFlowKind = QStringLiteral("試験");
inline const QString TracerFlowKind = QStringLiteral("検層");
inline const QString GroundwaterFlowDrillingDepth = QStringLiteral("掘削深度");
inline const QString TracerFlowDrillingDepth = QStringLiteral("削孔深度");
inline const QString FlowNumber = QStringLiteral("番号");
inline const QString FlowTopDepth = QStringLiteral("上端深度");
inline const QString FlowBottomDepth = QStringLiteral("下端深度");
inline const QString FlowWaterLevel = QStringLiteral("孔内水位");
inline const QString FlowMethodCode = QStringLiteral("方法コード");
inline const QString FlowConcentration = QStringLiteral("電解質溶液濃度");
inline const QString FlowMeasuringTime = QStringLiteral("測定時間");
inline const QString GroundwaterFlowDetail = QStringLiteral("地下水検層試験詳細データ");
inline const QString GroundwaterFlowDetailNumber = QStringLiteral("地下水検層試験詳細データ_試験番号");
inline const QString GroundwaterFlowDetailDepth = QStringLiteral("地下水検層試験詳細データ_測定深度");
inline const QString GroundwaterFlowDetailResistivity = QStringLiteral("地下水検層試験詳細データ_比抵抗値");
inline const QString TracerFlowDetail = QStringLiteral("トレーサーによる地下水流動層検層詳細データ");
inline const QString TracerFlowDetailNumber = QStringLiteral("トレーサーによる地下水流動層検層詳細データ_検層番号");
inline const QString TracerFlowDetailDepth = QStringLiteral("トレーサーによる地下水流動層検層詳細データ_測定深度");
inline const QString TracerFlowDetailResistivity = QStringLiteral("トレーサーによる地下水流動層検層詳細データ_比抵抗値");
inline const QString GroundwaterFlowResult = QStringLiteral("地下水検層試験判定結果");
inline const QString GroundwaterFlowResultTopDepth = QStringLiteral("地下水検層試験判定結果_上端深度");
inline const QString GroundwaterFlowResultBottomDepth = QStringLiteral("地下水検層試験判定結果_下端深度");
inline const QString GroundwaterFlowResultText = QStringLiteral("地下水検層試験判定結果_地下水検層結果");
inline const QString TracerFlowResult = QStringLiteral("トレーサーによる地下水流動層検層判定結果");
inline const QString TracerFlowResultTopDepth = QStringLiteral("トレーサーによる地下水流動層検層判定結果_上端深度");
inline const QString TracerFlowResultBottomDepth = QStringLiteral("トレーサーによる地下水流動層検層判定結果_下端深度");
inline const QString TracerFlowResultText = QStringLiteral("トレーサーによる地下水流動層検層判定結果_地下水流動層検層結果");

// --- remarks and free information ---
inline const QString Remark = QStringLiteral("備考");
inline const QString RemarkTitle = QStringLiteral("備考_タイトル");
inline const QString RemarkTopDepth = QStringLiteral("備考_上端深度");
inline const QString RemarkBottomDepth = QStringLiteral("備考_下端深度");
inline const QString RemarkContent = QStringLiteral("備考_備考内容");
inline const QString FreeInfo = QStringLiteral("フリー情報");

// Drilling progress: "掘削工程" up to 3.00, "削孔工程" in 4.00; 1.10 gives the date in parts.
inline const QString DiggingProgress = QStringLiteral("掘削工程");
inline const QString DiggingProgressYear = QStringLiteral("掘削工程_測定年");
inline const QString DiggingProgressMonth = QStringLiteral("掘削工程_測定月");
inline const QString DiggingProgressDay = QStringLiteral("掘削工程_測定日");
inline const QString DiggingProgressDate = QStringLiteral("掘削工程_測定年月日");
inline const QString DiggingProgressDepth = QStringLiteral("掘削工程_掘進深度");
inline const QString DiggingProgressCasing = QStringLiteral("掘削工程_ケーシング下端深度");
inline const QString BoringProgress = QStringLiteral("削孔工程");
inline const QString BoringProgressDate = QStringLiteral("削孔工程_測定年月日");
inline const QString BoringProgressDepth = QStringLiteral("削孔工程_削孔深度");
inline const QString BoringProgressCasing = QStringLiteral("削孔工程_ケーシング下端深度");

} // namespace BedText
