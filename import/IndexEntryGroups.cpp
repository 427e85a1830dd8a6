// Readers of the groups of a borehole entry in the extended index: files and survey items,
// geometry and staff, equipment.
#include <limits>

#include "import/DeliveryAgency.h"
#include "import/IndexTexts.h"
#include "import/TBoringManagementReader.h"

namespace {

using R = TBoringManagementRecord;
using Row = ChildSpec<R>;

// Set before a group is read, so a group without its code child leaves -1 rather than an earlier
// value.
constexpr std::int32_t CodeAbsent = -1;
using DeliveryAgency::MoA;
// Used only by ShiftedPurpose: the amount added, and the purpose that never moves.
constexpr std::int32_t PurposeShift = 50;
constexpr std::int32_t PurposeOther = 99;

// Row readers built from a member pointer; each returns a lambda that stores the child's value in
// that member.
auto Text(QString R::*field)
{
    return [field](const TBoringXmlCursor& c, R& r) { r.*field = TextValue(c); };
}

auto Integer(std::int32_t R::*field)
{
    return [field](const TBoringXmlCursor& c, R& r) { r.*field = IntValue(c); };
}

// The text into the field with the field's own digit count.
auto FixFloat(TFixFloat R::*field)
{
    // The digit count is taken from the field's current value, so the record must carry it before
    // the child is read.
    return [field](const TBoringXmlCursor& c, R& r) { r.*field = FixFloatValue(c, (r.*field).Digits); };
}

// The agriculture ministry's 1.30 and 1.40 number their purposes 50 higher; "other" (99) and
// not set stay, and a shift beyond the 32-bit range gives not set.
std::int32_t ShiftedPurpose(std::int32_t purpose, const TBoringManagementData& data)
{
    // Uses the index-wide AgencyCode and VersionCode as they stand when the entry is read: with
    // MoA and VersionCode 200, purpose 3 becomes 53, while any other agency or version leaves
    // every purpose as it is.
    const bool shifted = data.AgencyCode == MoA && (data.VersionCode == 200 || data.VersionCode == 201);
    if (!shifted || purpose == NullInt || purpose == PurposeOther)
        return purpose;
    // Widened to 64 bits so the sum cannot wrap: 2147483637 + 50 is 2147483687, above the 32-bit
    // maximum, and so gives NullInt.
    const std::int64_t sum = std::int64_t{purpose} + PurposeShift;
    return sum > std::numeric_limits<std::int32_t>::max() ? NullInt : static_cast<std::int32_t>(sum);
}

// A tool of the penetration test: the code is the key, -1 until its child is found.
struct ToolFields {
    // Code and Name are child element names; the two member pointers say where their values go.
    QString Code;
    QString Name;
    std::int32_t R::*CodeField;
    QString R::*NameField;
};

// The result is ReadIndexElement's, with the code Required and the name optional; CodeField is -1
// until a code child is read.
bool ReadTool(TQdXmlNode* group, R& record, const ToolFields& fields, const ReadContext& context)
{
    record.*fields.CodeField = CodeAbsent;
    const Row rows[] = {
        {.Name = fields.Code, .Kind = ChildKind::Required, .Read = Integer(fields.CodeField)},
        {.Name = fields.Name, .Kind = ChildKind::Optional, .Read = Text(fields.NameField)},
    };
    return ReadIndexElement(group, record, rows, context);
}

// An engine or a pump: the name is the key, the capacity an integer beside its unit.
struct PowerUnitFields {
    // Child element names for the name, capacity and unit, and the record members that receive
    // them.
    QString Name;
    QString Capacity;
    QString Unit;
    QString R::*NameField;
    std::int32_t R::*CapacityField;
    QString R::*UnitField;
};

// The capacity is read as an integer with its unit kept in a separate text, unlike a drilling
// machine's capacity, which is read whole as text.
bool ReadPowerUnit(TQdXmlNode* group, R& record, const PowerUnitFields& fields, const ReadContext& context)
{
    const Row rows[] = {
        {.Name = fields.Name, .Kind = ChildKind::Required, .Read = Text(fields.NameField)},
        {.Name = fields.Capacity, .Kind = ChildKind::Optional, .Read = Integer(fields.CapacityField)},
        {.Name = fields.Unit, .Kind = ChildKind::Optional, .Read = Text(fields.UnitField)},
    };
    return ReadIndexElement(group, record, rows, context);
}

} // namespace

// ElectronicLog and SimplifiedLog are plain text children here, and they write the same members as
// the entry's own file groups.
bool TBoringManagementReader::ReadEntrySurveyInfo(TQdXmlNode* group, TBoringManagementRecord& record)
{
    using enum ChildKind;
    using namespace IndexText;
    const Row rows[] = {
        {.Name = EntryFile, .Kind = Optional, .Read = Text(&R::FileName)},
        {.Name = ElectronicLog, .Kind = Optional, .Read = Text(&R::ElectronicLogFileName)},
        {.Name = SimplifiedLog, .Kind = Optional, .Read = Text(&R::SimplifiedLogFileName)},
        {.Name = CorePhotoManagement, .Kind = Optional, .Read = Text(&R::CorePhotoManagement)},
        {.Name = SurveyPurpose, .Kind = Optional,
         .Read = [this](const TBoringXmlCursor& c, R& r) { r.SurveyPurpose = ShiftedPurpose(IntValue(c), *Data); }},
        {.Name = SurveyTarget, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, R& r) { r.SurveyTarget = IntValue(c); }},
    };
    // This reader returns true whatever the read gives; the tool, machine and power-unit readers
    // pass on ReadIndexElement's result instead.
    ReadIndexElement(group, record, rows, Context());
    return true;
}

bool TBoringManagementReader::ReadEntrySurveyPeriod(TQdXmlNode* group, TBoringManagementRecord& record)
{
    using namespace IndexText;
    const Row rows[] = {
        {.Name = StartDate, .Kind = ChildKind::Optional, .Read = Text(&R::SurveyStartDate)},
        {.Name = EndDate, .Kind = ChildKind::Optional, .Read = Text(&R::SurveyEndDate)},
    };
    ReadIndexElement(group, record, rows, Context());
    return true;
}

bool TBoringManagementReader::ReadEntrySurveyPosition(TQdXmlNode* group, TBoringManagementRecord& record)
{
    const Row rows[] = {{.Name = IndexText::SiteAddress, .Kind = ChildKind::Optional, .Read = Text(&R::SurveyAddress)}};
    ReadIndexElement(group, record, rows, Context());
    return true;
}

// The method of acquiring the position is stored as a code and as a text, and the precision as a
// code.
bool TBoringManagementReader::ReadEntryLonLatInfo(TQdXmlNode* group, TBoringManagementRecord& record)
{
    using enum ChildKind;
    using namespace IndexText;
    const Row rows[] = {
        {.Name = AcquisitionMethodCode, .Kind = Optional, .Read = Integer(&R::PositionMethodCode)},
        {.Name = AcquisitionMethodText, .Kind = Optional, .Read = Text(&R::PositionMethodNote)},
        {.Name = PrecisionCode, .Kind = Optional, .Read = Integer(&R::ReadingAccuracyCode)},
    };
    ReadIndexElement(group, record, rows, Context());
    return true;
}

bool TBoringManagementReader::ReadEntryBoringBasics(TQdXmlNode* group, TBoringManagementRecord& record)
{
    using enum ChildKind;
    using namespace IndexText;
    // No range is tested: a negative height or an angle of 400 is kept as written.
    const Row rows[] = {
        {.Name = Height, .Kind = Optional, .Read = [](const TBoringXmlCursor& c, R& r) { r.Height = MeterValue(c); }},
        {.Name = Angle, .Kind = Optional, .Read = FixFloat(&R::Angle)},
        {.Name = Direction, .Kind = Optional, .Read = FixFloat(&R::Direction)},
        {.Name = GroundSlope, .Kind = Optional, .Read = FixFloat(&R::GroundSlope)},
    };
    ReadIndexElement(group, record, rows, Context());
    return true;
}

bool TBoringManagementReader::ReadEntryCompanyStaff(TQdXmlNode* group, TBoringManagementRecord& record)
{
    using enum ChildKind;
    using namespace IndexText;
    // The company's own name and telephone belong to the header, not to an entry.
    const Row rows[] = {
        {.Name = ChiefEngineerName, .Kind = Optional, .Read = Text(&R::ChiefEngineerName)},
        {.Name = ChiefEngineerRegNo, .Kind = Optional, .Read = Text(&R::ChiefEngineerRegNo)},
        {.Name = SiteAgentName, .Kind = Optional, .Read = Text(&R::SiteAgentName)},
        {.Name = SiteAgentRegNo, .Kind = Optional, .Read = Text(&R::SiteAgentRegNo)},
        {.Name = CoreAppraiserName, .Kind = Optional, .Read = Text(&R::CoreAppraiserName)},
        {.Name = CoreAppraiserRegNo, .Kind = Optional, .Read = Text(&R::CoreAppraiserRegNo)},
        {.Name = BoringManagerName, .Kind = Optional, .Read = Text(&R::BoringManagerName)},
        {.Name = BoringManagerRegNo, .Kind = Optional, .Read = Text(&R::BoringManagerRegNo)},
        {.Name = DeliveryManagerName, .Kind = Optional, .Read = Text(&R::DeliveryManagerName)},
        {.Name = DeliveryManagerRegNo, .Kind = Optional, .Read = Text(&R::DeliveryManagerRegNo)},
    };
    ReadIndexElement(group, record, rows, Context());
    return true;
}

bool TBoringManagementReader::ReadEntryHammerTool(TQdXmlNode* group, TBoringManagementRecord& record)
{
    using namespace IndexText;
    return ReadTool(group, record, {HammerToolCode, HammerToolName, &R::HammerToolCode, &R::HammerToolName},
                    Context());
}

bool TBoringManagementReader::ReadEntryNValueTool(TQdXmlNode* group, TBoringManagementRecord& record)
{
    using namespace IndexText;
    return ReadTool(group, record, {NValueToolCode, NValueToolName, &R::NValueToolCode, &R::NValueToolName},
                    Context());
}

bool TBoringManagementReader::ReadEntryDrillingMachine(TQdXmlNode* group, TBoringManagementRecord& record)
{
    using enum ChildKind;
    using namespace IndexText;
    // The machine name is Required, so the result tells whether it was found; capacity and method
    // are optional.
    const Row rows[] = {
        {.Name = MachineName, .Kind = Required, .Read = Text(&R::MachineName)},
        // Text: a capacity such as "7.5kW" is kept as written.
        {.Name = MachineCapacity, .Kind = Optional, .Read = Text(&R::MachineCapacity)},
        {.Name = MachineMethod, .Kind = Optional, .Read = Integer(&R::MachineMethod)},
    };
    return ReadIndexElement(group, record, rows, Context());
}

bool TBoringManagementReader::ReadEntryEngine(TQdXmlNode* group, TBoringManagementRecord& record)
{
    using namespace IndexText;
    // The engine and the pump share ReadPowerUnit and differ only in element names and members.
    return ReadPowerUnit(group, record,
                         {EngineName, EngineCapacity, EngineUnit, &R::EngineName, &R::EngineCapacity, &R::EngineUnit},
                         Context());
}

bool TBoringManagementReader::ReadEntryPump(TQdXmlNode* group, TBoringManagementRecord& record)
{
    using namespace IndexText;
    return ReadPowerUnit(group, record, {PumpName, PumpCapacity, PumpUnit, &R::PumpName, &R::PumpCapacity, &R::PumpUnit},
                         Context());
}

bool TBoringManagementReader::ReadEntryDerrickType(TQdXmlNode* group, TBoringManagementRecord& record)
{
    // Unlike the tool codes, this code is Optional, so a group without it keeps -1 and still
    // reports success.
    record.DerrickCode = CodeAbsent;
    const Row rows[] = {{.Name = IndexText::DerrickCode, .Kind = ChildKind::Optional, .Read = Integer(&R::DerrickCode)}};
    ReadIndexElement(group, record, rows, Context());
    return true;
}
