#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/RosterReplies.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptReflection.h"

using Game::PendingRequestSet;
using Game::ServerProtocol;

namespace RosterTesting
{
// The coach and boost stores record what the replies hand them.
class RosterCoachStore : public Game::CoachStore
{
public:
    void Hire(int32_t coachId, int32_t seconds, Game::PlayerList*) override { m_Calls.push_back("hire " + std::to_string(coachId) + "/" + std::to_string(seconds)); }
    void ClearCoach(Game::PlayerList*) override { m_Calls.push_back("clear"); }
    void SetItem(int32_t kind, int32_t value, Game::PlayerList*) override { m_Calls.push_back("item " + std::to_string(kind) + "=" + std::to_string(value)); }
    std::vector<std::string> m_Calls;
};

class RosterBoostStore : public Game::BoostSlotStore
{
public:
    void Set(int32_t slot, int32_t value, int32_t seconds) override
    {
        m_Calls.push_back("slot " + std::to_string(slot) + "=" + std::to_string(value) + "/" + std::to_string(seconds));
    }
    std::vector<std::string> m_Calls;
};
}  // namespace RosterTesting

NUVEX_SCRIPT_CLASS(RosterTesting::RosterCoachStore, Game::CoachStore, NUVEX_GAME_ASSEMBLY, "RosterTesting", "RosterCoachStore");
NUVEX_SCRIPT_CLASS(RosterTesting::RosterBoostStore, Game::BoostSlotStore, NUVEX_GAME_ASSEMBLY, "RosterTesting", "RosterBoostStore");

namespace
{
using Bytes = std::vector<uint8_t>;
using RosterTesting::RosterBoostStore;
using RosterTesting::RosterCoachStore;

class ServerProtocolRosterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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
        hub->set_CoachStore(m_Coach);
        hub->set_BoostSlots(m_Boosts);
    }
    void TearDown() override
    {
        Game::SetGameUi(nullptr);
        FreshStores();
    }
    static void FreshStores()
    {
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::Singleton<Game::DataHub>::s_Instance = nullptr;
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
    EXPECT_EQ((std::vector<std::string>{"hire 501/600", "item 2=0", "item 1=0", "item 2=0", "item 1=0"}), m_Coach->m_Calls);
    EXPECT_EQ((std::vector<std::string>{"slot 2=502/700"}), m_Boosts->m_Calls);
}

TEST_F(ServerProtocolRosterTest, ClubDataCarriesTheBoostUidsAndAFormWithARow)
{
    NetTesting::ClubDataDesc desc = NetTesting::SmallClubData();
    desc.boostUid2 = 802;
    desc.boostUid1 = 801;
    desc.players[0].formModifier = 5;
    const Bytes reply = NetTesting::WithCode(0, NetTesting::ClubDataBytes(desc));
    ASSERT_TRUE(ServerProtocol::ParseClubDataReply(Reader(7401, reply)).IsSuccess());
    EXPECT_EQ((std::vector<std::string>{"hire 501/600", "item 2=0", "item 1=0", "item 2=802", "item 1=801"}), m_Coach->m_Calls);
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
    EXPECT_TRUE(m_Coach->m_Calls.empty());
}
}  // namespace
