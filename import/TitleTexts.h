#pragma once

#include <QString>

// Every element name and message text of the title-section readers, kept exactly as the
// documents and the warning list spell them. Grouped by section in the order a title is read;
// a section's version-dependent names stand side by side so that a reader can pick one set.
// Look-alike characters matter: "ハンマ" (1.10) against "ハンマー" (U+30FC), the half-width
// "TP" and "N", and the ASCII underscore of every child name.
namespace TitleText {

// --- basic information (ahead of the title) ---
inline const QString BasicInfo = QStringLiteral("基礎情報");
inline const QString Standard = QStringLiteral("適用規格");
inline const QString PublishFlag = QStringLiteral("公開フラグ");
inline const QString PublishFlagCode = QStringLiteral("公開フラグ_コード");
inline const QString PublishFlagRemark = QStringLiteral("公開フラグ_備考");

// --- survey basic information ---
inline const QString SurveyBasicInfo = QStringLiteral("調査基本情報");
inline const QString ProjectName = QStringLiteral("事業工事名");
inline const QString ProjectNameMissing = QStringLiteral("事業工事名がありません");
inline const QString SurveyName = QStringLiteral("調査名");
inline const QString SurveyPurpose = QStringLiteral("調査目的");
inline const QString SurveyTarget = QStringLiteral("調査対象");
inline const QString BoringName = QStringLiteral("ボーリング名");
inline const QString BoringCount = QStringLiteral("ボーリング総数");
inline const QString BoringSerialNumber = QStringLiteral("ボーリング連番");

// --- longitude and latitude ---
inline const QString LongitudeLatitude = QStringLiteral("経度緯度情報");
// Stems of the angle parts; a part's name is the stem and its suffix.
inline const QString Longitude = QStringLiteral("経度");
inline const QString Latitude = QStringLiteral("緯度");
inline const QString DegreeSuffix = QStringLiteral("_度");
inline const QString MinuteSuffix = QStringLiteral("_分");
inline const QString SecondSuffix = QStringLiteral("_秒");
inline const QString AcquisitionMethodCode = QStringLiteral("取得方法コード");
inline const QString AcquisitionMethodText = QStringLiteral("取得方法説明");
inline const QString PrecisionCode = QStringLiteral("読取精度コード");
inline const QString GeodeticDatum = QStringLiteral("測地系");

// --- local coordinates ---
inline const QString LocalCoordinates = QStringLiteral("ローカル座標");
// Up to 2.01: three fixed coordinates.
inline const QString XDefinition = QStringLiteral("X座標定義");
inline const QString XCoordinate = QStringLiteral("X座標");
inline const QString YDefinition = QStringLiteral("Y座標定義");
inline const QString YCoordinate = QStringLiteral("Y座標");
inline const QString ZDefinition = QStringLiteral("Z座標定義");
inline const QString ZCoordinate = QStringLiteral("Z座標");
// From 2.10: one coordinate per element.
inline const QString Definition = QStringLiteral("座標定義");
inline const QString Coordinate = QStringLiteral("座標");

// --- survey location ---
inline const QString SurveyLocation = QStringLiteral("調査位置");
inline const QString SiteAddress = QStringLiteral("調査位置住所");
inline const QString SiteCode1 = QStringLiteral("コード1次");
inline const QString SiteCode2 = QStringLiteral("コード2次");
inline const QString SiteCode3 = QStringLiteral("コード3次");

// --- ordering agency ---
inline const QString OrderingAgency = QStringLiteral("発注機関");
inline const QString OrdererName = QStringLiteral("発注機関名称");
inline const QString OrdererCode = QStringLiteral("テクリスコード");
// The agriculture ministry's names: the office name in 2.00, the code in 2.00 and 2.01.
inline const QString MoAOrdererName = QStringLiteral("発注者機関事務所名");
inline const QString MoAOrdererCode = QStringLiteral("発注者機関コード");

// --- survey period ---
inline const QString SurveyPeriod = QStringLiteral("調査期間");
// 1.10: each date in three parts.
inline const QString StartYear = QStringLiteral("調査期間_開始年");
inline const QString StartMonth = QStringLiteral("調査期間_開始月");
inline const QString StartDay = QStringLiteral("調査期間_開始日");
inline const QString EndYear = QStringLiteral("調査期間_終了年");
inline const QString EndMonth = QStringLiteral("調査期間_終了月");
inline const QString EndDay = QStringLiteral("調査期間_終了日");
// Later versions: each date whole.
inline const QString StartDate = QStringLiteral("調査期間_開始年月日");
inline const QString EndDate = QStringLiteral("調査期間_終了年月日");

// --- survey company ---
inline const QString SurveyCompany = QStringLiteral("調査会社");
inline const QString CompanyName = QStringLiteral("調査会社_名称");
inline const QString CompanyTel = QStringLiteral("調査会社_TEL");
// The staff: up to 3.00 the plain element, above it the stem + NameSuffix and stem + RegNoSuffix.
inline const QString ChiefEngineer = QStringLiteral("調査会社_主任技師");
inline const QString SiteAgent = QStringLiteral("調査会社_現場代理人");
inline const QString CoreExaminer = QStringLiteral("調査会社_コア鑑定者");
inline const QString BoringForeman = QStringLiteral("調査会社_ボーリング責任者");
inline const QString DeliveryManager = QStringLiteral("調査会社_電子納品管理者");
inline const QString NameSuffix = QStringLiteral("_氏名");
inline const QString EngineerRegNoSuffix = QStringLiteral("_地質調査技士登録番号");
inline const QString ManagerRegNoSuffix = QStringLiteral("_地質情報管理士登録番号");

// --- borehole basic information ---
inline const QString BoringBasicInfo = QStringLiteral("ボーリング基本情報");
inline const QString CollarElevation = QStringLiteral("孔口標高");
inline const QString Height = QStringLiteral("高さ");
inline const QString TPCorrection = QStringLiteral("TPへの補正量");
inline const QString HeightReference = QStringLiteral("高さ基準");
inline const QString DrilledLength = QStringLiteral("総掘進長"); // up to 3.00
inline const QString BoredLength = QStringLiteral("総削孔長");   // above 3.00
inline const QString AutoTotalLength = QStringLiteral("削孔長の自動計算");
inline const QString AutoTotalLengthOn = QStringLiteral("true");
inline const QString GeologicLogStyle = QStringLiteral("地質柱状図様式"); // 1.10
inline const QString LogStyle = QStringLiteral("柱状図様式");
inline const QString DrillingAngle = QStringLiteral("掘進角度"); // up to 3.00
inline const QString Angle = QStringLiteral("角度");             // above 3.00
inline const QString DrillingBearing = QStringLiteral("掘進方位");   // 1.10
inline const QString DrillingDirection = QStringLiteral("掘進方向"); // 2.00 to 3.00
inline const QString Direction = QStringLiteral("方位");             // above 3.00
inline const QString GroundSlope = QStringLiteral("地盤勾配");

// --- drilling equipment ---
inline const QString Machine = QStringLiteral("試錐機");
inline const QString MachineName = QStringLiteral("試錐機_名称");
inline const QString MachineCapacity = QStringLiteral("試錐機_能力");
inline const QString MachineMethod = QStringLiteral("試錐機_方法");
inline const QString Engine = QStringLiteral("エンジン");
inline const QString EngineName = QStringLiteral("エンジン_名称");
inline const QString EngineCapacity = QStringLiteral("エンジン_能力");
inline const QString EngineUnit = QStringLiteral("エンジン_単位");
inline const QString HammerToolV110 = QStringLiteral("ハンマ落下用具");
inline const QString HammerToolV110Code = QStringLiteral("ハンマ落下用具_コード");
inline const QString HammerToolV110Name = QStringLiteral("ハンマ落下用具_名称");
inline const QString HammerTool = QStringLiteral("ハンマー落下用具");
inline const QString HammerToolCode = QStringLiteral("ハンマー落下用具_コード");
inline const QString HammerToolName = QStringLiteral("ハンマー落下用具_名称");
inline const QString NValueTool = QStringLiteral("N値記録用具");
inline const QString NValueToolCode = QStringLiteral("N値記録用具_コード");
inline const QString NValueToolName = QStringLiteral("N値記録用具_名称");
inline const QString Pump = QStringLiteral("ポンプ");
inline const QString PumpName = QStringLiteral("ポンプ_名称");
inline const QString PumpCapacity = QStringLiteral("ポンプ_能力");
inline const QString PumpUnit = QStringLiteral("ポンプ_単位");

// --- derrick and harbour items ---
inline const QString HarbourCode = QStringLiteral("港湾局指定コード"); // up to 2.01
inline const QString Derrick = QStringLiteral("櫓種類");               // from 2.10
inline const QString DerrickCode = QStringLiteral("櫓種類コード");
inline const QString ConstructionBureau = QStringLiteral("建設局");
inline const QString Prefecture = QStringLiteral("都道府県");
inline const QString PortName = QStringLiteral("港名");
inline const QString Investigator = QStringLiteral("調査者");
inline const QString DerrickName = QStringLiteral("櫓種類名称");

// --- the title itself ---
inline const QString Title = QStringLiteral("標題情報");
inline const QString HammerToolMissing = QStringLiteral("標題情報でハンマー落下用具が存在しません");
inline const QString NValueToolMissing = QStringLiteral("標題情報でN値記録用具が存在しません");
// The agriculture ministry's 2.00 to 2.10 define no derrick element: prefix + name + suffix.
inline const QString UndefinedPrefix = QStringLiteral("読み込みしたバージョンにおいて");
inline const QString UndefinedSuffix = QStringLiteral("は定義されていません");
inline const QString MakerExtension = QStringLiteral("ゼルボソフトウェア拡張");
inline const QString ReferenceNumber = QStringLiteral("整理番号");

} // namespace TitleText
