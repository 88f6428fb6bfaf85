#include "Game/Data/GameConstants.h"
#include "Game/Data/FloatConstantRow.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void GameConstants::Construct()
{
    Singleton<GameConstants>::Construct();
    m_Values = ScriptNewArray<float>(kCount);
}

ScriptingStringPtr GameConstants::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Values->Length());
    return ScriptStringFormat("GameConstants ({0} values)", args);
}

bool GameConstants::Load()
{
    return LoadFrom(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void GameConstants::Unload() {}

bool GameConstants::LoadFrom(ScriptingStringPtr folder, ScriptingStringPtr assetName)
{
    return FloatConstantRow::Read(this, folder, assetName, m_Values);
}

bool GameConstants::Set(int32_t index, float value)
{
    if (index < 0 || index >= kCount)
        return false;
    (*m_Values)[index] = value;
    return true;
}

float GameConstants::Get(int32_t index)
{
    GameConstants* table = get_Instance();
    if (index >= kCount)
    {
        FloatConstantRow::LogMissing(table, index);
        return 0.0f;
    }
    return (*table->m_Values)[index];
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::GameConstants);
NUVEX_SCRIPT_CLASS(Game::GameConstants, Game::Singleton<Game::GameConstants>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GameConstants");
NUVEX_SCRIPT_IMPLEMENTS(Game::GameConstants, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::GameConstants, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::GameConstants, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::GameConstants, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::GameConstants, Unload);
NUVEX_SCRIPT_METHOD(Game::GameConstants, LoadFrom);
NUVEX_SCRIPT_METHOD(Game::GameConstants, Set);
NUVEX_SCRIPT_METHOD(Game::GameConstants, Get);
