#include "Game/Match/Model/MatchResult.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/SprayChart.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/Scoreboard.h"

namespace Game
{
namespace
{
// The player the side's description designates (its starting pitcher),
// when the description's roster holds him.
void MatchResultTakeDesignated(MatchTeam* team, int32_t& field)
{
    TeamInfo* info = ScriptNotNull(ScriptNotNull(team)->get_Info());
    if (PlayerRecord* player = info->FindByPitcherSlot())
        field = player->get_Id();
}
}  // namespace

int32_t MatchResult::AwayRuns()
{
    return ScriptNotNull(m_Scoreboard)->AwayRuns();
}

int32_t MatchResult::HomeRuns()
{
    return ScriptNotNull(m_Scoreboard)->HomeRuns();
}

int32_t MatchResult::WinnerSideMark()
{
    if (AwayMargin() > 0)
        return ScriptNotNull(m_AwayStaff)->m_SideMark;
    if (HomeMargin() > 0)
        return ScriptNotNull(m_HomeStaff)->m_SideMark;
    return 0;
}

int32_t MatchResult::LoserSideMark()
{
    if (AwayMargin() > 0)
        return ScriptNotNull(m_HomeStaff)->m_SideMark;
    if (HomeMargin() > 0)
        return ScriptNotNull(m_AwayStaff)->m_SideMark;
    return 0;
}

void MatchResult::Clear()
{
    m_Scoreboard = nullptr;
    m_PlayLog = nullptr;
    m_SideCounters = nullptr;
    m_AwayStaff = nullptr;
    m_HomeStaff = nullptr;
    m_WinningPitcher = 0;
    m_LosingPitcher = 0;
    m_SavingPitcher = 0;
    m_AwayDesignatedPlayer = 0;
    m_HomeDesignatedPlayer = 0;
    m_AwaySheet = nullptr;
    m_HomeSheet = nullptr;
    m_ExtraValue = 0;
}

void MatchResult::Fill(MatchController* controller)
{
    ScriptNotNull(controller);
    m_Scoreboard = ScriptNotNull(ScriptNotNull(controller->m_State)->m_Scoreboard)->Copy();
    m_PlayLog = ScriptNotNull(controller->m_Plays)->Copy();
    if (controller->m_Spray != nullptr)
        m_SideCounters = controller->m_Spray->Copy();
    PitchingDecisions* decisions = ScriptNotNull(controller->m_Decisions);
    m_AwayStaff = ScriptNotNull(decisions->m_AwayStaff)->Copy();
    m_HomeStaff = ScriptNotNull(decisions->m_HomeStaff)->Copy();
    m_WinningPitcher = decisions->WinningPitcherId();
    m_LosingPitcher = decisions->LosingPitcherId();
    m_SavingPitcher = decisions->SavingPitcherId();
    MatchResultTakeDesignated(controller->m_AwayTeam, m_AwayDesignatedPlayer);
    MatchResultTakeDesignated(controller->m_HomeTeam, m_HomeDesignatedPlayer);
}

void MatchResult::CopyTo(MatchResult* target)
{
    ScriptNotNull(target);
    target->m_Scoreboard = m_Scoreboard;
    target->m_PlayLog = m_PlayLog;
    target->m_SideCounters = m_SideCounters;
    target->m_AwayStaff = m_AwayStaff;
    target->m_HomeStaff = m_HomeStaff;
    target->m_WinningPitcher = m_WinningPitcher;
    target->m_LosingPitcher = m_LosingPitcher;
    target->m_SavingPitcher = m_SavingPitcher;
    target->m_AwayDesignatedPlayer = m_AwayDesignatedPlayer;
    target->m_HomeDesignatedPlayer = m_HomeDesignatedPlayer;
    target->m_AwaySheet = m_AwaySheet;
    target->m_HomeSheet = m_HomeSheet;
    target->m_ExtraValue = m_ExtraValue;
}

TeamStatSheet* MatchResult::GetSideSheet(int32_t side)
{
    TeamStatSheet*& sheet = side == 0 ? m_AwaySheet : m_HomeSheet;
    PitchingStaff* staff = side == 0 ? m_AwayStaff : m_HomeStaff;
    if (sheet == nullptr && staff != nullptr)
        sheet = staff->BuildSheet();
    return sheet;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchResult, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchResult");
NUVEX_SCRIPT_FIELD(Game::MatchResult, m_Scoreboard);
NUVEX_SCRIPT_FIELD(Game::MatchResult, m_PlayLog);
NUVEX_SCRIPT_FIELD(Game::MatchResult, m_SideCounters);
NUVEX_SCRIPT_FIELD(Game::MatchResult, m_AwayStaff);
NUVEX_SCRIPT_FIELD(Game::MatchResult, m_HomeStaff);
NUVEX_SCRIPT_FIELD(Game::MatchResult, m_WinningPitcher);
NUVEX_SCRIPT_FIELD(Game::MatchResult, m_LosingPitcher);
NUVEX_SCRIPT_FIELD(Game::MatchResult, m_SavingPitcher);
NUVEX_SCRIPT_FIELD(Game::MatchResult, m_AwayDesignatedPlayer);
NUVEX_SCRIPT_FIELD(Game::MatchResult, m_HomeDesignatedPlayer);
NUVEX_SCRIPT_METHOD(Game::MatchResult, Fill);
