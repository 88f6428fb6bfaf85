#include "Game/Data/MoverConstants.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/DataColumns.h"
#include "Game/Data/TextTableReader.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
void MoverConstantsLogIndex(Game::MoverConstants* table, int32_t index)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = ScriptBox(index);
    Game::GameLog::ErrorFormat(ScriptingStringNew("{0}: no value {1}"), args);
}
}  // namespace

namespace Game
{
void MoverConstants::Construct()
{
    Singleton<MoverConstants>::Construct();
    m_Values = ScriptNewArray<float>(kCount);
}

ScriptingStringPtr MoverConstants::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Values->Length());
    return ScriptStringFormat("MoverConstants ({0} values)", args);
}

bool MoverConstants::Load()
{
    return LoadFrom(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void MoverConstants::Unload() {}

bool MoverConstants::LoadFrom(ScriptingStringPtr folder, ScriptingStringPtr assetName)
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
            if (!Set(i, DataColumns::Single(cells, i)))
                MoverConstantsLogIndex(this, i);
        }
    }
    reader->Close();
    return true;
}

bool MoverConstants::Set(int32_t index, float value)
{
    if (index < 0 || index >= kCount)
        return false;
    (*m_Values)[index] = value;
    return true;
}

float MoverConstants::Get(int32_t index)
{
    MoverConstants* table = get_Instance();
    if (index < 0 || index >= kCount)
    {
        MoverConstantsLogIndex(table, index);
        return 0.0f;
    }
    return (*table->m_Values)[index];
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::MoverConstants);
NUVEX_SCRIPT_CLASS(Game::MoverConstants, Game::Singleton<Game::MoverConstants>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MoverConstants");
NUVEX_SCRIPT_IMPLEMENTS(Game::MoverConstants, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::MoverConstants, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MoverConstants, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MoverConstants, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MoverConstants, Unload);
NUVEX_SCRIPT_METHOD(Game::MoverConstants, LoadFrom);
NUVEX_SCRIPT_METHOD(Game::MoverConstants, Set);
NUVEX_SCRIPT_METHOD(Game::MoverConstants, Get);
