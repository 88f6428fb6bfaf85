#include "Game/Match/Online/OnlineMatchSettings.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void OnlineMatchSettings::Construct()
{
    Singleton<OnlineMatchSettings>::Construct();
    m_Values = ScriptListNew<float>(0);
}

float OnlineMatchSettings::GetValue(int32_t index)
{
    ScriptingListOf<float>* values = get_Instance()->m_Values;
    if (values == nullptr || index < 0 || index >= values->m_Size)
        return 0.0f;
    return ScriptListGet(values, index);
}

void OnlineMatchSettings::SetValues(const float* values, int32_t count)
{
    ScriptingListOf<float>* list = ScriptListNew<float>(count);
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(list, values[i]);
    get_Instance()->m_Values = list;
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::OnlineMatchSettings);
NUVEX_SCRIPT_CLASS(Game::OnlineMatchSettings, Game::Singleton<Game::OnlineMatchSettings>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "OnlineMatchSettings");
NUVEX_SCRIPT_FIELD(Game::OnlineMatchSettings, m_Values);
NUVEX_SCRIPT_METHOD(Game::OnlineMatchSettings, GetValue);
