/*
 * Turns a title record into text for comparison with a stored fixture file. Numbers go through
 * QString::number and measured values through their ToText. Each line holds one field or one group
 * of related fields, joined in a fixed order with " | " or spaces. Positions and local coordinates
 * give one line per entry, so the number of lines follows the size of those lists.
 */
#pragma once

#include <QString>
#include <QStringList>

#include "boring/TBoringLogInfo.h"

// Every member of a title record as "name=value" lines, so that a whole title can be compared
// with the expected text of a fixture and a difference shows which member it is.
inline QString TitleSnapshot(const TBoringLogInfo& i)
{
    QStringList lines;
    const auto add = [&lines](const char* name, const QString& value) { lines << QString("%1=%2").arg(name, value); };
    const auto number = [](std::int64_t value) { return QString::number(value); };
    // Formats one coordinate as its degree, minute and second texts followed by the stored angle;
    // texts "35", "1", "2.5" with angle 123 give "35/1/2.5 123".
    const auto angle = [&number](const TCoodinate& c) {
        return QString("%1/%2/%3 %4").arg(c.DegreeText, c.MinuteText, c.SecondText, number(c.Angle));
    };
    add("PublishFlag", number(i.PublishFlag));
    add("PublishRemark", i.PublishRemark);
    add("SurveyName", i.SurveyName);
    add("ProjectName", i.ProjectName);
    add("BoringName", i.BoringName);
    add("BoringSerialNumber", number(i.BoringSerialNumber));
    add("BoringCount", number(i.BoringCount));
    add("SurveyPurpose", number(i.SurveyPurpose.Value));
    add("SurveyTarget", number(i.SurveyTarget.Value));
    // An empty position list adds no Position line, so a missing position shows up as a missing
    // line rather than an empty value.
    for (const TLongitudeLatitudeInfo& p : i.LongitudeLatitudes) {
        add("Position", QStringList{number(p.GeodeticDatum), angle(p.Longitude), angle(p.Latitude),
                                    number(p.AcquisitionMethodCode), p.AcquisitionMethodText, number(p.PrecisionCode),
                                    number(p.VersionCode)}
                            .join(" | "));
    }
    for (const auto& [definition, coordinate] : i.LocalCoordinates)
        add("LocalCoordinate", definition + " | " + coordinate);
    add("SiteAddress", i.SiteAddress);
    add("SiteCodes", QStringList{number(i.SiteCode1), number(i.SiteCode2), number(i.SiteCode3)}.join(" "));
    add("OrdererName", i.OrdererName);
    add("OrdererCode", number(i.OrdererCode.Value));
    add("SurveyPeriod", i.SurveyStartDate + " - " + i.SurveyEndDate);
    add("Company", i.CompanyName + " | " + i.CompanyTel);
    add("Staff", QStringList{i.ChiefEngineer, i.SiteAgent, i.CoreExaminer, i.BoringForeman, i.DeliveryManager}.join(" | "));
    add("StaffRegNo", QStringList{i.ChiefEngineerRegNo, i.SiteAgentRegNo, i.CoreExaminerRegNo, i.BoringForemanRegNo,
                                  i.DeliveryManagerRegNo}
                          .join(" | "));
    add("Elevation", QStringList{i.CollarElevation.ToText(), i.Height.ToText(), i.TPCorrection.ToText(),
                                 i.HeightReference}
                         .join(" | "));
    // The " auto" suffix marks a total length flagged as automatic, so two records with the same
    // length but different flags still compare unequal.
    add("TotalLength", i.TotalLength.ToText() + (i.AutoTotalLength ? " auto" : ""));
    add("LogStyleFlags", number(i.LogStyleFlags));
    add("Attitude", QStringList{i.Angle.ToText(), i.Direction.ToText(), i.GroundSlope.ToText()}.join(" | "));
    add("Machine", QStringList{i.MachineName, i.MachineCapacity, number(i.MachineMethod)}.join(" | "));
    add("Engine", QStringList{i.EngineName, number(i.EngineCapacity), i.EngineUnit}.join(" | "));
    add("HammerTool", number(i.HammerToolCode) + " | " + i.HammerToolName);
    add("NValueTool", number(i.NValueToolCode) + " | " + i.NValueToolName);
    add("Pump", QStringList{i.PumpName, number(i.PumpCapacity), i.PumpUnit}.join(" | "));
    add("Derrick", number(i.DerrickCode) + " | " + i.DerrickName);
    add("Harbour", QStringList{i.ConstructionBureau, i.Prefecture, i.PortName, i.Investigator}.join(" | "));
    add("ReferenceNumber", i.ReferenceNumber);
    // The last line also ends in a newline, so the text matches a snapshot file written with a
    // final newline.
    return lines.join('\n') + '\n';
}
