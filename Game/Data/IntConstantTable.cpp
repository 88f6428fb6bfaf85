#include "Game/Data/IntConstantTable.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
void IntConstantTableLogIndex(Game::IntConstantTable* table, int32_t index)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = ScriptBox(index);
    Game::GameLog::ErrorFormat(ScriptingStringNew("{0}: no slot {1}"), args);
}
}  // namespace

namespace Game
{
void IntConstantTable::Construct()
{
    Singleton<IntConstantTable>::Construct();
    m_Values = ScriptNewArray<int32_t>(kSlotCount);
}

ScriptingStringPtr IntConstantTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Values->Length());
    return ScriptStringFormat("IntConstantTable ({0} slots)", args);
}

bool IntConstantTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void IntConstantTable::Unload() {}

bool IntConstantTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    TableRowLease columnsLease;
    TableRow* columns = columnsLease.get();
    if (reader->ReadRowInto(*columns))
    {
        for (int32_t i = 0; i < columns->Count(); ++i)
        {
            const int32_t value = DataColumns::Int32(columns, i);
            if (!Set(i, value))
                IntConstantTableLogIndex(this, i);
        }
    }
    reader->Close();
    return true;
}

int32_t IntConstantTable::Get(int32_t index)
{
    IntConstantTable* table = get_Instance();
    if (index >= kSlotCount)
    {
        IntConstantTableLogIndex(table, index);
        return 0;
    }
    return (*table->m_Values)[index];
}

bool IntConstantTable::Set(int32_t index, int32_t value)
{
    if (index < 0 || index >= kSlotCount)
        return false;
    (*get_Instance()->m_Values)[index] = value;
    return true;
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::IntConstantTable);
NUVEX_SCRIPT_CLASS(Game::IntConstantTable, Game::Singleton<Game::IntConstantTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IntConstantTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::IntConstantTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::IntConstantTable, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::IntConstantTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::IntConstantTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::IntConstantTable, Unload);
NUVEX_SCRIPT_METHOD(Game::IntConstantTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::IntConstantTable, Get);
NUVEX_SCRIPT_METHOD(Game::IntConstantTable, Set);
