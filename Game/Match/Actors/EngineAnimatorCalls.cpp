#include "Game/Match/Actors/EngineAnimatorCalls.h"
#include <string>
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/CRC32.h"

namespace Game
{
ScriptingArrayOf<ScriptingObject*>* EngineAnimatorCalls::GetAnimationClips(ScriptingObject* /*controller*/)
{
    return ScriptNewArray<ScriptingObject*>(0);
}

ScriptingArrayOf<PlayerStateBehaviour*>* EngineAnimatorCalls::GetBehaviours(ScriptingObject* /*animator*/)
{
    return ScriptNewArray<PlayerStateBehaviour*>(0);
}

ScriptingArrayOf<UmpireStateBehaviour*>* EngineAnimatorCalls::GetUmpireBehaviours(ScriptingObject* /*animator*/)
{
    return ScriptNewArray<UmpireStateBehaviour*>(0);
}

int32_t EngineAnimatorCalls::StringToHash(ScriptingStringPtr name)
{
    const std::string text = name != nullptr ? ScriptingStringToUtf8(name) : std::string();
    return static_cast<int32_t>(ComputeCRC32(text.data(), text.size()));
}

EngineAnimatorCalls* EngineAnimatorCalls::get_Current()
{
    static EngineAnimatorCalls* s_StandIn = nullptr;
    if (s_Current != nullptr)
        return s_Current;
    if (s_StandIn == nullptr)
        s_StandIn = ScriptNew<EngineAnimatorCalls>();
    return s_StandIn;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::EngineAnimatorCalls, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "EngineAnimatorCalls");
NUVEX_SCRIPT_STATIC_FIELD(Game::EngineAnimatorCalls, s_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::PlayerStateBehaviour, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerStateBehaviour");
NUVEX_SCRIPT_FIELD(Game::PlayerStateBehaviour, m_Owner);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerStateBehaviour, SetOwner);
NUVEX_SCRIPT_CLASS(Game::UmpireStateBehaviour, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UmpireStateBehaviour");
NUVEX_SCRIPT_FIELD(Game::UmpireStateBehaviour, m_Umpire);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::UmpireStateBehaviour, SetUmpire);
