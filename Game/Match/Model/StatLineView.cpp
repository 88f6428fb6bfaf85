#include "Game/Match/Model/StatLineView.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/StreakRecord.h"

namespace Game
{
void StatLinePair::Construct(BatterStatLine* batter, PitcherStatLine* pitcher)
{
    ScriptingObject::Construct();
    m_Batter = batter;
    m_Pitcher = pitcher;
}

void StatLineView::Construct(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    ScriptingObject::Construct();
    m_InstanceId = instanceId;
    m_PlayerId = playerId;
    m_TeamId = teamId;
}

void StatLineView::Reset()
{
    m_Combined = nullptr;
    m_Batter = nullptr;
    m_LinkedBatter = nullptr;
    m_Pitcher = nullptr;
    m_LinkedPitcher = nullptr;
}

void StatLineView::BindCombined(StatLinePair* record)
{
    Reset();
    m_Combined = record;
}

void StatLineView::BindBatter(BatterStatLine* line, BatterStatLine* linked)
{
    m_Combined = nullptr;
    m_Batter = line;
    m_LinkedBatter = linked;
}

void StatLineView::BindPitcher(PitcherStatLine* line, PitcherStatLine* linked)
{
    m_Combined = nullptr;
    m_Pitcher = line;
    m_LinkedPitcher = linked;
}

int32_t StatLineView::GetBatterValue(int32_t index)
{
    if (m_Combined != nullptr)
        return m_Combined->m_Batter != nullptr ? m_Combined->m_Batter->GetStat(index) : 0;
    int32_t value = 0;
    if (m_Batter != nullptr)
        value += m_Batter->GetStat(index);
    if (m_LinkedBatter != nullptr)
        value += m_LinkedBatter->GetStat(index);
    return value;
}

int32_t StatLineView::GetPitcherValue(int32_t index)
{
    if (m_Combined != nullptr)
        return m_Combined->m_Pitcher != nullptr ? m_Combined->m_Pitcher->GetStat(index) : 0;
    int32_t value = 0;
    if (m_Pitcher != nullptr)
        value += m_Pitcher->GetStat(index);
    if (m_LinkedPitcher != nullptr)
        value += m_LinkedPitcher->GetStat(index);
    return value;
}

int32_t StatLineView::KindOf(ScriptingObject* record)
{
    if (ScriptAs<BatterStatLine>(record) != nullptr)
        return BatterStatLine::kKind;
    if (ScriptAs<PitcherStatLine>(record) != nullptr)
        return PitcherStatLine::kKind;
    if (StreakRecord* streaks = ScriptAs<StreakRecord>(record))
        return streaks->get_Kind();
    if (ScriptAs<StatLinePair>(record) != nullptr)
        return StatLinePair::kKind;
    return -1;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::StatLinePair, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatLinePair");
NUVEX_SCRIPT_FIELD(Game::StatLinePair, m_Batter);
NUVEX_SCRIPT_FIELD(Game::StatLinePair, m_Pitcher);
NUVEX_SCRIPT_CLASS(Game::StatLineView, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatLineView");
NUVEX_SCRIPT_FIELD(Game::StatLineView, m_InstanceId);
NUVEX_SCRIPT_FIELD(Game::StatLineView, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::StatLineView, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::StatLineView, m_Combined);
NUVEX_SCRIPT_FIELD(Game::StatLineView, m_Batter);
NUVEX_SCRIPT_FIELD(Game::StatLineView, m_LinkedBatter);
NUVEX_SCRIPT_FIELD(Game::StatLineView, m_Pitcher);
NUVEX_SCRIPT_FIELD(Game::StatLineView, m_LinkedPitcher);
