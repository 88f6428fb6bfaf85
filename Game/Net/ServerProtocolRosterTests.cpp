#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/Hub/NamedSlots.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/testing/ItemTableTestSupport.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/RosterRecords.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/RosterReplies.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptReflection.h"

using Game::PendingRequestSet;
using Game::ServerProtocol;

namespace RosterTesting
{
// The coach and boost stores record what the replies hand them into a log
// the fixture owns (script objects run no destructors).
class RosterCoachStore : public Game::CoachStore
{
public:
    std::vector<std::string>* m_Log = nullptr;
    void Hire(int32_t coachId, int32_t seconds, Game::PlayerList*) override { m_Log->push_back("hire " + std::to_string(coachId) + "/" + std::to_string(seconds)); }
    void ClearCoach(Game::PlayerList*) override { m_Log->push_back("clear"); }
    void Reapply(Game::PlayerList*) override { m_Log->push_back("off"); }
    void Refresh(Game::PlayerList*) override { m_Log->push_back("on"); }
    void SetItem(int32_t kind, int32_t value, Game::PlayerList*) override { m_Log->push_back("item " + std::to_string(kind) + "=" + std::to_string(value)); }
};

class RosterBoostStore : public Game::BoostSlotStore
{
public:
    std::vector<std::string>* m_Log = nullptr;
    void Set(int32_t slot, int32_t value, int32_t seconds) override
    {
        m_Log->push_back("slot " + std::to_string(slot) + "=" + std::to_string(value) + "/" + std::to_string(seconds));
    }
};
}  // namespace RosterTesting

NUVEX_SCRIPT_CLASS(RosterTesting::RosterCoachStore, Game::CoachStore, NUVEX_GAME_ASSEMBLY, "RosterTesting", "RosterCoachStore");
NUVEX_SCRIPT_CLASS(RosterTesting::RosterBoostStore, Game::BoostSlotStore, NUVEX_GAME_ASSEMBLY, "RosterTesting", "RosterBoostStore");

namespace
{
using Bytes = std::vector<uint8_t>;
using RosterTesting::RosterBoostStore;
using RosterTesting::RosterCoachStore;

class ServerProtocolRosterTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        FreshStores();
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        m_Tables.AddCompletePlayer({.id = 1, .position = 6});
        m_Tables.AddCompletePlayer({.id = 2, .position = 1});
        m_Tables.AddCompletePlayer({.id = 3, .position = 4});
        m_Tables.Load();
        Game::DataHub* hub = Game::DataHub::get_Instance();
        hub->set_Players(ScriptNew<Game::PlayerStore>());
        hub->set_MatchStore(ScriptNew<Game::MatchStore>());
        m_Coach = ScriptNew<RosterCoachStore>();
        m_Boosts = ScriptNew<RosterBoostStore>();
        m_Coach->m_Log = &m_CoachCalls;
        m_Boosts->m_Log = &m_BoostCalls;
        hub->set_CoachStore(m_Coach);
        hub->set_BoostSlots(m_Boosts);
        // The boost items the inventory holds are items of the table.
        ItemTableTesting::AddItemRows(901, 902);
    }
    void TearDown() override
    {
        ItemTableTesting::ClearItemRows();
        Game::SetGameUi(nullptr);
        FreshStores();
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    std::vector<std::pair<uint16_t, Bytes>> TakeSent()
    {
        std::vector<std::pair<uint16_t, Bytes>> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }
    // A lineup: 21 (order 0, position 2) and 22 (order 1, position 6) in
    // the first team, 23 in the reserve, 24 in the second team.
    void FillLineup()
    {
        Store()->AddMain(21, 1, 0, 2);
        Store()->AddMain(22, 1, 1, 6);
        Store()->AddReserve(23, 3);
        Store()->AddSecond(24, 1);
        m_CoachCalls.clear();
    }
    static void FreshStores()
    {
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::Singleton<Game::DataHub>::s_Instance = nullptr;
        Game::Singleton<Game::Inventory>::s_Instance = nullptr;
    }
    static Game::PacketReader* Reader(uint16_t opcode, const Bytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    static Game::PlayerStore* Store() { return Game::DataHub::get_Instance()->get_Players(); }
    // "<instance id>@<group>:<order>/<position>" for every player, group by group.
    static std::string Roster()
    {
        std::string out;
        for (int32_t group = 0; group < Game::PlayerStore::kGroupCount; ++group)
        {
            ScriptingListOf<Game::PlayerRecord*>* players = Store()->GetPlayers(group);
            for (int32_t i = 0; i < players->m_Size; ++i)
            {
                Game::PlayerRecord* p = ScriptListGet(players, i);
                out += std::to_string(p->get_InstanceId()) + "@" + std::to_string(group) + ":" + std::to_string(p->get_AssignedOrder()) + "/" +
                       std::to_string(p->get_AssignedPosition()) + " ";
            }
        }
        return out;
    }
    // Everything 7401 writes, to compare before and after.
    static std::string Club()
    {
        Game::DataHub* hub = Game::DataHub::get_Instance();
        Game::UserInfo* user = Game::UserInfo::get_Instance();
        return Roster() + "|" + std::to_string(hub->get_ClubId()) + "|" + std::to_string(hub->get_LoadStep()) + "|" +
               std::to_string(user->GetCurrency(6)) + "," + std::to_string(user->GetCurrency(7)) + "," + std::to_string(user->GetCurrency(8)) + "|" +
               std::to_string(Store()->get_ReserveLimit()) + "," + std::to_string(Store()->get_SecondLimit()) + "|" +
               std::to_string(hub->get_MatchStore()->GetEntry(3)->m_Grade->m_Score) + "," +
               std::to_string(hub->get_MatchStore()->GetEntry(4)->m_Grade->m_Score);
    }

    PlayerRecordTesting::PlayerRecordTables m_Tables;
    Game::RecordingGameUi m_Ui;
    RosterCoachStore* m_Coach = nullptr;
    RosterBoostStore* m_Boosts = nullptr;
    std::vector<std::string> m_CoachCalls;
    std::vector<std::string> m_BoostCalls;
};

TEST_F(ServerProtocolRosterTest, ClubDataRebuildsTheClubInWireOrder)
{
    Game::UserInfo::get_Instance()->SetCurrency(8, 44);
    Store()->AddReserve(77, 3);
    ASSERT_TRUE(ServerProtocol::BeginRequest(1, 7400, true));

    const Bytes reply = NetTesting::WithCode(0, NetTesting::ClubDataBytes(NetTesting::SmallClubData()));
    ASSERT_TRUE(ServerProtocol::ParseClubDataReply(Reader(7401, reply)).IsSuccess());

    EXPECT_EQ(0, PendingRequestSet::GetCount(1));
    // The old player is gone; the unknown player id added nothing and the
    // block after it was read in place.
    EXPECT_EQ("11@1:2/6 12@2:-1/13 ", Roster()) << "reserve empty, 11 in the lineup at order 2, position 6; 12 in the second team";
    EXPECT_EQ(Roster() + "|3|1|5000,70,0|40,12|1300,1400", Club()) << "club key, load step 1, amounts 6, 7 and 8 := 0, capacities, ranked points";
    Game::PlayerRecord* first = Store()->FindPlayer(11);
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(first->get_Flag()) << "locked";
    EXPECT_EQ(2, first->get_Condition());
    EXPECT_EQ(4, first->get_Stamina()) << "the second value";
    EXPECT_EQ(25, first->get_Progress()->get_State()->get_Points());
    EXPECT_EQ(3, first->get_Progress()->get_State()->get_Level());
    EXPECT_EQ(5, first->GetGroup(3)->Get(0));
    EXPECT_EQ(7, first->GetGroup(3)->Get(20));
    EXPECT_EQ(3, first->get_Form()->get_Grade()) << "no form row: 2 plus the modifier";
    EXPECT_FALSE(Store()->FindPlayer(12)->get_Flag());
    EXPECT_EQ(4, Store()->FindPlayer(12)->get_Condition());
    // Kind 0 is the team effect, kinds 1-3 support slots, kind 4 ignored;
    // boost slots 2 then 1 cleared and set.
    EXPECT_EQ((std::vector<std::string>{"hire 501/600", "item 2=0", "item 1=0", "item 2=0", "item 1=0"}), m_CoachCalls);
    EXPECT_EQ((std::vector<std::string>{"slot 2=502/700"}), m_BoostCalls);
}

TEST_F(ServerProtocolRosterTest, ClubDataCarriesTheBoostUidsAndAFormWithARow)
{
    NetTesting::ClubDataDesc desc = NetTesting::SmallClubData();
    desc.boostUid2 = 802;
    desc.boostUid1 = 801;
    desc.players[0].formModifier = 5;
    const Bytes reply = NetTesting::WithCode(0, NetTesting::ClubDataBytes(desc));
    ASSERT_TRUE(ServerProtocol::ParseClubDataReply(Reader(7401, reply)).IsSuccess());
    EXPECT_EQ((std::vector<std::string>{"hire 501/600", "item 2=0", "item 1=0", "item 2=802", "item 1=801"}), m_CoachCalls);
    EXPECT_EQ(4, Store()->FindPlayer(11)->get_Form()->get_Grade()) << "the form level is at most 4";
}

TEST_F(ServerProtocolRosterTest, AFailedOrCutClubDataChangesNothing)
{
    Store()->AddReserve(77, 3);
    const std::string before = Club();
    ASSERT_FALSE(ServerProtocol::ParseClubDataReply(Reader(7401, {0x10, 0x27})).IsSuccess());
    EXPECT_EQ(before, Club());
    const Bytes reply = NetTesting::WithCode(0, NetTesting::ClubDataBytes(NetTesting::SmallClubData()));
    for (size_t cut = 0; cut < reply.size(); ++cut)
    {
        const Bytes part(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { ServerProtocol::ParseClubDataReply(Reader(7401, part)); })) << "cut at " << cut;
        EXPECT_EQ(before, Club()) << "cut at " << cut;
    }
    EXPECT_TRUE(m_CoachCalls.empty());
}

Bytes RosterPair(int32_t a, uint8_t a1, uint8_t a2, int32_t b, uint8_t b1, uint8_t b2)
{
    Bytes out = {0, 0};
    NetTesting::LoginBytes::I32(out, a);
    out.push_back(a1);
    out.push_back(a2);
    NetTesting::LoginBytes::I32(out, b);
    out.push_back(b1);
    out.push_back(b2);
    return out;
}

// Incoming player, order, position, then the first-team player.
Bytes RosterIncoming(int32_t incoming, uint8_t order, uint8_t position, int32_t firstTeam)
{
    Bytes out = {0, 0};
    NetTesting::LoginBytes::I32(out, incoming);
    out.push_back(order);
    out.push_back(position);
    NetTesting::LoginBytes::I32(out, firstTeam);
    return out;
}

TEST_F(ServerProtocolRosterTest, SwapRepliesCheckTheClientsSwapAgainstTheServers)
{
    struct Case
    {
        const char* name;
        uint16_t opcode;
        Bytes reply;
        uint16_t detail;
        const char* roster;
        bool bonusesCycled;
    };
    const Case cases[] = {
        {"orders agree", 7414, RosterPair(21, 1, 0, 22, 0, 0), 0, "23@0:-1/13 21@1:1/2 22@1:0/6 24@2:-1/13 ", true},
        {"first order differs", 7414, RosterPair(21, 5, 0, 22, 0, 0), 3, "23@0:-1/13 21@1:1/2 22@1:0/6 24@2:-1/13 ", true},
        {"second order differs", 7414, RosterPair(21, 1, 0, 22, 5, 0), 4, "23@0:-1/13 21@1:1/2 22@1:0/6 24@2:-1/13 ", true},
        {"a reserve player is no first-team player", 7414, RosterPair(21, 1, 0, 23, 0, 0), 1, "23@0:-1/13 21@1:0/2 22@1:1/6 24@2:-1/13 ", true},
        {"reserve swap agrees", 7416, RosterIncoming(23, 1, 6, 22), 0, "22@0:-1/13 21@1:0/2 23@1:1/6 24@2:-1/13 ", true},
        {"reserve swap position differs", 7416, RosterIncoming(23, 1, 7, 22), 3, "22@0:-1/13 21@1:0/2 23@1:1/6 24@2:-1/13 ", true},
        {"second-team swap agrees", 7418, RosterIncoming(24, 0, 2, 21), 0, "23@0:-1/13 22@1:1/6 24@1:0/2 21@2:-1/13 ", true},
        {"second-team player not in the second team", 7418, RosterIncoming(23, 0, 2, 21), 1, "23@0:-1/13 21@1:0/2 22@1:1/6 24@2:-1/13 ", true},
        {"positions agree", 7420, RosterPair(21, 0, 6, 22, 0, 2), 0, "23@0:-1/13 21@1:0/6 22@1:1/2 24@2:-1/13 ", false},
        {"second position differs", 7420, RosterPair(21, 0, 6, 22, 0, 9), 4, "23@0:-1/13 21@1:0/6 22@1:1/2 24@2:-1/13 ", false},
    };
    for (const Case& c : cases)
    {
        Game::DataHub::get_Instance()->set_Players(ScriptNew<Game::PlayerStore>());
        FillLineup();
        ASSERT_TRUE(ServerProtocol::BeginRequest(1, static_cast<uint16_t>(c.opcode - 1), true)) << c.name;
        Game::PacketReader* reader = Reader(c.opcode, c.reply);
        Game::ResultCode result;
        switch (c.opcode)
        {
        case 7414: result = ServerProtocol::ParseSwapOrderReply(reader); break;
        case 7416: result = ServerProtocol::ParseSwapWithReserveReply(reader); break;
        case 7418: result = ServerProtocol::ParseSwapWithSecondTeamReply(reader); break;
        default: result = ServerProtocol::ParseSwapPositionReply(reader); break;
        }
        EXPECT_EQ(c.detail, result.m_Detail) << c.name;
        EXPECT_EQ(c.detail == 0, result.IsSuccess()) << c.name;
        EXPECT_EQ(c.roster, Roster()) << c.name;
        const std::vector<std::string> cycled = c.bonusesCycled ? std::vector<std::string>{"off", "on"} : std::vector<std::string>();
        EXPECT_EQ(cycled, m_CoachCalls)
            << c.name << ": bonuses off before the swap and back on after it, whatever the check";
        EXPECT_EQ(0, PendingRequestSet::GetCount(1)) << c.name;
    }
}

TEST_F(ServerProtocolRosterTest, AFailedSwapReplyChangesNothing)
{
    FillLineup();
    const std::string before = Roster();
    EXPECT_FALSE(ServerProtocol::ParseSwapOrderReply(Reader(7414, {0x10, 0x27})).IsSuccess());
    EXPECT_EQ(before, Roster());
    EXPECT_TRUE(m_CoachCalls.empty());
}

TEST_F(ServerProtocolRosterTest, SaveLineupReleasesBothTeamsAndRebuildsThem)
{
    FillLineup();
    Bytes reply = {0, 0, 2};
    NetTesting::LoginBytes::I32(reply, 23);
    reply.insert(reply.end(), {0, 4});  // order, then position
    NetTesting::LoginBytes::I32(reply, 24);
    reply.insert(reply.end(), {1, 6});
    reply.push_back(1);
    NetTesting::LoginBytes::I32(reply, 21);
    ASSERT_TRUE(ServerProtocol::ParseSaveLineupReply(Reader(7422, reply)).IsSuccess());
    EXPECT_EQ("22@0:1/6 23@1:0/4 24@1:1/6 21@2:0/2 ", Roster());
    EXPECT_EQ((std::vector<std::string>{"off", "on"}), m_CoachCalls);
    // Cut short, nothing changes.
    const std::string after = Roster();
    for (size_t cut = 2; cut < reply.size(); ++cut)
    {
        const Bytes part(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { ServerProtocol::ParseSaveLineupReply(Reader(7422, part)); })) << cut;
        EXPECT_EQ(after, Roster()) << cut;
    }
}

TEST_F(ServerProtocolRosterTest, MovesAnswerTheFirstMovedPlayerAndTheCountLessOne)
{
    FillLineup();
    Store()->AddReserve(25, 3);
    Bytes reply = {0, 0, 3};
    for (int32_t id : {99, 23, 25})
        NetTesting::LoginBytes::I32(reply, id);
    Game::PlayerMoveReply* moved = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseMoveToSecondTeamReply(Reader(7426, reply), moved).IsSuccess());
    ASSERT_NE(nullptr, moved);
    EXPECT_EQ(23, moved->m_FirstMoved->get_InstanceId()) << "the unknown 99 moved nothing";
    EXPECT_EQ(2, moved->m_CountLessOne);
    EXPECT_EQ("21@1:0/2 22@1:1/6 24@2:-1/13 23@2:-1/13 25@2:-1/13 ", Roster());
    Bytes back = {0, 0, 1};
    NetTesting::LoginBytes::I32(back, 24);
    ASSERT_TRUE(ServerProtocol::ParseMoveToReserveReply(Reader(7428, back), moved).IsSuccess());
    EXPECT_EQ(24, moved->m_FirstMoved->get_InstanceId());
    EXPECT_EQ(0, moved->m_CountLessOne);
    EXPECT_EQ("24@0:-1/13 21@1:0/2 22@1:1/6 23@2:-1/13 25@2:-1/13 ", Roster());
}

TEST_F(ServerProtocolRosterTest, LineupRequestsWriteTheirListsAndRefuseListsTheirCountCannotHold)
{
    FillLineup();
    auto* entries = ScriptListNew<Game::RosterLineupEntry*>(2);
    ScriptListAdd(entries, Game::RosterLineupEntry::New(Store()->FindPlayer(21), 2, 0));
    ScriptListAdd(entries, Game::RosterLineupEntry::New(Store()->FindPlayer(22), 6, 1));
    ASSERT_TRUE(ServerProtocol::RequestSaveLineup(entries, nullptr).IsSuccess());
    EXPECT_EQ((std::vector<std::pair<uint16_t, Bytes>>{{7421, {2, 21, 0, 0, 0, 0, 2, 22, 0, 0, 0, 1, 6, 0}}}), TakeSent())
        << "player, order, position; no second-team list writes count 0";
    PendingRequestSet::Clear1();

    auto* many = ScriptListNew<Game::RosterLineupEntry*>(256);
    for (int32_t i = 0; i < 256; ++i)
        ScriptListAdd(many, Game::RosterLineupEntry::New(Store()->FindPlayer(21), 2, 0));
    auto* players = ScriptListNew<Game::PlayerRecord*>(256);
    for (int32_t i = 0; i < 256; ++i)
        ScriptListAdd(players, Store()->FindPlayer(23));
    auto* ids = ScriptListNew<int32_t>(256);
    for (int32_t i = 0; i < 256; ++i)
        ScriptListAdd(ids, 23);
    EXPECT_EQ(Game::ResultCode::SendFailed().m_Detail, ServerProtocol::RequestSaveLineup(many, nullptr).m_Detail);
    EXPECT_EQ(Game::ResultCode::SendFailed().m_Detail, ServerProtocol::RequestSaveLineup(entries, ids).m_Detail);
    EXPECT_EQ(Game::ResultCode::SendFailed().m_Detail, ServerProtocol::RequestMoveToSecondTeam(players).m_Detail);
    EXPECT_EQ(Game::ResultCode::SendFailed().m_Detail, ServerProtocol::RequestMoveToReserve(players).m_Detail);
    EXPECT_EQ(0, PendingRequestSet::GetCount(1)) << "nothing marked";
    EXPECT_TRUE(TakeSent().empty());

    ScriptListRemoveAt(players, 0);
    ASSERT_TRUE(ServerProtocol::RequestMoveToReserve(players).IsSuccess()) << "255 players fit a byte count";
    EXPECT_EQ(1u + 255u * 4u, TakeSent().at(0).second.size());
}

TEST_F(ServerProtocolRosterTest, TeamEffectAndSupportRepliesSetTheHubAndTheBalances)
{
    Bytes effect = {0, 0, 1, 2};
    NetTesting::LoginBytes::I32(effect, 610);
    effect.push_back(3);
    NetTesting::LoginBytes::I32(effect, 3600);
    NetTesting::LoginBytes::I32(effect, 0);
    NetTesting::LoginBytes::I32(effect, 0);
    NetTesting::LoginBytes::I64(effect, 111);
    NetTesting::LoginBytes::I64(effect, 222);
    ASSERT_TRUE(ServerProtocol::ParseSetTeamEffectReply(Reader(7432, effect)).IsSuccess());
    EXPECT_EQ((std::vector<std::string>{"clear", "hire 610/3600"}), m_CoachCalls);
    Bytes support = {0, 0, 3};
    NetTesting::LoginBytes::I32(support, 620);
    support.push_back(1);
    NetTesting::LoginBytes::I32(support, 900);
    NetTesting::LoginBytes::I32(support, 0);
    NetTesting::LoginBytes::I32(support, 0);
    NetTesting::LoginBytes::I64(support, 333);
    NetTesting::LoginBytes::I64(support, 444);
    ASSERT_TRUE(ServerProtocol::ParseSetSupportReply(Reader(7434, support)).IsSuccess());
    EXPECT_EQ((std::vector<std::string>{"slot 3=620/900"}), m_BoostCalls);
    EXPECT_EQ(333, Game::UserInfo::get_Instance()->GetCurrency(0));
    EXPECT_EQ(444, Game::UserInfo::get_Instance()->GetCurrency(1));
    // Cut short, neither applies anything.
    m_CoachCalls.clear();
    m_BoostCalls.clear();
    for (size_t cut = 2; cut < effect.size(); ++cut)
    {
        EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { ServerProtocol::ParseSetTeamEffectReply(Reader(7432, Bytes(effect.begin(), effect.begin() + static_cast<std::ptrdiff_t>(cut)))); }));
        if (cut < support.size())
            EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { ServerProtocol::ParseSetSupportReply(Reader(7434, Bytes(support.begin(), support.begin() + static_cast<std::ptrdiff_t>(cut)))); }));
    }
    EXPECT_TRUE(m_CoachCalls.empty());
    EXPECT_TRUE(m_BoostCalls.empty());
    EXPECT_EQ(333, Game::UserInfo::get_Instance()->GetCurrency(0));
}

TEST_F(ServerProtocolRosterTest, BoostSlotStepsSetOnlyAHeldUidAndAlwaysRemoveTheConsumedOne)
{
    struct Case
    {
        const char* name;
        uint16_t opcode;
        int32_t uid;
        uint8_t start;
        uint8_t consumed;
        std::vector<std::string> calls;
        int32_t slotsLeft;
        int32_t heldKind;  // uid 71's item afterwards: a started one is timed for the reply's seconds
        int32_t heldDuration;
    };
    const Case cases[] = {
        {"held uid into slot 2, started", 7436, 71, 1, 0, {"item 2=0", "item 2=71"}, 2, Game::ItemEntry::kTimedKind, 60},
        {"held uid into slot 1, not started, consuming 72", 7440, 71, 0, 1, {"item 1=0", "item 1=71"}, 1, 0, 0},
        {"a uid the inventory lacks changes no slot; 72 still consumed", 7436, 99, 1, 1, {}, 1, 0, 0},
    };
    for (const Case& c : cases)
    {
        Game::Singleton<Game::Inventory>::s_Instance = nullptr;
        Game::Inventory::get_Instance()->AddOrUpdate(71, 901, 1, 0, 0, 0);
        Game::Inventory::get_Instance()->AddOrUpdate(72, 902, 1, 0, 0, 0);
        m_CoachCalls.clear();
        Bytes reply = {0, 0};
        NetTesting::LoginBytes::I32(reply, c.uid);
        NetTesting::LoginBytes::I32(reply, 0);
        NetTesting::LoginBytes::I32(reply, 0);
        reply.push_back(c.start);
        NetTesting::LoginBytes::I32(reply, 60);
        reply.push_back(c.consumed);
        NetTesting::LoginBytes::I32(reply, 72);
        const Game::ResultCode result = c.opcode == 7436 ? ServerProtocol::ParseSetBoostSlot2Reply(Reader(7436, reply))
                                                         : ServerProtocol::ParseSetBoostSlot1Reply(Reader(7440, reply));
        EXPECT_TRUE(result.IsSuccess()) << c.name;
        EXPECT_EQ(c.calls, m_CoachCalls) << c.name;
        EXPECT_EQ(c.slotsLeft, Game::Inventory::get_Instance()->get_Count()) << c.name;
        Game::ItemEntry* held = Game::Inventory::get_Instance()->GetSlot(71)->get_Item();
        EXPECT_EQ(c.heldKind, held->get_Kind()) << c.name;
        EXPECT_EQ(c.heldDuration, held->get_Duration()) << c.name;
        EXPECT_EQ(c.heldDuration > 0, !held->get_Timer()->IsExpired()) << c.name;
    }
    // Clearing: slot cleared; the consumed uid removed when flagged.
    m_CoachCalls.clear();
    ASSERT_TRUE(ServerProtocol::ParseClearBoostSlot1Reply(Reader(7442, {0, 0, 1, 71, 0, 0, 0})).IsSuccess());
    ASSERT_TRUE(ServerProtocol::ParseClearBoostSlot2Reply(Reader(7438, {0, 0, 0, 99, 0, 0, 0})).IsSuccess());
    EXPECT_EQ((std::vector<std::string>{"item 1=0", "item 2=0"}), m_CoachCalls);
    EXPECT_EQ(0, Game::Inventory::get_Instance()->get_Count());
}

TEST_F(ServerProtocolRosterTest, Reply7430IsReadAndDroppedAroundTheLineupBonuses)
{
    ASSERT_TRUE(ServerProtocol::Parse7429Reply(Reader(7430, {0, 0, 1, 5, 0, 0, 0, 0})).IsSuccess());
    EXPECT_EQ((std::vector<std::string>{"off", "on"}), m_CoachCalls);
    m_CoachCalls.clear();
    EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { ServerProtocol::Parse7429Reply(Reader(7430, {0, 0, 1, 5, 0, 0, 0})); }));
    EXPECT_TRUE(m_CoachCalls.empty());
}

TEST_F(ServerProtocolRosterTest, PlayerRepliesChangeTheFoundPlayerAndSkipTheMissingOne)
{
    FillLineup();
    Game::PlayerRecord* p = Store()->FindPlayer(21);
    p->RefreshProgress();
    Game::UserInfo* user = Game::UserInfo::get_Instance();

    // 7444: growth points and balance 6.
    ASSERT_TRUE(ServerProtocol::ParseGrantPlayerPointsReply(Reader(7444, NetTesting::WithCode(0, NetTesting::PlayerReplyBody(7444)))).IsSuccess());
    EXPECT_EQ(40, p->get_Progress()->get_State()->get_Points());
    EXPECT_EQ(600, user->GetCurrency(6));

    // 7446: ability 4 trained by one, points 0, new level 2.
    Game::PlayerTrainReply* trained = nullptr;
    const int32_t before = p->SumBonusSecondary(4);
    ASSERT_TRUE(ServerProtocol::ParseTrainPlayerReply(Reader(7446, NetTesting::WithCode(0, NetTesting::PlayerReplyBody(7446))), trained).IsSuccess());
    ASSERT_NE(nullptr, trained);
    EXPECT_EQ((std::vector<int32_t>{21, 0, 4, 1, before}), (std::vector<int32_t>{trained->m_PlayerId, trained->m_Zero, trained->m_AbilityIndex, trained->m_Result, trained->m_ValueBefore}));
    EXPECT_EQ(1, p->GetGroup(3)->Get(4));
    EXPECT_EQ(p->SumBonusSecondary(4), trained->m_ValueAfter);
    EXPECT_EQ(0, p->get_Progress()->get_State()->get_Points());
    EXPECT_EQ(2, p->get_Progress()->get_State()->get_Level());
    EXPECT_EQ((std::vector<int64_t>{601, 10, 11}), (std::vector<int64_t>{user->GetCurrency(6), user->GetCurrency(0), user->GetCurrency(1)}));

    // 7448: the player becomes player 3, tables cleared, form without row.
    ASSERT_TRUE(ServerProtocol::ParseUpgradePlayerReply(Reader(7448, NetTesting::WithCode(0, NetTesting::PlayerReplyBody(7448)))).IsSuccess());
    EXPECT_EQ(3, p->get_Id());
    EXPECT_EQ(0, p->GetGroup(3)->Get(4));
    EXPECT_EQ(0, p->get_Progress()->get_State()->get_Level());
    EXPECT_EQ(2, p->get_Form()->get_Grade());
    EXPECT_EQ(13, user->GetCurrency(1));

    // 7450, 7452: outs and balances.
    int32_t value = 0;
    int32_t balance7 = 0;
    ScriptingListOf<int32_t>* ids = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseReleasePlayersReply(Reader(7450, NetTesting::WithCode(0, NetTesting::PlayerReplyBody(7450))), value, ids).IsSuccess());
    EXPECT_EQ(5, value);
    EXPECT_EQ(2, ScriptListCount(ids));
    EXPECT_EQ(602, user->GetCurrency(6));
    ASSERT_TRUE(ServerProtocol::ParseExchangePlayersReply(Reader(7452, NetTesting::WithCode(0, NetTesting::PlayerReplyBody(7452))), value, balance7, ids).IsSuccess());
    EXPECT_EQ((std::vector<int64_t>{11, 703, 703, 1}), (std::vector<int64_t>{value, balance7, user->GetCurrency(7), ScriptListCount(ids)}));

    // 7454: changed and found: the gear reply and the balances 7, 0, 1.
    Game::GearChangeReply* gear = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseEquipGearReply(Reader(7454, NetTesting::WithCode(0, NetTesting::PlayerReplyBody(7454))), gear).IsSuccess());
    EXPECT_TRUE(gear->m_Changed);
    EXPECT_EQ((std::vector<int32_t>{21, 1, 0, 9}), (std::vector<int32_t>{gear->m_PlayerId, gear->m_GearSlot, gear->m_ItemId, gear->m_Value}));
    EXPECT_EQ((std::vector<int64_t>{704, 14, 15}), (std::vector<int64_t>{user->GetCurrency(7), user->GetCurrency(0), user->GetCurrency(1)}));

    // 7456: 21 locked, the unknown 99 skipped.
    ASSERT_TRUE(ServerProtocol::ParseSetPlayerLockReply(Reader(7456, NetTesting::WithCode(0, NetTesting::PlayerReplyBody(7456)))).IsSuccess());
    EXPECT_TRUE(p->get_Flag());

    // 7458: one of uid 71 used up, 21's form modifier, 99 skipped, the
    // trailing int32 read.
    Game::Inventory::get_Instance()->AddOrUpdate(71, 901, 1, 0, 0, 0);
    ScriptingListOf<Game::PlayerRecord*>* formed = nullptr;
    Game::PacketReader* reader = Reader(7458, NetTesting::WithCode(0, NetTesting::PlayerReplyBody(7458)));
    ASSERT_TRUE(ServerProtocol::ParseUseFormItemReply(reader, formed).IsSuccess());
    EXPECT_TRUE(reader->get_IsAtEnd());
    EXPECT_EQ(0, Game::Inventory::get_Instance()->get_Count());
    ASSERT_EQ(1, ScriptListCount(formed));
    EXPECT_EQ(3, p->get_Form()->get_Grade()) << "no form row: 2 plus modifier 1";
}

TEST_F(ServerProtocolRosterTest, CutPlayerRepliesChangeNothing)
{
    FillLineup();
    Game::Inventory::get_Instance()->AddOrUpdate(71, 901, 1, 0, 0, 0);
    Game::PlayerRecord* p = Store()->FindPlayer(21);
    p->RefreshProgress();
    for (uint16_t opcode : {7444, 7446, 7448, 7450, 7452, 7454, 7456, 7458})
    {
        const Bytes reply = NetTesting::WithCode(0, NetTesting::PlayerReplyBody(opcode));
        for (size_t cut = 2; cut < reply.size(); ++cut)
        {
            Game::PacketReader* reader = Reader(opcode, Bytes(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(cut)));
            const std::string raised = NetTesting::Raised([&] {
                int32_t value = 0, balance = 0;
                ScriptingListOf<int32_t>* ids = nullptr;
                ScriptingListOf<Game::PlayerRecord*>* players = nullptr;
                Game::PlayerTrainReply* train = nullptr;
                Game::GearChangeReply* gear = nullptr;
                switch (opcode)
                {
                case 7444: ServerProtocol::ParseGrantPlayerPointsReply(reader); break;
                case 7446: ServerProtocol::ParseTrainPlayerReply(reader, train); break;
                case 7448: ServerProtocol::ParseUpgradePlayerReply(reader); break;
                case 7450: ServerProtocol::ParseReleasePlayersReply(reader, value, ids); break;
                case 7452: ServerProtocol::ParseExchangePlayersReply(reader, value, balance, ids); break;
                case 7454: ServerProtocol::ParseEquipGearReply(reader, gear); break;
                case 7456: ServerProtocol::ParseSetPlayerLockReply(reader); break;
                default: ServerProtocol::ParseUseFormItemReply(reader, players); break;
                }
            });
            EXPECT_EQ("EndOfStreamException", raised) << opcode << " cut at " << cut;
        }
    }
    EXPECT_EQ(1, p->get_Id());
    EXPECT_EQ(0, p->get_Progress()->get_State()->get_Points());
    EXPECT_FALSE(p->get_Flag());
    EXPECT_EQ(1, Game::Inventory::get_Instance()->get_Count());
    for (int32_t kind : {0, 1, 6, 7})
        EXPECT_EQ(0, Game::UserInfo::get_Instance()->GetCurrency(kind)) << kind;
}

TEST_F(ServerProtocolRosterTest, NamedSlotListsArePaddedToFiveSlotsAndSorted)
{
    namespace W = NetTesting::LoginBytes;
    Bytes reply = {0, 0, 9};
    W::I32(reply, 7);
    W::I32(reply, 8);
    reply.push_back(2);  // list 0: slots 2 and 1
    W::I32(reply, 31), W::Text(reply, "B"), W::I32(reply, 2);
    W::I32(reply, 30), W::Text(reply, "A"), W::I32(reply, 1);
    reply.push_back(5);  // list 1: five slots, in reverse
    for (int32_t n = 5; n >= 1; --n)
        W::I32(reply, 40 + n), W::Text(reply, "N"), W::I32(reply, n);
    ASSERT_TRUE(ServerProtocol::BeginRequest(1, 7402, false));
    Game::NamedSlotStore* store = ScriptNew<Game::NamedSlotStore>();
    Game::PacketReader* reader = Reader(7403, reply);
    ASSERT_TRUE(ServerProtocol::ParseNamedSlotsReply(reader, store).IsSuccess());
    EXPECT_TRUE(reader->get_IsAtEnd());
    EXPECT_EQ(0, PendingRequestSet::GetCount(1));
    EXPECT_EQ(0, m_Ui.WaitCount()) << "neither shown nor hidden";
    EXPECT_EQ((std::vector<int32_t>{7, 8, 9}), (std::vector<int32_t>{store->m_HeaderA, store->m_HeaderB, store->m_HeaderC}));
    auto shown = [](ScriptingListOf<Game::NamedSlot*>* list) {
        std::string out;
        for (int32_t i = 0; i < ScriptListCount(list); ++i)
        {
            Game::NamedSlot* slot = ScriptListGet(list, i);
            out += std::to_string(slot->m_SlotNumber) + ":" + std::to_string(slot->m_Id) + (slot->m_Name == nullptr ? "-" : ScriptingStringToUtf8(slot->m_Name)) + " ";
        }
        return out;
    };
    EXPECT_EQ("1:30A 2:31B 3:0- 4:0- 5:0- ", shown(store->GetList(0)));
    EXPECT_EQ("1:41N 2:42N 3:43N 4:44N 5:45N ", shown(store->GetList(1))) << "five entries get no empty slot";
    // Cut short: the store keeps what it had.
    for (size_t cut = 2; cut < reply.size(); ++cut)
        EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { ServerProtocol::ParseNamedSlotsReply(Reader(7403, Bytes(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(cut))), store); }));
    EXPECT_EQ("1:30A 2:31B 3:0- 4:0- 5:0- ", shown(store->GetList(0)));
    // Without a store the reply fills the data hub's own.
    Game::DataHub::get_Instance()->Init();
    Game::NamedSlotStore* hubStore = Game::DataHub::get_Instance()->get_NamedSlotStore();
    ASSERT_NE(nullptr, hubStore);
    ASSERT_TRUE(ServerProtocol::ParseNamedSlotsReply(Reader(7403, reply), nullptr).IsSuccess());
    EXPECT_EQ("1:41N 2:42N 3:43N 4:44N 5:45N ", shown(hubStore->GetList(1)));
    Game::KeyedRecordStore* counters = Game::DataHub::get_Instance()->get_KeyedRecords();
    EXPECT_EQ((std::vector<int32_t>{7, 8, 9}), (std::vector<int32_t>{counters->get_CountA(), counters->get_CountB(), counters->get_CountC()}))
        << "the byte first on the wire is CountC";
    EXPECT_EQ(hubStore, counters->get_Entries()) << "the counter store's entries are the hub's named slots";
    // A cut-short reply leaves the hub's counters and entries as they were.
    EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] {
                  ServerProtocol::ParseNamedSlotsReply(Reader(7403, Bytes(reply.begin(), reply.end() - 1)), nullptr);
              }));
    EXPECT_EQ(7, counters->get_CountA());
    EXPECT_EQ("1:41N 2:42N 3:43N 4:44N 5:45N ", shown(hubStore->GetList(1)));
}

TEST_F(ServerProtocolRosterTest, PlayerBlockReadersReadWholeBlocksAndSkipUnknownPlayers)
{
    namespace W = NetTesting::LoginBytes;
    Bytes bytes;
    W::I32(bytes, 51), W::I32(bytes, 1);      // a known player
    W::I32(bytes, 52), W::I32(bytes, 999);    // an unknown one
    W::I32(bytes, 12), W::I8(bytes, 3);       // growth: points, level, 21 values
    for (int i = 0; i < 21; ++i)
        W::I8(bytes, static_cast<uint8_t>(i == 2 ? 6 : 0));
    W::I32(bytes, 0), W::I32(bytes, 0), W::I32(bytes, 0);  // gear
    W::I32(bytes, 5), W::I8(bytes, 1), W::I8(bytes, 77);   // notice header
    W::I8(bytes, 1), W::I32(bytes, 5), W::I8(bytes, 1);    // id-byte list
    W::I8(bytes, 1), W::I32(bytes, 5);                  // stat-line list
    for (int i = 0; i < 18; ++i)
        W::I16(bytes, i);
    Game::PacketReader* reader = Reader(7500, bytes);
    Game::PlayerRecord* player = nullptr;
    ServerProtocol::ReadPlayer(reader, player);
    ASSERT_NE(nullptr, player);
    EXPECT_EQ(51, player->get_InstanceId());
    Game::PlayerRecord* unknown = nullptr;
    ServerProtocol::ReadPlayerIntoGroup(reader, Store(), unknown);
    EXPECT_EQ(nullptr, unknown);
    EXPECT_EQ(0, Store()->get_ReserveCount());
    ServerProtocol::ReadPlayerGrowth(reader, player);
    EXPECT_EQ(12, player->get_Progress()->get_State()->get_Points());
    EXPECT_EQ(3, player->get_Progress()->get_State()->get_Level());
    EXPECT_EQ(6, player->GetGroup(3)->Get(2));
    ServerProtocol::ReadPlayerGear(reader, nullptr);
    EXPECT_EQ(77, ServerProtocol::SkipNoticeHeader(reader));
    ServerProtocol::SkipIdByteList(reader);
    ServerProtocol::SkipStatLineList(reader);
    EXPECT_TRUE(reader->get_IsAtEnd());
    // A growth block cut short leaves the player as he was.
    EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { ServerProtocol::ReadPlayerGrowth(Reader(7500, {1, 0, 0, 0, 2, 0, 0}), player); }));
    EXPECT_EQ(12, player->get_Progress()->get_State()->get_Points());
}
}  // namespace
