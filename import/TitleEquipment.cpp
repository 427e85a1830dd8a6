// Readers of the drilling equipment: machine, engine, hammer drop tool, N-value recording tool
// and pump.
#include "import/BedDataFrame.h"
#include "import/DeliveryAgency.h"
#include "import/TitleReaders.h"
#include "import/TitleTexts.h"

namespace {

using DeliveryAgency::MoA;
// Marks a tool code or machine method whose element was not read. ReadTool sets it before reading,
// and the method row's Absent sets it too.
constexpr std::int32_t CodeAbsent = -1;

// The machine's method is not defined in the agriculture ministry's 2.00 and 2.01.
bool MoAV200OrV201(const ReadContext& context)
{
    // This is true only for the agriculture ministry at 2.00 or 2.01. It serves as the machine
    // method's UndefinedIn test.
    return AgencyIs<MoA>(context) && (VersionIs<200>(context) || VersionIs<201>(context));
}

// An engine or a pump: a name (required), an integer capacity and a unit.
struct PowerUnitFields {
    // Element and child names with member pointers let one reader fill either the engine fields or
    // the pump fields.
    QString Element;
    QString Name;
    QString Capacity;
    QString Unit;
    QString TBoringLogInfo::*NameField;
    std::int32_t TBoringLogInfo::*CapacityField;
    QString TBoringLogInfo::*UnitField;
};

// Only the name is required; the capacity is read as an integer and the unit as text.
bool ReadPowerUnit(TQdXmlNode* element, TBoringLogInfo& info, const PowerUnitFields& fields)
{
    using enum ChildKind;
    // The lambdas capture fields by reference. This is valid because ReadSection returns before
    // fields does, and the caller's temporary argument lasts to the end of its full expression.
    const ChildSpec<TBoringLogInfo> children[] = {
        {.Name = fields.Name, .Kind = Required,
         .Read = [&fields](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.*fields.NameField = TextValue(c); }},
        {.Name = fields.Capacity, .Kind = Optional,
         .Read = [&fields](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.*fields.CapacityField = IntValue(c); }},
        {.Name = fields.Unit, .Kind = Optional,
         .Read = [&fields](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.*fields.UnitField = TextValue(c); }},
    };
    // No row tests the version.
    return ReadSection(element, fields.Element, info, children, ReadContext{});
}

// A tool of the penetration test: a code (required) and a name, required with a warning up to
// 2.00. The code is -1 until its child is found.
struct ToolFields {
    QString Element;
    QString Code;
    QString Name;
    std::int32_t TBoringLogInfo::*CodeField;
    QString TBoringLogInfo::*NameField;
};

// The element name is checked here instead of through ReadSection, so that the code can be reset
// in between.
bool ReadTool(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version, const ToolFields& fields)
{
    using enum ChildKind;
    TBoringXmlCursor cursor(element);
    if (!cursor.CheckElement(fields.Element))
        return false;
    // The reset comes after the name check, so a wrong element returns false and leaves the
    // earlier code untouched.
    info.*fields.CodeField = CodeAbsent;
    const ChildSpec<TBoringLogInfo> children[] = {
        {.Name = fields.Code, .Kind = Required,
         .Read = [&fields](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.*fields.CodeField = IntValue(c); }},
        {.Name = fields.Name, .Kind = Optional,
         .Read = [&fields](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.*fields.NameField = TextValue(c); },
         .WarnWhenAbsent = VersionAtMost<200>},
    };
    // A missing code child gives false with the code still -1. A missing name only warns, and only
    // up to 2.00.
    if (ReadChildren(cursor, info, children, ReadContext{&version}) == ReadOutcome::KeyMissing)
        return false;
    return cursor.CheckNoMoreElements();
}

} // namespace

// The name is required and the capacity is kept as text. The method is an integer, set to -1 when
// its element is absent. For the agriculture ministry's 2.00 and 2.01 the method is marked
// undefined, with ReadWhenUndefined false.
bool ReadDrillingMachine(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version)
{
    using enum ChildKind;
    const ChildSpec<TBoringLogInfo> children[] = {
        {.Name = TitleText::MachineName, .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.MachineName = TextValue(c); }},
        // Text: capacities such as "7.5" are kept as written.
        {.Name = TitleText::MachineCapacity, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.MachineCapacity = TextValue(c); }},
        {.Name = TitleText::MachineMethod, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.MachineMethod = IntValue(c); },
         .Absent = [](TBoringLogInfo& i) { i.MachineMethod = CodeAbsent; },
         .UndefinedIn = MoAV200OrV201, .ReadWhenUndefined = false},
    };
    return ReadSection(element, TitleText::Machine, info, children, ReadContext{&version});
}

// The engine and the pump differ only in element names and target fields.
bool ReadEngine(TQdXmlNode* element, TBoringLogInfo& info)
{
    using namespace TitleText;
    return ReadPowerUnit(element, info,
                         {Engine, EngineName, EngineCapacity, EngineUnit, &TBoringLogInfo::EngineName,
                          &TBoringLogInfo::EngineCapacity, &TBoringLogInfo::EngineUnit});
}

bool ReadHammerDropTool(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version)
{
    using namespace TitleText;
    const ToolFields v110{HammerToolV110, HammerToolV110Code, HammerToolV110Name, &TBoringLogInfo::HammerToolCode,
                          &TBoringLogInfo::HammerToolName};
    const ToolFields later{HammerTool, HammerToolCode, HammerToolName, &TBoringLogInfo::HammerToolCode,
                           &TBoringLogInfo::HammerToolName};
    // Version 1.10 uses its own hammer-tool element names, and every other version uses the later
    // ones. Both forms fill the same two fields.
    return ReadTool(element, info, version, VersionIs<110>(ReadContext{&version}) ? v110 : later);
}

bool ReadNValueRecordingTool(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version)
{
    using namespace TitleText;
    // The N-value tool uses the same element names in every version, so no version test picks
    // them.
    return ReadTool(element, info, version,
                    {NValueTool, NValueToolCode, NValueToolName, &TBoringLogInfo::NValueToolCode,
                     &TBoringLogInfo::NValueToolName});
}

bool ReadPump(TQdXmlNode* element, TBoringLogInfo& info)
{
    using namespace TitleText;
    return ReadPowerUnit(element, info,
                         {Pump, PumpName, PumpCapacity, PumpUnit, &TBoringLogInfo::PumpName,
                          &TBoringLogInfo::PumpCapacity, &TBoringLogInfo::PumpUnit});
}
