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

// The delegate class of each function: the slot it goes to.
ScriptingClassPtr SituationHookClass(int32_t which)
{
    const int32_t position = which < SituationHooks::kLeagueFirst ? which % 7 : which - SituationHooks::kLeagueFirst;
    if (which >= SituationHooks::kLeagueFirst)
        return position == 1 ? ScriptingClassOf<ModeSubstitutionHook>() : ScriptingClassOf<ModeRequestHook>();
    switch (position)
    {
        case 1: return ScriptingClassOf<ModeSubstitutionHook>();
        case 2: case 5: return ScriptingClassOf<ModePanelHook>();
        case 6: return ScriptingClassOf<ModeStartHook>();
        default: return ScriptingClassOf<ModeRequestHook>();
    }
}

ScriptingDelegate* SituationHookFunction(int32_t which)
{
    if (MatchContext::s_SituationHooks == nullptr)
        MatchContext::s_SituationHooks = ScriptNewArray<ScriptingDelegate*>(SituationHooks::kCount);
    ScriptingDelegate*& slot = (*MatchContext::s_SituationHooks)[which];
    if (slot == nullptr)
    {
        ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<SituationHooks>(), kSituationHookNames[which]);
        slot = ScriptingDelegateCreate(SituationHookClass(which), nullptr, method);
    }
    return slot;
}

template<class T>
T* SituationHook(int32_t which)
{
    return static_cast<T*>(SituationHookFunction(which));
}

// The pattern of mode 3 and of sub mode 11, from the first of its seven functions.
void SituationHooksFillFull(int32_t first, int32_t controlClass)
{
    ModeRequestHook* play = SituationHook<ModeRequestHook>(first);
    ModeSideRecords::NewPlayHook = play;
    ModeSideRecords::MatchEndHook = play;
    ModeSideRecords::SubstitutionHook = SituationHook<ModeSubstitutionHook>(first + 1);
    ModeSideRecords::PanelHookB = SituationHook<ModePanelHook>(first + 2);
    if (controlClass == 2)
    {
        ModeSideRecords::ReportHook = SituationHook<ModeRequestHook>(first + 3);
        ModeSideRecords::PanelHookA = nullptr;
    }
    else
    {
        ModeSideRecords::ReportHook = SituationHook<ModeRequestHook>(first + 4);
        ModeSideRecords::PanelHookA = SituationHook<ModePanelHook>(first + 5);
    }
    ModeSideRecords::StartHook = SituationHook<ModeStartHook>(first + 6);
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
        ModeRequestHook* play = SituationHook<ModeRequestHook>(SituationHooks::kLeagueFirst);
        ModeSideRecords::NewPlayHook = play;
        ModeSideRecords::MatchEndHook = play;
        ModeSideRecords::SubstitutionHook = SituationHook<ModeSubstitutionHook>(SituationHooks::kLeagueFirst + 1);
        ModeSideRecords::ReportHook = SituationHook<ModeRequestHook>(SituationHooks::kLeagueFirst + 2);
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
