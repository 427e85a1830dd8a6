// Reader of the judgement tables of the index's core information.
#include "import/BedDataTexts.h"
#include "import/JudgementTables.h"
#include "import/TBoringManagementReader.h"

bool TBoringManagementReader::ReadCoreInformation(TQdXmlNode* element)
{
    using namespace BedText;
    TBoringManagementData& d = *Data;
    // The index always uses the long names that borehole logs use from 4.00.
    ReadJudgementTable(element, HardnessTable, d.HardnessTable);
    ReadJudgementTable(element, CoreShapeTableV400, d.CoreShapeTable);
    ReadJudgementTable(element, CrackTableV400, d.CrackTable);
    ReadJudgementTable(element, WeatheringTableV400, d.WeatheringTable);
    ReadJudgementTable(element, AlterationTableV400, d.AlterationTable);
    ReadItemJudgementTable(element, FractureDegreeTable, d.FractureDegreeTables);
    ReadItemJudgementTable(element, RockMassClassTable, d.RockMassClassTables);
    return true;
}

bool TBoringManagementReader::ReadJudgementTable(TQdXmlNode* parent, const QString& name,
                                                 std::vector<TBoringLogTable>& list)
{
    TBoringXmlCursor cursor(parent);
    // A missing class name or description is never warned about in an index.
    return ReadClassTables(cursor, name, list, Context(), nullptr);
}

bool TBoringManagementReader::ReadItemJudgementTable(TQdXmlNode* parent, const QString& name,
                                                     std::vector<TBoringLogItemTable>& list)
{
    TBoringXmlCursor cursor(parent);
    return ReadItemTables(cursor, name, list, Context(), nullptr);
}
