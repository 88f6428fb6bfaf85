// ServerProtocol's mission and achievement family (80xx).
#include <cstdint>
#include <vector>
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/UserProfile.h"
#include "Game/Missions/MissionBook.h"
#include "Game/Missions/MissionReplies.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
// The wire sizes of the list elements, to size nothing beyond what the
// payload can hold.
constexpr int32_t kMissionsBookEntrySize = 14;
constexpr int32_t kMissionsRewardLineSize = 12;
constexpr int32_t kMissionsRefreshEntrySize = 14;
constexpr int32_t kMissionsStateSize = 9;
constexpr int32_t kMissionsClaimSize = 5;
// The book's timer runs this much past the server's reset time.
constexpr int32_t kMissionsResetMargin = 5;

ResultCode MissionsReplyHead(PacketReader* reader, uint16_t requestOpcode)
{
    ServerProtocol::EndReply(1, requestOpcode, true);
    return ServerProtocol::ReadResultCode(reader);
}

MissionBook* MissionsBook()
{
    return ServerProtocol::GetMissionTracker()->get_TrackStore();
}

// The reset seconds plus the margin, held at the int32 maximum rather than
// wrapped into a stage that is over at once.
int32_t MissionsResetSeconds(int32_t seconds)
{
    return seconds > INT32_MAX - kMissionsResetMargin ? INT32_MAX : seconds + kMissionsResetMargin;
}

struct MissionsRewardLine
{
    int32_t itemId;
    int64_t amount;
};
}  // namespace

// ---------------------------------------------------------------------------
// The mission book (8000 to 8005)
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::RequestMissionBoard() { return SendEmpty(8000); }

ResultCode ServerProtocol::ParseMissionBoardReply(PacketReader* reader)
{
    const ResultCode result = MissionsReplyHead(reader, 8000);
    if (!result.IsSuccess())
        return result;
    struct Entry
    {
        int32_t missionId, rowId, progress, target, claimed;
    };
    const int32_t seconds = reader->ReadInt32();
    const int32_t stage = reader->ReadByte();
    const int32_t count = reader->ReadByte();
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(CapacityFor(reader, count, kMissionsBookEntrySize)));
    for (int32_t i = 0; i < count; ++i)
    {
        Entry entry;
        entry.missionId = reader->ReadByte();
        entry.rowId = reader->ReadInt32();
        entry.progress = reader->ReadInt32();
        entry.target = reader->ReadInt32();
        entry.claimed = reader->ReadByte() != 0 ? 1 : 0;
        entries.push_back(entry);
    }
    // Without a book (the tracker not initialised) the reply is read and
    // dropped.
    if (MissionBook* book = MissionsBook())
        book->Restart(MissionsResetSeconds(seconds), stage);
    for (const Entry& entry : entries)
        MissionBook::AddEntry(entry.missionId, entry.rowId, entry.progress, entry.target, entry.claimed);
    return result;
}

ResultCode ServerProtocol::RequestClaimMissions(ScriptingListOf<int32_t>* missionIds)
{
    if (PendingRequestSet::IsPending1(8002))
        return ResultCode::AlreadyPending();
    if (missionIds == nullptr)
        return ResultCode::SendFailed();
    const int32_t count = ScriptListCount(missionIds);
    if (!CountFits(count, kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = BeginPacket(8002, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
        writer->WriteByte(static_cast<uint8_t>(ScriptListGet(missionIds, i)));
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseClaimMissionsReply(PacketReader* reader, ScriptingListOf<MissionRewardSet*>*& rewards)
{
    rewards = ScriptListNew<MissionRewardSet*>(0);
    const ResultCode result = MissionsReplyHead(reader, 8002);
    if (!result.IsSuccess())
        return result;
    const int32_t count = reader->ReadByte();
    std::vector<int32_t> ids;
    ids.reserve(static_cast<size_t>(CapacityFor(reader, count, 1)));
    for (int32_t i = 0; i < count; ++i)
        ids.push_back(reader->ReadByte());
    MissionBook* book = MissionsBook();
    std::vector<std::vector<MissionsRewardLine>> sets;
    sets.reserve(ids.size());
    for (int32_t id : ids)
    {
        MissionBookEntry* entry = book != nullptr ? book->FindById(id) : nullptr;
        if (entry == nullptr)
            return ResultCode::FromCode(0, kMissionNotInBook);
        const int32_t lines = entry->RewardCount();
        std::vector<MissionsRewardLine> set;
        set.reserve(static_cast<size_t>(CapacityFor(reader, lines, kMissionsRewardLineSize)));
        for (int32_t j = 0; j < lines; ++j)
        {
            MissionsRewardLine line;
            line.itemId = reader->ReadInt32();
            line.amount = reader->ReadInt64();
            set.push_back(line);
        }
        sets.push_back(std::move(set));
    }
    for (size_t i = 0; i < ids.size(); ++i)
    {
        MissionRewardSet* set = ScriptNew<MissionRewardSet>();
        set->m_Id = ids[i];
        for (const MissionsRewardLine& line : sets[i])
        {
            MissionRewardItem* item = ScriptNew<MissionRewardItem>();
            item->m_ItemId = line.itemId;
            item->m_Amount = line.amount;
            ScriptListAdd(set->m_Items, item);
        }
        ScriptListAdd(rewards, set);
    }
    return result;
}

ResultCode ServerProtocol::RequestMissionBoardRefresh() { return SendEmpty(8004); }

ResultCode ServerProtocol::ParseMissionBoardRefreshReply(PacketReader* reader)
{
    const ResultCode result = MissionsReplyHead(reader, 8004);
    if (!result.IsSuccess())
        return result;
    const int32_t cost0 = reader->ReadInt32();
    const int32_t cost1 = reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadByte();
    const int64_t balance0 = reader->ReadInt64();
    const int64_t balance1 = reader->ReadInt64();
    reader->ReadInt64();
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
    {
        reader->ReadByte();
        reader->ReadInt32();
        reader->ReadInt32();
        reader->ReadInt32();
        reader->ReadBoolean();
    }
    if (cost0 > 0)
        GetUserInfo()->SetCurrency(0, balance0);
    else if (cost1 > 0)
        GetUserInfo()->SetCurrency(1, balance1);
    return result;
}

// ---------------------------------------------------------------------------
// Tracked missions (8009 to 8011)
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::ParseTrackedMissionNotice(PacketReader* reader, int32_t& group, int32_t& key, bool& done)
{
    const int32_t readGroup = reader->ReadInt32();
    const int32_t readKey = reader->ReadInt32();
    const int32_t value = reader->ReadInt32();
    reader->ReadByte();
    const bool flagged = reader->ReadByte() == 1;
    MissionTracker* tracker = GetMissionTracker();
    tracker->UpdateMission(readGroup, readKey, value, flagged);
    group = readGroup;
    key = readKey;
    done = tracker->HasAchieved(readGroup, readKey);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::RequestTrackedMissionReward(int32_t missionId) { return SendInt(8010, missionId); }

ResultCode ServerProtocol::ParseTrackedMissionRewardReply(PacketReader* reader, TrackedMissionRewardReply*& reply)
{
    reply = ScriptNew<TrackedMissionRewardReply>();
    const ResultCode result = MissionsReplyHead(reader, 8010);
    if (!result.IsSuccess())
        return result;
    const int32_t missionId = reader->ReadInt32();
    const int32_t group = reader->ReadInt32();
    const int32_t key = reader->ReadInt32();
    const int32_t value = reader->ReadInt32();
    reader->ReadByte();
    const bool flagged = reader->ReadByte() == 1;
    const int64_t gained = reader->ReadInt64();
    int64_t rewards[3];
    for (int64_t& reward : rewards)
        reward = reader->ReadInt64();
    const int64_t experience = reader->ReadInt64();
    int64_t balances[3];
    for (int64_t& balance : balances)
        balance = reader->ReadInt64();
    const int32_t itemId = reader->ReadInt32();
    const int32_t itemAmount = reader->ReadInt32();

    UserInfo* user = GetUserInfo();
    UserProfile* profile = user->get_Profile();
    const int64_t experienceBefore = profile != nullptr ? profile->get_LoginValue() : 0;
    const int32_t levelBefore = profile != nullptr ? profile->get_DisplayValue() : 0;
    GetMissionTracker()->UpdateMission(group, key, value, flagged);
    if (profile != nullptr)
        profile->set_LoginValue(experience);
    for (int32_t kind = 0; kind < 3; ++kind)
        user->SetCurrency(kind, balances[kind]);

    reply->m_Group = group;
    reply->m_MissionId = missionId;
    reply->m_Zero = 0;
    reply->m_ExperienceGained = gained;
    reply->m_ExperienceBefore = experienceBefore;
    reply->m_LevelBefore = levelBefore;
    reply->m_LevelAfter = profile != nullptr ? profile->get_DisplayValue() : 0;
    // The first positive currency reward, as the item that stands for its
    // kind; else the item of the reply.
    const int32_t currencyItems[3] = {ItemTable::GetIdOfCategory1(), ItemTable::GetIdOfCategory2(), ItemTable::GetIdOfCategory4()};
    reply->m_Reward = nullptr;
    for (int32_t kind = 0; kind < 3 && reply->m_Reward == nullptr; ++kind)
        if (rewards[kind] > 0)
            reply->m_Reward = ItemEntry::New(currencyItems[kind], rewards[kind]);
    if (reply->m_Reward == nullptr)
        reply->m_Reward = ItemEntry::New(itemId, itemAmount);
    return result;
}

// ---------------------------------------------------------------------------
// Achievements (8012 to 8015)
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::RequestAchievements() { return SendEmpty(8012); }

ResultCode ServerProtocol::ParseAchievementsReply(PacketReader* reader, ScriptingListOf<MissionStateRecord*>*& states)
{
    states = ScriptListNew<MissionStateRecord*>(0);
    const ResultCode result = MissionsReplyHead(reader, 8012);
    if (!result.IsSuccess())
        return result;
    struct State
    {
        int32_t chainId, step, progress;
    };
    const int32_t count = reader->ReadByte();
    std::vector<State> read;
    read.reserve(static_cast<size_t>(CapacityFor(reader, count, kMissionsStateSize)));
    for (int32_t i = 0; i < count; ++i)
    {
        State state;
        state.chainId = reader->ReadInt32();
        state.step = reader->ReadByte();
        state.progress = reader->ReadInt32();
        read.push_back(state);
    }
    for (const State& state : read)
    {
        MissionStateRecord* record = ScriptNew<MissionStateRecord>();
        record->m_ChainId = state.chainId;
        record->m_Step = state.step;
        record->m_Progress = state.progress;
        ScriptListAdd(states, record);
    }
    return result;
}

ResultCode ServerProtocol::RequestClaimAchievements(MissionClaimRequest* claims)
{
    if (PendingRequestSet::IsPending1(8014))
        return ResultCode::AlreadyPending();
    ScriptingListOf<MissionClaimItem*>* items = claims != nullptr ? claims->m_Items : nullptr;
    if (items == nullptr)
        return ResultCode::SendFailed();
    const int32_t count = ScriptListCount(items);
    if (!CountFits(count, kByteCountMax))
        return ResultCode::SendFailed();
    for (int32_t i = 0; i < count; ++i)
        if (ScriptListGet(items, i) == nullptr)
            return ResultCode::SendFailed();  // nothing marked or sent for a list with a hole
    ResultCode result;
    PacketWriter* writer = BeginPacket(8014, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        MissionClaimItem* item = ScriptListGet(items, i);
        writer->WriteInt32(item->m_ChainId);
        writer->WriteByte(static_cast<uint8_t>(item->m_Step));
    }
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseClaimAchievementsReply(PacketReader* reader, MissionClaimReply*& reply)
{
    reply = ScriptNew<MissionClaimReply>();
    reply->m_Claims = ScriptListNew<MissionClaimResult*>(0);
    reply->m_Grants = ScriptListNew<MissionClaimGrant*>(0);
    const ResultCode result = MissionsReplyHead(reader, 8014);
    if (!result.IsSuccess())
        return result;
    struct Claim
    {
        int32_t chainId, step;
    };
    const int32_t claimCount = reader->ReadByte();
    std::vector<Claim> claims;
    claims.reserve(static_cast<size_t>(CapacityFor(reader, claimCount, kMissionsClaimSize)));
    for (int32_t i = 0; i < claimCount; ++i)
    {
        Claim claim;
        claim.chainId = reader->ReadInt32();
        claim.step = reader->ReadByte();
        claims.push_back(claim);
    }
    const int32_t grantCount = reader->ReadByte();
    std::vector<MissionsRewardLine> grants;
    grants.reserve(static_cast<size_t>(CapacityFor(reader, grantCount, kMissionsRewardLineSize)));
    for (int32_t i = 0; i < grantCount; ++i)
    {
        MissionsRewardLine grant;
        grant.itemId = reader->ReadInt32();
        grant.amount = reader->ReadInt64();
        grants.push_back(grant);
    }
    for (const Claim& claim : claims)
    {
        MissionClaimResult* record = ScriptNew<MissionClaimResult>();
        record->m_ChainId = claim.chainId;
        record->m_Step = claim.step;
        ScriptListAdd(reply->m_Claims, record);
    }
    for (const MissionsRewardLine& grant : grants)
    {
        MissionClaimGrant* record = ScriptNew<MissionClaimGrant>();
        record->m_ItemId = grant.itemId;
        // The grants are 32-bit amounts: the low half, signed.
        record->m_Amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(grant.amount)));
        ScriptListAdd(reply->m_Grants, record);
    }
    return result;
}

}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMissionBoard);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMissionBoardReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestClaimMissions);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseClaimMissionsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMissionBoardRefresh);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMissionBoardRefreshReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseTrackedMissionNotice);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestTrackedMissionReward);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseTrackedMissionRewardReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestAchievements);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseAchievementsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestClaimAchievements);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseClaimAchievementsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestReportClearedMissions);
