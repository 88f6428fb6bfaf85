#include "Game/Match/Simulation/SampleLeague.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
constexpr int32_t kSampleLeagueColumns = 5;
constexpr int32_t kSampleLeagueBatter = 1;
constexpr int32_t kSampleLeaguePitcher = 0;

MatchPlayer* SampleLeagueNewPlayer(SampleLeagueRow* row)
{
    LeaguePlayer* player = ScriptNew<LeaguePlayer>();
    player->m_PlayerId = row->m_PlayerId;
    player->m_DataOnly = true;
    LeagueAbilities* abilities = ScriptNew<LeagueAbilities>();
    abilities->m_Owner = player;
    abilities->m_Values = row->m_Abilities;
    player->m_Abilities = abilities;
    // A record without a table row carries the batting-order slot (0 to 8;
    // -1 for a pitcher), which the highlight simulation records and looks
    // players up by.
    PlayerRecord* record = ScriptNew<PlayerRecord>();
    record->m_BattingOrder = row->m_Kind == kSampleLeagueBatter && row->m_Order >= 1 && row->m_Order <= MatchTeam::kLineupSize ? row->m_Order - 1 : -1;
    player->m_Record = record;
    return player;
}
// Nine batters in slots 1 to 9 and the starter of the slot.
bool SampleLeagueHasSide(int32_t teamId, int32_t starterSlot)
{
    uint32_t slots = 0;
    bool starter = false;
    ScriptingListOf<SampleLeagueRow*>* rows = SampleLeagueTable::get_Rows();
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        SampleLeagueRow* row = ScriptListGet(rows, i);
        if (row->m_TeamId != teamId)
            continue;
        if (row->m_Kind == kSampleLeagueBatter && row->m_Order >= 1 && row->m_Order <= MatchTeam::kLineupSize)
            slots |= 1u << row->m_Order;
        starter = starter || (row->m_Kind == kSampleLeaguePitcher && row->m_Order == starterSlot);
    }
    return starter && slots == 0x3FEu;
}
}  // namespace

void SampleLeagueTable::Construct()
{
    Singleton<SampleLeagueTable>::Construct();
    m_Rows = ScriptListNew<SampleLeagueRow*>(0);
}

ScriptingStringPtr SampleLeagueTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Rows->m_Size);
    return ScriptStringFormat("SampleLeague ({0} players)", args);
}

bool SampleLeagueTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SampleLeagueTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool SampleLeagueTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        SampleLeagueRow* row = ScriptNew<SampleLeagueRow>();
        row->m_TeamId = DataColumns::Int32(columns, 0);
        row->m_PlayerId = DataColumns::Int32(columns, 1);
        row->m_Kind = DataColumns::Int32(columns, 2);
        row->m_Order = DataColumns::Int32(columns, 3);
        row->m_PositionKey = DataColumns::Int32(columns, 4);
        row->m_Abilities = ScriptNewArray<float>(SampleLeagueRow::kAbilityCount);
        for (int32_t i = 0; i < SampleLeagueRow::kAbilityCount; ++i)
            (*row->m_Abilities)[i] = DataColumns::Single(columns, kSampleLeagueColumns + i);
        ScriptListAdd(m_Rows, row);
    });
}

ScriptingListOf<SampleLeagueRow*>* SampleLeagueTable::get_Rows()
{
    return get_Instance()->m_Rows;
}

ScriptingListOf<int32_t>* SampleLeagueTable::GetTeamIds()
{
    ScriptingListOf<int32_t>* ids = ScriptListNew<int32_t>(0);
    ScriptingListOf<SampleLeagueRow*>* rows = get_Rows();
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        const int32_t id = ScriptListGet(rows, i)->m_TeamId;
        bool seen = false;
        for (int32_t j = 0; j < ids->m_Size && !seen; ++j)
            seen = ScriptListGet(ids, j) == id;
        if (!seen)
            ScriptListAdd(ids, id);
    }
    return ids;
}

float LeagueAbilities::GetValue(int32_t ability)
{
    if (m_Values == nullptr || ability < 0 || ability >= m_Values->Length())
        return BallTuning::Get(1);
    return (*m_Values)[ability];
}

void LeaguePlayer::AddPitches(int32_t count)
{
    m_PitchCount += count;
}

bool SampleLeagueTeam::Setup(TeamInfo* info)
{
    if (!MatchTeam::Setup(info))
        return false;
    const int32_t starterSlot = info->m_StarterSlot;
    bool haveStarter = false;
    ScriptingListOf<SampleLeagueRow*>* rows = SampleLeagueTable::get_Rows();
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        SampleLeagueRow* row = ScriptListGet(rows, i);
        if (row->m_TeamId != info->m_TeamId)
            continue;
        if (row->m_Kind == kSampleLeaguePitcher && row->m_Order != starterSlot)
            continue;
        MatchPlayer* player = SampleLeagueNewPlayer(row);
        player->m_Side = static_cast<uint8_t>(info->m_Side);
        if (row->m_Kind == kSampleLeagueBatter && row->m_Order >= 1 && row->m_Order <= kLineupSize)
            (*m_BattingOrder)[row->m_Order - 1] = player;
        if (row->m_Kind == kSampleLeaguePitcher)
        {
            (*m_PitchingStaff)[0] = player;
            haveStarter = true;
        }
        if (row->m_PositionKey >= 1 && row->m_PositionKey <= 9)
            m_Positions->Set(row->m_PositionKey, player);
    }
    for (int32_t slot = 0; slot < kLineupSize; ++slot)
        if ((*m_BattingOrder)[slot] == nullptr)
            return false;
    return haveStarter;
}

MatchTeam* SampleLeagueFactory::NewMatchTeam(MatchController* controller)
{
    return MatchNew<SampleLeagueTeam>(controller);
}

bool SampleLeague::StartMatch(int32_t awayTeamId, int32_t homeTeamId, int32_t awayStarterSlot, int32_t homeStarterSlot)
{
    MatchInfo* info = MatchNew<MatchInfo>(1, 0);
    const int32_t ids[2] = {awayTeamId, homeTeamId};
    const int32_t starters[2] = {awayStarterSlot, homeStarterSlot};
    for (int32_t side = 0; side <= 1; ++side)
    {
        TeamInfo* team = ScriptNew<TeamInfo>();
        team->m_Side = side;
        team->m_OwnerKey = side + 1;
        team->m_TeamId = ids[side];
        team->m_StarterSlot = starters[side];
        info->m_Teams->Add(team);
    }
    if (!SampleLeagueHasSide(awayTeamId, awayStarterSlot) || !SampleLeagueHasSide(homeTeamId, homeStarterSlot))
        return false;
    MatchObjectFactory* previous = MatchObjectFactory::get_Current();
    MatchObjectFactory::set_Current(ScriptNew<SampleLeagueFactory>());
    const bool started = MatchContext::StartMatch(info, nullptr, true);
    MatchObjectFactory::set_Current(previous);
    return started;
}
}  // namespace Game

NUVEX_SCRIPT_LIST(Game::SampleLeagueRow*);
NUVEX_SCRIPT_CLASS(Game::SampleLeagueRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SampleLeagueRow");
NUVEX_SCRIPT_FIELD(Game::SampleLeagueRow, m_Abilities);
NUVEX_GAME_SINGLETON(Game::SampleLeagueTable);
NUVEX_SCRIPT_CLASS(Game::SampleLeagueTable, Game::Singleton<Game::SampleLeagueTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SampleLeagueTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::SampleLeagueTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SampleLeagueTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::LeagueAbilities, Game::PlayerAbilities, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueAbilities");
NUVEX_SCRIPT_CLASS(Game::LeaguePlayer, Game::MatchPlayer, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeaguePlayer");
NUVEX_SCRIPT_CLASS(Game::SampleLeagueTeam, Game::MatchTeam, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SampleLeagueTeam");
NUVEX_SCRIPT_CLASS(Game::SampleLeagueFactory, Game::MatchObjectFactory, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SampleLeagueFactory");
