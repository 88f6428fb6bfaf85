#include "Game/Net/FlowModes.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
template<class T>
FlowMode* FlowModesMake(ScriptingObject* owner)
{
    T* mode = ScriptNew<T>();
    mode->Construct(owner);
    return mode;
}
}  // namespace

FlowMode* FlowModeFactory::Create(ScriptingObject* owner, int32_t modeId)
{
    switch (modeId)
    {
        case 4:
            return FlowModesMake<FlowMode4>(owner);
        case 5:
            return FlowModesMake<FlowMode5>(owner);
        case 6:
            return FlowModesMake<FlowMode6>(owner);
        default:
            return nullptr;
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FlowMode, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FlowMode");
NUVEX_SCRIPT_FIELD(Game::FlowMode, m_Owner);
NUVEX_SCRIPT_METHOD(Game::FlowMode, ModeId);
NUVEX_SCRIPT_METHOD(Game::FlowMode, Release);
NUVEX_SCRIPT_CLASS(Game::FlowMode4, Game::FlowMode, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FlowMode4");
NUVEX_SCRIPT_CLASS(Game::FlowMode5, Game::FlowMode, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FlowMode5");
NUVEX_SCRIPT_CLASS(Game::FlowMode6, Game::FlowMode, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FlowMode6");
NUVEX_SCRIPT_CLASS(Game::NetValuePair, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NetValuePair");
NUVEX_SCRIPT_FIELD(Game::NetValuePair, m_First);
NUVEX_SCRIPT_FIELD(Game::NetValuePair, m_Second);
