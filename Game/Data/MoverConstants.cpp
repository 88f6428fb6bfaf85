#include "Game/Data/MoverConstants.h"
#include "Game/Data/FloatConstantRow.h"
#include "Runtime/Scripting/ScriptReflection.h"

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
    return FloatConstantRow::Read(this, folder, assetName, m_Values);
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
        FloatConstantRow::LogMissing(table, index);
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
