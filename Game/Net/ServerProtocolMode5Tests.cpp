#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/Hub/Mode5Hub.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/Mode5LevelTable.h"
#include "Game/Net/Mode5ReplyHandler.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/Mode5Replies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"

using Game::Mode5Hub;
using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;

namespace
{
using Bytes = std::vector<uint8_t>;

Bytes Mode5TestInts(std::initializer_list<int32_t> values)
{
    Bytes out;
    NetTesting::Mode5IntsBytes(out, values);
    return out;
}

class ServerProtocolMode5Test : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        Fresh();
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        s_Replies.clear();
        Game::Mode5ReplyHandler::s_OnReply = nullptr;
    }
    void TearDown() override
    {
        Game::Mode5ReplyHandler::s_OnReply = nullptr;
        Game::SetGameUi(nullptr);
        Fresh();
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    // A fresh hub with entries 7 and 8, a level table for level 3 and
    // marks 1 and 2.
    static void Fresh()
    {
        Mode5Hub::s_Instance = nullptr;
        Game::Mode5LevelTable::s_Instance = nullptr;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Mode5Hub* hub = Mode5Hub::get_Instance();
        hub->m_Entries->Add(7);
        hub->m_Entries->Add(8);
        hub->m_Marks->Add(1, false);
        hub->m_Marks->Add(2, true);
        Game::Mode5LevelTable* table = Game::Mode5LevelTable::get_Instance();
        for (int32_t kind : {1, 2})
            for (int32_t row = 0; row < 3; ++row)
                table->AddRow(3, kind, 100 * kind + row);
        table->AddRow(4, 1, 999);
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
    static Mode5Hub* Hub() { return Mode5Hub::get_Instance(); }
    // Everything the replies change, as one text.
    static std::string HubText()
    {
        Mode5Hub* hub = Hub();
        std::string out = "A" + std::to_string(hub->m_ValueA) + " B" + std::to_string(hub->m_ValueB) + " cur:";
        if (Game::Mode5Entry* e = hub->m_Entries->get_Current())
            out += std::to_string(e->m_Id) + " L" + std::to_string(e->m_Level) + "/" + std::to_string(e->m_LevelValue) + (e->m_LevelTimer != nullptr ? "t" : "") +
                   " k1 " + std::to_string(e->m_Kind1->m_Value) + "/" + std::to_string(e->m_Kind1->m_TableValue) + " k2 " +
                   std::to_string(e->m_Kind2->m_Value) + "/" + std::to_string(e->m_Kind2->m_TableValue) + " c " + std::to_string(e->m_Counter.m_First) +
                   "," + std::to_string(e->m_Counter.m_Second);
        out += " marks:";
        for (int32_t i = 0; i < hub->m_Marks->m_Items->m_Size; ++i)
            out += ScriptListGet(hub->m_Marks->m_Items, i)->m_Flag ? "1" : "0";
        out += " slots:";
        if (ScriptingListOf<Game::Mode5Slot*>* slots = hub->m_Slots->Get(0))
            for (int32_t i = 0; i < slots->m_Size; ++i)
                out += std::to_string(ScriptListGet(slots, i)->m_SlotNumber) + "=" + std::to_string(ScriptListGet(slots, i)->m_UserId) + " ";
        out += "pA:" + std::string(hub->m_Progress->m_PartA->m_Reward != nullptr ? "r" : "-") + " pB:" +
               (hub->m_Progress->m_PartB->m_Reward != nullptr ? "r" : "-") + std::to_string(hub->m_Progress->m_PartB->m_Shown) + "/" +
               std::to_string(hub->m_Progress->m_PartB->m_ShownCopy);
        return out + " amounts " + std::to_string(Game::UserInfo::get_Instance()->GetCurrency(2)) + "," +
               std::to_string(Game::UserInfo::get_Instance()->GetCurrency(9));
    }
    // Runs the parser of a reply opcode.
    static ResultCode Parse(uint16_t opcode, Game::PacketReader* reader)
    {
        ScriptingListOf<Game::IntPair>* pairs = nullptr;
        Game::Mode5MatchReply* match = nullptr;
        ScriptingListOf<Game::Mode5User*>* users = nullptr;
        switch (opcode)
        {
        case 8401: return ServerProtocol::ParseMode5HomeReply(reader);
        case 8403: return ServerProtocol::ParseMode5StatusReply(reader, pairs);
        case 8419: return ServerProtocol::ParseMode5Action18Reply(reader);
        case 8421: return ServerProtocol::ParseMode5Action20Reply(reader);
        case 8423: return ServerProtocol::ParseMode5RewardReply(reader);
        case 8425: return ServerProtocol::ParseMode5ValueReply(reader);
        case 8427: return ServerProtocol::ParseMode5CounterReply(reader);
        case 8429: return ServerProtocol::ParseMode5Reward2Reply(reader);
        case 8433: return ServerProtocol::ParseMode5SpendReply(reader);
        case 8435: return ServerProtocol::ParseMode5MatchReply(reader, match);
        default: return ServerProtocol::ParseMode5UsersReply(reader, users);
        }
    }
    static void Record(uint16_t opcode, ScriptingObject* record) { s_Replies.push_back({opcode, record}); }

    static inline std::vector<std::pair<uint16_t, ScriptingObject*>> s_Replies;
    Game::RecordingGameUi m_Ui;
};

TEST_F(ServerProtocolMode5Test, TheHomeReplySelectsTheEntryAndFillsTheSlotsUpToFive)
{
    struct Case
    {
        const char* name;
        std::vector<NetTesting::Mode5UserDesc> users;
        const char* slots;
    };
    const Case cases[] = {
        {"two users", {{.userId = 501, .slotNumber = 2, .name = "Kit"}, {.userId = 502, .slotNumber = 1, .name = "Lu"}}, "1=502 2=501 3=0 4=0 5=0 "},
        {"none", {}, "1=0 2=0 3=0 4=0 5=0 "},
        {"three", {{.userId = 1, .slotNumber = 1}, {.userId = 2, .slotNumber = 2}, {.userId = 3, .slotNumber = 3}}, "1=1 2=2 3=3 4=0 5=0 "},
        {"six", {{.userId = 6, .slotNumber = 6}, {.userId = 5, .slotNumber = 5}, {.userId = 4, .slotNumber = 4}, {.userId = 3, .slotNumber = 3},
                 {.userId = 2, .slotNumber = 2}, {.userId = 1, .slotNumber = 1}}, "1=1 2=2 3=3 4=4 5=5 6=6 "},
    };
    for (const Case& c : cases)
    {
        Fresh();
        Hub()->m_Slots->Add(0, ScriptNew<Game::Mode5Slot>());  // an old slot, gone after the reply
        PendingRequestSet::Begin1(8400);
        ASSERT_TRUE(ServerProtocol::ParseMode5HomeReply(Reader(8401, NetTesting::WithCode(0, NetTesting::Mode5HomeBody(c.users)))).IsSuccess()) << c.name;
        EXPECT_FALSE(PendingRequestSet::IsPending1(8400));
        EXPECT_EQ("A40 B0 cur:7 L3/200 k1 41/102 k2 0/0 c 0,0 marks:01 slots:" + std::string(c.slots) + "pA:- pB:-0/0 amounts 0,0", HubText()) << c.name;
    }
}

TEST_F(ServerProtocolMode5Test, TheStatusReplyFillsTheEntryMarksAndAmountAndHandsOutThePairs)
{
    ScriptingListOf<Game::IntPair>* pairs = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseMode5StatusReply(Reader(8403, NetTesting::WithCode(0, NetTesting::Mode5StatusBody())), pairs).IsSuccess());
    EXPECT_EQ("A0 B0 cur:7 L3/200t k1 11/102 k2 12/202 c 13,14 marks:10 slots:pA:- pB:-0/0 amounts 0,900", HubText());
    EXPECT_FALSE(Hub()->m_Entries->get_Current()->m_LevelTimer->IsExpired()) << "started with 60 seconds";
    ASSERT_NE(nullptr, pairs);
    ASSERT_EQ(2, pairs->m_Size);
    EXPECT_EQ(3, ScriptListGet(pairs, 1).m_First);
    EXPECT_EQ(4, ScriptListGet(pairs, 1).m_Second);
}

TEST_F(ServerProtocolMode5Test, AnEntryIdTheHubLacksSkipsTheEntryWrites)
{
    Bytes home;
    NetTesting::Mode5IntsBytes(home, {3, 99, 40, 41});
    NetTesting::Mode5UsersBytes(home, {});
    ASSERT_TRUE(ServerProtocol::ParseMode5HomeReply(Reader(8401, NetTesting::WithCode(0, home))).IsSuccess());
    EXPECT_EQ(nullptr, Hub()->m_Entries->get_Current());
    EXPECT_EQ(40, Hub()->m_ValueA);
    ASSERT_TRUE(ServerProtocol::ParseMode5CounterReply(Reader(8427, NetTesting::WithCode(0, Mode5TestInts({1, 2})))).IsSuccess());
    ASSERT_TRUE(ServerProtocol::ParseMode5SpendReply(Reader(8433, NetTesting::WithCode(0, NetTesting::Mode5SpendBody()))).IsSuccess());
    EXPECT_EQ(0x100000000LL, Game::UserInfo::get_Instance()->GetCurrency(2)) << "the amount is stored all the same";
    for (int32_t i = 0; i < Hub()->m_Entries->m_Items->m_Size; ++i)
        EXPECT_EQ(0, ScriptListGet(Hub()->m_Entries->m_Items, i)->m_Counter.m_First);
}

TEST_F(ServerProtocolMode5Test, TheRewardRepliesSumEveryLineAndFillOnlyTheCellsOfLinesWithACount)
{
    Hub()->m_Marks->Set(2, false);
    ASSERT_TRUE(ServerProtocol::ParseMode5RewardReply(Reader(8423, NetTesting::WithCode(0, NetTesting::Mode5RewardBody()))).IsSuccess());
    Game::Mode5RewardReply* a = Hub()->m_Progress->m_PartA->m_Reward;
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(60, a->m_Total) << "the count-0 line's value counts too";
    ASSERT_EQ(3, a->m_Lines->Length());
    EXPECT_EQ(2, (*a->m_Lines)[0]->m_Count);
    EXPECT_EQ(nullptr, (*a->m_Lines)[1]) << "count 0: no cell";
    EXPECT_EQ(30, (*a->m_Lines)[2]->m_Value);
    EXPECT_EQ(901, a->m_Reward->m_ItemId);
    EXPECT_EQ(5, a->m_Reward->m_Amount);
    EXPECT_TRUE(a->m_Flag);
    EXPECT_TRUE(Hub()->m_Marks->Find(2)->m_Flag) << "the mark set";

    ASSERT_TRUE(ServerProtocol::ParseMode5Reward2Reply(Reader(8429, NetTesting::WithCode(0, NetTesting::Mode5Reward2Body()))).IsSuccess());
    Game::Mode5RewardReply* b = Hub()->m_Progress->m_PartB->m_Reward;
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(8, b->m_Total);
    EXPECT_EQ(1, b->m_ValueA);
    EXPECT_EQ(2, b->m_ValueB);
    EXPECT_EQ(902, b->m_Reward->m_ItemId);
    EXPECT_EQ(77, Hub()->m_Progress->m_PartB->m_Shown);
    EXPECT_EQ(77, Hub()->m_Progress->m_PartB->m_ShownCopy);
    EXPECT_EQ(a, Hub()->m_Progress->m_PartA->m_Reward) << "part A stays";
}

TEST_F(ServerProtocolMode5Test, ValueCounterSpendMatchAndUsersReplies)
{
    Hub()->m_Entries->SelectCurrent(8);
    ASSERT_TRUE(ServerProtocol::ParseMode5ValueReply(Reader(8425, NetTesting::WithCode(0, Mode5TestInts({60, 61})))).IsSuccess());
    ASSERT_TRUE(ServerProtocol::ParseMode5CounterReply(Reader(8427, NetTesting::WithCode(0, Mode5TestInts({31, 32})))).IsSuccess());
    ASSERT_TRUE(ServerProtocol::ParseMode5SpendReply(Reader(8433, NetTesting::WithCode(0, NetTesting::Mode5SpendBody()))).IsSuccess());
    EXPECT_EQ("A60 B0 cur:8 L0/0 k1 0/0 k2 0/0 c 21,32 marks:01 slots:pA:- pB:-61/61 amounts 4294967296,0", HubText())
        << "the counter's first value replaced, its second kept";

    Game::Mode5MatchReply* match = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseMode5MatchReply(Reader(8435, NetTesting::WithCode(0, NetTesting::Mode5MatchBody())), match).IsSuccess());
    ASSERT_NE(nullptr, match);
    EXPECT_EQ(8, match->m_First);
    EXPECT_EQ(9, match->m_Second);
    EXPECT_TRUE(match->m_Finished);
    ASSERT_EQ(1, match->m_Users->m_Size);
    Game::Mode5User* user = ScriptListGet(match->m_Users, 0);
    EXPECT_EQ(601, user->m_UserId);
    EXPECT_EQ(5, user->m_Value64);
    EXPECT_EQ(6, user->m_ValueA);
    EXPECT_EQ(1, user->m_SlotNumber);
    EXPECT_EQ(7, user->m_ValueC);
    EXPECT_EQ("Max", ScriptingStringToUtf8(user->m_Name));
    EXPECT_EQ(50, Hub()->m_ValueA);
    EXPECT_EQ(51, Hub()->m_ValueB);

    match = nullptr;
    EXPECT_FALSE(ServerProtocol::ParseMode5MatchReply(Reader(8435, {0x10, 0x27}), match).IsSuccess());
    ASSERT_NE(nullptr, match) << "made before the code";
    EXPECT_EQ(0, match->m_First + match->m_Second + match->m_Users->m_Size);

    ScriptingListOf<Game::Mode5User*>* users = nullptr;
    Bytes list;
    NetTesting::Mode5UsersBytes(list, {{.userId = 701, .name = "Ned"}, {.userId = 702}});
    ASSERT_TRUE(ServerProtocol::ParseMode5UsersReply(Reader(8437, NetTesting::WithCode(0, list)), users).IsSuccess());
    ASSERT_NE(nullptr, users);
    EXPECT_EQ(2, users->m_Size);
}

// A failure code or a reply cut anywhere leaves the hub and the amounts as
// they were; the mark ends either way, the indicator only where its
// request showed one.
TEST_F(ServerProtocolMode5Test, AFailureOrACutReplyChangesNothing)
{
    for (const auto& [opcode, body] : NetTesting::Mode5SuccessBodies())
    {
        Fresh();
        Hub()->m_Entries->SelectCurrent(7);
        const std::string before = HubText();
        const uint16_t request = static_cast<uint16_t>(opcode - 1);
        const bool indicator = opcode == 8401 || opcode == 8403 || opcode == 8435;
        PendingRequestSet::Begin1(request);
        m_Ui.ResetWaitCount();
        EXPECT_FALSE(Parse(opcode, Reader(opcode, {0x10, 0x27})).IsSuccess()) << opcode;
        EXPECT_EQ(before, HubText()) << opcode;
        EXPECT_FALSE(PendingRequestSet::IsPending1(request)) << opcode;
        EXPECT_EQ(indicator ? -1 : 0, m_Ui.WaitCount()) << opcode;
        const Bytes reply = NetTesting::WithCode(0, body);
        for (size_t cut = 0; cut < reply.size(); ++cut)
        {
            const Bytes part(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { Parse(opcode, Reader(opcode, part)); })) << opcode << " cut at " << cut;
            EXPECT_EQ(before, HubText()) << opcode << " cut at " << cut;
        }
        EXPECT_TRUE(Parse(opcode, Reader(opcode, reply)).IsSuccess()) << opcode;
    }
}

TEST_F(ServerProtocolMode5Test, TheRequestsWriteTheirPayloadsWithTheirMarksAndIndicators)
{
    enum class Style
    {
        Indicator,    // refused while pending, indicator
        NoIndicator,  // refused while pending, no indicator
        Unmarked      // neither
    };
    auto pairs = [](int32_t count) {
        auto* list = ScriptListNew<Game::IntPair>(0);
        for (int32_t i = 0; i < count; ++i)
            ScriptListAdd(list, Game::IntPair(i, -i));
        return list;
    };
    struct Case
    {
        uint16_t opcode;
        std::function<ResultCode()> call;
        Bytes payload;
        Style style;
    };
    Bytes twoPairs = Mode5TestInts({5});
    NetTesting::Mode5PairsBytes(twoPairs, {{0, 0}, {1, -1}});
    Bytes noPairs = Mode5TestInts({6});
    noPairs.push_back(0);
    const Case cases[] = {
        {8400, [] { return ServerProtocol::RequestMode5Home(); }, {}, Style::Indicator},
        {8402, [] { return ServerProtocol::RequestMode5Status(); }, {}, Style::Indicator},
        {8418, [] { return ServerProtocol::RequestMode5Action18(1); }, Mode5TestInts({1}), Style::NoIndicator},
        {8420, [] { return ServerProtocol::RequestMode5Action20(2); }, Mode5TestInts({2}), Style::NoIndicator},
        {8422, [&] { return ServerProtocol::RequestMode5Reward(5, pairs(2)); }, twoPairs, Style::NoIndicator},
        {8424, [] { return ServerProtocol::RequestMode5Value(3); }, Mode5TestInts({3}), Style::NoIndicator},
        {8426, [] { return ServerProtocol::RequestMode5Counter(1, 2, 3); }, Mode5TestInts({1, 2, 3}), Style::NoIndicator},
        {8428, [&] { return ServerProtocol::RequestMode5Reward2(6, nullptr); }, noPairs, Style::NoIndicator},
        {8430, [] { return ServerProtocol::SendMode5Notice30(7, 8); }, Mode5TestInts({7, 8}), Style::Unmarked},
        {8431, [] { return ServerProtocol::SendMode5Notice31(); }, {}, Style::Unmarked},
        {8432, [] { return ServerProtocol::RequestMode5Spend(9); }, Mode5TestInts({9}), Style::NoIndicator},
        {8434, [] { return ServerProtocol::RequestMode5Match(10); }, Mode5TestInts({10}), Style::Indicator},
        {8436, [] { return ServerProtocol::RequestMode5Users(11); }, Mode5TestInts({11}), Style::NoIndicator},
    };
    for (const Case& c : cases)
    {
        PendingRequestSet::Clear1();
        m_Ui.ResetWaitCount();
        EXPECT_EQ(ResultCode::Ok(), c.call()) << c.opcode;
        EXPECT_EQ((std::vector<std::pair<uint16_t, Bytes>>{{c.opcode, c.payload}}), TakeSent()) << c.opcode;
        EXPECT_EQ(c.style != Style::Unmarked, PendingRequestSet::IsPending1(c.opcode)) << c.opcode;
        EXPECT_EQ(c.style == Style::Indicator ? 1 : 0, m_Ui.WaitCount()) << c.opcode;
        const ResultCode again = c.call();
        EXPECT_EQ(c.style == Style::Unmarked ? ResultCode::Ok() : ResultCode::AlreadyPending(), again) << c.opcode;
        EXPECT_EQ(c.style == Style::Unmarked ? 1u : 0u, TakeSent().size()) << c.opcode;
    }
    // A pair list longer than its byte count holds is refused first.
    for (uint16_t opcode : {8422, 8428})
    {
        PendingRequestSet::Clear1();
        const ResultCode refused = opcode == 8422 ? ServerProtocol::RequestMode5Reward(1, pairs(256)) : ServerProtocol::RequestMode5Reward2(1, pairs(256));
        EXPECT_EQ(ResultCode::SendFailed(), refused) << opcode;
        EXPECT_FALSE(PendingRequestSet::IsPending1(opcode)) << opcode;
        EXPECT_TRUE(TakeSent().empty()) << opcode;
        const ResultCode fits = opcode == 8422 ? ServerProtocol::RequestMode5Reward(1, pairs(255)) : ServerProtocol::RequestMode5Reward2(1, pairs(255));
        EXPECT_EQ(ResultCode::Ok(), fits) << opcode;
        EXPECT_EQ(1u, TakeSent().size()) << opcode;
    }
}

TEST_F(ServerProtocolMode5Test, TheScreensHandlerParsesItsRepliesAndPassesTheRestOn)
{
    Game::Mode5ReplyHandler::s_OnReply = &Record;
    Game::Mode5ReplyHandler::Handle(8403, Reader(8403, NetTesting::WithCode(0, NetTesting::Mode5StatusBody())));
    Game::Mode5ReplyHandler::Handle(8435, Reader(8435, NetTesting::WithCode(0, NetTesting::Mode5MatchBody())));
    Game::Mode5ReplyHandler::Handle(8419, Reader(8419, {0, 0}));
    ASSERT_EQ(3u, s_Replies.size());
    EXPECT_EQ(8403, s_Replies[0].first);
    EXPECT_NE(nullptr, s_Replies[0].second) << "the pair list";
    EXPECT_EQ(8435, s_Replies[1].first);
    EXPECT_NE(nullptr, dynamic_cast<Game::Mode5MatchReply*>(s_Replies[1].second));
    EXPECT_EQ(nullptr, s_Replies[2].second);

    // A failure pops up and reaches no screen; 8401's failure is only logged.
    m_Ui.Calls().clear();
    Game::Mode5ReplyHandler::Handle(8425, Reader(8425, {0x10, 0x27}));
    ASSERT_FALSE(m_Ui.Calls().empty());
    EXPECT_EQ(0u, m_Ui.Calls().back().rfind("MessagePopup 0 ", 0));
    m_Ui.Calls().clear();
    Game::Mode5ReplyHandler::HandleHome(Reader(8401, {0x10, 0x27}));
    EXPECT_TRUE(m_Ui.Calls().empty() || m_Ui.Calls().back().rfind("MessagePopup", 0) != 0);
    EXPECT_EQ(3u, s_Replies.size());
    Game::Mode5ReplyHandler::HandleHome(Reader(8401, NetTesting::WithCode(0, NetTesting::Mode5HomeBody())));
    EXPECT_EQ(8401, s_Replies.back().first);

    // Another opcode goes to the game-wide dispatch (7027: a text read and dropped).
    Game::PacketReader* other = Reader(7027, {2, 0, 'o', 0});
    Game::Mode5ReplyHandler::Handle(7027, other);
    EXPECT_EQ(other->get_Length(), other->get_Position());
    EXPECT_EQ(4u, s_Replies.size());
}
}  // namespace
