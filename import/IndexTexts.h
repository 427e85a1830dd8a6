/*
 * Holds as inline QString constants the element names, fixed values and messages that the index
 * readers match or show, so each spelling is written once. Names shared with the borehole-log
 * title and the delivery prologue are brought in by using-declarations, so IndexText:: reaches
 * them next to its own. Where the readers test a text with ==, as with the guideline and the
 * user-set flag, only the exact spelling counts, brackets and case included. Changing a value here
 * changes which documents are read, not just a label.
 */
#pragma once

#include <QString>

#include "import/DeliveryXmlOpen.h"
#include "import/TitleTexts.h"

// Element names, attribute names and messages of the boring-information index ("BORING.XML"),
// spelt exactly as the documents and the messages have them. Grouped in the order an index is
// read. The names an index shares with the title of a borehole log are those of TitleText.
namespace IndexText {

using TitleText::AcquisitionMethodCode;
using TitleText::AcquisitionMethodText;
using TitleText::Angle;
using TitleText::BasicInfo;
using TitleText::BoredLength;
using TitleText::BoringBasicInfo;
using TitleText::BoringCount;
using TitleText::BoringName;
using TitleText::BoringSerialNumber;
using TitleText::CollarElevation;
using TitleText::CompanyName;
using TitleText::CompanyTel;
using TitleText::Coordinate;
using TitleText::Definition;
using TitleText::DegreeSuffix;
using TitleText::Derrick;
using TitleText::DerrickCode;
using TitleText::Direction;
using TitleText::EndDate;
using TitleText::Engine;
using TitleText::EngineCapacity;
using TitleText::EngineName;
using TitleText::EngineUnit;
using TitleText::GeodeticDatum;
using TitleText::GroundSlope;
using TitleText::HammerTool;
using TitleText::HammerToolCode;
using TitleText::HammerToolName;
using TitleText::Height;
using TitleText::Latitude;
using TitleText::LocalCoordinates;
using TitleText::Longitude;
using TitleText::LongitudeLatitude;
using TitleText::Machine;
using TitleText::MachineCapacity;
using TitleText::MachineMethod;
using TitleText::MachineName;
using TitleText::MinuteSuffix;
using TitleText::NValueTool;
using TitleText::NValueToolCode;
using TitleText::NValueToolName;
using TitleText::OrdererCode;
using TitleText::OrdererName;
using TitleText::OrderingAgency;
using TitleText::PrecisionCode;
using TitleText::ProjectName;
using TitleText::PublishFlag;
using TitleText::PublishFlagCode;
using TitleText::PublishFlagRemark;
using TitleText::Pump;
using TitleText::PumpCapacity;
using TitleText::PumpName;
using TitleText::PumpUnit;
using TitleText::SecondSuffix;
using TitleText::SiteAddress;
using TitleText::StartDate;
using TitleText::SurveyBasicInfo;
using TitleText::SurveyCompany;
using TitleText::SurveyLocation;
using TitleText::SurveyName;
using TitleText::SurveyPeriod;
using TitleText::SurveyPurpose;
using TitleText::SurveyTarget;

// --- the root and its prologue ---
inline const QString Root = QStringLiteral("BORING");
// A message shown when an index has no 'BORING' root, not a name that is matched.
inline const QString RootMissing = QStringLiteral("'BORING'がありません");
using DeliveryText::AgricultureVersionBad;
using DeliveryText::VersionUnsupported;
// A two-line message split by \n: some associated log files were not found and the file
// associations should be reviewed.
inline const QString LogFilesMissing =
    QStringLiteral("いくつかの関連付けられた柱状図ファイルが見つかりません。\nファイルの関連付けを見直ししてください");
using DeliveryText::AgencyAttribute;
using DeliveryText::ExpandAttribute;
using DeliveryText::ExpandOn;
using DeliveryText::VersionAttribute;

// --- children of the root ---
inline const QString LocalCoordinateDefinitions = QStringLiteral("ローカル座標定義");
// CountEntries counts the children with this name to fill an unset header total.
inline const QString BoringEntry = QStringLiteral("ボーリング情報");
inline const QString Comment = QStringLiteral("コメント");
inline const QString CoreInformation = QStringLiteral("コア情報");

// --- basic information and coordinate definitions ---
inline const QString AppliedGuideline = QStringLiteral("適用要領基準");
// In a 1.50 index this exact guideline text gives VersionCode 300 and any other text gives 210.
inline const QString Guideline200812 = QStringLiteral("土木200812-01");

// --- the survey header (groups of the root, and of an entry where the names are shared) ---
inline const QString TotalIsUserSet = QStringLiteral("総数はユーザー設定");
// Only the lower-case "true" counts as set by the user; any other text reads as not set.
inline const QString TotalIsUserSetOn = QStringLiteral("true");
inline const QString ReferenceElevation = QStringLiteral("基準標高");
inline const QString ReferenceElevationName = QStringLiteral("基準標高名");

// --- a borehole entry ---
inline const QString BoringNumber = QStringLiteral("ボーリング番号");
// The length's name up to 1.50; BoredLength, from TitleText, is used after that.
inline const QString DrilledLength = QStringLiteral("掘進長");
inline const QString LogKind = QStringLiteral("柱状図区分");
// A group, and the child inside it that holds the file name.
inline const QString ExchangeData = QStringLiteral("ボーリング交換用データ");
inline const QString ExchangeDataFileName = QStringLiteral("ボーリング交換用データファイル名");
// ElectronicLog and SimplifiedLog name a group around the file name and, in the extended survey
// group, also a text child of their own.
inline const QString ElectronicLog = QStringLiteral("電子柱状図");
inline const QString ElectronicLogFileName = QStringLiteral("電子柱状図ファイル名");
inline const QString SimplifiedLog = QStringLiteral("電子簡略柱状図");
inline const QString SimplifiedLogFileName = QStringLiteral("電子簡略柱状図ファイル名");
inline const QString BoringComment = QStringLiteral("ボーリングコメント");

// Log kinds ("柱状図区分").
inline const QString KindRock = QStringLiteral("岩盤");
inline const QString KindSoil = QStringLiteral("土質");
inline const QString KindLandslide = QStringLiteral("地すべり");
inline const QString KindSoilAllCore = QStringLiteral("土質(オールコア用)");
// From 200 each kind comes with ASCII () or full-width （） brackets, and both spellings map to one
// code, so either form is recognised.
inline const QString KindSoilAllCoreWide = QStringLiteral("土質（オールコア用）");
inline const QString KindSoilPenetration = QStringLiteral("土質(標準貫入試験用)");
inline const QString KindSoilPenetrationWide = QStringLiteral("土質（標準貫入試験用）");
inline const QString KindLandslideAllCore = QStringLiteral("地すべり(オールコア用)");
inline const QString KindLandslideAllCoreWide = QStringLiteral("地すべり（オールコア用）");
inline const QString KindLandslidePenetration = QStringLiteral("地すべり(標準貫入試験用)");
inline const QString KindLandslidePenetrationWide = QStringLiteral("地すべり（標準貫入試験用）");
// Present in both log-kind tables with the same code.
inline const QString KindOther = QStringLiteral("その他");

// --- the groups of an entry in the extended form ---
inline const QString EntryFile = QStringLiteral("ファイル");
inline const QString CorePhotoManagement = QStringLiteral("コア写真管理");
// Staff names and registration numbers, read as text from an entry's SurveyCompany group; the
// header's SurveyCompany group reads CompanyName and CompanyTel instead.
inline const QString ChiefEngineerName = QStringLiteral("調査会社_主任技師_氏名");
inline const QString ChiefEngineerRegNo = QStringLiteral("調査会社_主任技師_地質調査技士登録番号");
inline const QString SiteAgentName = QStringLiteral("調査会社_現場代理人_氏名");
inline const QString SiteAgentRegNo = QStringLiteral("調査会社_現場代理人_地質調査技士登録番号");
inline const QString CoreAppraiserName = QStringLiteral("調査会社_コア鑑定者_氏名");
inline const QString CoreAppraiserRegNo = QStringLiteral("調査会社_コア鑑定者_地質調査技士登録番号");
inline const QString BoringManagerName = QStringLiteral("調査会社_ボーリング責任者_氏名");
inline const QString BoringManagerRegNo = QStringLiteral("調査会社_ボーリング責任者_地質調査技士登録番号");
inline const QString DeliveryManagerName = QStringLiteral("調査会社_電子納品管理者_氏名");
// The delivery manager's number is a different registration (地質情報管理士 rather than 地質調査技士), so this
// name differs from the other four numbers in that part.
inline const QString DeliveryManagerRegNo = QStringLiteral("調査会社_電子納品管理者_地質情報管理士登録番号");

} // namespace IndexText
