#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/StreakRecord.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kStatSheetBatterCapacity = 16;
constexpr int32_t kStatSheetPitcherCapacity = 8;

template<class Line>
Line* StatSheetFind(ScriptingListOf<Line*>* lines, int32_t playerId)
{
    const int32_t count = ScriptListCount(lines);
    for (int32_t i = 0; i < count; ++i)
    {
        Line* line = ScriptListGet(lines, i);
        if (line != nullptr && line->m_PlayerId == playerId)
            return line;
    }
    return nullptr;
}

template<class Line>
void StatSheetMerge(ScriptingListOf<Line*>* lines, Line* line)
{
    ScriptNotNull(line);
    const int32_t count = ScriptListCount(lines);
    for (int32_t i = 0; i < count; ++i)
    {
        Line* own = ScriptListGet(lines, i);
        if (own != nullptr && own->m_InstanceId == line->m_InstanceId && own->m_PlayerId == line->m_PlayerId)
        {
            own->AddAll(line);
            return;
        }
    }
    ScriptListAdd(lines, line->Clone());
}

template<class Line>
Line* StatSheetSum(ScriptingListOf<Line*>* lines)
{
    const int32_t count = ScriptListCount(lines);
    if (count == 0)
        return nullptr;
    Line* total = ScriptNew<Line>();
    for (int32_t i = 0; i < count; ++i)
    {
        if (Line* line = ScriptListGet(lines, i))
            total->AddAll(line);
    }
    return total;
}
}  // namespace

void StatSheetExtra::Construct(int32_t instanceId, int32_t playerId, bool flag)
{
    ScriptingObject::Construct();
    m_InstanceId = instanceId;
    m_PlayerId = playerId;
    m_Flag = flag;
    m_Keys = ScriptListNew<int32_t>(4);
    m_Values = ScriptListNew<int32_t>(4);
}

void StatSheetExtra::Set(int32_t key, int32_t value)
{
    const int32_t count = ScriptListCount(m_Keys);
    for (int32_t i = 0; i < count; ++i)
    {
        if (ScriptListGet(m_Keys, i) == key)
        {
            ScriptListSet(m_Values, i, value);
            return;
        }
    }
    ScriptListAdd(m_Keys, key);
    ScriptListAdd(m_Values, value);
}

int32_t StatSheetExtra::Get(int32_t key)
{
    const int32_t count = ScriptListCount(m_Keys);
    for (int32_t i = 0; i < count; ++i)
    {
        if (ScriptListGet(m_Keys, i) == key)
            return ScriptListGet(m_Values, i);
    }
    return 0;
}

void TeamStatSheet::Construct(int32_t sheetKey, int32_t teamKey, bool withExtras)
{
    ScriptingObject::Construct();
    m_SheetKey = sheetKey;
    m_TeamKey = teamKey;
    m_Batters = ScriptListNew<BatterStatLine*>(kStatSheetBatterCapacity);
    m_Pitchers = ScriptListNew<PitcherStatLine*>(kStatSheetPitcherCapacity);
    m_Extras = withExtras ? ScriptListNew<StatSheetExtra*>(kStatSheetBatterCapacity) : nullptr;
}

BatterStatLine* TeamStatSheet::AddBatter(int32_t instanceId, int32_t playerId, int32_t teamKey)
{
    BatterStatLine* line = MatchNew<BatterStatLine>(instanceId, playerId, teamKey);
    ScriptListAdd(m_Batters, line);
    return line;
}

PitcherStatLine* TeamStatSheet::AddPitcher(int32_t instanceId, int32_t playerId, int32_t teamKey)
{
    PitcherStatLine* line = MatchNew<PitcherStatLine>(instanceId, playerId, teamKey);
    ScriptListAdd(m_Pitchers, line);
    return line;
}

void TeamStatSheet::AddExtra(StatSheetExtra* extra, bool flag)
{
    if (m_Extras == nullptr || extra == nullptr)
        return;
    extra->m_Flag = flag;
    ScriptListAdd(m_Extras, extra);
}

void TeamStatSheet::AddBatterLine(BatterStatLine* line)
{
    ScriptListAdd(m_Batters, ScriptNotNull(line));
}

void TeamStatSheet::AddPitcherLine(PitcherStatLine* line)
{
    ScriptListAdd(m_Pitchers, ScriptNotNull(line));
}

void TeamStatSheet::MergeBatter(BatterStatLine* line) { StatSheetMerge(m_Batters, line); }
void TeamStatSheet::MergePitcher(PitcherStatLine* line) { StatSheetMerge(m_Pitchers, line); }

void TeamStatSheet::AddStreaks(StreakRecord* streaks)
{
    if (m_Extras == nullptr || streaks == nullptr)
        return;
    StatSheetExtra* extra = MatchNew<StatSheetExtra>(streaks->m_InstanceId, streaks->m_PlayerId, false);
    for (int32_t index = 0; index < StreakRecord::kCounterCount; ++index)
        extra->Set(index, static_cast<int32_t>(streaks->GetCounter(index).m_Value));
    ScriptListAdd(m_Extras, extra);
}

BatterStatLine* TeamStatSheet::FindBatter(int32_t playerId) { return StatSheetFind(m_Batters, playerId); }
PitcherStatLine* TeamStatSheet::FindPitcher(int32_t playerId) { return StatSheetFind(m_Pitchers, playerId); }

StatSheetExtra* TeamStatSheet::FindExtra(int32_t playerId)
{
    const int32_t count = m_Extras != nullptr ? ScriptListCount(m_Extras) : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        StatSheetExtra* extra = ScriptListGet(m_Extras, i);
        if (extra != nullptr && extra->m_PlayerId == playerId)
            return extra;
    }
    return nullptr;
}

BatterStatLine* TeamStatSheet::SumBatters() { return StatSheetSum(m_Batters); }
PitcherStatLine* TeamStatSheet::SumPitchers() { return StatSheetSum(m_Pitchers); }
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::StatSheetExtra, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatSheetExtra");
NUVEX_SCRIPT_FIELD(Game::StatSheetExtra, m_InstanceId);
NUVEX_SCRIPT_FIELD(Game::StatSheetExtra, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::StatSheetExtra, m_Flag);
NUVEX_SCRIPT_FIELD(Game::StatSheetExtra, m_Keys);
NUVEX_SCRIPT_FIELD(Game::StatSheetExtra, m_Values);
NUVEX_SCRIPT_LIST(Game::StatSheetExtra*);
NUVEX_SCRIPT_CLASS(Game::TeamStatSheet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamStatSheet");
NUVEX_SCRIPT_FIELD(Game::TeamStatSheet, m_SheetKey);
NUVEX_SCRIPT_FIELD(Game::TeamStatSheet, m_TeamKey);
NUVEX_SCRIPT_FIELD(Game::TeamStatSheet, m_Batters);
NUVEX_SCRIPT_FIELD(Game::TeamStatSheet, m_Pitchers);
NUVEX_SCRIPT_FIELD(Game::TeamStatSheet, m_Extras);
NUVEX_SCRIPT_LIST(Game::BatterStatLine*);
NUVEX_SCRIPT_LIST(Game::PitcherStatLine*);
