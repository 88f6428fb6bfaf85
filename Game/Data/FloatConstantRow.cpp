#include "Game/Data/FloatConstantRow.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/DataColumns.h"
#include "Game/Data/TextTableReader.h"

namespace Game
{
void FloatConstantRow::LogMissing(IDataTable* table, int32_t index)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = ScriptBox(index);
    GameLog::ErrorFormat(ScriptingStringNew("{0}: no value {1}"), args);
}

bool FloatConstantRow::Read(IDataTable* table, ScriptingStringPtr folder, ScriptingStringPtr assetName, ScriptingArrayOf<float>* values)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(folder, assetName))
        return false;
    TableRowLease cellsLease;
    TableRow* cells = cellsLease.get();
    if (reader->ReadRowInto(*cells))
    {
        for (int32_t i = 0; i < cells->Count(); ++i)
        {
            if (i < values->Length())
                (*values)[i] = DataColumns::Single(cells, i);
            else
                LogMissing(table, i);
        }
    }
    reader->Close();
    return true;
}
}  // namespace Game
