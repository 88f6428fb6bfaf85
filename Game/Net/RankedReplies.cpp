#include "Game/Net/RankedReplies.h"
#include "Game/Data/ItemAmount.h"
#include "Game/Data/Players/StatLines.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void RankedRewardNotice::Construct()
{
    ScriptingObject::Construct();
    m_Mode = kInitialMode;
    m_Values = ScriptNewArray<int32_t>(kValueCount);
    m_Rewards = ScriptListNew<ItemAmount*>(4);
}

int32_t RankedRewardNotice::GetValue(int32_t number)
{
    return number >= 1 && number <= kValueCount ? (*m_Values)[number - 1] : 0;
}

void RankedStatPair::Construct()
{
    ScriptingObject::Construct();
    m_Mode = 0;
    m_PitcherLine = ScriptNew<PitcherStatLine>();
    m_BatterLine = ScriptNew<BatterStatLine>();
    m_IsPitcher = false;
    m_Filled = false;
}

void RankedResultSummary::Construct()
{
    ScriptingObject::Construct();
    m_PointsBefore = 0;
    m_Result1 = 0;
    m_Result2 = 0;
    m_Result3 = 0;
    m_Result4 = 0;
    m_Result6 = 0;
    m_Result5 = 0;
    m_LoginValueBefore = 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RankedRewardNotice, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RankedRewardNotice");
NUVEX_SCRIPT_FIELD(Game::RankedRewardNotice, m_Mode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedRewardNotice, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedRewardNotice, m_Rewards, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::RankedRewardNotice, GetValue);
NUVEX_SCRIPT_CLASS(Game::RankedStatPair, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RankedStatPair");
NUVEX_SCRIPT_FIELD(Game::RankedStatPair, m_Mode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedStatPair, m_PitcherLine, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedStatPair, m_BatterLine, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedStatPair, m_IsPitcher, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedStatPair, m_Filled, kScriptingFieldPrivate);
NUVEX_SCRIPT_LIST(Game::RankedStatPair*);
NUVEX_SCRIPT_CLASS(Game::RankedResultSummary, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RankedResultSummary");
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_PointsBefore, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_Result1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_Result2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_Result3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_Result4, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_Result6, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_Result5, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_LoginValueBefore, kScriptingFieldPrivate);
