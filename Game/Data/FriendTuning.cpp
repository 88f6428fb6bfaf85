#include "Game/Data/FriendTuning.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void FriendTuning::Construct()
{
    Singleton<FriendTuning>::Construct();
    m_Values = ScriptListNew<int32_t>(0);
}

int32_t FriendTuning::Get(int32_t index)
{
    ScriptingListOf<int32_t>* values = get_Instance()->m_Values;
    if (index >= 0 && index < values->m_Size)
        return ScriptListGet(values, index);
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(index);
    args->Begin()[1] = ScriptBox(values->m_Size);
    GameLog::WarningFormat(ScriptingStringNew("Friend tuning index {0} outside its {1} values"), args);
    return 0;
}

void FriendTuning::SetValues(ScriptingListOf<int32_t>* values)
{
    ScriptListClear(m_Values);
    if (values == nullptr)
        return;
    for (int32_t i = 0; i < values->m_Size; ++i)
        ScriptListAdd(m_Values, ScriptListGet(values, i));
}

void FriendTuning::Clear()
{
    ScriptListClear(m_Values);
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::FriendTuning);
NUVEX_SCRIPT_CLASS(Game::FriendTuning, Game::Singleton<Game::FriendTuning>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FriendTuning");
NUVEX_SCRIPT_FIELD(Game::FriendTuning, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::FriendTuning, Get);
NUVEX_SCRIPT_METHOD(Game::FriendTuning, SetValues);
NUVEX_SCRIPT_METHOD(Game::FriendTuning, Clear);
