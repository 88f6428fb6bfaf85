#include "Game/Match/Control/AtBatInfo.h"
#include "Game/Match/Control/MatchController.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
AtBatInfo* MatchController::GetAtBatInfo()
{
    if (m_AtBatInfo == nullptr)
        m_AtBatInfo = ScriptNew<AtBatInfo>();
    return m_AtBatInfo;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::AtBatInfo, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AtBatInfo");
NUVEX_SCRIPT_FIELD(Game::MatchController, m_AtBatInfo);
