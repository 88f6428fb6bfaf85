#include "Game/Match/Model/MatchInfo.h"
#include "Game/Core/GameLog.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void MatchInfo::Construct(int32_t mode, int32_t subMode)
{
    ScriptingObject::Construct();
    m_Mode = mode;
    m_SubMode = subMode;
    m_KindValue = ComputeKind(mode);
    m_Rules = ScriptNew<MatchRules>();
    m_Teams = ScriptNew<MatchTeamList>();
    m_Result = ScriptNew<MatchResult>();
    m_Side0Results = ScriptListNew<RecentGameResult*>(0);
    m_Side1Results = ScriptListNew<RecentGameResult*>(0);
    m_Modifiers = ScriptNew<MatchConditionList>();
}

int32_t MatchInfo::ComputeKind(int32_t mode)
{
    switch (mode)
    {
        case 1: case 2: case 3: case 8:
            return 1;
        case 4:
            return 4;
        default:
        {
            ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
            (*args)[0] = ScriptBox(mode);
            GameLog::WarningFormat(ScriptingStringNew("Match mode {0} runs without a play mode"), args);
            return 12;
        }
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEntry");
NUVEX_SCRIPT_CLASS(Game::MatchResult, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchResult");
NUVEX_SCRIPT_CLASS(Game::MatchConditionList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchConditionList");
NUVEX_SCRIPT_CLASS(Game::RecentGameResult, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RecentGameResult");
NUVEX_SCRIPT_LIST(Game::RecentGameResult*);
NUVEX_SCRIPT_CLASS(Game::MatchInfo, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchInfo");
NUVEX_SCRIPT_FIELD(Game::MatchInfo, m_Mode);
NUVEX_SCRIPT_FIELD(Game::MatchInfo, m_SubMode);
NUVEX_SCRIPT_FIELD(Game::MatchInfo, m_KindValue);
NUVEX_SCRIPT_FIELD(Game::MatchInfo, m_Rules);
NUVEX_SCRIPT_FIELD(Game::MatchInfo, m_Teams);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, ComputeKind);
