// ServerProtocol's league family (78xx): the load chain (info, teams,
// statistics, then the postseason), the league's creation and abandon, the
// day's results and lines sent at the end of a day, the phase steps, the
// postseason and the finish. The state is the LeagueModeState singleton:
// its set-up and its season (mode 3). What the family shares with the
// season family goes through SeasonWire.
//
// Each parser reads its whole payload into locals before it touches the
// league: a reply cut short raises the reader's error having changed
// nothing (the load step 6 of the load replies aside, a busy mark set
// before the result code). The requests with a list check its size against
// its count byte first and answer SendFailed before any mark.
#include <vector>
#include "Game/Data/LeagueModeState.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/Season/LeagueFinishReply.h"
#include "Game/Net/Season/SeasonWire.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonState.h"
#include "Game/Season/SeasonTeams.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr uint16_t kLeagueInfo = 7801;
constexpr uint16_t kLeagueTeams = 7803;
constexpr uint16_t kLeagueStats = 7805;
constexpr uint16_t kLeagueCreate = 7807;
constexpr uint16_t kLeagueAbandon = 7809;
constexpr uint16_t kLeagueDayResults = 7833;
constexpr uint16_t kLeagueDayStats = 7835;
constexpr uint16_t kLeagueAdvancePhase = 7836;
constexpr uint16_t kLeaguePostseason = 7860;
constexpr uint16_t kLeagueRoundReport = 7862;
constexpr uint16_t kLeaguePostseasonDayEnd = 7866;
constexpr uint16_t kLeagueClose = 7868;
constexpr uint16_t kLeagueFinish = 7870;
constexpr uint16_t kLeagueValue = 7872;
constexpr uint16_t kLeagueEmptyOpcodes[] = {7811, 7815, 7817, 7819, 7838, 7840, 7842, 7844, 7846, 7848, 7850, 7852, 7854, 7856, 7858};

constexpr int32_t kLeagueFinalPhase = 8;
constexpr int32_t kLeagueDayStateDone = 3;

LeagueModeState* LeagueState()
{
    return LeagueModeState::get_Instance();
}

SeasonState* LeagueSeason()
{
    return ScriptNotNull(LeagueState()->get_Season());
}

ResultCode LeagueReplyHead(PacketReader* reader, uint16_t requestOpcode)
{
    ServerProtocol::EndReply(1, requestOpcode, true);
    return ServerProtocol::ReadResultCode(reader);
}

// The load replies: the mark and indicator ended, the busy load step, then
// the result code.
ResultCode LeagueLoadHead(PacketReader* reader, uint16_t requestOpcode)
{
    ServerProtocol::EndReply(1, requestOpcode, true);
    LeagueState()->SetLoadStep(LeagueModeState::kBusyStep);
    return ServerProtocol::ReadResultCode(reader);
}

ResultCode LeagueSendEmpty(uint16_t opcode, RequestStyle style)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, style, result);
    return writer != nullptr ? ServerProtocol::SendPacket(writer, 1) : result;
}

ResultCode LeagueSendByte(uint16_t opcode, RequestStyle style, uint8_t value)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, style, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(value);
    return ServerProtocol::SendPacket(writer, 1);
}

ScriptingListOf<PlayerRecord*>* LeagueGroupOf(SeasonClub* club, int32_t group)
{
    return club != nullptr && club->m_Roster != nullptr ? club->m_Roster->GetPlayers(group) : nullptr;
}
}  // namespace

ResultCode ServerProtocol::RequestLeagueInfo()
{
    return LeagueSendEmpty(kLeagueInfo, RequestStyle::MarkUntested);
}

ResultCode ServerProtocol::ParseLeagueInfoReply(PacketReader* reader)
{
    const ResultCode result = LeagueLoadHead(reader, kLeagueInfo);
    if (!result.IsSuccess())
        return result;
    const int32_t option = reader->ReadByte();
    const int32_t seasonTypeId = reader->ReadByte();
    const int32_t phase = reader->ReadByte();
    const int32_t teamId = reader->ReadInt32();
    reader->ReadInt64();
    const int32_t day = reader->ReadByte();
    reader->ReadByte();
    reader->ReadByte();
    reader->ReadInt32();
    const int32_t dayStateFlag = reader->ReadByte();
    const int32_t seasonFlag = reader->ReadByte();
    const int32_t counterA = reader->ReadByte();
    const int32_t counterB = reader->ReadByte();
    if (phase == 0)
        return SeasonWire::Failure(kSeasonFailure1);

    LeagueModeState* league = LeagueState();
    SeasonState* season = LeagueSeason();
    league->get_Setup()->Set(option, seasonTypeId, teamId);
    season->SetSeason(teamId, seasonTypeId, false);
    season->ChangePhase(phase, day, dayStateFlag != 0 ? 1 : 0);
    season->SetRequestValues(counterA, counterB, seasonFlag != 0);
    season->SetMatchdayIndex(0);
    season->SetMatchdayLimit(0);
    if (phase == kLeagueFinalPhase)
    {
        league->SetSeasonStage(4);
        league->SetLoadStep(LeagueModeState::kOverStep);
    }
    else
    {
        league->SetSeasonStage(2);
        league->SetLoadStep(1);
    }
    return result;
}

ResultCode ServerProtocol::RequestLeagueTeams()
{
    return LeagueSendEmpty(kLeagueTeams, RequestStyle::MarkUntested);
}

ResultCode ServerProtocol::ParseLeagueTeamsReply(PacketReader* reader)
{
    const ResultCode result = LeagueLoadHead(reader, kLeagueTeams);
    if (!result.IsSuccess())
        return result;
    struct Team
    {
        int32_t teamId;
        int32_t wins;
        int32_t draws;
        int32_t losses;
    };
    struct PlayerValues
    {
        int32_t teamId;
        int32_t playerId;
        int32_t first;
        int32_t second;
    };
    int32_t count = reader->ReadByte();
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
    auto readValues = [&](int32_t listCount) {
        std::vector<PlayerValues> list;
        list.reserve(static_cast<size_t>(CapacityFor(reader, listCount, 10)));
        for (int32_t i = 0; i < listCount; ++i)
        {
            PlayerValues values;
            values.teamId = reader->ReadInt32();
            values.playerId = reader->ReadInt32();
            values.first = reader->ReadByte();
            values.second = reader->ReadByte();
            list.push_back(values);
        }
        return list;
    };
    const std::vector<PlayerValues> players = readValues(reader->ReadUInt16());
    const std::vector<PlayerValues> values = readValues(reader->ReadByte());
    count = ReadCount16(reader);
    for (int32_t i = 0; i < count; ++i)
    {
        reader->ReadByte();
        reader->ReadByte();
        reader->ReadInt16();
        reader->ReadInt16();
        reader->ReadInt32();
        reader->ReadInt32();
    }

    LeagueModeState* league = LeagueState();
    SeasonState* season = LeagueSeason();
    const int32_t ownTeamId = league->get_Setup()->m_TeamId;
    SeasonClubList* clubs = ScriptNotNull(season->m_Clubs);
    clubs->Clear();
    for (const Team& team : teams)
    {
        SeasonClub* club = SeasonTeams::AddTeamWithRoster(season, team.teamId, team.teamId == ownTeamId, ScriptNew<PlayerStore>());
        if (club == nullptr)
            return SeasonWire::Failure(kSeasonFailure1);
        SeasonWire::SetStanding(club, team.wins, team.losses, team.draws);
    }
    // The second group's players by player id, with their bench order and
    // position, then their two day values (condition and second condition).
    for (const PlayerValues& entry : players)
    {
        SeasonClub* club = clubs->FindById(entry.teamId);
        if (club == nullptr || club->m_Roster == nullptr)
            continue;
        PlayerRecord* player = club->m_Roster->AddSecond(entry.playerId, entry.playerId);
        if (player == nullptr)
            continue;
        player->SetAssignedOrder(entry.first);
        player->SetAssignedPosition(entry.second);
        player->RefreshProgress();
    }
    for (const PlayerValues& entry : values)
    {
        SeasonClub* club = clubs->FindById(entry.teamId);
        PlayerRecord* player = club != nullptr && club->m_Roster != nullptr ? club->m_Roster->FindInGroup(entry.playerId, PlayerStore::kSecondGroup) : nullptr;
        if (player == nullptr)
            continue;
        player->set_Condition(entry.first);
        player->set_Stamina(entry.second);
    }
    season->RebuildStandings();
    league->SetLoadStep(2);
    return result;
}

ResultCode ServerProtocol::RequestLeagueStats()
{
    return LeagueSendEmpty(kLeagueStats, RequestStyle::MarkUntested);
}

ResultCode ServerProtocol::ParseLeagueStatsReply(PacketReader* reader)
{
    const ResultCode result = LeagueLoadHead(reader, kLeagueStats);
    if (!result.IsSuccess())
        return result;
    const std::vector<SeasonWire::TeamCounters> teamPitching = SeasonWire::ReadTeamCounters(reader);
    const std::vector<SeasonWire::TeamCounters> teamBatting = SeasonWire::ReadTeamCounters(reader);
    const std::vector<SeasonWire::PlayerCounters> pitchers = SeasonWire::ReadPlayerCounters(reader);
    const std::vector<SeasonWire::PlayerCounters> batters = SeasonWire::ReadPlayerCounters(reader);

    SeasonState* season = LeagueSeason();
    ResultCode applied = SeasonWire::ApplyTeamTotals(season, teamPitching, true, kSeasonFailure1, kSeasonFailure2);
    if (applied.IsSuccess())
        applied = SeasonWire::ApplyTeamTotals(season, teamBatting, false, 1003, kSeasonFailure4);
    if (applied.IsSuccess())
        applied = SeasonWire::ApplyPlayerLines(season, pitchers, true, kSeasonFailure6);
    if (applied.IsSuccess())
        applied = SeasonWire::ApplyPlayerLines(season, batters, false, kSeasonFailure8);
    if (!applied.IsSuccess())
        return applied;
    LeagueState()->SetLoadStep(3);
    return result;
}

ResultCode ServerProtocol::RequestLeagueCreate(int32_t option, int32_t seasonTypeId, int32_t teamId, ScriptingListOf<SeasonClub*>* teams)
{
    const int32_t teamCount = teams != nullptr ? ScriptListCount(teams) : 0;
    int32_t firstTeamPlayers = 0;
    int32_t secondGroupPlayers = 0;
    for (int32_t i = 0; i < teamCount; ++i)
    {
        SeasonClub* club = ScriptListGet(teams, i);
        if (ScriptingListOf<PlayerRecord*>* main = LeagueGroupOf(club, PlayerStore::kMainGroup))
            firstTeamPlayers += ScriptListCount(main);
        if (ScriptingListOf<PlayerRecord*>* second = LeagueGroupOf(club, PlayerStore::kSecondGroup))
            secondGroupPlayers += ScriptListCount(second);
    }
    // Every count byte holds the number of entries after it: a league too
    // large for one is refused before anything is marked or sent.
    if (!CountFits(teamCount, kByteCountMax) || !CountFits(firstTeamPlayers, kByteCountMax) || !CountFits(secondGroupPlayers, kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(kLeagueCreate, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(option));
    writer->WriteByte(static_cast<uint8_t>(seasonTypeId));
    writer->WriteInt32(teamId);
    writer->WriteByte(static_cast<uint8_t>(teamCount));
    for (int32_t i = 0; i < teamCount; ++i)
        writer->WriteInt32(ScriptListGet(teams, i)->m_TeamId);
    writer->WriteByte(static_cast<uint8_t>(firstTeamPlayers));
    for (int32_t i = 0; i < teamCount; ++i)
    {
        SeasonClub* club = ScriptListGet(teams, i);
        ScriptingListOf<PlayerRecord*>* main = LeagueGroupOf(club, PlayerStore::kMainGroup);
        for (int32_t p = 0; main != nullptr && p < ScriptListCount(main); ++p)
        {
            PlayerRecord* player = ScriptListGet(main, p);
            writer->WriteInt32(club->m_TeamId);
            writer->WriteInt32(player->get_Id());
            writer->WriteByte(static_cast<uint8_t>(player->get_AssignedOrder()));
            writer->WriteByte(static_cast<uint8_t>(player->get_AssignedPosition()));
        }
    }
    writer->WriteByte(static_cast<uint8_t>(secondGroupPlayers));
    for (int32_t i = 0; i < teamCount; ++i)
    {
        SeasonClub* club = ScriptListGet(teams, i);
        ScriptingListOf<PlayerRecord*>* second = LeagueGroupOf(club, PlayerStore::kSecondGroup);
        for (int32_t p = 0; second != nullptr && p < ScriptListCount(second); ++p)
        {
            writer->WriteInt32(club->m_TeamId);
            writer->WriteInt32(ScriptListGet(second, p)->get_Id());
        }
    }
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseLeagueCreateReply(PacketReader* reader)
{
    const ResultCode result = LeagueReplyHead(reader, kLeagueCreate);
    if (!result.IsSuccess())
        return result;
    LeagueModeState* league = LeagueState();
    league->SetMode(1);
    league->SetLoadStep(0);
    return result;
}

ResultCode ServerProtocol::RequestLeagueAbandon()
{
    return LeagueSendEmpty(kLeagueAbandon, RequestStyle::MarkUntested);
}

ResultCode ServerProtocol::ParseLeagueAbandonReply(PacketReader* reader)
{
    const ResultCode result = LeagueReplyHead(reader, kLeagueAbandon);
    if (!result.IsSuccess())
        return result;
    LeagueModeState* league = LeagueState();
    league->Reset();
    league->SetMode(0);
    return result;
}

ResultCode ServerProtocol::RequestLeagueDayResults()
{
    return SeasonWire::SendDayResults(kLeagueDayResults, LeagueSeason(), LeagueState()->get_Setup()->m_TeamId);
}

ResultCode ServerProtocol::ParseLeagueDayResultsReply(PacketReader* reader)
{
    const ResultCode result = LeagueReplyHead(reader, kLeagueDayResults);
    if (!result.IsSuccess())
        return result;
    const int32_t day = reader->ReadByte();
    reader->ReadByte();
    const int32_t phase = reader->ReadByte();
    const int32_t counterB = reader->ReadByte();
    const int32_t counterA = reader->ReadByte();
    const int32_t flag = reader->ReadByte();
    reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt64();
    SeasonState* season = LeagueSeason();
    season->SetPending(phase, day, true);
    season->SetRequestValues(counterA, counterB, flag != 0);
    LeagueState()->SetSeasonDayState(kLeagueDayStateDone);
    return result;
}

ResultCode ServerProtocol::SendLeagueDayStats()
{
    return SeasonWire::SendDayStats(kLeagueDayStats, LeagueSeason());
}

ResultCode ServerProtocol::RequestLeagueAdvancePhase()
{
    return LeagueSendByte(kLeagueAdvancePhase, RequestStyle::MarkUntested, 0);
}

ResultCode ServerProtocol::ParseLeagueAdvancePhaseReply(PacketReader* reader, int32_t& phase)
{
    phase = 0;
    const ResultCode result = LeagueReplyHead(reader, kLeagueAdvancePhase);
    if (!result.IsSuccess())
        return result;
    const int32_t received = reader->ReadByte();
    for (int32_t i = 0; i < 7; ++i)
        reader->ReadInt32();
    reader->ReadInt64();
    LeagueSeason()->SetPending(received, 1, false);
    phase = received;
    return result;
}

ResultCode ServerProtocol::RequestLeaguePostseason()
{
    return LeagueSendEmpty(kLeaguePostseason, RequestStyle::MarkUntested);
}

ResultCode ServerProtocol::ParseLeaguePostseasonReply(PacketReader* reader)
{
    const ResultCode result = LeagueReplyHead(reader, kLeaguePostseason);
    if (!result.IsSuccess())
        return result;
    // The league family names the away team first.
    SeasonWire::ParsePostseason(reader, LeagueSeason(), false);
    // In the load chain the postseason is the last load.
    LeagueModeState* league = LeagueState();
    if (league->get_LoadStep() == 3)
        league->SetLoadStep(LeagueModeState::kLoadedStep);
    return result;
}

ResultCode ServerProtocol::RequestLeagueRoundReport(int32_t round, int32_t firstGame)
{
    return SeasonWire::SendRoundReport(kLeagueRoundReport, LeagueSeason(), round, firstGame);
}

ResultCode ServerProtocol::ParseLeagueRoundReportReply(PacketReader* reader)
{
    const ResultCode result = LeagueReplyHead(reader, kLeagueRoundReport);
    if (!result.IsSuccess())
        return result;
    SeasonWire::ParseRoundReport(reader, LeagueSeason());
    return result;
}

ResultCode ServerProtocol::RequestLeaguePostseasonDayEnd()
{
    return LeagueSendByte(kLeaguePostseasonDayEnd, RequestStyle::Checked, 0);
}

ResultCode ServerProtocol::ParseLeaguePostseasonDayEndReply(PacketReader* reader)
{
    const ResultCode result = LeagueReplyHead(reader, kLeaguePostseasonDayEnd);
    if (!result.IsSuccess())
        return result;
    reader->ReadByte();
    const int32_t phase = reader->ReadByte();
    const int32_t counterA = reader->ReadByte();
    const int32_t day = reader->ReadByte();
    SeasonState* season = LeagueSeason();
    season->SetPending(phase, day, true);
    season->SetRequestValueA(counterA);
    LeagueState()->SetSeasonDayState(kLeagueDayStateDone);
    return result;
}

ResultCode ServerProtocol::RequestLeagueClose()
{
    return SendEmpty(kLeagueClose);
}

ResultCode ServerProtocol::ParseLeagueCloseReply(PacketReader* reader)
{
    const ResultCode result = LeagueReplyHead(reader, kLeagueClose);
    if (!result.IsSuccess())
        return result;
    const int32_t phase = reader->ReadByte();
    reader->ReadInt32();
    reader->ReadInt32();
    LeagueState()->SetSeasonStage(3);
    LeagueSeason()->SetPending(phase, 0, false);
    return result;
}

ResultCode ServerProtocol::RequestLeagueFinish()
{
    return SendEmpty(kLeagueFinish);
}

ResultCode ServerProtocol::ParseLeagueFinishReply(PacketReader* reader, LeagueFinishReply*& reply)
{
    reply = nullptr;
    const ResultCode result = LeagueReplyHead(reader, kLeagueFinish);
    if (!result.IsSuccess())
        return result;
    const int32_t first = reader->ReadByte();
    const int32_t second = reader->ReadByte();
    LeagueFinishReply* record = ScriptNew<LeagueFinishReply>();
    record->m_First = first;
    record->m_Second = second;
    reply = record;
    LeagueState()->SetSeasonStage(4);
    return result;
}

ResultCode ServerProtocol::Request7872(uint8_t value)
{
    return LeagueSendByte(kLeagueValue, RequestStyle::Unmarked, value);
}

bool ServerProtocol::IsLeagueEmptyOpcode(uint16_t opcode)
{
    for (uint16_t candidate : kLeagueEmptyOpcodes)
        if (candidate == opcode)
            return true;
    return false;
}

ResultCode ServerProtocol::RequestLeagueEmpty(uint16_t opcode)
{
    if (!IsLeagueEmptyOpcode(opcode))
        return ResultCode::SendFailed();
    return LeagueSendEmpty(opcode, RequestStyle::MarkUntested);
}

ResultCode ServerProtocol::ParseLeagueEmptyReply(uint16_t requestOpcode, PacketReader* reader)
{
    return LeagueReplyHead(reader, requestOpcode);
}

bool ServerProtocol::ReadMatchSide(TeamLineup*& side, int32_t teamId, int32_t sideValue, bool playersSide, int32_t playerSideValue)
{
    return SeasonWire::FillSide(LeagueSeason(), side, teamId, sideValue, playersSide, playerSideValue);
}

ResultCode ServerProtocol::StepLeagueLoad()
{
    LeagueModeState* league = LeagueState();
    switch (league->get_LoadStep())
    {
    case 0: return RequestLeagueInfo();
    case 1: return RequestLeagueTeams();
    case 2: return RequestLeagueStats();
    case 3:
    {
        const int32_t phase = LeagueSeason()->get_Phase();
        if (phase == 1 || phase == 2)
        {
            league->SetLoadStep(LeagueModeState::kLoadedStep);
            return ResultCode::Ok();
        }
        if (phase >= 3 && phase <= 7)
            return RequestLeaguePostseason();
        SeasonWire::Log("ServerProtocol: the league load stops in phase {0}", {phase});
        return ResultCode::Ok();
    }
    default: return ResultCode::Ok();
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LeagueFinishReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueFinishReply");
NUVEX_SCRIPT_FIELD(Game::LeagueFinishReply, m_First);
NUVEX_SCRIPT_FIELD(Game::LeagueFinishReply, m_Second);
