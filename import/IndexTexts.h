#pragma once

#include <QString>

// Element names, attribute names and messages of the boring-information index ("BORING.XML"),
// spelt exactly as the documents and the messages have them. Grouped in the order an index is
// read.
namespace IndexText {

// --- the root and its prologue ---
inline const QString Root = QStringLiteral("BORING");
inline const QString RootMissing = QStringLiteral("'BORING'がありません");
inline const QString AgricultureVersionBad = QStringLiteral("農林水産省のDTDバージョンとしては異常です");
inline const QString VersionUnsupported = QStringLiteral("現在読み込み可能なバージョンではありません");
inline const QString LogFilesMissing =
    QStringLiteral("いくつかの関連付けられた柱状図ファイルが見つかりません。\nファイルの関連付けを見直ししてください");
inline const QString ExpandAttribute = QStringLiteral("expand");
inline const QString ExpandOn = QStringLiteral("true");
inline const QString VersionAttribute = QStringLiteral("version");
inline const QString AgencyAttribute = QStringLiteral("agency");
inline const QString PlainXmlExtension = QStringLiteral(".XML");

// --- children of the root ---
inline const QString BasicInfo = QStringLiteral("基礎情報");
inline const QString LocalCoordinateDefinitions = QStringLiteral("ローカル座標定義");
inline const QString BoringEntry = QStringLiteral("ボーリング情報");
inline const QString Comment = QStringLiteral("コメント");
inline const QString CoreInformation = QStringLiteral("コア情報");

// --- basic information and coordinate definitions ---
inline const QString AppliedGuideline = QStringLiteral("適用要領基準");
inline const QString Guideline200812 = QStringLiteral("土木200812-01");
inline const QString PublicFlag = QStringLiteral("公開フラグ");
inline const QString PublicFlagCode = QStringLiteral("公開フラグ_コード");
inline const QString PublicFlagRemark = QStringLiteral("公開フラグ_備考");
inline const QString CoordinateDefinition = QStringLiteral("座標定義");

// --- the survey header (groups of the root, and of an entry where the names are shared) ---
inline const QString SurveyBasicInfo = QStringLiteral("調査基本情報");
inline const QString ProjectName = QStringLiteral("事業工事名");
inline const QString SurveyName = QStringLiteral("調査名");
inline const QString BoringTotal = QStringLiteral("ボーリング総数");
inline const QString TotalIsUserSet = QStringLiteral("総数はユーザー設定");
inline const QString TotalIsUserSetOn = QStringLiteral("true");
inline const QString Orderer = QStringLiteral("発注機関");
inline const QString OrdererName = QStringLiteral("発注機関名称");
inline const QString TecrisCode = QStringLiteral("テクリスコード");
inline const QString Company = QStringLiteral("調査会社");
inline const QString CompanyName = QStringLiteral("調査会社_名称");
inline const QString CompanyTel = QStringLiteral("調査会社_TEL");
inline const QString BoringBasicInfo = QStringLiteral("ボーリング基本情報");
inline const QString ReferenceElevation = QStringLiteral("基準標高");
inline const QString ReferenceElevationName = QStringLiteral("基準標高名");

// --- a borehole entry ---
inline const QString BoringName = QStringLiteral("ボーリング名");
inline const QString SerialNumber = QStringLiteral("ボーリング連番");
inline const QString BoringNumber = QStringLiteral("ボーリング番号");
inline const QString Longitude = QStringLiteral("経度");
inline const QString Latitude = QStringLiteral("緯度");
inline const QString DegreesSuffix = QStringLiteral("_度");
inline const QString MinutesSuffix = QStringLiteral("_分");
inline const QString SecondsSuffix = QStringLiteral("_秒");
inline const QString GeodeticSystem = QStringLiteral("測地系");
inline const QString CollarElevation = QStringLiteral("孔口標高");
inline const QString DrilledLength = QStringLiteral("掘進長");
inline const QString BoredLength = QStringLiteral("総削孔長");
inline const QString LogKind = QStringLiteral("柱状図区分");
inline const QString ExchangeData = QStringLiteral("ボーリング交換用データ");
inline const QString ExchangeDataFileName = QStringLiteral("ボーリング交換用データファイル名");
inline const QString ElectronicLog = QStringLiteral("電子柱状図");
inline const QString ElectronicLogFileName = QStringLiteral("電子柱状図ファイル名");
inline const QString SimplifiedLog = QStringLiteral("電子簡略柱状図");
inline const QString SimplifiedLogFileName = QStringLiteral("電子簡略柱状図ファイル名");
inline const QString BoringComment = QStringLiteral("ボーリングコメント");
inline const QString LocalCoordinates = QStringLiteral("ローカル座標");
inline const QString Coordinate = QStringLiteral("座標");

// Log kinds ("柱状図区分").
inline const QString KindRock = QStringLiteral("岩盤");
inline const QString KindSoil = QStringLiteral("土質");
inline const QString KindLandslide = QStringLiteral("地すべり");
inline const QString KindSoilAllCore = QStringLiteral("土質(オールコア用)");
inline const QString KindSoilAllCoreWide = QStringLiteral("土質（オールコア用）");
inline const QString KindSoilPenetration = QStringLiteral("土質(標準貫入試験用)");
inline const QString KindSoilPenetrationWide = QStringLiteral("土質（標準貫入試験用）");
inline const QString KindLandslideAllCore = QStringLiteral("地すべり(オールコア用)");
inline const QString KindLandslideAllCoreWide = QStringLiteral("地すべり（オールコア用）");
inline const QString KindLandslidePenetration = QStringLiteral("地すべり(標準貫入試験用)");
inline const QString KindLandslidePenetrationWide = QStringLiteral("地すべり（標準貫入試験用）");
inline const QString KindOther = QStringLiteral("その他");

// --- the groups of an entry in the extended form ---
inline const QString EntryFile = QStringLiteral("ファイル");
inline const QString CorePhotoManagement = QStringLiteral("コア写真管理");
inline const QString SurveyPurpose = QStringLiteral("調査目的");
inline const QString SurveyTarget = QStringLiteral("調査対象");
inline const QString SurveyPeriod = QStringLiteral("調査期間");
inline const QString SurveyStart = QStringLiteral("調査期間_開始年月日");
inline const QString SurveyEnd = QStringLiteral("調査期間_終了年月日");
inline const QString SurveyPosition = QStringLiteral("調査位置");
inline const QString SurveyAddress = QStringLiteral("調査位置住所");
inline const QString LonLatInfo = QStringLiteral("経度緯度情報");
inline const QString PositionMethodCode = QStringLiteral("取得方法コード");
inline const QString PositionMethodNote = QStringLiteral("取得方法説明");
inline const QString ReadingAccuracyCode = QStringLiteral("読取精度コード");
inline const QString Height = QStringLiteral("高さ");
inline const QString Angle = QStringLiteral("角度");
inline const QString Direction = QStringLiteral("方位");
inline const QString GroundSlope = QStringLiteral("地盤勾配");
inline const QString ChiefEngineerName = QStringLiteral("調査会社_主任技師_氏名");
inline const QString ChiefEngineerRegNo = QStringLiteral("調査会社_主任技師_地質調査技士登録番号");
inline const QString SiteAgentName = QStringLiteral("調査会社_現場代理人_氏名");
inline const QString SiteAgentRegNo = QStringLiteral("調査会社_現場代理人_地質調査技士登録番号");
inline const QString CoreAppraiserName = QStringLiteral("調査会社_コア鑑定者_氏名");
inline const QString CoreAppraiserRegNo = QStringLiteral("調査会社_コア鑑定者_地質調査技士登録番号");
inline const QString BoringManagerName = QStringLiteral("調査会社_ボーリング責任者_氏名");
inline const QString BoringManagerRegNo = QStringLiteral("調査会社_ボーリング責任者_地質調査技士登録番号");
inline const QString DeliveryManagerName = QStringLiteral("調査会社_電子納品管理者_氏名");
inline const QString DeliveryManagerRegNo = QStringLiteral("調査会社_電子納品管理者_地質情報管理士登録番号");
inline const QString HammerTool = QStringLiteral("ハンマー落下用具");
inline const QString HammerToolCode = QStringLiteral("ハンマー落下用具_コード");
inline const QString HammerToolName = QStringLiteral("ハンマー落下用具_名称");
inline const QString NValueTool = QStringLiteral("N値記録用具");
inline const QString NValueToolCode = QStringLiteral("N値記録用具_コード");
inline const QString NValueToolName = QStringLiteral("N値記録用具_名称");
inline const QString Machine = QStringLiteral("試錐機");
inline const QString MachineName = QStringLiteral("試錐機_名称");
inline const QString MachineCapacity = QStringLiteral("試錐機_能力");
inline const QString MachineMethod = QStringLiteral("試錐機_方法");
inline const QString Engine = QStringLiteral("エンジン");
inline const QString EngineName = QStringLiteral("エンジン_名称");
inline const QString EngineCapacity = QStringLiteral("エンジン_能力");
inline const QString EngineUnit = QStringLiteral("エンジン_単位");
inline const QString Pump = QStringLiteral("ポンプ");
inline const QString PumpName = QStringLiteral("ポンプ_名称");
inline const QString PumpCapacity = QStringLiteral("ポンプ_能力");
inline const QString PumpUnit = QStringLiteral("ポンプ_単位");
inline const QString Derrick = QStringLiteral("櫓種類");
inline const QString DerrickCode = QStringLiteral("櫓種類コード");

} // namespace IndexText
