// ServerProtocol's ranked search family (77xx, the messages without a
// match model): cancelling a search, the live search and its polls, 7721,
// and the result reply of an async ranked match (growth, grade, balances).
//
// The result reply is read whole into locals before the growth log, the
// grade, the profile or the balances change: a reply cut short raises the
// reader's error having changed nothing but the summary it hands back.
#include <vector>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/GrowthLog.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/UserProfile.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kRankedSearchAsyncMode = 4;

struct RankedSearchGrowth
{
    int32_t instanceId;
    int32_t gain;
};
}  // namespace

ResultCode ServerProtocol::RequestCancelRankedSearch(uint8_t mode)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7711, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(mode);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseCancelRankedSearchReply(PacketReader* reader) { return ParseResult(reader, 7711, true, true); }

ResultCode ServerProtocol::RequestStartLiveSearch(uint8_t choice, int32_t searchCount)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7713, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(choice);
    writer->WriteByte(static_cast<uint8_t>(searchCount & 0xFF));
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseStartLiveSearchReply(PacketReader* reader) { return ParseResult(reader, 7713, true, true); }

ResultCode ServerProtocol::RequestPollLiveSearch() { return SendEmpty(7715); }

ResultCode ServerProtocol::ParsePollLiveSearchReply(PacketReader* reader, int32_t& value)
{
    value = 0;
    const ResultCode result = ParseResult(reader, 7715, true, true);
    if (!result.IsSuccess())
        return result;
    value = reader->ReadInt32();
    return result;
}

ResultCode ServerProtocol::Request7721() { return SendEmpty(7721); }
ResultCode ServerProtocol::Parse7721Reply(PacketReader* reader) { return ParseResult(reader, 7721, true, true); }

ResultCode ServerProtocol::ParseReportAsyncResultReply(PacketReader* reader, RankedResultSummary*& summary)
{
    // The caller always receives a summary, failure or not.
    summary = ScriptNew<RankedResultSummary>();
    const ResultCode result = ParseResult(reader, 7730, true, true);
    if (!result.IsSuccess())
        return result;
    const int32_t growthCount = reader->ReadByte();
    std::vector<RankedSearchGrowth> growth;
    growth.reserve(static_cast<size_t>(CapacityFor(reader, growthCount, 8)));
    for (int32_t i = 0; i < growthCount; ++i)
    {
        RankedSearchGrowth entry;
        entry.instanceId = reader->ReadInt32();
        entry.gain = reader->ReadInt32();
        growth.push_back(entry);
    }
    // The pair after the growth entries: the new rank and Result1.
    const int32_t newRank = reader->ReadInt32();
    const int32_t result1 = reader->ReadInt32();
    const int32_t result2 = reader->ReadInt32();
    const int32_t result3 = reader->ReadInt32();
    const int32_t newPoints = reader->ReadInt32();
    reader->ReadByte();
    const int32_t result4 = reader->ReadInt32();
    const int64_t result6 = reader->ReadInt64();
    reader->ReadByte();
    reader->ReadInt32();
    reader->ReadByte();
    const int32_t result5 = reader->ReadInt32();
    reader->ReadInt64();
    reader->ReadByte();
    int64_t amounts[3];
    for (int64_t& amount : amounts)
        amount = reader->ReadInt64();
    const int64_t loginValue = reader->ReadInt64();

    DataHub* hub = DataHub::get_Instance();
    MatchStore* store = hub->get_MatchStore();
    GrowthLog* log = store != nullptr ? store->get_GrowthLog() : nullptr;
    if (log != nullptr)
    {
        log->Reset();
        log->Begin(growthCount);
    }
    PlayerStore* players = hub->get_Players();
    for (const RankedSearchGrowth& entry : growth)
    {
        // A player the club lacks, or one without progress, is skipped.
        PlayerRecord* player = players != nullptr ? players->FindPlayer(entry.instanceId) : nullptr;
        PlayerProgress* progress = player != nullptr ? player->get_Progress() : nullptr;
        PlayerGrowthState* state = progress != nullptr ? progress->get_State() : nullptr;
        if (state == nullptr)
            continue;
        const int32_t before = state->get_Points();
        if (log != nullptr)
            log->Add(player, entry.gain, before);
        state->set_Points(before + entry.gain);
    }
    UserInfo* user = UserInfo::get_Instance();
    UserProfile* profile = user->get_Profile();
    MatchStoreEntry* async = store != nullptr ? store->GetEntry(kRankedSearchAsyncMode) : nullptr;
    summary->m_PointsBefore = async != nullptr ? async->m_Grade->m_Score : 0;
    summary->m_LoginValueBefore = profile != nullptr ? profile->get_LoginValue() : 0;
    summary->m_Result1 = result1;
    summary->m_Result2 = result2;
    summary->m_Result3 = result3;
    summary->m_Result4 = result4;
    summary->m_Result6 = static_cast<int32_t>(result6);
    summary->m_Result5 = result5;
    if (async != nullptr)
        async->SetGrade(newRank, newPoints);
    if (profile != nullptr)
        profile->set_LoginValue(loginValue);
    for (int32_t kind = 0; kind < 3; ++kind)
        user->SetCurrency(kind, amounts[kind]);
    return result;
}
}  // namespace Game
