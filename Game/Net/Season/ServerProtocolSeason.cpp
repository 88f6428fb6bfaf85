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
#include "Game/Net/Season/SeasonWire.h"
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
constexpr uint16_t kSeasonGameStart = 7914;
constexpr uint16_t kSeasonGameResume = 7916;
constexpr uint16_t kSeasonPostseasonGameStart = 7935;
constexpr uint16_t kSeasonDayResults = 7926;
constexpr uint16_t kSeasonDayStats = 7928;
constexpr uint16_t kSeasonAdvancePhase = 7929;
constexpr uint16_t kSeasonPostseason = 7931;
constexpr uint16_t kSeasonRoundReport = 7933;
constexpr uint16_t kSeasonPostseasonDayEnd = 7937;
constexpr uint16_t kSeasonClose = 7939;
constexpr uint16_t kSeasonFinish = 7941;

constexpr int32_t kSeasonFinalPhase = 8;
constexpr int32_t kSeasonRotationPosition = 10;
constexpr int32_t kSeasonRotationSize = 5;
constexpr int32_t kSeasonDayStateDone = 3;

ResultCode SeasonFailure(uint16_t detail)
{
    return SeasonWire::Failure(detail);
}

void SeasonLog(const char* format, std::initializer_list<int32_t> values)
{
    SeasonWire::Log(format, values);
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
        SeasonWire::SetStanding(club, team.wins, team.losses, team.draws);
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
    const SeasonWire::Counters userPitching = SeasonWire::ReadCounters32(reader);
    const SeasonWire::Counters userBatting = SeasonWire::ReadCounters32(reader);
    const std::vector<SeasonWire::TeamCounters> teamPitching = SeasonWire::ReadTeamCounters(reader);
    const std::vector<SeasonWire::TeamCounters> teamBatting = SeasonWire::ReadTeamCounters(reader);
    const std::vector<SeasonWire::PlayerCounters> pitchers = SeasonWire::ReadPlayerCounters(reader);
    const std::vector<SeasonWire::PlayerCounters> batters = SeasonWire::ReadPlayerCounters(reader);

    SeasonState* season = SeasonOfHolder();
    SeasonClub* user = ScriptNotNull(season->m_Clubs)->FindById(season->get_UserTeamId());
    if (user != nullptr)
    {
        WinLossRecord* record = MatchNew<WinLossRecord>();
        record->Set(wins, losses, draws);
        user->m_AttachmentB = record;
        TeamTotals* totals = MatchNew<TeamTotals>(user->m_TeamId);
        SeasonWire::SetPitching(totals->m_Pitching, userPitching);
        SeasonWire::SetBatting(totals->m_Batting, userBatting);
        user->m_AttachmentA = totals;
    }
    else
    {
        SeasonLog("ServerProtocol: the season has no entry of the user's team {0}", {season->get_UserTeamId()});
    }
    ResultCode applied = SeasonWire::ApplyTeamTotals(season, teamPitching, true, 0, kSeasonFailure2);
    if (applied.IsSuccess())
        applied = SeasonWire::ApplyTeamTotals(season, teamBatting, false, 0, kSeasonFailure4);
    if (applied.IsSuccess())
        applied = SeasonWire::ApplyPlayerLines(season, pitchers, true, kSeasonFailure6);
    if (applied.IsSuccess())
        applied = SeasonWire::ApplyPlayerLines(season, batters, false, kSeasonFailure8);
    if (!applied.IsSuccess())
        return applied;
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

ResultCode ServerProtocol::RequestSeasonGameStart(int32_t kind, int32_t itemId)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonGameStart, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(SendingKindCode(kind));
    writer->WriteInt32(itemId);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestSeasonGameResume()
{
    return SendEmpty(kSeasonGameResume);
}

ResultCode ServerProtocol::RequestSeasonPostseasonGameStart(int32_t kind, int32_t firstTeamId, int32_t secondTeamId, int32_t itemId)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(kSeasonPostseasonGameStart, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(SendingKindCode(kind));
    writer->WriteInt32(itemId);
    writer->WriteInt32(secondTeamId);
    writer->WriteInt32(firstTeamId);
    return SendPacket(writer, 1);
}

bool ServerProtocol::FillSeasonMatchSide(TeamLineup*& side, int32_t teamId, int32_t sideValue, bool playersSide, int32_t playerSideValue)
{
    return SeasonWire::FillSide(SeasonOfHolder(), side, teamId, sideValue, playersSide, playerSideValue);
}

ResultCode ServerProtocol::RequestSeasonDayResults()
{
    SeasonState* season = SeasonOfHolder();
    return SeasonWire::SendDayResults(kSeasonDayResults, season, season->get_UserTeamId());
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
    return SeasonWire::SendDayStats(kSeasonDayStats, SeasonOfHolder());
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
    // The season family names the home team first.
    SeasonWire::ParsePostseason(reader, SeasonOfHolder(), true);
    return result;
}

ResultCode ServerProtocol::RequestSeasonRoundReport(int32_t round, int32_t roundKey)
{
    return SeasonWire::SendRoundReport(kSeasonRoundReport, SeasonOfHolder(), round, roundKey);
}

ResultCode ServerProtocol::ParseSeasonRoundReportReply(PacketReader* reader)
{
    const ResultCode result = SeasonReplyHead(reader, kSeasonRoundReport);
    if (!result.IsSuccess())
        return result;
    SeasonWire::ParseRoundReport(reader, SeasonOfHolder());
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
