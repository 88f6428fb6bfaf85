#include "Game/Net/Season/SeasonWire.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/ClubTable.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/LineupEntry.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/TeamTotals.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Season/GameSlot.h"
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
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace SeasonWire
{
namespace
{
// A batter line keeps counters 0 to 14; the server's 15 to 17 are dropped.
constexpr int32_t kSeasonWireBatterCounters = BatterStatLine::kLastChecked + 1;

// Whether the bracket holds a series of the round (a round without series
// counts as scheduled and complete for the bracket's own tests).
bool SeasonWireHasRound(PostseasonBracket* bracket, int32_t round)
{
    if (bracket == nullptr || bracket->m_Series == nullptr)
        return false;
    for (int32_t i = 0; i < ScriptListCount(bracket->m_Series); ++i)
        if (ScriptListGet(bracket->m_Series, i)->m_Round == round)
            return true;
    return false;
}
static_assert(kCounters == StatLineBase::kCounterCount, "the wire carries every counter of a line");
}  // namespace

ScriptingStringPtr TeamName(int32_t teamId)
{
    return LocalizedText::GetTeamName(teamId);
}

bool FillSide(SeasonState* season, TeamLineup*& side, int32_t teamId, int32_t sideValue, bool playersSide, int32_t playerSideValue)
{
    if (ScriptNotNull(season->m_Clubs)->FindById(teamId) == nullptr)
        return false;
    if (side == nullptr)
        side = ScriptNew<TeamLineup>();
    side->m_OwnerKey = playersSide ? UserInfo::get_Instance()->get_MyTeamId() : teamId;
    side->m_TeamId = teamId;
    side->m_TeamName = TeamName(teamId);
    side->m_IsUser = playersSide;
    side->m_ExtraValue = 0;
    side->m_LineupValue = sideValue;
    int32_t look = playersSide ? playerSideValue : 0;
    if (look <= 0)
    {
        TeamRow* row = TeamTable::GetRow(teamId);
        look = row != nullptr ? row->m_LookId : 0;
    }
    side->m_CardSkillId = look;
    return true;
}

ResultCode Failure(uint16_t detail)
{
    return ResultCode::FromCode(0, detail);
}

void Log(const char* format, std::initializer_list<int32_t> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int32_t>(values.size()));
    int32_t i = 0;
    for (int32_t value : values)
        args->Begin()[i++] = ScriptBox(value);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}

Counters ReadCounters32(PacketReader* reader)
{
    Counters counters;
    for (int32_t& value : counters.values)
        value = reader->ReadInt32();
    return counters;
}

std::vector<TeamCounters> ReadTeamCounters(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    std::vector<TeamCounters> entries;
    entries.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 4 + 4 * kCounters)));
    for (int32_t i = 0; i < count; ++i)
    {
        TeamCounters entry;
        entry.teamId = reader->ReadInt32();
        entry.counters = ReadCounters32(reader);
        entries.push_back(entry);
    }
    return entries;
}

std::vector<PlayerCounters> ReadPlayerCounters(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    std::vector<PlayerCounters> entries;
    entries.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 4 + 2 * kCounters)));
    for (int32_t i = 0; i < count; ++i)
    {
        PlayerCounters entry;
        entry.instanceId = reader->ReadInt32();
        for (int32_t& value : entry.counters.values)
            value = reader->ReadInt16();
        entries.push_back(entry);
    }
    return entries;
}

void SetPitching(PitcherStatLine* line, const Counters& counters)
{
    for (int32_t i = 0; i < kCounters; ++i)
        line->SetFromServer(i, counters.values[i]);
}

void SetBatting(BatterStatLine* line, const Counters& counters)
{
    for (int32_t i = 0; i < kSeasonWireBatterCounters; ++i)
        line->SetFromServer(i, counters.values[i]);
}

ResultCode ApplyTeamTotals(SeasonState* season, const std::vector<TeamCounters>& entries, bool pitching, uint16_t missingTeam, uint16_t missingTotals)
{
    SeasonClubList* clubs = ScriptNotNull(season->m_Clubs);
    for (const TeamCounters& entry : entries)
    {
        SeasonClub* club = clubs->FindById(entry.teamId);
        if (club == nullptr)
        {
            if (missingTeam != 0)
                return Failure(missingTeam);
            continue;
        }
        TeamTotals* totals = static_cast<TeamTotals*>(club->m_AttachmentA);
        if (totals == nullptr)
            return Failure(missingTotals);
        if (pitching)
            SetPitching(totals->m_Pitching, entry.counters);
        else
            SetBatting(totals->m_Batting, entry.counters);
    }
    return ResultCode::Ok();
}

ResultCode ApplyPlayerLines(SeasonState* season, const std::vector<PlayerCounters>& entries, bool pitching, uint16_t missingPlayer)
{
    for (const PlayerCounters& entry : entries)
    {
        SeasonClub* club = nullptr;
        PlayerRecord* player = SeasonTeams::FindPlayer(season, entry.instanceId, club);
        if (player == nullptr)
            return Failure(missingPlayer);
        SeasonTeamStatSheet* sheet = ScriptNotNull(club->m_SeasonStats);
        if (pitching)
        {
            PitcherStatLine* line = PitcherStatLine::New(entry.instanceId, player->get_Id(), club->m_TeamId);
            line->SetPositionCode(static_cast<uint8_t>(player->get_Position()));
            SetPitching(line, entry.counters);
            sheet->AddPitcherLine(line);
        }
        else
        {
            BatterStatLine* line = BatterStatLine::New(entry.instanceId, player->get_Id(), club->m_TeamId);
            line->SetPositionCode(static_cast<uint8_t>(player->get_Position()));
            SetBatting(line, entry.counters);
            sheet->AddBatterLine(line);
        }
    }
    return ResultCode::Ok();
}

void SetStanding(SeasonClub* club, int32_t wins, int32_t losses, int32_t draws)
{
    TeamStanding* standing = ScriptNotNull(club->m_Standing);
    standing->m_Wins = wins;
    standing->m_Losses = losses;
    standing->m_Draws = draws;
    const int32_t decided = wins + losses;
    standing->m_WinPct = decided > 0 ? static_cast<float>(wins) / static_cast<float>(decided) : 0.0f;
    club->m_StageGames = wins + losses + draws;
    WinLossRecord* loaded = MatchNew<WinLossRecord>();
    loaded->Set(wins, losses, draws);
    club->m_AttachmentB = loaded;
}

Matchday* CompleteDay(SeasonState* season)
{
    Matchday* day = season->GetStageMatchday();
    if (day == nullptr || day->m_Slots == nullptr || ScriptListCount(day->m_Slots) == 0)
        return nullptr;
    for (int32_t i = 0; i < ScriptListCount(day->m_Slots); ++i)
    {
        GameSlot* slot = ScriptListGet(day->m_Slots, i);
        if (slot->m_Result == nullptr || !slot->m_Result->HasScoreboard())
            return nullptr;
    }
    return day;
}

ResultCode SendDayResults(uint16_t opcode, SeasonState* season, int32_t teamId)
{
    Matchday* day = CompleteDay(season);
    if (day == nullptr)
        return Failure(ServerProtocol::kSeasonFailure1);
    // The own game: its best performer's line, when it is the team's.
    int32_t ownValue = 0;
    if (StatLineBase* best = static_cast<StatLineBase*>(day->m_BestLine); best != nullptr && best->m_TeamId == teamId)
        ownValue = best->m_InstanceId;
    std::vector<GameSlot*> others;
    for (int32_t i = 0; i < ScriptListCount(day->m_Slots); ++i)
    {
        GameSlot* slot = ScriptListGet(day->m_Slots, i);
        if (slot->get_HomeTeamId() != teamId && slot->get_AwayTeamId() != teamId)
            others.push_back(slot);
    }
    // The count byte is the number of games that follow it, so the server
    // never reads past the list.
    if (!ServerProtocol::CountFits(static_cast<int32_t>(others.size()), ServerProtocol::kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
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
    return ServerProtocol::SendPacket(writer, 1);
}

ResultCode SendDayStats(uint16_t opcode, SeasonState* season)
{
    Matchday* day = CompleteDay(season);
    if (day == nullptr)
        return Failure(ServerProtocol::kSeasonFailure1);
    ScriptingListOf<BatterStatLine*>* batters = ScriptListNew<BatterStatLine*>(0);
    ScriptingListOf<PitcherStatLine*>* pitchers = ScriptListNew<PitcherStatLine*>(0);
    day->CollectUserGameLines(batters, pitchers);
    day->CollectOtherGameLines(batters, pitchers);
    const int32_t pitcherCount = ScriptListCount(pitchers);
    const int32_t batterCount = ScriptListCount(batters);
    if (pitcherCount == 0 && batterCount == 0)
        return Failure(ServerProtocol::kSeasonFailure2);
    if (!ServerProtocol::CountFits(pitcherCount, ServerProtocol::kByteCountMax) || !ServerProtocol::CountFits(batterCount, ServerProtocol::kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Unmarked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(pitcherCount));
    for (int32_t i = 0; i < pitcherCount; ++i)
    {
        PitcherStatLine* line = ScriptListGet(pitchers, i);
        writer->WriteInt32(line->m_InstanceId);
        for (int32_t c = 0; c < kCounters; ++c)
            writer->WriteUInt16(static_cast<uint16_t>(line->GetStat(c)));
    }
    writer->WriteByte(static_cast<uint8_t>(batterCount));
    for (int32_t i = 0; i < batterCount; ++i)
    {
        BatterStatLine* line = ScriptListGet(batters, i);
        writer->WriteInt32(line->m_InstanceId);
        for (int32_t c = 0; c < kCounters; ++c)
            writer->WriteUInt16(c < kSeasonWireBatterCounters ? static_cast<uint16_t>(line->GetStat(c)) : 0);
    }
    return ServerProtocol::SendPacket(writer, 1);
}

void ParsePostseason(PacketReader* reader, SeasonState* season, bool homeFirst)
{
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
        int32_t teams[2];
        int32_t scores[2];
        int32_t extras[2];
    };
    int32_t count = reader->ReadByte();
    std::vector<TeamValue> values;
    values.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 6)));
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
    games.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 22)));
    for (int32_t i = 0; i < count; ++i)
    {
        GameResult game;
        game.round = reader->ReadByte();
        game.day = reader->ReadByte();
        game.teams[0] = reader->ReadInt32();
        game.teams[1] = reader->ReadInt32();
        game.scores[0] = reader->ReadInt16();
        game.scores[1] = reader->ReadInt16();
        game.extras[0] = reader->ReadInt32();
        game.extras[1] = reader->ReadInt32();
        games.push_back(game);
    }

    SeasonClubList* clubs = ScriptNotNull(season->m_Clubs);
    // Value C is the club's postseason seed, value B its final rank.
    for (const TeamValue& value : values)
    {
        SeasonClub* club = clubs->FindById(value.teamId);
        if (club == nullptr || club->m_Standing == nullptr)
        {
            Log("ServerProtocol: postseason value of team {0} outside the season", {value.teamId});
            continue;
        }
        club->m_Seed = value.valueC;
        if (club->m_Standing->m_Rank != value.valueB)
            Log("ServerProtocol: team {0} rank {1} -> {2}", {value.teamId, club->m_Standing->m_Rank, value.valueB});
        club->m_Standing->m_Rank = value.valueB;
    }
    PostseasonBracket* bracket = ScriptNotNull(season->m_Bracket);
    if (!bracket->m_Initialised)
        Log("ServerProtocol: the postseason bracket is not ready ({0})", {season->get_Phase()});
    season->ValidateBracket();
    const int32_t away = homeFirst ? 1 : 0;
    const int32_t home = 1 - away;
    for (const GameResult& game : games)
    {
        PostseasonSeries* series = bracket->m_Series != nullptr ? bracket->FindSeriesOfTeams(game.round, game.teams[away], game.teams[home]) : nullptr;
        if (series == nullptr)
            continue;
        ScheduledGame* scheduled = series->FindGame(game.day, game.teams[away], game.teams[home]);
        if (scheduled != nullptr)
        {
            scheduled->SetScore(game.scores[away], game.scores[home]);
            scheduled->SetDesignatedPlayers(game.extras[away], game.extras[home]);
        }
        else
        {
            Log("ServerProtocol: no postseason game {0} of teams {1} and {2}", {game.day, game.teams[away], game.teams[home]});
        }
        series->UpdateResult(season);
        if (series->IsDecided() && bracket->IsRoundComplete(game.round))
            season->AdvanceBracket(game.round + 1);
    }
}

ResultCode SendRoundReport(uint16_t opcode, SeasonState* season, int32_t round, int32_t firstGame)
{
    PostseasonBracket* bracket = season->m_Bracket;
    if (!SeasonWireHasRound(bracket, round))
        return Failure(ServerProtocol::kSeasonFailure1);
    ScriptingListOf<ScheduledGame*>* games = ScriptListNew<ScheduledGame*>(0);
    if (!bracket->CollectPlayedGames(round, firstGame, games) || ScriptListCount(games) == 0)
        return Failure(ServerProtocol::kSeasonFailure2);
    const int32_t count = ScriptListCount(games);
    if (!ServerProtocol::CountFits(count, ServerProtocol::kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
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
    return ServerProtocol::SendPacket(writer, 1);
}

void ParseRoundReport(PacketReader* reader, SeasonState* season)
{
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
    PostseasonBracket* bracket = season->m_Bracket;
    if (bracket == nullptr || !bracket->m_Initialised)
        Log("ServerProtocol: round report {0} without a postseason bracket", {round});
    else if (!SeasonWireHasRound(bracket, round - 1) || !bracket->IsRoundComplete(round - 1))
        Log("ServerProtocol: round {0} is missing or not complete", {round - 1});
    season->SetPending(round - 1 > 6 ? round - 1 : round, 1, false);
}
}  // namespace SeasonWire
}  // namespace Game
