// ServerProtocol's friend family (81xx). Every request marks its opcode
// pending without testing it first, so it goes out even while one of the
// same opcode waits for its reply. The replies fill the FriendHub; each
// parser reads its whole reply into fresh records first and changes the
// hub's lists only once everything is read.
#include <algorithm>
#include <vector>
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/FriendTuning.h"
#include "Game/Data/Hub/FriendHub.h"
#include "Game/Data/UserProfile.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
ResultCode FriendsEmpty(uint16_t opcode)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::MarkUntested, result);
    return writer != nullptr ? ServerProtocol::SendPacket(writer, 1) : result;
}

ResultCode FriendsIntByte(uint16_t opcode, int32_t userId, uint8_t key)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(userId);
    writer->WriteByte(key);
    return ServerProtocol::SendPacket(writer, 1);
}

// The one-entry form: byte 1, int32 user id, byte key.
ResultCode FriendsOne(uint16_t opcode, int32_t userId, uint8_t key)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(1);
    writer->WriteInt32(userId);
    writer->WriteByte(key);
    return ServerProtocol::SendPacket(writer, 1);
}

// The list form: byte count, then per entry int32 user id and byte key. A
// list longer than a byte count holds is refused before anything happens;
// with emptyGoesOut false an absent or empty list answers Ok and nothing
// happens either.
ResultCode FriendsList(uint16_t opcode, const std::vector<FriendKey>& entries, bool emptyGoesOut)
{
    const int32_t count = static_cast<int32_t>(entries.size());
    if (!ServerProtocol::CountFits(count, ServerProtocol::kByteCountMax))
        return ResultCode::SendFailed();
    if (count == 0 && !emptyGoesOut)
        return ResultCode::Ok();
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(count));
    for (const FriendKey& entry : entries)
    {
        writer->WriteInt32(entry.m_UserId);
        writer->WriteByte(entry.m_Key);
    }
    return ServerProtocol::SendPacket(writer, 1);
}

std::vector<FriendKey> FriendsKeysOf(ScriptingArrayOf<FriendKey>* entries)
{
    if (entries == nullptr)
        return {};
    return std::vector<FriendKey>(entries->Begin(), entries->Begin() + entries->Length());
}

// The first `count` records' user ids and key bytes.
template<class E>
std::vector<FriendKey> FriendsKeysOf(ScriptingListOf<E>* records, int32_t count)
{
    std::vector<FriendKey> keys;
    if (records == nullptr)
        return keys;
    count = std::min(count, records->m_Size);
    keys.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i)
    {
        UserSummary* record = ScriptListGet(records, i);
        keys.push_back(FriendKey{record->get_UserId(), static_cast<uint8_t>(record->m_KeyByte)});
    }
    return keys;
}

// Every received (sent) request: the count is the number modulo 256 and the
// entries are that many of the first ones, so the server reads a list that
// agrees with its count.
ResultCode FriendsAll(uint16_t opcode, ScriptingListOf<UserSummary*>* requests)
{
    return FriendsList(opcode, FriendsKeysOf(requests, requests->m_Size % 256), true);
}

ResultCode FriendsHead(PacketReader* reader, uint16_t requestOpcode)
{
    return ServerProtocol::ParseResult(reader, requestOpcode, true, true);
}

// Reads a friend list (byte N, N entries) into fresh entries, keeping each
// entry's timer seconds for when it is applied.
bool FriendsReadFriendList(PacketReader* reader, ScriptingListOf<FriendEntry*>*& entries, std::vector<int32_t>& seconds)
{
    const int32_t count = reader->ReadByte();
    entries = ScriptListNew<FriendEntry*>(ServerProtocol::CapacityFor(reader, count, 46));
    for (int32_t i = 0; i < count; ++i)
    {
        FriendEntry* entry = ScriptNew<FriendEntry>();
        if (!ServerProtocol::ReadUserSummary(reader, entry))
            return false;
        const int16_t countA = reader->ReadInt16();
        const int16_t countB = reader->ReadInt16();
        const uint8_t flag1 = reader->ReadByte();
        const uint8_t flag2 = reader->ReadByte();
        reader->ReadInt16();
        const uint8_t gift = reader->ReadByte();
        reader->ReadByte();
        const int32_t timerSeconds = reader->ReadInt32();
        const int32_t value3 = reader->ReadInt32();
        entry->SetCounts(countA, countB);
        entry->SetFlag1(flag1);
        entry->SetFlag2(flag2);
        entry->SetGiftFlag(gift);
        entry->SetValue3(value3);
        ScriptListAdd(entries, entry);
        seconds.push_back(timerSeconds);
    }
    return true;
}

// Each entry in order: its date from the hub's map (the overview only), the
// timer, the state, then into the hub; the friends sorted after.
void FriendsApplyFriendList(FriendHub* hub, ScriptingListOf<FriendEntry*>* entries, const std::vector<int32_t>& seconds, bool takeDates)
{
    for (int32_t i = 0; i < entries->m_Size; ++i)
    {
        FriendEntry* entry = ScriptListGet(entries, i);
        if (takeDates)
            entry->TakeDateFrom(hub);
        entry->StartTimer(seconds[static_cast<size_t>(i)]);
        entry->ComputeState();
        hub->AddFriend(entry);
    }
    hub->SortFriends();
}

// byte N; N x {summary, int32}: the int32 kept for the timers that start
// with it.
bool FriendsReadRequests(PacketReader* reader, ScriptingListOf<UserSummary*>*& summaries, std::vector<int32_t>& seconds)
{
    const int32_t count = reader->ReadByte();
    summaries = ScriptListNew<UserSummary*>(ServerProtocol::CapacityFor(reader, count, 32));
    for (int32_t i = 0; i < count; ++i)
    {
        UserSummary* summary = ScriptNew<UserSummary>();
        if (!ServerProtocol::ReadUserSummary(reader, summary))
            return false;
        seconds.push_back(reader->ReadInt32());
        ScriptListAdd(summaries, summary);
    }
    return true;
}

// byte N; N x summary, each a candidate.
bool FriendsReadCandidates(PacketReader* reader, ScriptingListOf<FriendCandidate*>*& candidates)
{
    const int32_t count = reader->ReadByte();
    candidates = ScriptListNew<FriendCandidate*>(ServerProtocol::CapacityFor(reader, count, 28));
    for (int32_t i = 0; i < count; ++i)
    {
        FriendCandidate* candidate = ScriptNew<FriendCandidate>();
        if (!ServerProtocol::ReadUserSummary(reader, candidate))
            return false;
        ScriptListAdd(candidates, candidate);
    }
    return true;
}

// A candidate is a friend when the friends hold its id, and has a request
// pending when the received or else the sent requests hold it.
void FriendsMarkCandidate(FriendHub* hub, FriendCandidate* candidate)
{
    const int32_t userId = candidate->get_UserId();
    candidate->SetIsFriend(hub->FindFriend(userId) != nullptr);
    candidate->SetRequestPending(hub->FindReceivedRequest(userId) != nullptr || hub->FindSentRequest(userId) != nullptr);
}

// byte N; N x {int32 user id, byte (ignored)}.
std::vector<int32_t> FriendsReadIds(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    std::vector<int32_t> ids;
    ids.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 5)));
    for (int32_t i = 0; i < count; ++i)
    {
        ids.push_back(reader->ReadInt32());
        reader->ReadByte();
    }
    return ids;
}

ResultCode FriendsNoTarget()
{
    return ResultCode::FromCode(0, ServerProtocol::kFriendNoTarget);
}

// The parsers of request lists: each named user removed from the list.
ResultCode FriendsRemoveListed(PacketReader* reader, uint16_t requestOpcode, bool fromReceived)
{
    const ResultCode result = FriendsHead(reader, requestOpcode);
    if (!result.IsSuccess())
        return result;
    const std::vector<int32_t> ids = FriendsReadIds(reader);
    FriendHub* hub = FriendHub::get_Instance();
    for (int32_t id : ids)
    {
        if (fromReceived)
            hub->RemoveReceivedRequest(id);
        else
            hub->RemoveSentRequest(id);
    }
    return result;
}

ResultCode FriendsParseRequests(PacketReader* reader, uint16_t requestOpcode, bool received)
{
    const ResultCode result = FriendsHead(reader, requestOpcode);
    if (!result.IsSuccess())
        return result;
    ScriptingListOf<UserSummary*>* summaries = nullptr;
    std::vector<int32_t> seconds;
    if (!FriendsReadRequests(reader, summaries, seconds))
        return FriendsNoTarget();
    FriendHub* hub = FriendHub::get_Instance();
    if (received)
        hub->ClearReceivedRequests();
    else
        hub->ClearSentRequests();
    for (int32_t i = 0; i < summaries->m_Size; ++i)
    {
        UserSummary* summary = ScriptListGet(summaries, i);
        summary->StartTimer(seconds[static_cast<size_t>(i)]);
        if (received)
            hub->AddReceivedRequest(summary);
        else
            hub->AddSentRequest(summary);
    }
    return result;
}
}  // namespace

ResultCode ServerProtocol::RequestFriendOverview(uint8_t value)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(8100, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(value);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestFriendList() { return FriendsEmpty(8102); }

ResultCode ServerProtocol::RequestFindUser(ScriptingStringPtr name)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(8104, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteString(name);
    writer->WriteInt32(1);
    writer->WriteInt32(FriendTuning::Get(FriendTuning::kSearchValueIndex));
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestReceivedFriendRequests() { return FriendsEmpty(8106); }
ResultCode ServerProtocol::RequestAnswerFriendRequest(int32_t userId, uint8_t key) { return FriendsIntByte(8108, userId, key); }
ResultCode ServerProtocol::RequestSentFriendRequests() { return FriendsEmpty(8112); }
ResultCode ServerProtocol::RequestSendFriendRequest(int32_t userId, uint8_t key) { return FriendsIntByte(8114, userId, key); }
ResultCode ServerProtocol::RequestAnswerFriendRequests(int32_t userId, uint8_t key) { return FriendsOne(8110, userId, key); }
ResultCode ServerProtocol::RequestAnswerFriendRequestsList(ScriptingArrayOf<FriendKey>* entries) { return FriendsList(8110, FriendsKeysOf(entries), true); }
ResultCode ServerProtocol::RequestCancelFriendRequests(int32_t userId, uint8_t key) { return FriendsOne(8116, userId, key); }
ResultCode ServerProtocol::RequestCancelFriendRequestsList(ScriptingArrayOf<FriendKey>* entries) { return FriendsList(8116, FriendsKeysOf(entries), true); }
ResultCode ServerProtocol::RequestAnswerAllFriendRequests() { return FriendsAll(8110, FriendHub::get_Instance()->m_ReceivedRequests); }
ResultCode ServerProtocol::RequestCancelAllFriendRequests() { return FriendsAll(8116, FriendHub::get_Instance()->m_SentRequests); }
ResultCode ServerProtocol::Request8118(int32_t userId, uint8_t key) { return FriendsOne(8118, userId, key); }
ResultCode ServerProtocol::Request8118List(ScriptingArrayOf<FriendKey>* entries) { return FriendsList(8118, FriendsKeysOf(entries), false); }
ResultCode ServerProtocol::Request8118List(ScriptingListOf<FriendEntry*>* friends)
{
    return FriendsList(8118, FriendsKeysOf(friends, friends != nullptr ? friends->m_Size : 0), false);
}
ResultCode ServerProtocol::RequestSendGift(int32_t userId, uint8_t key) { return FriendsOne(8120, userId, key); }
ResultCode ServerProtocol::RequestSendGiftList(ScriptingArrayOf<FriendKey>* entries) { return FriendsList(8120, FriendsKeysOf(entries), false); }
ResultCode ServerProtocol::RequestSendGiftList(ScriptingListOf<FriendEntry*>* friends)
{
    return FriendsList(8120, FriendsKeysOf(friends, friends != nullptr ? friends->m_Size : 0), false);
}
ResultCode ServerProtocol::RequestRemoveFriend(int32_t userId, uint8_t key) { return FriendsOne(8122, userId, key); }

bool ServerProtocol::ReadUserSummary(PacketReader* reader, UserSummary* target)
{
    if (target == nullptr)
        return false;
    const int32_t userId = reader->ReadInt32();
    const uint8_t key = reader->ReadByte();
    ScriptingStringPtr name = reader->ReadString();
    const int32_t value = reader->ReadInt32();
    reader->ReadInt32();
    const int64_t loginValue = reader->ReadInt64();
    const uint8_t kind = reader->ReadByte();
    const int32_t value2 = reader->ReadInt32();
    target->m_Profile->set_TeamId(userId);
    target->m_Profile->set_UserName(name);
    target->m_Profile->set_LoginValue(loginValue);
    target->m_KeyByte = key;
    target->m_Value = value;
    target->m_Kind = std::min<int32_t>(kind, UserSummary::kKindMax);
    target->m_Value2 = value2;
    return true;
}

ResultCode ServerProtocol::ParseFriendOverviewReply(PacketReader* reader, uint8_t& outValue)
{
    const ResultCode result = FriendsHead(reader, 8100);
    if (!result.IsSuccess())
        return result;
    const uint8_t value = reader->ReadByte();
    ScriptingListOf<FriendEntry*>* friends = nullptr;
    std::vector<int32_t> lines;
    ScriptingListOf<UserSummary*>* sent = nullptr;
    ScriptingListOf<UserSummary*>* received = nullptr;
    std::vector<int32_t> ignored;
    ScriptingListOf<FriendCandidate*>* recommended = nullptr;
    if (!FriendsReadFriendList(reader, friends, lines) || !FriendsReadRequests(reader, sent, ignored) ||
        !FriendsReadRequests(reader, received, ignored) || !FriendsReadCandidates(reader, recommended))
        return FriendsNoTarget();

    FriendHub* hub = FriendHub::get_Instance();
    hub->ClearAll();
    hub->SetSearchFlag(false);
    FriendsApplyFriendList(hub, friends, lines, true);
    for (int32_t i = 0; i < sent->m_Size; ++i)
        hub->AddSentRequest(ScriptListGet(sent, i));
    for (int32_t i = 0; i < received->m_Size; ++i)
        hub->AddReceivedRequest(ScriptListGet(received, i));
    for (int32_t i = 0; i < recommended->m_Size; ++i)
    {
        FriendCandidate* candidate = ScriptListGet(recommended, i);
        FriendsMarkCandidate(hub, candidate);
        hub->AddRecommended(candidate);
    }
    outValue = value;
    return result;
}

ResultCode ServerProtocol::ParseFriendListReply(PacketReader* reader)
{
    const ResultCode result = FriendsHead(reader, 8102);
    if (!result.IsSuccess())
        return result;
    ScriptingListOf<FriendEntry*>* friends = nullptr;
    std::vector<int32_t> lines;
    if (!FriendsReadFriendList(reader, friends, lines))
        return FriendsNoTarget();
    FriendHub* hub = FriendHub::get_Instance();
    hub->ClearFriends();
    hub->SetSearchFlag(false);
    FriendsApplyFriendList(hub, friends, lines, false);
    return result;
}

ResultCode ServerProtocol::ParseFindUserReply(PacketReader* reader)
{
    const ResultCode result = FriendsHead(reader, 8104);
    if (!result.IsSuccess())
        return result;
    reader->ReadString();
    reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt32();
    ScriptingListOf<FriendCandidate*>* candidates = nullptr;
    if (!FriendsReadCandidates(reader, candidates))
        return FriendsNoTarget();
    FriendHub* hub = FriendHub::get_Instance();
    hub->ClearSearchResults();
    hub->SetSearchFlag(true);
    for (int32_t i = 0; i < candidates->m_Size; ++i)
    {
        FriendCandidate* candidate = ScriptListGet(candidates, i);
        FriendsMarkCandidate(hub, candidate);
        hub->AddSearchResult(candidate);
    }
    return result;
}

ResultCode ServerProtocol::ParseReceivedFriendRequestsReply(PacketReader* reader) { return FriendsParseRequests(reader, 8106, true); }
ResultCode ServerProtocol::ParseSentFriendRequestsReply(PacketReader* reader) { return FriendsParseRequests(reader, 8112, false); }

ResultCode ServerProtocol::ParseAnswerFriendRequestReply(PacketReader* reader)
{
    const ResultCode result = FriendsHead(reader, 8108);
    if (!result.IsSuccess())
        return result;
    const int32_t userId = reader->ReadInt32();
    reader->ReadByte();
    FriendHub::get_Instance()->RemoveReceivedRequest(userId);
    return result;
}

ResultCode ServerProtocol::ParseAnswerFriendRequestsReply(PacketReader* reader) { return FriendsRemoveListed(reader, 8110, true); }
ResultCode ServerProtocol::ParseCancelFriendRequestsReply(PacketReader* reader) { return FriendsRemoveListed(reader, 8116, false); }

ResultCode ServerProtocol::ParseSendFriendRequestReply(PacketReader* reader, FriendCandidate*& moved)
{
    moved = nullptr;
    const ResultCode result = FriendsHead(reader, 8114);
    if (!result.IsSuccess())
        return result;
    const int32_t userId = reader->ReadInt32();
    reader->ReadByte();
    FriendHub* hub = FriendHub::get_Instance();
    FriendCandidate* candidate = hub->RemoveSearchResult(userId);
    if (candidate == nullptr)
        candidate = hub->RemoveRecommended(userId);
    if (candidate == nullptr)
        return result;
    candidate->SetRequestPending(true);
    hub->AddSentRequest(candidate);
    moved = candidate;
    return result;
}

ResultCode ServerProtocol::Parse8118Reply(PacketReader* reader) { return FriendsHead(reader, 8118); }

ResultCode ServerProtocol::ParseSendGiftReply(PacketReader* reader)
{
    const ResultCode result = FriendsHead(reader, 8120);
    if (!result.IsSuccess())
        return result;
    const std::vector<int32_t> ids = FriendsReadIds(reader);
    FriendHub* hub = FriendHub::get_Instance();
    for (int32_t id : ids)
    {
        if (FriendEntry* entry = hub->FindFriend(id))
        {
            entry->SetGiftFlag(1);
            entry->SetGivenFlag(1);
            entry->ComputeState();
        }
    }
    hub->SortFriends();
    return result;
}

ResultCode ServerProtocol::ParseRemoveFriendReply(PacketReader* reader, FriendEntry*& removed)
{
    removed = nullptr;
    const ResultCode result = FriendsHead(reader, 8122);
    if (!result.IsSuccess())
        return result;
    const std::vector<int32_t> ids = FriendsReadIds(reader);
    FriendHub* hub = FriendHub::get_Instance();
    for (int32_t id : ids)
        removed = hub->RemoveFriend(id);
    return result;
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestAnswerAllFriendRequests);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestCancelAllFriendRequests);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ReadUserSummary);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseFriendOverviewReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseFriendListReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseFindUserReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseReceivedFriendRequestsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSentFriendRequestsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseAnswerFriendRequestReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseAnswerFriendRequestsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseCancelFriendRequestsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSendFriendRequestReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, Parse8118Reply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSendGiftReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseRemoveFriendReply);
