#pragma once

#include <QString>

#include "base/QdXmlNode.h"
#include "boring/TBoringLogInfo.h"
#include "boring/TBoringVersion.h"
#include "import/BoringXmlCursor.h"

// The readers of the title sections of a borehole log, one per section, each filling its
// fields of the title record. Element names and messages are in import/TitleTexts.h.
//
// How a title driver calls them:
// - element: the section's element as the driver found it; a driver that did not find the
//   section passes what its cursor then holds (another element, or null). Every reader but
//   ReadDerrickAndHarbourInfo checks the element under its own name first: null or another
//   name warns name + "がありません", no child elements name + "中にデータが存在しません";
//   either way the reader stores nothing and returns false.
// - version: the document's version, read as it stands when each rule is tested. Only
//   ReadSurveyBasicInfo changes it (the agency, from the survey purpose), so it must run
//   before every other reader of the title: they and the data section see the new agency.
// - Children are looked up by name wherever they stand; of two of one name the first counts;
//   children nobody asks for are ignored.
// - Result: true when every required child was there. A missing required child ends the
//   reader without a warning, what it read before stays written; the exceptions are noted.
//   A driver may ignore every result except that of ReadBasicInfo.
// - Nothing throws out of a reader but memory exhaustion: texts a value cannot hold give
//   not set, a code NullInt (or -1 where noted).

// "基礎情報", ahead of "標題情報" from 3.00 on. At least one "適用規格"; the publication flag
// ("公開フラグ" with its code, required, and remark) only when extended or above 3.99. On false
// nothing is written.
bool ReadBasicInfo(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version, bool extended);

// "調査基本情報": names, purpose and object codes, the borehole's name, count and serial number;
// "事業工事名がありません" up to 2.00. Sets the agency from the purpose code (agency 3 in 2.00
// and 2.01: purpose + 50 instead, 99 and not set unchanged).
bool ReadSurveyBasicInfo(TQdXmlNode* element, TBoringLogInfo& info, TBoringVersion& version);

// The three parts base + "_度", "_分", "_秒" among the children of the cursor's element into
// the angle's texts, then its angle (not set when a part is bad). False when a part is missing,
// after the required-element warning naming it.
bool ReadAngle(TBoringXmlCursor& cursor, TCoodinate& angle, const QString& base);

// One "経度緯度情報": a complete entry replaces the list of positions; an entry that lacks a
// required child is dropped with the required-element warning naming that child (false), and
// the list keeps what it held. Extended documents repeat the element: call once for each.
bool ReadLongitudeLatitudeInfo(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version);

// One "ローカル座標": up to 2.00 the six X/Y/Z children, required without a warning (the pairs
// before a missing one stay); 2.01 the same six, optional, always three pairs; from 2.10 one
// "座標定義"/"座標" pair, both required with the warning (the pair is dropped, false). From 2.10
// documents repeat the element: call once for each.
bool ReadLocalCoordinates(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version);

// "調査位置": address and the three location codes, all required, in that order.
bool ReadSurveyLocation(TQdXmlNode* element, TBoringLogInfo& info);

// "発注機関": name and code, both required, their element names by agency and version.
bool ReadOrderingAgency(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version);

// "ボーリング基本情報": collar elevation, total length and log style required, the rest optional,
// names by version; "地盤勾配は必須です" up to 2.00.
bool ReadBoringBasicInfo(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version);

// The drilling equipment: each requires its name child (the hammer and N-value tools their
// code child) and leaves the others optional.
bool ReadDrillingMachine(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version);
bool ReadEngine(TQdXmlNode* element, TBoringLogInfo& info);
// Expects "ハンマ落下用具" in 1.10 and "ハンマー落下用具" otherwise; the other name is warned as
// a missing element.
bool ReadHammerDropTool(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version);
bool ReadNValueRecordingTool(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version);
bool ReadPump(TQdXmlNode* element, TBoringLogInfo& info);

// "港湾局指定コード" (up to 2.01) or "櫓種類" (from 2.10), whichever the driver found for the
// version; no element check. Children warned when missing up to 2.00. Always true.
bool ReadDerrickAndHarbourInfo(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version);

// "調査期間": 1.10 (and below) the six year/month/day children, joined by "-" with a one-digit
// month or day padded; later versions the two date children, copied. All required; a date is
// stored only once all its children were found.
bool ReadSurveyPeriod(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version);

// "調査会社": name and telephone, then the four engineers; above 3.00 their "_氏名" (required) and
// registration numbers, and the electronic-delivery manager (optional).
bool ReadSurveyCompany(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version);

// "ゼルボソフトウェア拡張": its "整理番号" into ReferenceNumber (empty when absent). No element
// check; always true.
bool ReadMakerExtension(TQdXmlNode* element, TBoringLogInfo& info);

// The whole title of a document: "基礎情報" first from 3.00 (then one step of the root's child
// iteration to "標題情報"), then the sections of "標題情報" in their fixed order, each section's
// reader given the section or, when it is missing, whatever the title cursor then holds.
// firstElement is the root's first child (the root's child iteration standing on it); on return
// the iteration stands on "標題情報", so the data section is the root's next child. brief reads
// the sections up to "ボーリング基本情報" that a listing needs. False when "基礎情報" or
// "標題情報" is missing or empty, or a 2.01 (and below) title lacks its hammer or N-value tool;
// the section readers' own results are not consulted.
bool ReadBedTitleInfo(TQdXmlNode* firstElement, TBoringLogInfo& info, TBoringVersion& version, bool extended,
                      bool brief);
