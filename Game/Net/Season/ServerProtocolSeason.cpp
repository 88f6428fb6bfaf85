// ServerProtocol's season family (79xx): the loads of the season (summary,
// info, teams, statistics, results), its creation and abandon, the day's
// results and lines sent at the end of a day, the phase steps and the
// postseason. The state is the data hub's SeasonHolder with its SeasonState.
//
// Each parser reads its whole payload into locals before it touches the
// season: a reply cut short raises the reader's error having changed
// nothing (the load step 8 of the load replies aside, which is set before
// the result code as a busy mark). The requests with a list check its size
// against its count byte first and answer SendFailed before any mark, so the
// count on the wire always matches the entries after it.
#include <vector>
#include "Game/Core/GameLog.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/GrowthLog.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/StageProgressTable.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/TeamTotals.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/Season/SeasonFinishReply.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/GameSlot.h"
#include "Game/Season/LeagueStage.h"
#include "Game/Season/Matchday.h"
#include "Game/Season/PostseasonBracket.h"
#include "Game/Season/PostseasonSeries.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonState.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/SeasonTeams.h"
#include "Game/Season/TeamStanding.h"
#include "Game/Season/WinLossRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr uint16_t kSeasonSummary = 7900;
constexpr uint16_t kSeasonInfo = 7902;
constexpr uint16_t kSeasonTeams = 7904;
constexpr uint16_t kSeasonStats = 7906;
constexpr uint16_t kSeasonResults = 7908;
constexpr uint16_t kSeasonCreate = 7910;
constexpr uint16_t kSeasonAbandon = 7912;
constexpr uint16_t kSeasonDayResults = 7926;
constexpr uint16_t kSeasonDayStats = 7928;
constexpr uint16_t kSeasonAdvancePhase = 7929;
constexpr uint16_t kSeasonPostseason = 7931;
constexpr uint16_t kSeasonRoundReport = 7933;
constexpr uint16_t kSeasonPostseasonDayEnd = 7937;
constexpr uint16_t kSeasonClose = 7939;
constexpr uint16_t kSeasonFinish = 7941;

constexpr int32_t kSeasonCounters = StatLineBase::kCounterCount;
// A batter line keeps counters 0 to 14; the server's 15 to 17 are dropped.
constexpr int32_t kSeasonBatterCounters = BatterStatLine::kLastChecked + 1;
constexpr int32_t kSeasonFinalPhase = 8;
constexpr int32_t kSeasonRotationPosition = 10;
constexpr int32_t kSeasonRotationSize = 5;
constexpr int32_t kSeasonDayStateDone = 3;

ResultCode SeasonFailure(uint16_t detail)
{
    return ResultCode::FromCode(0, detail);
}

void SeasonLog(const char* format, std::initializer_list<int32_t> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int32_t>(values.size()));
    int32_t i = 0;
    for (int32_t value : values)
        args->Begin()[i++] = ScriptBox(value);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}

SeasonState* SeasonOfHolder()
{
    return ScriptNotNull(ServerProtocol::GetSeasons())->get_Season();
}

// The reply's head: the request's mark and the indicator ended, then the
// result code.
ResultCode SeasonReplyHead(PacketReader* reader, uint16_t requestOpcode)
{
    ServerProtocol::EndReply(1, requestOpcode, true);
    return ServerProtocol::ReadResultCode(reader);
}

// A stat line's counters as the wire gave them.
struct SeasonCounters
{
    int32_t values[kSeasonCounters] = {};
};

struct SeasonTeamCounters
{
    int32_t teamId = 0;
    SeasonCounters counters;
};

struct SeasonPlayerCounters
{
    int32_t instanceId = 0;
    SeasonCounters counters;
};

SeasonCounters SeasonReadCounters32(PacketReader* reader)
{
    SeasonCounters counters;
    for (int32_t& value : counters.values)
        value = reader->ReadInt32();
    return counters;
}

std::vector<SeasonTeamCounters> SeasonReadTeamCounters(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    std::vector<SeasonTeamCounters> entries;
    entries.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 4 + 4 * kSeasonCounters)));
    for (int32_t i = 0; i < count; ++i)
    {
        SeasonTeamCounters entry;
        entry.teamId = reader->ReadInt32();
        entry.counters = SeasonReadCounters32(reader);
        entries.push_back(entry);
    }
    return entries;
}

std::vector<SeasonPlayerCounters> SeasonReadPlayerCounters(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    std::vector<SeasonPlayerCounters> entries;
    entries.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 4 + 2 * kSeasonCounters)));
    for (int32_t i = 0; i < count; ++i)
    {
        SeasonPlayerCounters entry;
        entry.instanceId = reader->ReadInt32();
        for (int32_t& value : entry.counters.values)
            value = reader->ReadInt16();
        entries.push_back(entry);
    }
    return entries;
}

// Pitching counters 0-17, each only when 0 or above.
void SeasonSetPitching(PitcherStatLine* line, const SeasonCounters& counters)
{
    for (int32_t i = 0; i < kSeasonCounters; ++i)
        line->SetFromServer(i, counters.values[i]);
}

// Batting counters 0-14, each only when above 0; 15-17 dropped.
void SeasonSetBatting(BatterStatLine* line, const SeasonCounters& counters)
{
    for (int32_t i = 0; i < kSeasonBatterCounters; ++i)
        line->SetFromServer(i, counters.values[i]);
}

// A player's day change as the day replies deliver it.
struct SeasonGrowthEntry
{
    int32_t instanceId = 0;
    int32_t gain = 0;
    int32_t conditionB = 0;
    int32_t condition = 0;
};

std::vector<SeasonGrowthEntry> SeasonReadGrowth(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    std::vector<SeasonGrowthEntry> entries;
    entries.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 10)));
    for (int32_t i = 0; i < count; ++i)
    {
        SeasonGrowthEntry entry;
        entry.instanceId = reader->ReadInt32();
        entry.gain = reader->ReadInt32();
        entry.conditionB = reader->ReadByte();
        entry.condition = reader->ReadByte();
        entries.push_back(entry);
    }
    return entries;
}

int32_t SeasonProgressValue(PlayerRecord* player)
{
    PlayerProgress* progress = player->get_Progress();
    return progress != nullptr && progress->get_State() != nullptr ? progress->get_State()->get_Points() : 0;
}

void SeasonLogPlayer(GrowthLog* log, PlayerRecord* player)
{
    log->Add(player, 0, SeasonProgressValue(player));
}

// Each entry's player of the user's store (others skipped): the gain added
// to his progress value, his two condition values set, his log entry
// updated.
void SeasonApplyGrowth(GrowthLog* log, const std::vector<SeasonGrowthEntry>& entries)
{
    PlayerStore* players = DataHub::get_Instance()->get_Players();
    if (players == nullptr)
        return;
    for (const SeasonGrowthEntry& entry : entries)
    {
        PlayerRecord* player = players->FindPlayer(entry.instanceId);
        if (player == nullptr || player->get_Progress() == nullptr || player->get_Progress()->get_State() == nullptr)
            continue;
        PlayerGrowthState* state = player->get_Progress()->get_State();
        state->set_Points(state->get_Points() + entry.gain);
        player->set_Stamina(entry.conditionB);
        player->set_Condition(entry.condition);
        if (GrowthLogEntry* logged = log->Find(player))
        {
            logged->m_Gain = entry.gain;
            logged->m_Value = state->get_Points();
        }
    }
}

// The players of a group of the user's store (null without a store).
ScriptingListOf<PlayerRecord*>* SeasonUserGroup(int32_t group)
{
    PlayerStore* players = DataHub::get_Instance()->get_Players();
    return players != nullptr ? players->GetPlayers(group) : nullptr;
}

// The day's games when each has a final result (a scoreboard); false for a
// season without a current day, a day without games or a game without
// result.
bool SeasonCompleteDay(SeasonState* season, Matchday*& day)
{
    day = season->GetStageMatchday();
    if (day == nullptr || day->m_Slots == nullptr || ScriptListCount(day->m_Slots) == 0)
        return false;
    for (int32_t i = 0; i < ScriptListCount(day->m_Slots); ++i)
    {
        GameSlot* slot = ScriptListGet(day->m_Slots, i);
        if (slot->m_Result == nullptr || !slot->m_Result->HasScoreboard())
            return false;
    }
    return true;
}
}  // namespace

SeasonHolder* ServerProtocol::GetSeasons()
{
    return DataHub::get_Instance()->get_Seasons();
}

ResultCode ServerProtocol::RequestSeasonSummary()
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonSummary, RequestStyle::MarkUntested, result);
    return writer != nullptr ? SendPacket(writer, 1) : result;
}

ResultCode ServerProtocol::ParseSeasonSummaryReply(PacketReader* reader)
{
    const ResultCode result = SeasonReplyHead(reader, kSeasonSummary);
    if (!result.IsSuccess())
        return result;
    const int32_t seasonTypeId = reader->ReadByte();
    const int32_t phase = reader->ReadByte();
    const int32_t day = reader->ReadByte();
    const int32_t valueA = reader->ReadByte();
    const int32_t valueB = reader->ReadByte();
    struct Stage
    {
        int32_t key;
        int32_t progressB;
        int32_t progressA;
    };
    const int32_t count = reader->ReadByte();
    std::vector<Stage> stages;
    stages.reserve(static_cast<size_t>(CapacityFor(reader, count, 15)));
    for (int32_t i = 0; i < count; ++i)
    {
        Stage stage;
        stage.key = reader->ReadByte();
        reader->ReadInt32();
        stage.progressB = reader->ReadInt32();
        reader->ReadByte();
        reader->ReadByte();
        stage.progressA = reader->ReadInt32();
        stages.push_back(stage);
    }

    SeasonHolder* holder = ScriptNotNull(GetSeasons());
    SeasonState* season = SeasonOfHolder();
    season->SetPhaseInfo(phase, seasonTypeId, day);
    holder->SetValues(valueA, valueB);
    for (const Stage& stage : stages)
        holder->get_Stages()->AddIfMissing(stage.key, stage.progressA, stage.progressB);
    if (season->get_Phase() != 0)
        holder->SetMode(2);
    holder->SetStep(1);
    return result;
}

ResultCode ServerProtocol::RequestSeasonInfo()
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonInfo, RequestStyle::MarkUntested, result);
    return writer != nullptr ? SendPacket(writer, 1) : result;
}

ResultCode ServerProtocol::ParseSeasonInfoReply(PacketReader* reader)
{
    EndReply(1, kSeasonInfo, true);
    SeasonHolder* holder = ScriptNotNull(GetSeasons());
    holder->SetStep(kSeasonLoadBusy);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    reader->ReadByte();
    const int32_t seasonTypeId = reader->ReadByte();
    const int32_t phase = reader->ReadByte();
    const int32_t teamId = reader->ReadInt32();
    const int32_t day = reader->ReadByte();
    reader->ReadByte();
    reader->ReadByte();
    const int32_t dayStateFlag = reader->ReadByte();
    const int32_t seasonFlag = reader->ReadByte();
    const int32_t counterA = reader->ReadByte();
    const int32_t counterB = reader->ReadByte();
    const int32_t valueA = reader->ReadByte();
    const int32_t valueB = reader->ReadByte();
    if (phase == 0)
        return SeasonFailure(kSeasonFailure1);

    SeasonState* season = SeasonOfHolder();
    holder->SetValues(valueA, valueB);
    season->SetSeason(teamId, seasonTypeId, false);
    season->ChangePhase(phase, day, dayStateFlag != 0 ? 1 : 0);
    season->SetRequestValues(counterA, counterB, seasonFlag != 0);
    season->SetMatchdayIndex(0);
    season->SetMatchdayLimit(0);
    if (phase == kSeasonFinalPhase)
    {
        holder->SetSeasonStageA(4);
        holder->SetStep(7);
    }
    else
    {
        holder->SetSeasonStageA(2);
        holder->SetStep(2);
    }
    return result;
}

ResultCode ServerProtocol::RequestSeasonTeams()
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonTeams, RequestStyle::MarkUntested, result);
    return writer != nullptr ? SendPacket(writer, 1) : result;
}

ResultCode ServerProtocol::ParseSeasonTeamsReply(PacketReader* reader)
{
    EndReply(1, kSeasonTeams, true);
    SeasonHolder* holder = ScriptNotNull(GetSeasons());
    holder->SetStep(kSeasonLoadBusy);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    struct Team
    {
        int32_t teamId;
        int32_t wins;
        int32_t draws;
        int32_t losses;
    };
    const int32_t count = reader->ReadByte();
    std::vector<Team> teams;
    teams.reserve(static_cast<size_t>(CapacityFor(reader, count, 8)));
    for (int32_t i = 0; i < count; ++i)
    {
        Team team;
        team.teamId = reader->ReadInt32();
        reader->ReadByte();
        team.wins = reader->ReadByte();
        team.draws = reader->ReadByte();
        team.losses = reader->ReadByte();
        teams.push_back(team);
    }

    SeasonState* season = SeasonOfHolder();
    const int32_t userTeamId = season->get_UserTeamId();
    ScriptNotNull(season->m_Clubs)->Clear();
    for (const Team& team : teams)
    {
        SeasonClub* club = SeasonTeams::AddTeam(season, season->get_SeasonTypeId(), team.teamId, team.teamId == userTeamId);
        if (club == nullptr)
            return SeasonFailure(kSeasonFailure1);
        TeamStanding* standing = club->m_Standing;
        standing->m_Wins = team.wins;
        standing->m_Losses = team.losses;
        standing->m_Draws = team.draws;
        const int32_t decided = team.wins + team.losses;
        standing->m_WinPct = decided > 0 ? static_cast<float>(team.wins) / static_cast<float>(decided) : 0.0f;
        club->m_StageGames = team.wins + team.losses + team.draws;
        WinLossRecord* loaded = MatchNew<WinLossRecord>();
        loaded->Set(team.wins, team.losses, team.draws);
        club->m_AttachmentB = loaded;
    }
    season->RebuildStandings();
    holder->SetStep(3);
    return result;
}

ResultCode ServerProtocol::RequestSeasonStats()
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonStats, RequestStyle::MarkUntested, result);
    return writer != nullptr ? SendPacket(writer, 1) : result;
}

ResultCode ServerProtocol::ParseSeasonStatsReply(PacketReader* reader)
{
    EndReply(1, kSeasonStats, true);
    SeasonHolder* holder = ScriptNotNull(GetSeasons());
    holder->SetStep(kSeasonLoadBusy);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    const int32_t wins = reader->ReadInt32();
    const int32_t losses = reader->ReadInt32();
    const int32_t draws = reader->ReadInt32();
    const SeasonCounters userPitching = SeasonReadCounters32(reader);
    const SeasonCounters userBatting = SeasonReadCounters32(reader);
    const std::vector<SeasonTeamCounters> teamPitching = SeasonReadTeamCounters(reader);
    const std::vector<SeasonTeamCounters> teamBatting = SeasonReadTeamCounters(reader);
    const std::vector<SeasonPlayerCounters> pitchers = SeasonReadPlayerCounters(reader);
    const std::vector<SeasonPlayerCounters> batters = SeasonReadPlayerCounters(reader);

    SeasonState* season = SeasonOfHolder();
    SeasonClubList* clubs = ScriptNotNull(season->m_Clubs);
    SeasonClub* user = clubs->FindById(season->get_UserTeamId());
    if (user != nullptr)
    {
        WinLossRecord* record = MatchNew<WinLossRecord>();
        record->Set(wins, losses, draws);
        user->m_AttachmentB = record;
        TeamTotals* totals = MatchNew<TeamTotals>(user->m_TeamId);
        SeasonSetPitching(totals->m_Pitching, userPitching);
        SeasonSetBatting(totals->m_Batting, userBatting);
        user->m_AttachmentA = totals;
    }
    else
    {
        SeasonLog("ServerProtocol: the season has no entry of the user's team {0}", {season->get_UserTeamId()});
    }
    for (const SeasonTeamCounters& entry : teamPitching)
    {
        SeasonClub* club = clubs->FindById(entry.teamId);
        if (club == nullptr)
            continue;
        if (club->m_AttachmentA == nullptr)
            return SeasonFailure(kSeasonFailure2);
        SeasonSetPitching(static_cast<TeamTotals*>(club->m_AttachmentA)->m_Pitching, entry.counters);
    }
    for (const SeasonTeamCounters& entry : teamBatting)
    {
        SeasonClub* club = clubs->FindById(entry.teamId);
        if (club == nullptr)
            continue;
        if (club->m_AttachmentA == nullptr)
            return SeasonFailure(kSeasonFailure4);
        SeasonSetBatting(static_cast<TeamTotals*>(club->m_AttachmentA)->m_Batting, entry.counters);
    }
    for (const SeasonPlayerCounters& entry : pitchers)
    {
        SeasonClub* club = nullptr;
        PlayerRecord* player = SeasonTeams::FindPlayer(season, entry.instanceId, club);
        if (player == nullptr)
            return SeasonFailure(kSeasonFailure6);
        PitcherStatLine* line = PitcherStatLine::New(entry.instanceId, player->get_Id(), club->m_TeamId);
        line->SetPositionCode(static_cast<uint8_t>(player->get_Position()));
        SeasonSetPitching(line, entry.counters);
        ScriptNotNull(club->m_SeasonStats)->AddPitcherLine(line);
    }
    for (const SeasonPlayerCounters& entry : batters)
    {
        SeasonClub* club = nullptr;
        PlayerRecord* player = SeasonTeams::FindPlayer(season, entry.instanceId, club);
        if (player == nullptr)
            return SeasonFailure(kSeasonFailure8);
        BatterStatLine* line = BatterStatLine::New(entry.instanceId, player->get_Id(), club->m_TeamId);
        line->SetPositionCode(static_cast<uint8_t>(player->get_Position()));
        SeasonSetBatting(line, entry.counters);
        ScriptNotNull(club->m_SeasonStats)->AddBatterLine(line);
    }
    holder->SetStep(4);
    return result;
}

ResultCode ServerProtocol::RequestSeasonResults()
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonResults, RequestStyle::MarkUntested, result);
    return writer != nullptr ? SendPacket(writer, 1) : result;
}

ResultCode ServerProtocol::ParseSeasonResultsReply(PacketReader* reader)
{
    const ResultCode result = SeasonReplyHead(reader, kSeasonResults);
    if (!result.IsSuccess())
        return result;
    SeasonState* season = SeasonOfHolder();
    LeagueStage* stage = season->m_LeagueStage;
    if (stage == nullptr || !stage->m_IsReady || stage->m_Schedule == nullptr)
        return SeasonFailure(kSeasonFailure1);
    struct Game
    {
        int32_t day;
        int32_t firstTeamId;
        int32_t secondTeamId;
        int32_t firstScore;
        int32_t secondScore;
        int32_t firstExtra;
        int32_t secondExtra;
    };
    const int32_t count = ReadCount16(reader);
    std::vector<Game> games;
    games.reserve(static_cast<size_t>(CapacityFor(reader, count, 21)));
    for (int32_t i = 0; i < count; ++i)
    {
        Game game;
        game.day = reader->ReadByte();
        game.firstTeamId = reader->ReadInt32();
        game.secondTeamId = reader->ReadInt32();
        game.firstScore = reader->ReadInt16();
        game.secondScore = reader->ReadInt16();
        game.firstExtra = reader->ReadInt32();
        game.secondExtra = reader->ReadInt32();
        games.push_back(game);
    }
    // The first team is the home team, the second the away team.
    for (const Game& game : games)
    {
        ScheduledGame* scheduled = GameSchedule::Find(stage->m_Schedule, game.day, game.secondTeamId, game.firstTeamId);
        if (scheduled == nullptr)
            continue;
        scheduled->SetScore(game.secondScore, game.firstScore);
        scheduled->SetDesignatedPlayers(game.secondExtra, game.firstExtra);
    }
    return result;
}

ResultCode ServerProtocol::RequestSeasonCreate(int32_t seasonTypeId, int32_t teamId)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonCreate, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(0);
    writer->WriteByte(static_cast<uint8_t>(seasonTypeId));
    writer->WriteInt32(teamId);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseSeasonCreateReply(PacketReader* reader)
{
    const ResultCode result = SeasonReplyHead(reader, kSeasonCreate);
    if (!result.IsSuccess())
        return result;
    SeasonHolder* holder = ScriptNotNull(GetSeasons());
    holder->SetMode(1);
    holder->SetStep(1);
    for (int32_t group = 0; group < PlayerStore::kGroupCount; ++group)
    {
        ScriptingListOf<PlayerRecord*>* players = SeasonUserGroup(group);
        for (int32_t i = 0; players != nullptr && i < ScriptListCount(players); ++i)
        {
            ScriptListGet(players, i)->set_Condition(0);
            ScriptListGet(players, i)->set_Stamina(0);
        }
    }
    return result;
}

ResultCode ServerProtocol::RequestSeasonAbandon()
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonAbandon, RequestStyle::MarkUntested, result);
    return writer != nullptr ? SendPacket(writer, 1) : result;
}

ResultCode ServerProtocol::ParseSeasonAbandonReply(PacketReader* reader)
{
    const ResultCode result = SeasonReplyHead(reader, kSeasonAbandon);
    if (!result.IsSuccess())
        return result;
    SeasonHolder* holder = ScriptNotNull(GetSeasons());
    holder->Reset();
    holder->SetMode(0);
    return result;
}

ResultCode ServerProtocol::RequestSeasonDayResults()
{
    SeasonState* season = SeasonOfHolder();
    Matchday* day = nullptr;
    if (!SeasonCompleteDay(season, day))
        return SeasonFailure(kSeasonFailure1);
    const int32_t userTeamId = season->get_UserTeamId();
    // The user's own game: its best performer's line, when it is the user
    // team's.
    int32_t ownValue = 0;
    if (StatLineBase* best = static_cast<StatLineBase*>(day->m_BestLine); best != nullptr && best->m_TeamId == userTeamId)
        ownValue = best->m_InstanceId;
    std::vector<GameSlot*> others;
    for (int32_t i = 0; i < ScriptListCount(day->m_Slots); ++i)
    {
        GameSlot* slot = ScriptListGet(day->m_Slots, i);
        if (slot->get_HomeTeamId() != userTeamId && slot->get_AwayTeamId() != userTeamId)
            others.push_back(slot);
    }
    // The count byte is the number of games that follow it, so the server
    // never reads past the list.
    if (!CountFits(static_cast<int32_t>(others.size()), kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonDayResults, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(ownValue);
    writer->WriteByte(static_cast<uint8_t>(others.size()));
    for (GameSlot* slot : others)
    {
        MatchResult* game = slot->m_Result;
        writer->WriteInt32(slot->get_HomeTeamId());
        writer->WriteInt32(slot->get_AwayTeamId());
        writer->WriteUInt16(static_cast<uint16_t>(game->HomeRuns()));
        writer->WriteUInt16(static_cast<uint16_t>(game->AwayRuns()));
        writer->WriteInt32(game->m_HomeDesignatedPlayer);
        writer->WriteInt32(game->m_AwayDesignatedPlayer);
    }
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseSeasonDayResultsReply(PacketReader* reader)
{
    const ResultCode result = SeasonReplyHead(reader, kSeasonDayResults);
    if (!result.IsSuccess())
        return result;
    const int32_t day = reader->ReadByte();
    const int32_t valueA = reader->ReadByte();
    const int32_t valueB = reader->ReadByte();
    reader->ReadByte();
    const int32_t phase = reader->ReadByte();
    const int32_t counterB = reader->ReadByte();
    const int32_t counterA = reader->ReadByte();
    const int32_t flag = reader->ReadByte();
    const std::vector<SeasonGrowthEntry> growth = SeasonReadGrowth(reader);

    SeasonHolder* holder = ScriptNotNull(GetSeasons());
    SeasonState* season = SeasonOfHolder();
    holder->SetValues(valueA, valueB);
    GrowthLog* log = ScriptNotNull(holder->get_GrowthLog());
    log->Begin(static_cast<int32_t>(growth.size()));
    for (int32_t group : {PlayerStore::kMainGroup, PlayerStore::kSecondGroup})
    {
        ScriptingListOf<PlayerRecord*>* players = SeasonUserGroup(group);
        for (int32_t i = 0; players != nullptr && i < ScriptListCount(players); ++i)
            SeasonLogPlayer(log, ScriptListGet(players, i));
    }
    SeasonApplyGrowth(log, growth);
    season->SetPending(phase, day, true);
    season->SetRequestValues(counterA, counterB, flag != 0);
    holder->SetSeasonStageB(kSeasonDayStateDone);
    return result;
}

ResultCode ServerProtocol::SendSeasonDayStats()
{
    SeasonState* season = SeasonOfHolder();
    Matchday* day = nullptr;
    if (!SeasonCompleteDay(season, day))
        return SeasonFailure(kSeasonFailure1);
    ScriptingListOf<BatterStatLine*>* batters = ScriptListNew<BatterStatLine*>(0);
    ScriptingListOf<PitcherStatLine*>* pitchers = ScriptListNew<PitcherStatLine*>(0);
    day->CollectUserGameLines(batters, pitchers);
    day->CollectOtherGameLines(batters, pitchers);
    const int32_t pitcherCount = ScriptListCount(pitchers);
    const int32_t batterCount = ScriptListCount(batters);
    if (pitcherCount == 0 && batterCount == 0)
        return SeasonFailure(kSeasonFailure2);
    if (!CountFits(pitcherCount, kByteCountMax) || !CountFits(batterCount, kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonDayStats, RequestStyle::Unmarked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(pitcherCount));
    for (int32_t i = 0; i < pitcherCount; ++i)
    {
        PitcherStatLine* line = ScriptListGet(pitchers, i);
        writer->WriteInt32(line->m_InstanceId);
        for (int32_t c = 0; c < kSeasonCounters; ++c)
            writer->WriteUInt16(static_cast<uint16_t>(line->GetStat(c)));
    }
    writer->WriteByte(static_cast<uint8_t>(batterCount));
    for (int32_t i = 0; i < batterCount; ++i)
    {
        BatterStatLine* line = ScriptListGet(batters, i);
        writer->WriteInt32(line->m_InstanceId);
        for (int32_t c = 0; c < kSeasonCounters; ++c)
            writer->WriteUInt16(c < kSeasonBatterCounters ? static_cast<uint16_t>(line->GetStat(c)) : 0);
    }
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestSeasonAdvancePhase()
{
    // The season's roster: the user's first team, entry ids from 1 in
    // order.
    ScriptingListOf<PlayerRecord*>* main = SeasonUserGroup(PlayerStore::kMainGroup);
    const int32_t count = main != nullptr ? ScriptListCount(main) : 0;
    if (count == 0)
        SeasonLog("ServerProtocol: the season roster has no first-team entry ({0})", {count});
    if (!CountFits(count, kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonAdvancePhase, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        PlayerRecord* player = ScriptListGet(main, i);
        writer->WriteByte(static_cast<uint8_t>(i + 1));
        writer->WriteByte(static_cast<uint8_t>(PlayerStore::kMainGroup));
        writer->WriteInt32(player->get_InstanceId());
        writer->WriteInt32(player->get_Id());
    }
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseSeasonAdvancePhaseReply(PacketReader* reader, int32_t& phase)
{
    phase = 0;
    const ResultCode result = SeasonReplyHead(reader, kSeasonAdvancePhase);
    if (!result.IsSuccess())
        return result;
    const int32_t received = reader->ReadByte();
    SeasonOfHolder()->SetPending(received, 1, false);
    phase = received;
    return result;
}

ResultCode ServerProtocol::RequestSeasonPostseason()
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonPostseason, RequestStyle::MarkUntested, result);
    return writer != nullptr ? SendPacket(writer, 1) : result;
}

ResultCode ServerProtocol::ParseSeasonPostseasonReply(PacketReader* reader)
{
    const ResultCode result = SeasonReplyHead(reader, kSeasonPostseason);
    if (!result.IsSuccess())
        return result;
    reader->ReadByte();
    reader->ReadByte();
    reader->ReadByte();
    struct TeamValue
    {
        int32_t teamId;
        int32_t valueB;
        int32_t valueC;
    };
    struct GameResult
    {
        int32_t round;
        int32_t day;
        int32_t firstTeamId;
        int32_t secondTeamId;
        int32_t firstScore;
        int32_t secondScore;
        int32_t firstExtra;
        int32_t secondExtra;
    };
    int32_t count = reader->ReadByte();
    std::vector<TeamValue> values;
    values.reserve(static_cast<size_t>(CapacityFor(reader, count, 6)));
    for (int32_t i = 0; i < count; ++i)
    {
        TeamValue value;
        value.teamId = reader->ReadInt32();
        value.valueB = reader->ReadByte();
        value.valueC = reader->ReadByte();
        values.push_back(value);
    }
    count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
        reader->ReadInt64();
    count = reader->ReadByte();
    std::vector<GameResult> games;
    games.reserve(static_cast<size_t>(CapacityFor(reader, count, 22)));
    for (int32_t i = 0; i < count; ++i)
    {
        GameResult game;
        game.round = reader->ReadByte();
        game.day = reader->ReadByte();
        game.firstTeamId = reader->ReadInt32();
        game.secondTeamId = reader->ReadInt32();
        game.firstScore = reader->ReadInt16();
        game.secondScore = reader->ReadInt16();
        game.firstExtra = reader->ReadInt32();
        game.secondExtra = reader->ReadInt32();
        games.push_back(game);
    }

    SeasonState* season = SeasonOfHolder();
    SeasonClubList* clubs = ScriptNotNull(season->m_Clubs);
    // Value C is the club's postseason seed, value B its final rank.
    for (const TeamValue& value : values)
    {
        SeasonClub* club = clubs->FindById(value.teamId);
        if (club == nullptr || club->m_Standing == nullptr)
        {
            SeasonLog("ServerProtocol: postseason value of team {0} outside the season", {value.teamId});
            continue;
        }
        club->m_Seed = value.valueC;
        if (club->m_Standing->m_Rank != value.valueB)
            SeasonLog("ServerProtocol: team {0} rank {1} -> {2}", {value.teamId, club->m_Standing->m_Rank, value.valueB});
        club->m_Standing->m_Rank = value.valueB;
    }
    PostseasonBracket* bracket = ScriptNotNull(season->m_Bracket);
    if (!bracket->m_Initialised)
        SeasonLog("ServerProtocol: the postseason bracket is not ready ({0})", {season->get_Phase()});
    season->ValidateBracket();
    for (const GameResult& game : games)
    {
        PostseasonSeries* series = bracket->m_Series != nullptr ? bracket->FindSeriesOfTeams(game.round, game.secondTeamId, game.firstTeamId) : nullptr;
        if (series == nullptr)
            continue;
        ScheduledGame* scheduled = series->FindGame(game.day, game.secondTeamId, game.firstTeamId);
        if (scheduled != nullptr)
        {
            scheduled->SetScore(game.secondScore, game.firstScore);
            scheduled->SetDesignatedPlayers(game.secondExtra, game.firstExtra);
        }
        else
        {
            SeasonLog("ServerProtocol: no postseason game {0} of teams {1} and {2}", {game.day, game.secondTeamId, game.firstTeamId});
        }
        series->UpdateResult(season);
        if (series->IsDecided() && bracket->IsRoundComplete(game.round))
            season->AdvanceBracket(game.round + 1);
    }
    return result;
}

ResultCode ServerProtocol::RequestSeasonRoundReport(int32_t round, int32_t roundKey)
{
    SeasonState* season = SeasonOfHolder();
    PostseasonBracket* bracket = season->m_Bracket;
    if (bracket == nullptr || bracket->m_Series == nullptr || !bracket->IsRoundScheduled(round))
        return SeasonFailure(kSeasonFailure1);
    ScriptingListOf<ScheduledGame*>* games = ScriptListNew<ScheduledGame*>(0);
    if (!bracket->CollectPlayedGames(round, roundKey, games) || ScriptListCount(games) == 0)
        return SeasonFailure(kSeasonFailure2);
    const int32_t count = ScriptListCount(games);
    if (!CountFits(count, kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonRoundReport, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        ScheduledGame* game = ScriptListGet(games, i);
        writer->WriteByte(static_cast<uint8_t>(game->m_Day));
        writer->WriteInt32(game->m_AwayTeamId);
        writer->WriteInt32(game->m_HomeTeamId);
        writer->WriteUInt16(static_cast<uint16_t>(game->m_AwayScore));
        writer->WriteUInt16(static_cast<uint16_t>(game->m_HomeScore));
        writer->WriteInt32(game->m_AwayDesignatedPlayerId);
        writer->WriteInt32(game->m_HomeDesignatedPlayerId);
    }
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseSeasonRoundReportReply(PacketReader* reader)
{
    const ResultCode result = SeasonReplyHead(reader, kSeasonRoundReport);
    if (!result.IsSuccess())
        return result;
    const int32_t round = reader->ReadByte();
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
    {
        reader->ReadByte();
        reader->ReadInt32();
        reader->ReadInt32();
        reader->ReadInt16();
        reader->ReadInt16();
        reader->ReadInt32();
        reader->ReadInt32();
    }
    SeasonState* season = SeasonOfHolder();
    PostseasonBracket* bracket = season->m_Bracket;
    if (bracket == nullptr || !bracket->m_Initialised)
        SeasonLog("ServerProtocol: round report {0} without a postseason bracket", {round});
    else if (!bracket->IsRoundScheduled(round - 1) || !bracket->IsRoundComplete(round - 1))
        SeasonLog("ServerProtocol: round {0} is missing or not complete", {round - 1});
    season->SetPending(round - 1 > 6 ? round - 1 : round, 1, false);
    return result;
}

ResultCode ServerProtocol::RequestSeasonPostseasonDayEnd()
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonPostseasonDayEnd, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(0);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseSeasonPostseasonDayEndReply(PacketReader* reader)
{
    const ResultCode result = SeasonReplyHead(reader, kSeasonPostseasonDayEnd);
    if (!result.IsSuccess())
        return result;
    reader->ReadByte();
    const int32_t phase = reader->ReadByte();
    const int32_t counterA = reader->ReadByte();
    const int32_t day = reader->ReadByte();
    const int32_t valueA = reader->ReadByte();
    const int32_t valueB = reader->ReadByte();
    const std::vector<SeasonGrowthEntry> growth = SeasonReadGrowth(reader);

    SeasonHolder* holder = ScriptNotNull(GetSeasons());
    SeasonState* season = SeasonOfHolder();
    holder->SetValues(valueA, valueB);
    GrowthLog* log = ScriptNotNull(holder->get_GrowthLog());
    log->Begin(static_cast<int32_t>(growth.size()));
    // Of the rotation's starters only the one whose turn the day is.
    const int32_t turn = (day - 1) % kSeasonRotationSize;
    ScriptingListOf<PlayerRecord*>* main = SeasonUserGroup(PlayerStore::kMainGroup);
    for (int32_t i = 0; main != nullptr && i < ScriptListCount(main); ++i)
    {
        PlayerRecord* player = ScriptListGet(main, i);
        if (player->get_AssignedPosition() == kSeasonRotationPosition && player->get_AssignedOrder() != turn)
            continue;
        SeasonLogPlayer(log, player);
    }
    SeasonApplyGrowth(log, growth);
    season->SetPending(phase, day, true);
    season->SetRequestValueA(counterA);
    holder->SetSeasonStageB(kSeasonDayStateDone);
    return result;
}

ResultCode ServerProtocol::RequestSeasonClose()
{
    return SendEmpty(kSeasonClose);
}

ResultCode ServerProtocol::ParseSeasonCloseReply(PacketReader* reader)
{
    const ResultCode result = SeasonReplyHead(reader, kSeasonClose);
    if (!result.IsSuccess())
        return result;
    const int32_t phase = reader->ReadByte();
    ScriptNotNull(GetSeasons())->SetSeasonStageA(3);
    SeasonOfHolder()->SetPending(phase, 0, false);
    return result;
}

ResultCode ServerProtocol::RequestSeasonFinish()
{
    return SendEmpty(kSeasonFinish);
}

ResultCode ServerProtocol::ParseSeasonFinishReply(PacketReader* reader, SeasonFinishReply*& reply)
{
    reply = nullptr;
    const ResultCode result = SeasonReplyHead(reader, kSeasonFinish);
    if (!result.IsSuccess())
        return result;
    const int32_t first = reader->ReadByte();
    const int32_t second = reader->ReadByte();
    SeasonFinishReply* record = ScriptNew<SeasonFinishReply>();
    record->m_First = first;
    record->m_Second = second;
    reply = record;
    return result;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SeasonFinishReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonFinishReply");
NUVEX_SCRIPT_FIELD(Game::SeasonFinishReply, m_First);
NUVEX_SCRIPT_FIELD(Game::SeasonFinishReply, m_Second);
