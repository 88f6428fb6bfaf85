#include "Game/Match/Online/OnlineTimeTuning.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void OnlineTimeTuning::Construct()
{
    Singleton<OnlineTimeTuning>::Construct();
    m_Values = ScriptListNew<float>(0);
}

float OnlineTimeTuning::Get(int32_t index)
{
    ScriptingListOf<float>* values = get_Instance()->m_Values;
    if (values == nullptr || index < 0 || index >= values->m_Size)
        return 0.0f;
    return ScriptListGet(values, index);
}

void OnlineTimeTuning::SetValues(const float* values, int32_t count)
{
    ScriptingListOf<float>* list = ScriptListNew<float>(count);
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(list, values[i]);
    get_Instance()->m_Values = list;
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::OnlineTimeTuning);
NUVEX_SCRIPT_CLASS(Game::OnlineTimeTuning, Game::Singleton<Game::OnlineTimeTuning>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "OnlineTimeTuning");
NUVEX_SCRIPT_FIELD(Game::OnlineTimeTuning, m_Values);
NUVEX_SCRIPT_METHOD(Game::OnlineTimeTuning, Get);
