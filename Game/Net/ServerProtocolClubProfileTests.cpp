#include <algorithm>
#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/TeamViewModel.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/UserProfile.h"
#include "Game/Net/ClubProfileRecords.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/ClubProfileReplies.h"
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/ReplySeeds.h"
#include "Game/Net/testing/ShownCalls.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::ClubProfileView;
using Game::LeagueTeam;
using Game::PendingRequestSet;
using Game::RankedListView;
using Game::ResultCode;
using Game::ServerProtocol;
using NetTesting::ClubProfileDesc;
using NetTesting::Raised;
using NetTesting::WithCode;
using ClubBytes = std::vector<uint8_t>;

// Players 1001 and 1002 have table rows; the user's own store holds one
// player the profiles must never touch.
class ClubProfileTest : public NetTesting::SessionFixture
{
protected:
    PlayerRecordTesting::PlayerRecordTables m_Players;

    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        PlayerRecordTesting::UnloadPlayerTables();
        for (int32_t id = 1001; id <= 1002; ++id)
        {
            PlayerRecordTesting::PlayerRowDesc desc;
            desc.id = id;
            m_Players.AddCompletePlayer(desc);
        }
        m_Players.Load();
        m_Own = ScriptNew<Game::PlayerStore>();
        m_Own->AddReserve(1, 1001);
        Game::DataHub::get_Instance()->set_Players(m_Own);
    }
    void TearDown() override
    {
        Game::DataHub::get_Instance()->set_Players(nullptr);
        PlayerRecordTesting::UnloadPlayerTables();
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    static Game::PacketReader* Reply(uint16_t opcode, const ClubBytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    ClubProfileView* Profile(const ClubProfileDesc& desc)
    {
        ClubProfileView* view = nullptr;
        PendingRequestSet::Begin1(7732);
        EXPECT_TRUE(ServerProtocol::ParseClubProfileReply(Reply(7733, WithCode(0, NetTesting::ClubProfileBytes(desc))), view).IsSuccess());
        EXPECT_FALSE(PendingRequestSet::IsPending1(7732));
        return view;
    }
    std::vector<std::pair<uint16_t, ClubBytes>> TakeSent()
    {
        std::vector<std::pair<uint16_t, ClubBytes>> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }

    std::vector<std::string> Shown() { return NetTesting::TakeShownCalls(m_Ui); }

    Game::PlayerStore* m_Own = nullptr;
    Game::RecordingGameUi m_Ui;
};

TEST_F(ClubProfileTest, TheProfileFillsAViewOfItsOwnInWireOrder)
{
    ClubProfileDesc desc;
    // Two players of one id: the first with additions 1 more and a growth.
    desc.players = {{1, 1001, 40, 2, 1, {0, 0, 0}}, {2, 1001, 0, 5, 0, {0, 0, 0}}, {3, 5555, 9, 9, 9, {1, 2, 3}}};
    desc.lineup = {{1, 1, 0}, {2, 1, 0}, {77, 2, 1}};
    desc.entries = {{4, 100}, {3, 200}, {5, 300}, {4, 400}};
    ClubProfileView* view = Profile(desc);
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(900, view->m_Profile->m_TeamId);
    EXPECT_EQ(5000000000LL, view->m_Profile->get_LoginValue());
    EXPECT_EQ("club", ScriptingStringToUtf8(view->m_Profile->get_UserName()));
    EXPECT_EQ(7, view->m_ByteValue);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5}),
              (std::vector<int32_t>{view->m_Value1, view->m_Value2, view->m_Value3, view->m_Value4, view->m_Value5}));

    // A store of its own; the user's is untouched.
    Game::PlayerStore* store = view->m_Players;
    ASSERT_NE(m_Own, store);
    EXPECT_EQ(1, m_Own->GetCount(Game::PlayerStore::kReserveGroup));
    EXPECT_EQ(0, m_Own->GetCount(Game::PlayerStore::kMainGroup));
    EXPECT_EQ(nullptr, store->FindPlayer(3)) << "an unknown player adds nothing";
    // The lineup: the first player moves to the main group; the second asks
    // for the slot the first took and stays; a missing one is refused.
    Game::PlayerRecord* first = store->FindInGroup(1, Game::PlayerStore::kMainGroup);
    ASSERT_NE(nullptr, first);
    Game::PlayerRecord* second = store->FindInGroup(2, Game::PlayerStore::kReserveGroup);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(1, store->GetCount(Game::PlayerStore::kMainGroup));
    for (int32_t i = 0; i < 21; ++i)
        EXPECT_EQ(1, first->GetGroup(3)->Get(i) - second->GetGroup(3)->Get(i)) << i;
    ASSERT_TRUE(first->HasProgress());
    EXPECT_EQ(40, first->get_Progress()->get_State()->get_Points());
    EXPECT_EQ(2, first->get_Progress()->get_State()->get_Level());
    EXPECT_EQ(0, second->get_Progress()->get_State()->get_Points()) << "a growth value of 0 changes nothing";
    EXPECT_EQ(0, second->get_Progress()->get_State()->get_Level());

    // The later flag-0 pair; the later kind-4 entry; the other kinds dropped.
    EXPECT_EQ(33, view->m_PairValue);
    EXPECT_EQ(3, view->m_PairByte);
    ASSERT_NE(nullptr, view->m_KindFourEntry);
    Game::ClubProfileEntry* four = view->m_KindFourEntry;
    EXPECT_EQ((std::vector<int32_t>{404, 401, 403, 402, 405, 407}),
              (std::vector<int32_t>{four->m_ProfileValueA, four->m_ProfileValueB, four->m_ProfileValueC, four->m_ProfileValueD,
                                    four->m_ProfileValueE, four->m_ProfileValueF}));
    ASSERT_NE(nullptr, view->m_KindThreeEntry);
    EXPECT_EQ(204, view->m_KindThreeEntry->m_ProfileValueA);
}

TEST_F(ClubProfileTest, AProfileWithoutPairsOrEntriesKeepsTheirDefaultsAndAFailureGivesNoView)
{
    ClubProfileDesc desc;
    desc.pairs = {{1, 5, 5}};
    desc.entries = {};
    ClubProfileView* view = Profile(desc);
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(0, view->m_PairValue);
    EXPECT_EQ(nullptr, view->m_KindFourEntry);
    EXPECT_EQ(nullptr, view->m_KindThreeEntry);

    PendingRequestSet::Begin1(7732);
    EXPECT_FALSE(ServerProtocol::ParseClubProfileReply(Reply(7733, WithCode(10000, {})), view).IsSuccess());
    EXPECT_EQ(nullptr, view);
    EXPECT_FALSE(PendingRequestSet::IsPending1(7732));
}

// --- The team view (the handler of 7733) ------------------------------------

// The reply resets the open screen's model and fills it: the user, the
// club's team id by its club id, the players, the six values (the fourth
// and fifth the other way round), flags 1 and 0, and a line per ranked
// summary with its win percentage; then the screen opens at 920.
TEST_F(ClubProfileTest, TheTeamViewReplyResetsAndFillsTheOpenModelAndOpensItsScreen)
{
    Game::LocalizedText::s_RowValueLookup = [](int32_t key) { return key * 10; };
    Game::TeamViewModel* model = ScriptNew<Game::TeamViewModel>();
    Game::TeamViewModel::s_OpenModel = model;
    // What an earlier view left: both lines and the summary values.
    model->SetLine(0, 1, 1, 1, 1, 50.0f, 1, 1);
    model->SetLine(1, 2, 2, 2, 2, 50.0f, 2, 2);
    model->m_Summary4 = 99;
    ClubProfileDesc desc;
    // Kind 3: id 31, wins 3, second 1, third 0, further 8 and 9 (wire order
    // wins, third, second, id, further, skipped, further).
    desc.entries = {{3, 0, {3, 0, 1, 31, 8, 77, 9}}};
    PendingRequestSet::Begin1(7732);
    Game::ResponseHandlers::OnReply7733(Reply(7733, WithCode(0, NetTesting::ClubProfileBytes(desc))));
    Game::TeamViewModel::s_OpenModel = nullptr;
    Game::LocalizedText::s_RowValueLookup = nullptr;

    EXPECT_EQ((std::vector<std::string>{"TeamView 30 920"}), Shown());
    ASSERT_NE(nullptr, model->m_User);
    EXPECT_EQ(900, model->m_User->m_TeamId);
    EXPECT_EQ("club", ScriptingStringToUtf8(model->m_User->get_UserName()));
    EXPECT_EQ(70, model->m_Team->m_TeamId) << "the row value of club id 7";
    ASSERT_NE(nullptr, model->m_Team->m_Players);
    EXPECT_NE(m_Own, model->m_Team->m_Players);
    EXPECT_EQ(1, model->m_Team->m_Players->GetCount(Game::PlayerStore::kMainGroup));
    EXPECT_TRUE(model->m_Team->m_FirstFlag);
    EXPECT_FALSE(model->m_Team->m_SecondFlag);
    // Values 1 to 5 and the flag-0 pair's value 33.
    EXPECT_EQ((std::vector<int32_t>{1, 33, 2, 4, 3, 5}), (std::vector<int32_t>{model->m_Summary1, model->m_Summary2, model->m_Summary3,
                                                                             model->m_Summary4, model->m_Summary5, model->m_Summary6}));
    ASSERT_NE(nullptr, model->m_FirstLine);
    EXPECT_EQ((std::vector<float>{31, 3, 1, 0, 75, 8, 9}), std::vector<float>(model->m_FirstLine->Begin(), model->m_FirstLine->Begin() + 7));
    ASSERT_NE(nullptr, model->m_SecondLine);
    EXPECT_EQ(std::vector<float>(7, 0.0f), std::vector<float>(model->m_SecondLine->Begin(), model->m_SecondLine->Begin() + 7))
        << "a line the reply does not carry is left zeroed";
}

TEST_F(ClubProfileTest, TheTeamViewLinesCarryTheirWinPercentageAndZeroWithoutWins)
{
    struct Case
    {
        std::vector<int32_t> wire;  // wins, third, second, id, further, -, further
        std::vector<float> line;
    };
    const Case cases[] = {
        {{3, 0, 1, 41, 6, 0, 7}, {41, 3, 1, 0, 75, 6, 7}},
        {{0, 5, 2, 41, 6, 0, 7}, {41, 0, 2, 5, 0, 6, 7}},
        {{1, 2, 1, 41, 0, 0, 0}, {41, 1, 1, 2, 25, 0, 0}},
        {{4, -4, 0, 41, 0, 0, 0}, {41, 4, 0, -4, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        ClubProfileDesc desc;
        desc.entries = {{4, 0, c.wire}};
        Game::TeamViewModel* model = ScriptNew<Game::TeamViewModel>();
        Game::TeamViewModel::s_OpenModel = model;
        PendingRequestSet::Begin1(7732);
        Game::ResponseHandlers::OnReply7733(Reply(7733, WithCode(0, NetTesting::ClubProfileBytes(desc))));
        Game::TeamViewModel::s_OpenModel = nullptr;
        EXPECT_EQ(nullptr, model->m_FirstLine) << "no kind-3 summary: the first line is never made";
        ASSERT_NE(nullptr, model->m_SecondLine);
        EXPECT_EQ(c.line, std::vector<float>(model->m_SecondLine->Begin(), model->m_SecondLine->Begin() + 7)) << c.wire[0];
    }
}

// A team without lineup players is only told (990135), the model kept; a
// failure shows the failure popup.
TEST_F(ClubProfileTest, AnEmptyLineupOrAFailureOpensNoTeamView)
{
    Game::TeamViewModel* model = ScriptNew<Game::TeamViewModel>();
    model->m_Summary1 = 5;
    Game::TeamViewModel::s_OpenModel = model;
    ClubProfileDesc desc;
    desc.lineup = {};
    PendingRequestSet::Begin1(7732);
    Game::ResponseHandlers::OnReply7733(Reply(7733, WithCode(0, NetTesting::ClubProfileBytes(desc))));
    EXPECT_EQ((std::vector<std::string>{"ShowText 0 990135 0"}), Shown());
    EXPECT_EQ(5, model->m_Summary1) << "the model is not reset";

    PendingRequestSet::Begin1(7732);
    Game::ResponseHandlers::OnReply7733(Reply(7733, WithCode(10000, {})));
    Game::TeamViewModel::s_OpenModel = nullptr;
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(0u, shown[0].rfind("MessagePopup", 0)) << shown[0];
    EXPECT_EQ(5, model->m_Summary1);
}

TEST_F(ClubProfileTest, TheRankingHandsBackItsValuesAndCardsSortedByRank)
{
    uint8_t mode = 9;
    int32_t first = -1, second = -1, third = -1;
    ScriptingListOf<LeagueTeam*>* cards = nullptr;
    PendingRequestSet::Begin1(7734);
    ASSERT_TRUE(ServerProtocol::ParseRankedRankingReply(
                    Reply(7735, WithCode(0, NetTesting::RankingBytes(2, 3, 30, 20, {{501, 3, 900}, {502, 1, 1200}, {503, 2, 1000}}))), mode,
                    cards, first, second, third)
                    .IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7734));
    EXPECT_EQ(3, mode);
    EXPECT_EQ(2, first);
    EXPECT_EQ(20, second);
    EXPECT_EQ(30, third);
    ASSERT_EQ(3, ScriptListCount(cards));
    std::vector<int32_t> users;
    for (int32_t i = 0; i < 3; ++i)
        users.push_back(ScriptListGet(cards, i)->m_Value);
    EXPECT_EQ((std::vector<int32_t>{502, 503, 501}), users);
    LeagueTeam* top = ScriptListGet(cards, 0);
    EXPECT_EQ(1, top->m_Tier->m_Value);
    EXPECT_EQ(1200, top->m_Tier->m_Score);
    EXPECT_EQ(503, top->m_IconId);
    EXPECT_EQ(3, top->m_ByteValue);
    EXPECT_EQ("u502", ScriptingStringToUtf8(top->m_Name));

    // No cards: an empty list and the three values.
    PendingRequestSet::Begin1(7734);
    ServerProtocol::ParseRankedRankingReply(Reply(7735, WithCode(0, NetTesting::RankingBytes(1, 4, 7, 8, {}))), mode, cards, first, second, third);
    EXPECT_EQ(0, ScriptListCount(cards));
    EXPECT_EQ(4, mode);
    EXPECT_EQ((std::vector<int32_t>{1, 8, 7}), (std::vector<int32_t>{first, second, third}));

    // A failure: every out value 0 and an empty list.
    PendingRequestSet::Begin1(7734);
    ServerProtocol::ParseRankedRankingReply(Reply(7735, WithCode(10000, {})), mode, cards, first, second, third);
    ASSERT_NE(nullptr, cards);
    EXPECT_EQ(0, ScriptListCount(cards));
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0}), (std::vector<int32_t>{mode, first, second, third}));
}

TEST_F(ClubProfileTest, ARankedListSortsBySmallerRankFirstAndIgnoresNullEntries)
{
    struct Case
    {
        std::vector<int32_t> ranks;
        std::vector<int32_t> sorted;
    };
    const Case cases[] = {
        {{3, 1, 2}, {1, 2, 3}},
        {{5}, {5}},
        {{}, {}},
        {{-1, 7, 0, 7}, {-1, 0, 7, 7}},
    };
    for (const Case& c : cases)
    {
        RankedListView* view = ScriptNew<RankedListView>();
        view->Add(nullptr);
        for (int32_t rank : c.ranks)
        {
            Game::RankedListEntry* entry = ScriptNew<Game::RankedListEntry>();
            entry->m_Value = rank;
            view->Add(entry);
        }
        view->Add(nullptr);
        view->Sort();
        std::vector<int32_t> got;
        for (int32_t i = 0; i < ScriptListCount(view->m_Entries); ++i)
            got.push_back(ScriptListGet(view->m_Entries, i)->m_Value);
        EXPECT_EQ(c.sorted, got);
    }
}

TEST_F(ClubProfileTest, BothRankedListsFillTheirViewWithPlayersBuiltByIdAndSorted)
{
    using Parse = std::function<ResultCode(Game::PacketReader*, RankedListView*&)>;
    const std::vector<std::pair<uint16_t, Parse>> lists = {{7736, ServerProtocol::Parse7736Reply}, {7738, ServerProtocol::Parse7738Reply}};
    for (const auto& [request, parse] : lists)
    {
        RankedListView* view = nullptr;
        PendingRequestSet::Begin1(request);
        ASSERT_TRUE(parse(Reply(request + 1, WithCode(0, NetTesting::RankedListBytes(5, 6, {{1, 10, 1001}, {2, 30, 4444}, {0, 10, 1002}}))), view)
                        .IsSuccess());
        EXPECT_FALSE(PendingRequestSet::IsPending1(request));
        ASSERT_NE(nullptr, view);
        EXPECT_TRUE(view->m_Filled);
        EXPECT_EQ(5, view->m_FirstByte);
        EXPECT_EQ(6, view->m_SecondByte);
        ASSERT_EQ(3, ScriptListCount(view->m_Entries));
        // The smaller rank (the value) first; the two of rank 10 in either order.
        Game::RankedListEntry* last = ScriptListGet(view->m_Entries, 2);
        EXPECT_EQ(30, last->m_Value);
        EXPECT_EQ(nullptr, last->m_Player) << "no row for 4444";
        std::vector<int32_t> firstKeys;
        for (int32_t i = 0; i < 2; ++i)
        {
            Game::RankedListEntry* entry = ScriptListGet(view->m_Entries, i);
            EXPECT_EQ(10, entry->m_Value);
            ASSERT_NE(nullptr, entry->m_Player);
            EXPECT_EQ(entry->m_Key == 1 ? 1001 : 1002, entry->m_Player->get_Id());
            firstKeys.push_back(entry->m_Key);
        }
        std::sort(firstKeys.begin(), firstKeys.end());
        EXPECT_EQ((std::vector<int32_t>{0, 1}), firstKeys);
        EXPECT_EQ(6, last->m_Extra);
        EXPECT_EQ(5, last->m_Amount);
        EXPECT_EQ(4, last->m_ByteValue);

        view = nullptr;
        PendingRequestSet::Begin1(request);
        EXPECT_FALSE(parse(Reply(request + 1, WithCode(10000, {})), view).IsSuccess());
        ASSERT_NE(nullptr, view) << "made before the code";
        EXPECT_FALSE(view->m_Filled);
        EXPECT_EQ(0, ScriptListCount(view->m_Entries));
    }
}

TEST_F(ClubProfileTest, RequestsSendTheirPayloadsAndTheUnmarkedOnesGoWhileOutstanding)
{
    struct Case
    {
        uint16_t opcode;
        std::function<ResultCode()> send;
        ClubBytes payload;
        bool marked;
    };
    const std::vector<Case> cases = {
        {7732, [] { return ServerProtocol::RequestClubProfile(900); }, {0x84, 3, 0, 0}, true},
        {7734, [] { return ServerProtocol::RequestRankedRanking(1, 3, 1); }, {1, 3, 1, 0, 0, 0}, true},
        {7736, [] { return ServerProtocol::Request7736(2, 3, 4); }, {2, 3, 4, 0, 0, 0}, true},
        {7738, [] { return ServerProtocol::Request7738(5, 6, 7); }, {5, 6, 7, 0, 0, 0}, true},
        {7744, [] { return ServerProtocol::Request7744(); }, {}, true},
        {7746, [] { return ServerProtocol::Send7746(); }, {}, false},
        {7747, [] { return ServerProtocol::Send7747(); }, {}, false},
        {7748, [] { return ServerProtocol::Send7748(); }, {}, false},
    };
    for (const Case& c : cases)
    {
        m_Ui.ResetWaitCount();
        EXPECT_EQ(ResultCode::Ok(), c.send()) << c.opcode;
        EXPECT_EQ(c.marked ? ResultCode::AlreadyPending() : ResultCode::Ok(), c.send()) << c.opcode;
        EXPECT_EQ(c.marked, PendingRequestSet::IsPending1(c.opcode)) << c.opcode;
        EXPECT_EQ(c.marked ? 1 : 0, m_Ui.WaitCount()) << c.opcode;
        const auto sent = TakeSent();
        ASSERT_EQ(c.marked ? 1u : 2u, sent.size()) << c.opcode;
        EXPECT_EQ(c.opcode, sent[0].first);
        EXPECT_EQ(c.payload, sent[0].second) << c.opcode;
    }
}

TEST_F(ClubProfileTest, The7744ReplyReadsOnlyItsCode)
{
    PendingRequestSet::Begin1(7744);
    Game::PacketReader* reader = Reply(7745, WithCode(0, {3, 1, 2}));
    EXPECT_TRUE(ServerProtocol::Parse7744Reply(reader).IsSuccess());
    EXPECT_EQ(2, reader->get_Position());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7744));
}

// Every cut either completes or raises the reader's end-of-data error
// handing back nothing read, and always ends the request's mark.
TEST_F(ClubProfileTest, EveryTruncationOfAFamilyReplyRaisesOrCompletesAndHandsBackNothingWhenItRaises)
{
    std::set<uint16_t> seeded;
    for (const NetTesting::ReplySeed& seed : NetTesting::ClubProfileReplySeeds())
    {
        if (seed.opcode == 7743)
            continue;  // read with the match records (its own test)
        seeded.insert(seed.opcode);
        const uint16_t request = static_cast<uint16_t>(seed.opcode - 1);
        for (size_t cut = 0; cut <= seed.payload.size(); ++cut)
        {
            PendingRequestSet::Begin1(request);
            const ClubBytes part(seed.payload.begin(), seed.payload.begin() + static_cast<std::ptrdiff_t>(cut));
            Game::PacketReader* reader = Reply(seed.opcode, part);
            ClubProfileView* profile = nullptr;
            RankedListView* list = nullptr;
            ScriptingListOf<LeagueTeam*>* cards = nullptr;
            uint8_t mode = 0;
            int32_t first = 0, second = 0, third = 0;
            const std::string raised = Raised([&] {
                switch (seed.opcode)
                {
                case 7733: ServerProtocol::ParseClubProfileReply(reader, profile); break;
                case 7735: ServerProtocol::ParseRankedRankingReply(reader, mode, cards, first, second, third); break;
                case 7737: ServerProtocol::Parse7736Reply(reader, list); break;
                case 7739: ServerProtocol::Parse7738Reply(reader, list); break;
                default: ADD_FAILURE() << seed.opcode;
                }
            });
            EXPECT_FALSE(PendingRequestSet::IsPending1(request)) << seed.name << " cut at " << cut;
            if (raised != "nothing raised")
            {
                EXPECT_EQ("EndOfStreamException", raised) << seed.name << " cut at " << cut;
                EXPECT_EQ(nullptr, profile) << seed.name << " cut at " << cut;
                EXPECT_TRUE(list == nullptr || (!list->m_Filled && ScriptListCount(list->m_Entries) == 0)) << seed.name << " cut at " << cut;
                EXPECT_TRUE(cards == nullptr || ScriptListCount(cards) == 0) << seed.name << " cut at " << cut;
                EXPECT_EQ(0, mode) << seed.name << " cut at " << cut;
            }
        }
    }
    EXPECT_EQ((std::set<uint16_t>{7733, 7735, 7737, 7739}), seeded);
}
}  // namespace
