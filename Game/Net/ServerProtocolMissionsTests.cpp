#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/MissionTables.h"
#include "Game/Data/SmallDataTables.h"
#include "Game/Data/UserProfile.h"
#include "Game/Data/testing/ItemTableTestSupport.h"
#include "Game/Missions/MissionBook.h"
#include "Game/Missions/MissionReplies.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/MissionReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptGuid.h"

using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;
using NetTesting::Raised;

namespace
{
using Bytes = std::vector<uint8_t>;

constexpr int64_t kMissionsTestSecond = 10000000;
int64_t g_MissionsTestNow = 0;
int64_t MissionsTestClock()
{
    return g_MissionsTestNow;
}
// The user level: one per 100 experience, from level 1.
int32_t MissionsTestLevel(int64_t experience)
{
    return static_cast<int32_t>(experience / 100) + 1;
}

// The currency items of kinds 0, 1 and 2 (the item table's categories 1,
// 2 and 4).
constexpr int32_t kCurrencyItems[3] = {801, 802, 804};

// The book's tables: stage mission rows 501 and 502 (row 599 is missing);
// reward sets of missions 1 (one line) and 2 (two lines); mission 3 has
// none. The tracker's group 1: missions 11 (step 1, target 5) and 12
// (step 2, target 10).
class ServerProtocolMissionsTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::Singleton<Game::MissionTracker>::s_Instance = nullptr;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        g_MissionsTestNow = 638000000000000000LL;
        ScriptingSetLocalClock(&MissionsTestClock);
        Game::UserProfile::s_LevelLookup = &MissionsTestLevel;
        m_Assets.Set("EightColumnTable", "501\t9501\t9601\t0\t0\t0\t0\t7\n502\t9502\t9602\t0\t0\t0\t0\t8\n");
        m_Assets.Set("MissionRewardTable", "1\t901\t50\t0\t0\n2\t902\t3\t903\t4\n");
        m_Assets.Set("MissionGroupTable", "1\t0\t991\t0\t0\n");
        m_Assets.Set("MissionTable", "11\t1\t1\t8011\t0\t0\t0\t5\t0\t0\n12\t1\t2\t8012\t0\t0\t0\t10\t0\t0\n");
        ASSERT_TRUE(Game::EightColumnTable::get_Instance()->Load());
        ASSERT_TRUE(Game::MissionRewardTable::get_Instance()->Load());
        ASSERT_TRUE(Game::MissionGroupTable::get_Instance()->Load());
        ASSERT_TRUE(Game::MissionTable::get_Instance()->Load());
        Game::MissionTracker::get_Instance()->Init();
        int32_t* special = Game::ItemTable::get_Instance()->m_SpecialIds->Begin();
        for (int32_t i = 0; i < 3; ++i)
        {
            m_SavedSpecial[i] = special[i];
            special[i] = kCurrencyItems[i];
        }
    }
    void TearDown() override
    {
        int32_t* special = Game::ItemTable::get_Instance()->m_SpecialIds->Begin();
        for (int32_t i = 0; i < 3; ++i)
            special[i] = m_SavedSpecial[i];
        Game::MissionTracker::get_Instance()->Reset();
        Game::EightColumnTable::get_Instance()->Unload();
        Game::MissionRewardTable::get_Instance()->Unload();
        Game::MissionGroupTable::get_Instance()->Unload();
        Game::MissionGroupTable::s_Count = 0;
        Game::MissionTable::get_Instance()->Unload();
        Game::UserProfile::s_LevelLookup = nullptr;
        ScriptingSetLocalClock(nullptr);
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::MissionTracker>::s_Instance = nullptr;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    static Game::PacketReader* Reader(uint16_t opcode, const Bytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    std::vector<std::pair<uint16_t, Bytes>> TakeSent()
    {
        std::vector<std::pair<uint16_t, Bytes>> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }
    static Game::MissionBook* Book() { return Game::MissionTracker::get_Instance()->get_TrackStore(); }
    static Game::UserInfo* User() { return Game::UserInfo::get_Instance(); }
    // "<id>:<progress>/<target> s<state> p<percent> r<reward lines> [row]"
    // per entry, then "@<stage>+<seconds left>".
    static std::string BookText()
    {
        std::string out;
        Game::MissionBook* book = Book();
        for (int32_t i = 0; i < book->m_Entries->m_Size; ++i)
        {
            Game::MissionBookEntry* e = ScriptListGet(book->m_Entries, i);
            out += std::to_string(e->get_MissionId()) + ":" + std::to_string(e->get_Progress()) + "/" + std::to_string(e->get_Target()) + " s" +
                   std::to_string(e->get_State()) + " p" + std::to_string(e->Percent()) + " r" + std::to_string(e->RewardCount()) +
                   (e->get_Row() != nullptr ? " row" : "") + ", ";
        }
        return out + "@" + std::to_string(book->get_Stage()->get_Index()) + "+" + std::to_string(static_cast<int64_t>(book->get_Stage()->get_Timer()->get_TotalSeconds()));
    }
    // Every cut of a reply short of its end raises the reader's error.
    static void ExpectEveryCutRaises(uint16_t opcode, const Bytes& reply, const std::function<void(Game::PacketReader*)>& parse,
                                     const std::function<std::string()>& state)
    {
        const std::string before = state();
        for (size_t cut = 0; cut < reply.size(); ++cut)
        {
            Game::PacketReader* reader = Reader(opcode, Bytes(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(cut)));
            EXPECT_EQ("EndOfStreamException", Raised([&] { parse(reader); })) << opcode << " cut at " << cut;
            EXPECT_EQ(before, state()) << opcode << " cut at " << cut << " changed nothing";
        }
    }
    void LoadBook()
    {
        const Bytes reply = NetTesting::WithCode(0, NetTesting::MissionBookBytes(60, 2, {{1, 501, 10, 10, 0}, {2, 502, 4, 8, 0}, {3, 599, 9, 9, 0}}));
        ASSERT_TRUE(ServerProtocol::ParseMissionBoardReply(Reader(8001, reply)).IsSuccess());
    }

    Game::RecordingGameUi m_Ui;
    DataTableTesting::ScopedTableAssets m_Assets;
    int32_t m_SavedSpecial[3] = {0, 0, 0};
};

// --- The mission book (8000 to 8005) ------------------------------------------------

TEST_F(ServerProtocolMissionsTest, BookReplyRestartsTheBookAndAddsTheMissionsInWireOrder)
{
    Game::MissionBook::AddEntry(9, 501, 0, 1, 0);
    ASSERT_TRUE(ServerProtocol::BeginRequest(1, 8000, true));
    const Bytes reply = NetTesting::WithCode(0, NetTesting::MissionBookBytes(60, 2, {{2, 502, 12, 10, 0}, {1, 501, 3, 10, 0}, {3, 599, 5, 0, 0}, {4, 501, 1, 4, 7}}));
    ASSERT_TRUE(ServerProtocol::ParseMissionBoardReply(Reader(8001, reply)).IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(8000));
    EXPECT_EQ(0, m_Ui.WaitCount());
    // The old entry is gone; progress above the target is held at it; a
    // target of 0 has no percentage; a missing row leaves the entry
    // without row and rewards; any claimed byte but 0 claims.
    EXPECT_EQ("2:10/10 s1 p100 r2 row, 1:3/10 s2 p30 r1 row, 3:0/0 s1 p-1 r-1, 4:1/4 s3 p25 r-1 row, @2+65", BookText());
    EXPECT_EQ(1, Book()->FindById(4)->get_Claimed());
}

TEST_F(ServerProtocolMissionsTest, BookTimerRunsFiveSecondsPastTheServersResetTime)
{
    const std::pair<int32_t, int64_t> cases[] = {{0, 5}, {60, 65}, {-5, 0}, {INT32_MAX, INT32_MAX}, {INT32_MAX - 5, INT32_MAX}};
    for (const auto& [seconds, left] : cases)
    {
        ASSERT_TRUE(ServerProtocol::ParseMissionBoardReply(Reader(8001, NetTesting::WithCode(0, NetTesting::MissionBookBytes(seconds, 7, {})))).IsSuccess());
        EXPECT_EQ(left, static_cast<int64_t>(Book()->get_Stage()->get_Timer()->get_TotalSeconds())) << seconds;
        EXPECT_EQ(7, Book()->get_Stage()->get_Index());
    }
}

TEST_F(ServerProtocolMissionsTest, AFailedOrCutBookReplyChangesNothing)
{
    LoadBook();
    const std::string before = BookText();
    m_Ui.ResetWaitCount();
    ASSERT_TRUE(ServerProtocol::BeginRequest(1, 8000, true));
    EXPECT_FALSE(ServerProtocol::ParseMissionBoardReply(Reader(8001, {0x10, 0x27})).IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(8000)) << "a failure ends the mark too";
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_EQ(before, BookText());
    g_MissionsTestNow += kMissionsTestSecond;  // a restart would show in the time left
    const std::string later = BookText();
    ExpectEveryCutRaises(8001, NetTesting::WithCode(0, NetTesting::MissionBookBytes(30, 4, {{1, 501, 1, 2, 0}, {2, 502, 1, 2, 0}})),
                         [](Game::PacketReader* r) { ServerProtocol::ParseMissionBoardReply(r); }, [] { return BookText(); });
    EXPECT_EQ(later, BookText());
}

TEST_F(ServerProtocolMissionsTest, ClaimableIdsAreTheCompleteEntriesWithARow)
{
    LoadBook();
    ScriptingListOf<int32_t>* ids = Book()->GetClaimableIds();
    ASSERT_EQ(1, ids->m_Size) << "2 is in progress, 3 has no row";
    EXPECT_EQ(1, ScriptListGet(ids, 0));
    EXPECT_EQ(nullptr, Book()->FindById(7));
}

TEST_F(ServerProtocolMissionsTest, ClaimRequestSendsTheLowBytesAndRefusesWhatItsCountCannotHold)
{
    ScriptingListOf<int32_t>* ids = ScriptListNew<int32_t>(0);
    for (int32_t id : {1, 258, -1})
        ScriptListAdd(ids, id);
    ASSERT_TRUE(ServerProtocol::RequestClaimMissions(ids).IsSuccess());
    EXPECT_TRUE(PendingRequestSet::IsPending1(8002));
    EXPECT_EQ(1, m_Ui.WaitCount());
    EXPECT_EQ(ResultCode::kAlreadyPendingKind, ServerProtocol::RequestClaimMissions(ids).get_Kind());
    const auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(8002, sent[0].first);
    EXPECT_EQ((Bytes{3, 1, 2, 0xFF}), sent[0].second);

    PendingRequestSet::Clear1();
    m_Ui.ResetWaitCount();
    ScriptingListOf<int32_t>* many = ScriptListNew<int32_t>(0);
    for (int32_t i = 0; i < 256; ++i)
        ScriptListAdd(many, i);
    for (ScriptingListOf<int32_t>* refused : {many, static_cast<ScriptingListOf<int32_t>*>(nullptr)})
    {
        EXPECT_EQ(ResultCode::kSendFailedKind, ServerProtocol::RequestClaimMissions(refused).get_Kind());
        EXPECT_FALSE(PendingRequestSet::IsPending1(8002)) << "nothing marked";
        EXPECT_EQ(0, m_Ui.WaitCount()) << "nothing shown";
    }
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ServerProtocolMissionsTest, ClaimReplyReadsAsManyLinesPerMissionAsItsBookEntryHolds)
{
    LoadBook();
    ASSERT_TRUE(ServerProtocol::BeginRequest(1, 8002, true));
    // Mission 2 holds two lines, 3 none (no row, so no set), 1 one.
    const Bytes reply = NetTesting::WithCode(0, NetTesting::ClaimMissionsBytes({2, 3, 1}, {{{902, 30}, {903, 1LL << 40}}, {}, {{901, -5}}}));
    ScriptingListOf<Game::MissionRewardSet*>* rewards = nullptr;
    Game::PacketReader* reader = Reader(8003, reply);
    ASSERT_TRUE(ServerProtocol::ParseClaimMissionsReply(reader, rewards).IsSuccess());
    EXPECT_TRUE(reader->get_IsAtEnd());
    EXPECT_FALSE(PendingRequestSet::IsPending1(8002));
    std::string text;
    for (int32_t i = 0; i < rewards->m_Size; ++i)
    {
        Game::MissionRewardSet* set = ScriptListGet(rewards, i);
        text += std::to_string(set->m_Id) + ":";
        for (int32_t j = 0; j < set->m_Items->m_Size; ++j)
            text += " " + std::to_string(ScriptListGet(set->m_Items, j)->m_ItemId) + "x" + std::to_string(ScriptListGet(set->m_Items, j)->m_Amount);
        text += ";";
    }
    EXPECT_EQ("2: 902x30 903x1099511627776;3:;1: 901x-5;", text);

    ExpectEveryCutRaises(8003, reply,
                         [](Game::PacketReader* r) {
                             ScriptingListOf<Game::MissionRewardSet*>* out = nullptr;
                             ServerProtocol::ParseClaimMissionsReply(r, out);
                         },
                         [] { return BookText(); });
}

TEST_F(ServerProtocolMissionsTest, AClaimedMissionTheBookDoesNotHoldStopsTheReply)
{
    LoadBook();
    ScriptingListOf<Game::MissionRewardSet*>* rewards = nullptr;
    const ResultCode result = ServerProtocol::ParseClaimMissionsReply(Reader(8003, NetTesting::WithCode(0, NetTesting::ClaimMissionsBytes({1, 9}, {{{901, 5}}}))), rewards);
    EXPECT_FALSE(result.IsSuccess());
    EXPECT_EQ(0, result.get_Code());
    EXPECT_EQ(ServerProtocol::kMissionNotInBook, result.get_Kind());
    ASSERT_NE(nullptr, rewards);
    EXPECT_EQ(0, rewards->m_Size) << "the reply is dropped whole";

    // A failure code still hands back an empty list.
    rewards = nullptr;
    EXPECT_FALSE(ServerProtocol::ParseClaimMissionsReply(Reader(8003, {0x10, 0x27}), rewards).IsSuccess());
    ASSERT_NE(nullptr, rewards);
    EXPECT_EQ(0, rewards->m_Size);
}

TEST_F(ServerProtocolMissionsTest, RefreshReplySetsExactlyTheBalanceOfTheKindThatWasPaid)
{
    struct Case
    {
        int32_t cost0, cost1;
        int64_t kind0, kind1;  // after the reply (both start at 1)
    };
    const Case cases[] = {{5, 0, 950, 1}, {0, 5, 1, 20}, {5, 5, 950, 1}, {0, 0, 1, 1}, {-1, 3, 1, 20}, {-1, -1, 1, 1}};
    for (const Case& c : cases)
    {
        User()->SetCurrency(0, 1);
        User()->SetCurrency(1, 1);
        Game::PacketReader* reader = Reader(8005, NetTesting::WithCode(0, NetTesting::BookRefreshBytes(c.cost0, c.cost1, 950, 20, 3)));
        ASSERT_TRUE(ServerProtocol::ParseMissionBoardRefreshReply(reader).IsSuccess());
        EXPECT_TRUE(reader->get_IsAtEnd()) << "the entry list is read to its end";
        EXPECT_EQ(c.kind0, User()->GetCurrency(0)) << c.cost0 << "/" << c.cost1;
        EXPECT_EQ(c.kind1, User()->GetCurrency(1)) << c.cost0 << "/" << c.cost1;
    }
    ExpectEveryCutRaises(8005, NetTesting::WithCode(0, NetTesting::BookRefreshBytes(5, 0, 950, 20, 2)),
                         [](Game::PacketReader* r) { ServerProtocol::ParseMissionBoardRefreshReply(r); },
                         [] { return std::to_string(User()->GetCurrency(0)) + "," + std::to_string(User()->GetCurrency(1)); });
}

TEST_F(ServerProtocolMissionsTest, BookRequestsAreEmptyAndCheckedWhilePending)
{
    using Request = ResultCode (*)();
    const std::pair<uint16_t, Request> requests[] = {{8000, &ServerProtocol::RequestMissionBoard},
                                                     {8004, &ServerProtocol::RequestMissionBoardRefresh},
                                                     {8012, &ServerProtocol::RequestAchievements}};
    for (const auto& [opcode, request] : requests)
    {
        ASSERT_TRUE(request().IsSuccess()) << opcode;
        EXPECT_EQ(ResultCode::kAlreadyPendingKind, request().get_Kind()) << opcode;
        const auto sent = TakeSent();
        ASSERT_EQ(1u, sent.size()) << opcode;
        EXPECT_EQ(opcode, sent[0].first);
        EXPECT_TRUE(sent[0].second.empty());
    }
    EXPECT_EQ(3, m_Ui.WaitCount());
}

// --- Tracked missions (8009 to 8011) --------------------------------------------------

TEST_F(ServerProtocolMissionsTest, TrackedNoticeUpdatesTheTrackerAndAnswersWhetherTheMissionIsAchieved)
{
    struct Case
    {
        int32_t group, key, value;
        uint8_t flag;
        bool done;
    };
    // Below the target: in progress; at it: achieved, unless the flag
    // (exactly 1) marks it rewarded; a group the tracker does not hold.
    const Case cases[] = {{1, 12, 3, 0, false}, {1, 12, 10, 0, true}, {1, 12, 10, 2, true}, {1, 12, 10, 1, false}, {1, 11, 99, 0, true}, {4, 12, 10, 0, false}};
    ASSERT_TRUE(ServerProtocol::BeginRequest(1, 8010, true));
    for (const Case& c : cases)
    {
        int32_t group = -1, key = -1;
        bool done = !c.done;
        Game::PacketReader* reader = Reader(8009, NetTesting::TrackedNoticeBytes(c.group, c.key, c.value, c.flag));
        ASSERT_TRUE(ServerProtocol::ParseTrackedMissionNotice(reader, group, key, done).IsSuccess());
        EXPECT_TRUE(reader->get_IsAtEnd());
        EXPECT_EQ(c.group, group);
        EXPECT_EQ(c.key, key);
        EXPECT_EQ(c.done, done) << c.key << " value " << c.value << " flag " << int(c.flag);
    }
    EXPECT_TRUE(PendingRequestSet::IsPending1(8010)) << "a notice ends no mark";
    EXPECT_EQ(1, m_Ui.WaitCount()) << "and hides no indicator";
    const Bytes notice = NetTesting::TrackedNoticeBytes(1, 12, 10, 0);
    Game::MissionTracker::get_Instance()->UpdateMission(1, 12, 1, false);
    ExpectEveryCutRaises(8009, notice,
                         [](Game::PacketReader* r) {
                             int32_t g = 0, k = 0;
                             bool d = false;
                             ServerProtocol::ParseTrackedMissionNotice(r, g, k, d);
                         },
                         [] { return std::to_string(Game::MissionTracker::get_Instance()->HasAchieved(1, 12)); });
}

TEST_F(ServerProtocolMissionsTest, TrackedRewardRunsItsStepsInOrderAndPicksTheRewardShown)
{
    struct Case
    {
        int64_t rewards[3];
        int32_t itemId;
        int64_t amount;
    };
    // The first positive currency reward as its currency item, else the
    // reply's item.
    const Case cases[] = {{{5, 7, 9}, kCurrencyItems[0], 5}, {{0, 7, 9}, kCurrencyItems[1], 7}, {{-3, 0, 9}, kCurrencyItems[2], 9}, {{0, 0, 0}, 905, 2}, {{0, -1, -1}, 905, 2}};
    for (const Case& c : cases)
    {
        User()->get_Profile()->set_LoginValue(150);
        User()->SetCurrency(0, 1);
        NetTesting::TrackedRewardDesc d;
        d.missionId = 77;
        d.group = 1;
        d.key = 12;
        d.value = 10;
        d.gained = 100;
        for (int i = 0; i < 3; ++i)
            d.rewards[i] = c.rewards[i];
        d.experience = 250;
        d.balances[0] = 100;
        d.balances[1] = 200;
        d.balances[2] = 300;
        d.itemId = 905;
        d.itemAmount = 2;
        ASSERT_TRUE(ServerProtocol::BeginRequest(1, 8010, true));
        Game::TrackedMissionRewardReply* reply = nullptr;
        Game::PacketReader* reader = Reader(8011, NetTesting::WithCode(0, NetTesting::TrackedRewardBytes(d)));
        ASSERT_TRUE(ServerProtocol::ParseTrackedMissionRewardReply(reader, reply).IsSuccess());
        EXPECT_TRUE(reader->get_IsAtEnd());
        EXPECT_FALSE(PendingRequestSet::IsPending1(8010));
        ASSERT_NE(nullptr, reply);
        EXPECT_EQ(1, reply->m_Group);
        EXPECT_EQ(77, reply->m_MissionId);
        EXPECT_EQ(0, reply->m_Zero);
        EXPECT_EQ(100, reply->m_ExperienceGained);
        EXPECT_EQ(150, reply->m_ExperienceBefore) << "remembered before the new experience is stored";
        EXPECT_EQ(2, reply->m_LevelBefore);
        EXPECT_EQ(3, reply->m_LevelAfter) << "read after the new experience";
        EXPECT_EQ(250, User()->get_Profile()->get_LoginValue());
        EXPECT_EQ(1, User()->GetPreviousCurrency(0));
        for (int32_t kind = 0; kind < 3; ++kind)
            EXPECT_EQ(100 * (kind + 1), User()->GetCurrency(kind));
        EXPECT_TRUE(Game::MissionTracker::get_Instance()->HasAchieved(1, 12)) << "the tracker's update with flag 0";
        ASSERT_NE(nullptr, reply->m_Reward);
        EXPECT_EQ(c.itemId, reply->m_Reward->m_ItemId) << c.rewards[0] << "," << c.rewards[1] << "," << c.rewards[2];
        EXPECT_EQ(c.amount, reply->m_Reward->m_Amount);
    }
}

TEST_F(ServerProtocolMissionsTest, AFailedOrCutTrackedRewardChangesNothing)
{
    User()->get_Profile()->set_LoginValue(150);
    const auto state = [] {
        return std::to_string(User()->get_Profile()->get_LoginValue()) + "|" + std::to_string(User()->GetCurrency(0)) + "," +
               std::to_string(User()->GetCurrency(1)) + "," + std::to_string(User()->GetCurrency(2)) + "|" +
               std::to_string(Game::MissionTracker::get_Instance()->HasAchieved(1, 12));
    };
    const std::string before = state();
    Game::TrackedMissionRewardReply* reply = nullptr;
    EXPECT_FALSE(ServerProtocol::ParseTrackedMissionRewardReply(Reader(8011, {0x10, 0x27}), reply).IsSuccess());
    ASSERT_NE(nullptr, reply) << "the record is there before the code is read";
    EXPECT_EQ(nullptr, reply->m_Reward);
    EXPECT_EQ(before, state());
    ExpectEveryCutRaises(8011, NetTesting::WithCode(0, NetTesting::MissionReplyBody(8011)),
                         [](Game::PacketReader* r) {
                             Game::TrackedMissionRewardReply* out = nullptr;
                             ServerProtocol::ParseTrackedMissionRewardReply(r, out);
                         },
                         state);
}

TEST_F(ServerProtocolMissionsTest, TrackedRewardRequestSendsTheMissionId)
{
    ASSERT_TRUE(ServerProtocol::RequestTrackedMissionReward(0x01020304).IsSuccess());
    EXPECT_EQ(ResultCode::kAlreadyPendingKind, ServerProtocol::RequestTrackedMissionReward(5).get_Kind());
    const auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(8010, sent[0].first);
    EXPECT_EQ((Bytes{4, 3, 2, 1}), sent[0].second);
}

// --- Achievements (8012 to 8015) ------------------------------------------------------

TEST_F(ServerProtocolMissionsTest, AchievementStatesComeInWireOrder)
{
    ScriptingListOf<Game::MissionStateRecord*>* states = nullptr;
    ASSERT_TRUE(ServerProtocol::BeginRequest(1, 8012, true));
    ASSERT_TRUE(ServerProtocol::ParseAchievementsReply(Reader(8013, NetTesting::WithCode(0, NetTesting::ChainStatesBytes({{31, 2, 7}, {30, 255, -1}}))), states).IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(8012));
    ASSERT_EQ(2, states->m_Size);
    EXPECT_EQ(31, ScriptListGet(states, 0)->m_ChainId);
    EXPECT_EQ(2, ScriptListGet(states, 0)->m_Step);
    EXPECT_EQ(7, ScriptListGet(states, 0)->m_Progress);
    EXPECT_EQ(30, ScriptListGet(states, 1)->m_ChainId);
    EXPECT_EQ(255, ScriptListGet(states, 1)->m_Step);
    EXPECT_EQ(-1, ScriptListGet(states, 1)->m_Progress);

    states = nullptr;
    EXPECT_FALSE(ServerProtocol::ParseAchievementsReply(Reader(8013, {0xFF, 0xFF}), states).IsSuccess());
    ASSERT_NE(nullptr, states);
    EXPECT_EQ(0, states->m_Size);
    // A cut reply hands back the empty list it made before the code.
    ScriptingListOf<Game::MissionStateRecord*>* cutStates = nullptr;
    ExpectEveryCutRaises(8013, NetTesting::WithCode(0, NetTesting::MissionReplyBody(8013)),
                         [&](Game::PacketReader* r) { ServerProtocol::ParseAchievementsReply(r, cutStates); },
                         [&] { return std::to_string(cutStates != nullptr ? cutStates->m_Size : 0); });
}

Game::MissionClaimRequest* MissionsClaimRequest(const std::vector<std::pair<int32_t, int32_t>>& claims)
{
    Game::MissionClaimRequest* request = ScriptNew<Game::MissionClaimRequest>();
    request->m_Items = ScriptListNew<Game::MissionClaimItem*>(0);
    for (const auto& [chain, step] : claims)
    {
        Game::MissionClaimItem* item = ScriptNew<Game::MissionClaimItem>();
        item->m_ChainId = chain;
        item->m_Step = step;
        ScriptListAdd(request->m_Items, item);
    }
    return request;
}

TEST_F(ServerProtocolMissionsTest, ClaimAchievementsSendsTheLowByteOfEachStep)
{
    ASSERT_TRUE(ServerProtocol::RequestClaimAchievements(MissionsClaimRequest({{31, 3}, {0x01020304, 258}})).IsSuccess());
    const auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(8014, sent[0].first);
    EXPECT_EQ((Bytes{2, 31, 0, 0, 0, 3, 4, 3, 2, 1, 2}), sent[0].second);
    EXPECT_TRUE(PendingRequestSet::IsPending1(8014));
    EXPECT_EQ(1, m_Ui.WaitCount());
}

TEST_F(ServerProtocolMissionsTest, ClaimAchievementsRefusesAMissingOrOversizedListAfterThePendingCheck)
{
    Game::MissionClaimRequest* noItems = ScriptNew<Game::MissionClaimRequest>();
    std::vector<std::pair<int32_t, int32_t>> many(256, {1, 1});
    Game::MissionClaimRequest* holed = MissionsClaimRequest({{1, 1}});
    ScriptListAdd(holed->m_Items, static_cast<Game::MissionClaimItem*>(nullptr));
    Game::MissionClaimRequest* refused[] = {nullptr, noItems, MissionsClaimRequest(many), holed};
    for (Game::MissionClaimRequest* claims : refused)
    {
        EXPECT_EQ(ResultCode::kSendFailedKind, ServerProtocol::RequestClaimAchievements(claims).get_Kind());
        EXPECT_FALSE(PendingRequestSet::IsPending1(8014)) << "nothing marked";
        EXPECT_EQ(0, m_Ui.WaitCount()) << "the indicator is not shown";
    }
    // While 8014 is pending the pending check answers first.
    ASSERT_TRUE(ServerProtocol::BeginRequest(1, 8014, false));
    for (Game::MissionClaimRequest* claims : refused)
        EXPECT_EQ(ResultCode::kAlreadyPendingKind, ServerProtocol::RequestClaimAchievements(claims).get_Kind());
    EXPECT_TRUE(TakeSent().empty());
    // 255 claims still go.
    PendingRequestSet::Clear1();
    ASSERT_TRUE(ServerProtocol::RequestClaimAchievements(MissionsClaimRequest(std::vector<std::pair<int32_t, int32_t>>(255, {1, 1}))).IsSuccess());
    const auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(1u + 255u * 5u, sent[0].second.size());
    EXPECT_EQ(255, sent[0].second[0]);
}

TEST_F(ServerProtocolMissionsTest, ClaimAchievementsReplyKeepsTheLow32BitsOfEachAmount)
{
    ASSERT_TRUE(ServerProtocol::BeginRequest(1, 8014, true));
    Game::MissionClaimReply* reply = nullptr;
    const Bytes bytes = NetTesting::ChainClaimBytes({{31, 3}, {32, 1}}, {{901, 0x100000007LL}, {902, 0xFFFFFFFFLL}, {903, 0x80000000LL}, {904, -2}});
    ASSERT_TRUE(ServerProtocol::ParseClaimAchievementsReply(Reader(8015, NetTesting::WithCode(0, bytes)), reply).IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(8014));
    ASSERT_EQ(2, reply->m_Claims->m_Size);
    EXPECT_EQ(31, ScriptListGet(reply->m_Claims, 0)->m_ChainId);
    EXPECT_EQ(3, ScriptListGet(reply->m_Claims, 0)->m_Step);
    EXPECT_EQ(32, ScriptListGet(reply->m_Claims, 1)->m_ChainId);
    EXPECT_EQ(1, ScriptListGet(reply->m_Claims, 1)->m_Step);
    const int64_t amounts[] = {7, -1, INT32_MIN, -2};
    ASSERT_EQ(4, reply->m_Grants->m_Size);
    for (int32_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(901 + i, ScriptListGet(reply->m_Grants, i)->m_ItemId);
        EXPECT_EQ(amounts[i], ScriptListGet(reply->m_Grants, i)->m_Amount) << i;
    }

    reply = nullptr;
    EXPECT_FALSE(ServerProtocol::ParseClaimAchievementsReply(Reader(8015, {0x10, 0x27}), reply).IsSuccess());
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ(0, reply->m_Claims->m_Size);
    EXPECT_EQ(0, reply->m_Grants->m_Size);
    Game::MissionClaimReply* cut = nullptr;
    ExpectEveryCutRaises(8015, NetTesting::WithCode(0, bytes), [&](Game::PacketReader* r) { ServerProtocol::ParseClaimAchievementsReply(r, cut); },
                         [&] { return std::to_string(cut != nullptr ? cut->m_Claims->m_Size + cut->m_Grants->m_Size : 0); });
}

// --- Through the game-wide reply handling -------------------------------------------

TEST_F(ServerProtocolMissionsTest, TheDispatchHandsTheFamilysRepliesToTheirParsers)
{
    Game::ResponseHandlers* handlers = Game::ResponseHandlers::get_Instance();
    handlers->Dispatch(8001, Reader(8001, NetTesting::WithCode(0, NetTesting::MissionBookBytes(0, 3, {{1, 501, 1, 2, 0}}))));
    EXPECT_EQ("1:1/2 s2 p50 r1 row, @3+5", BookText());
    handlers->Dispatch(8009, Reader(8009, NetTesting::TrackedNoticeBytes(1, 12, 10, 0)));
    EXPECT_TRUE(Game::MissionTracker::get_Instance()->HasAchieved(1, 12));
    handlers->Dispatch(8005, Reader(8005, NetTesting::WithCode(0, NetTesting::BookRefreshBytes(0, 4, 5, 6, 0))));
    EXPECT_EQ(6, User()->GetCurrency(1));
    // The list and the claim of the book fail silently, the others pop up.
    handlers->Dispatch(8003, Reader(8003, NetTesting::WithCode(0, NetTesting::ClaimMissionsBytes({9}, {}))));
    handlers->Dispatch(8001, Reader(8001, {0x10, 0x27}));
    const auto popups = [this] {
        int32_t count = 0;
        for (const std::string& call : m_Ui.Calls())
            count += call.rfind("MessagePopup", 0) == 0 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(0, popups());
    handlers->Dispatch(8015, Reader(8015, {0x10, 0x27}));
    EXPECT_EQ(1, popups());
}
}  // namespace
