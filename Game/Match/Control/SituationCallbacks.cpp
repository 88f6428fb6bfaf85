// The situation callbacks of the per-side records of modes 2 and 3: which
// of the match code's hook functions fill ModeSideRecords' class-wide
// slots, by the match's mode and sub mode and the controller's control
// class. The functions are the record keeping's; here each is made once as
// a function object and cached for the whole run.
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/SituationHooks.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
namespace
{
constexpr const char* kSituationHookNames[SituationHooks::kCount] = {
    "SeasonPlay", "SeasonSubstitution", "SeasonPanelB", "SeasonReportPitching", "SeasonReport", "SeasonPanelA", "SeasonStart",
    "EventPlay", "EventSubstitution", "EventPanelB", "EventReportPitching", "EventReport", "EventPanelA", "EventStart",
    "LeaguePlay", "LeagueSubstitution", "LeagueReport",
};

ScriptingSystemAction* SituationHookFunction(int32_t which)
{
    if (MatchContext::s_SituationHooks == nullptr)
        MatchContext::s_SituationHooks = ScriptNewArray<ScriptingSystemAction*>(SituationHooks::kCount);
    ScriptingSystemAction*& slot = (*MatchContext::s_SituationHooks)[which];
    if (slot == nullptr)
    {
        ScriptingMethodPtr method = ScriptingFindMethod(ScriptingClassOf<SituationHooks>(), kSituationHookNames[which], 0);
        slot = static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(ScriptingClassOf<ScriptingSystemAction>(), nullptr, method));
    }
    return slot;
}

// The pattern of mode 3 and of sub mode 11, from the first of its seven functions.
void SituationHooksFillFull(int32_t first, int32_t controlClass)
{
    ScriptingSystemAction* play = SituationHookFunction(first);
    ModeSideRecords::NewPlayHook = play;
    ModeSideRecords::MatchEndHook = play;
    ModeSideRecords::SubstitutionHook = SituationHookFunction(first + 1);
    ModeSideRecords::PanelHookB = SituationHookFunction(first + 2);
    if (controlClass == 2)
    {
        ModeSideRecords::ReportHook = SituationHookFunction(first + 3);
        ModeSideRecords::PanelHookA = nullptr;
    }
    else
    {
        ModeSideRecords::ReportHook = SituationHookFunction(first + 4);
        ModeSideRecords::PanelHookA = SituationHookFunction(first + 5);
    }
    ModeSideRecords::StartHook = SituationHookFunction(first + 6);
}
}  // namespace

void MatchContext::ConfigureSituationCallbacks()
{
    MatchController* controller = ScriptNotNull(s_Controller);
    if (controller->m_ModeRecords == nullptr)
        return;
    MatchInfo* info = ScriptNotNull(s_Info);
    const int32_t controlClass = controller->GetControlSide();
    const int32_t mode = info->m_Mode;
    const int32_t subMode = info->m_SubMode;
    if (mode == 3)
    {
        SituationHooksFillFull(SituationHooks::kSeasonFirst, controlClass);
        return;
    }
    if (mode != 1 && mode != 2)
        return;
    if (subMode == 11)
    {
        SituationHooksFillFull(SituationHooks::kEventFirst, controlClass);
        return;
    }
    if (subMode == 10 && !ScriptNotNull(controller->m_State)->m_RuleFlag3 && controlClass == 2)
    {
        ScriptingSystemAction* play = SituationHookFunction(SituationHooks::kLeagueFirst);
        ModeSideRecords::NewPlayHook = play;
        ModeSideRecords::MatchEndHook = play;
        ModeSideRecords::SubstitutionHook = SituationHookFunction(SituationHooks::kLeagueFirst + 1);
        ModeSideRecords::ReportHook = SituationHookFunction(SituationHooks::kLeagueFirst + 2);
        ModeSideRecords::StartHook = nullptr;
        ModeSideRecords::PanelHookA = nullptr;
        ModeSideRecords::PanelHookB = nullptr;
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SituationHooks, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SituationHooks");
NUVEX_SCRIPT_METHOD(Game::SituationHooks, SeasonPlay);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, SeasonSubstitution);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, SeasonPanelB);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, SeasonReportPitching);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, SeasonReport);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, SeasonPanelA);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, SeasonStart);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, EventPlay);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, EventSubstitution);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, EventPanelB);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, EventReportPitching);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, EventReport);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, EventPanelA);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, EventStart);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, LeaguePlay);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, LeagueSubstitution);
NUVEX_SCRIPT_METHOD(Game::SituationHooks, LeagueReport);
