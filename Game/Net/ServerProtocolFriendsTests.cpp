#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/FriendTuning.h"
#include "Game/Data/Hub/FriendHub.h"
#include "Game/Data/UserProfile.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/FriendReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/ReplySeeds.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"

using Game::FriendCandidate;
using Game::FriendEntry;
using Game::FriendHub;
using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;
using Game::UserSummary;

namespace
{
using Bytes = std::vector<uint8_t>;

Bytes FriendsTestCat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes FriendsTestKey(int32_t userId, uint8_t key)
{
    Bytes out;
    NetTesting::LoginBytes::I32(out, userId);
    out.push_back(key);
    return out;
}

template<class T>
T* FriendsTestRecord(int32_t userId, const char* name, int32_t key = 0)
{
    T* record = ScriptNew<T>();
    record->m_Profile->set_TeamId(userId);
    record->m_Profile->set_UserName(ScriptingStringNew(name));
    record->m_KeyByte = key;
    return record;
}

template<class E>
std::string FriendsTestIds(ScriptingListOf<E>* list)
{
    std::string out;
    for (int32_t i = 0; i < list->m_Size; ++i)
        out += (i == 0 ? "" : ",") + std::to_string(ScriptListGet(list, i)->get_UserId());
    return out;
}

// Everything the friend replies change, as one text.
std::string FriendsTestHub()
{
    FriendHub* hub = FriendHub::get_Instance();
    std::string out = "F:";
    for (int32_t i = 0; i < hub->m_Friends->m_Size; ++i)
    {
        FriendEntry* e = ScriptListGet(hub->m_Friends, i);
        out += std::to_string(e->get_UserId()) + "/" + std::to_string(e->m_State) + (e->m_GiftFlag ? "g" : "") + (e->m_GivenFlag ? "v" : "") + " ";
    }
    out += "R:" + FriendsTestIds(hub->m_ReceivedRequests) + " S:" + FriendsTestIds(hub->m_SentRequests) + " C:";
    for (ScriptingListOf<FriendCandidate*>* list : {hub->m_Recommended, hub->m_SearchResults})
    {
        for (int32_t i = 0; i < list->m_Size; ++i)
        {
            FriendCandidate* c = ScriptListGet(list, i);
            out += std::to_string(c->get_UserId()) + (c->m_IsFriend ? "f" : "") + (c->m_RequestPending ? "p" : "") + " ";
        }
        out += "Q:";
    }
    return out + (hub->m_SearchFlag ? "search" : "-");
}

class ServerProtocolFriendsTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        FriendHub::s_Instance = nullptr;
        Game::FriendTuning::s_Instance = nullptr;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
    }
    void TearDown() override
    {
        Game::SetGameUi(nullptr);
        FriendHub::s_Instance = nullptr;
        Game::FriendTuning::s_Instance = nullptr;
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
    // Runs the parser of a reply opcode.
    static ResultCode Parse(uint16_t opcode, Game::PacketReader* reader)
    {
        uint8_t value = 0;
        FriendCandidate* moved = nullptr;
        FriendEntry* removed = nullptr;
        switch (opcode)
        {
        case 8101: return ServerProtocol::ParseFriendOverviewReply(reader, value);
        case 8103: return ServerProtocol::ParseFriendListReply(reader);
        case 8105: return ServerProtocol::ParseFindUserReply(reader);
        case 8107: return ServerProtocol::ParseReceivedFriendRequestsReply(reader);
        case 8109: return ServerProtocol::ParseAnswerFriendRequestReply(reader);
        case 8111: return ServerProtocol::ParseAnswerFriendRequestsReply(reader);
        case 8113: return ServerProtocol::ParseSentFriendRequestsReply(reader);
        case 8115: return ServerProtocol::ParseSendFriendRequestReply(reader, moved);
        case 8117: return ServerProtocol::ParseCancelFriendRequestsReply(reader);
        case 8119: return ServerProtocol::Parse8118Reply(reader);
        case 8121: return ServerProtocol::ParseSendGiftReply(reader);
        default: return ServerProtocol::ParseRemoveFriendReply(reader, removed);
        }
    }
    // The overview's small world in the hub.
    static void LoadOverview()
    {
        uint8_t value = 0;
        ASSERT_TRUE(ServerProtocol::ParseFriendOverviewReply(Reader(8101, NetTesting::WithCode(0, NetTesting::FriendOverviewBody())), value).IsSuccess());
    }
    static FriendHub* Hub() { return FriendHub::get_Instance(); }

    Game::RecordingGameUi m_Ui;
};

TEST_F(ServerProtocolFriendsTest, ReadUserSummaryReadsTheFieldsInOrderAndStoresTheKindAtMostTwo)
{
    struct Case
    {
        uint8_t wire;
        int32_t stored;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{200, 2}, Case{255, 2}})
    {
        Bytes bytes;
        NetTesting::FriendSummaryBytes(bytes, {.userId = -7, .key = 0xF1, .name = "Zoe", .value = 77, .loginValue = 0x123456789A, .kind = c.wire, .value2 = -3});
        Game::PacketReader* reader = Reader(8220, bytes);
        UserSummary* summary = ScriptNew<UserSummary>();
        ASSERT_TRUE(ServerProtocol::ReadUserSummary(reader, summary));
        EXPECT_EQ(c.stored, summary->m_Kind) << "kind byte " << int(c.wire);
        EXPECT_EQ(-7, summary->get_UserId());
        EXPECT_EQ(0xF1, summary->m_KeyByte);
        EXPECT_EQ("Zoe", ScriptingStringToUtf8(summary->get_Name()));
        EXPECT_EQ(77, summary->m_Value);
        EXPECT_EQ(0x123456789A, summary->m_Profile->get_LoginValue());
        EXPECT_EQ(-3, summary->m_Value2);
        EXPECT_EQ(reader->get_Length(), reader->get_Position()) << "the summary's bytes exactly";
    }
    Game::PacketReader* reader = Reader(8220, Bytes(40, 1));
    EXPECT_FALSE(ServerProtocol::ReadUserSummary(reader, nullptr));
    EXPECT_EQ(0, reader->get_Position()) << "nothing read without a target";
}

TEST_F(ServerProtocolFriendsTest, OverviewReplacesAllFiveListsAndHandsBackItsValue)
{
    // Old records in every list, the search flag set, and the dates kept
    // for users 11 and 13.
    Hub()->AddFriend(FriendsTestRecord<FriendEntry>(99, "Old"));
    Hub()->AddReceivedRequest(FriendsTestRecord<UserSummary>(98, "Old"));
    Hub()->AddSentRequest(FriendsTestRecord<UserSummary>(97, "Old"));
    Hub()->AddRecommended(FriendsTestRecord<FriendCandidate>(96, "Old"));
    Hub()->AddSearchResult(FriendsTestRecord<FriendCandidate>(95, "Old"));
    Hub()->SetSearchFlag(true);
    Game::ExpireTimer* date = ScriptNew<Game::ExpireTimer>();
    date->Start(5000);
    Hub()->SetDate(11, date);

    ASSERT_TRUE(ServerProtocol::BeginRequest(1, 8100, true));
    uint8_t value = 0;
    ASSERT_TRUE(ServerProtocol::ParseFriendOverviewReply(Reader(8101, NetTesting::WithCode(0, NetTesting::FriendOverviewBody(6))), value).IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(8100));
    EXPECT_EQ(0, m_Ui.WaitCount()) << "the indicator shown for the request hidden again";
    EXPECT_EQ(6, value);

    EXPECT_EQ("R:31 S:21 C:11f 21p 31p 41 Q:Q:-", FriendsTestHub().substr(FriendsTestHub().find("R:")))
        << "old records gone; a recommended friend is marked a friend, a user with a request either way pending";
    ASSERT_EQ(2, Hub()->m_Friends->m_Size);
    EXPECT_TRUE(std::is_sorted(Hub()->m_Friends->m_Items->Begin(), Hub()->m_Friends->m_Items->Begin() + 2,
                               [](FriendEntry* a, FriendEntry* b) { return FriendEntry::Compare(a, b) < 0; }))
        << "the friends in the hub's order";

    FriendEntry* ann = Hub()->FindFriend(11);
    ASSERT_NE(nullptr, ann);
    EXPECT_EQ(1, ann->m_KeyByte);
    EXPECT_EQ("Ann", ScriptingStringToUtf8(ann->get_Name()));
    EXPECT_EQ(501, ann->m_Value);
    EXPECT_EQ(7000, ann->m_Profile->get_LoginValue());
    EXPECT_EQ(1, ann->m_Kind);
    EXPECT_EQ(3, ann->m_Value2);
    EXPECT_EQ(3, ann->m_CountA);
    EXPECT_EQ(4, ann->m_CountB);
    EXPECT_TRUE(ann->m_Flag1);
    EXPECT_FALSE(ann->m_Flag2);
    EXPECT_FALSE(ann->m_GiftFlag);
    EXPECT_FALSE(ann->m_GivenFlag);
    EXPECT_EQ(9, ann->m_Value3);
    EXPECT_FALSE(ann->m_Timer->IsExpired()) << "started with its 60 seconds";
    EXPECT_EQ(date->m_ExpireTime.ticks, ann->m_Date->m_ExpireTime.ticks) << "the date kept for user 11";
    EXPECT_NE(date, ann->m_Date) << "a copy: the hub's date stays the hub's";

    FriendEntry* bo = Hub()->FindFriend(12);
    ASSERT_NE(nullptr, bo);
    EXPECT_EQ(2, bo->m_Kind) << "kind byte 200";
    EXPECT_TRUE(bo->m_Flag2) << "a flag byte of 2 is true";
    EXPECT_TRUE(bo->m_GiftFlag);
    EXPECT_TRUE(bo->m_Timer->IsExpired()) << "0 seconds";
    EXPECT_TRUE(bo->m_Date->IsExpired()) << "no date kept for user 12";

    // The requests' int32 is no timer: theirs stay expired.
    EXPECT_TRUE(Hub()->FindSentRequest(21)->m_Timer->IsExpired());
    EXPECT_TRUE(Hub()->FindReceivedRequest(31)->m_Timer->IsExpired());
    EXPECT_EQ(5, Hub()->FindRecommended(41)->m_KeyByte);
}

TEST_F(ServerProtocolFriendsTest, FriendListReplacesOnlyTheFriendsWithoutTheKeptDates)
{
    LoadOverview();
    Hub()->SetSearchFlag(true);
    Game::ExpireTimer* date = ScriptNew<Game::ExpireTimer>();
    date->Start(5000);
    Hub()->SetDate(13, date);
    ASSERT_TRUE(ServerProtocol::ParseFriendListReply(Reader(8103, NetTesting::WithCode(0, NetTesting::FriendListBody()))).IsSuccess());
    EXPECT_EQ("13", FriendsTestIds(Hub()->m_Friends));
    EXPECT_EQ("R:31 S:21 C:11f 21p 31p 41 Q:Q:-", FriendsTestHub().substr(FriendsTestHub().find("R:"))) << "the other lists stay; the flag cleared";
    FriendEntry* flo = Hub()->FindFriend(13);
    EXPECT_TRUE(flo->m_Date->IsExpired()) << "only the overview takes dates";
    EXPECT_FALSE(flo->m_Timer->IsExpired());
    EXPECT_EQ(7, flo->m_Value3);
}

TEST_F(ServerProtocolFriendsTest, AUserIdTwiceInOneListKeepsTheFirst)
{
    auto twiceFriend = [] {
        Bytes out;
        NetTesting::FriendListBytes(out, {{.summary = {13, 1, "First"}}, {.summary = {13, 2, "Second"}}});
        return out;
    };
    auto twiceRequest = [] {
        Bytes out;
        NetTesting::FriendRequestListBytes(out, {{{32, 1, "First"}, 5}, {{32, 2, "Second"}, 6}});
        return out;
    };
    auto twiceSearch = [] {
        Bytes out;
        NetTesting::LoginBytes::Text(out, "x");
        out.resize(out.size() + 12, 0);
        NetTesting::FriendCandidateListBytes(out, {{42, 1, "First"}, {42, 2, "Second"}});
        return out;
    };
    struct Case
    {
        uint16_t opcode;
        Bytes body;
        std::function<UserSummary*()> found;
        std::function<int32_t()> count;
    };
    const Case cases[] = {
        {8103, twiceFriend(), [] { return Hub()->FindFriend(13); }, [] { return Hub()->m_Friends->m_Size; }},
        {8107, twiceRequest(), [] { return Hub()->FindReceivedRequest(32); }, [] { return Hub()->m_ReceivedRequests->m_Size; }},
        {8113, twiceRequest(), [] { return Hub()->FindSentRequest(32); }, [] { return Hub()->m_SentRequests->m_Size; }},
        {8105, twiceSearch(), [] { return Hub()->FindSearchResult(42); }, [] { return Hub()->m_SearchResults->m_Size; }},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Parse(c.opcode, Reader(c.opcode, NetTesting::WithCode(0, c.body))).IsSuccess()) << c.opcode;
        EXPECT_EQ(1, c.count()) << c.opcode;
        ASSERT_NE(nullptr, c.found()) << c.opcode;
        EXPECT_EQ("First", ScriptingStringToUtf8(c.found()->get_Name())) << c.opcode;
    }
}

TEST_F(ServerProtocolFriendsTest, NameSearchReplacesTheResultsSetsTheFlagAndMarksTheCandidates)
{
    Hub()->AddFriend(FriendsTestRecord<FriendEntry>(41, "Ed"));
    Hub()->AddSentRequest(FriendsTestRecord<UserSummary>(42, "Eddy"));
    Hub()->AddSearchResult(FriendsTestRecord<FriendCandidate>(95, "Old"));
    Hub()->AddRecommended(FriendsTestRecord<FriendCandidate>(96, "Rec"));
    ASSERT_TRUE(ServerProtocol::ParseFindUserReply(Reader(8105, NetTesting::WithCode(0, NetTesting::FriendSearchBody()))).IsSuccess());
    EXPECT_EQ("F:41/0 R: S:42 C:96 Q:41f 42p Q:search", FriendsTestHub());
}

TEST_F(ServerProtocolFriendsTest, RequestListsReplaceTheirListAndStartEachTimer)
{
    for (uint16_t opcode : {8107, 8113})
    {
        FriendHub::s_Instance = nullptr;
        Hub()->AddReceivedRequest(FriendsTestRecord<UserSummary>(98, "Old"));
        Hub()->AddSentRequest(FriendsTestRecord<UserSummary>(97, "Old"));
        ASSERT_TRUE(Parse(opcode, Reader(opcode, NetTesting::WithCode(0, NetTesting::FriendRequestsBody()))).IsSuccess());
        ScriptingListOf<UserSummary*>* replaced = opcode == 8107 ? Hub()->m_ReceivedRequests : Hub()->m_SentRequests;
        ScriptingListOf<UserSummary*>* other = opcode == 8107 ? Hub()->m_SentRequests : Hub()->m_ReceivedRequests;
        EXPECT_EQ("32,33", FriendsTestIds(replaced)) << opcode;
        EXPECT_EQ(1, other->m_Size) << opcode << ": the other list stays";
        EXPECT_FALSE(ScriptListGet(replaced, 0)->m_Timer->IsExpired()) << opcode << ": started with 120 seconds";
        EXPECT_TRUE(ScriptListGet(replaced, 1)->m_Timer->IsExpired()) << opcode << ": started with 0 seconds";
    }
}

TEST_F(ServerProtocolFriendsTest, AnswersAndCancelsRemoveTheNamedUsersFromTheirList)
{
    struct Case
    {
        uint16_t opcode;
        Bytes body;
        const char* lists;
    };
    const Case cases[] = {
        {8109, NetTesting::FriendOneIdBody(31), "R: S:21"},
        {8109, NetTesting::FriendOneIdBody(21), "R:31 S:21"},
        {8111, NetTesting::FriendIdListBytes({99, 31}), "R: S:21"},
        {8117, NetTesting::FriendIdListBytes({21, 31}), "R:31 S:"},
    };
    for (const Case& c : cases)
    {
        FriendHub::s_Instance = nullptr;
        LoadOverview();
        ASSERT_TRUE(Parse(c.opcode, Reader(c.opcode, NetTesting::WithCode(0, c.body))).IsSuccess()) << c.opcode;
        const std::string hub = FriendsTestHub();
        EXPECT_EQ(c.lists, hub.substr(hub.find("R:"), hub.find(" C:") - hub.find("R:"))) << c.opcode;
        EXPECT_EQ(2, Hub()->m_Friends->m_Size) << c.opcode;
    }
}

TEST_F(ServerProtocolFriendsTest, SendingARequestMovesTheCandidateToTheSentRequests)
{
    struct Case
    {
        const char* name;
        int32_t userId;
        bool inSearch;
        const char* after;
    };
    const Case cases[] = {
        {"from the search results first", 41, true, "R:31 S:21,41 C:11f 21p 31p 41 Q:Q:-"},
        {"from the recommended users", 41, false, "R:31 S:21,41 C:11f 21p 31p Q:Q:-"},
        {"in neither list", 77, false, "R:31 S:21 C:11f 21p 31p 41 Q:Q:-"},
    };
    for (const Case& c : cases)
    {
        FriendHub::s_Instance = nullptr;
        LoadOverview();
        FriendCandidate* searched = FriendsTestRecord<FriendCandidate>(41, "Searched");
        if (c.inSearch)
            Hub()->AddSearchResult(searched);
        FriendCandidate* expected = c.inSearch ? searched : Hub()->FindRecommended(41);
        FriendCandidate* moved = ScriptNew<FriendCandidate>();
        ASSERT_TRUE(ServerProtocol::ParseSendFriendRequestReply(Reader(8115, NetTesting::WithCode(0, NetTesting::FriendOneIdBody(c.userId))), moved).IsSuccess());
        const std::string hub = FriendsTestHub();
        EXPECT_EQ(c.after, hub.substr(hub.find("R:"))) << c.name;
        if (c.userId == 77)
        {
            EXPECT_EQ(nullptr, moved) << c.name;
            continue;
        }
        ASSERT_NE(nullptr, moved) << c.name;
        EXPECT_EQ(expected, moved) << c.name;
        EXPECT_EQ(moved, Hub()->FindSentRequest(41)) << c.name;
        EXPECT_TRUE(moved->m_RequestPending) << c.name;
    }
}

TEST_F(ServerProtocolFriendsTest, AGiftSetsBothFlagsRecomputesTheStateAndSorts)
{
    LoadOverview();
    FriendEntry* ann = Hub()->FindFriend(11);
    ann->m_State = -1;
    ASSERT_TRUE(ServerProtocol::ParseSendGiftReply(Reader(8121, NetTesting::WithCode(0, NetTesting::FriendIdListBytes({11, 99})))).IsSuccess());
    EXPECT_TRUE(ann->m_GiftFlag);
    EXPECT_TRUE(ann->m_GivenFlag);
    const int32_t state = ann->m_State;
    ann->ComputeState();
    EXPECT_EQ(ann->m_State, state) << "the state computed anew";
    EXPECT_NE(-1, state);
    EXPECT_FALSE(Hub()->FindFriend(12)->m_GivenFlag) << "an unnamed friend keeps its flags";
    EXPECT_LE(FriendEntry::Compare(ScriptListGet(Hub()->m_Friends, 0), ScriptListGet(Hub()->m_Friends, 1)), 0) << "sorted";
}

TEST_F(ServerProtocolFriendsTest, RemovingFriendsHandsBackTheEntryOfTheLastListedId)
{
    struct Case
    {
        std::vector<int32_t> ids;
        int32_t handedBack;  // 0: none
        const char* friends;
    };
    const Case cases[] = {
        {{12, 11}, 11, ""},
        {{11, 99}, 0, "12"},
        {{99}, 0, "11,12"},
    };
    for (const Case& c : cases)
    {
        FriendHub::s_Instance = nullptr;
        LoadOverview();
        FriendEntry* last = c.handedBack != 0 ? Hub()->FindFriend(c.handedBack) : nullptr;
        FriendEntry* removed = ScriptNew<FriendEntry>();
        ASSERT_TRUE(ServerProtocol::ParseRemoveFriendReply(Reader(8123, NetTesting::WithCode(0, NetTesting::FriendIdListBytes(c.ids))), removed).IsSuccess());
        EXPECT_EQ(last, removed) << c.friends;
        std::string ids = FriendsTestIds(Hub()->m_Friends);
        if (ids == "12,11")
            ids = "11,12";
        EXPECT_EQ(c.friends, ids);
    }
}

// A failure code or a reply cut anywhere leaves every list as it was; the
// mark ends and the indicator hides either way.
TEST_F(ServerProtocolFriendsTest, AFailureOrACutReplyChangesNothing)
{
    for (const auto& [opcode, body] : NetTesting::SuccessBodies())
    {
        if (opcode < 8101 || opcode > 8123)
            continue;
        FriendHub::s_Instance = nullptr;
        LoadOverview();
        Hub()->AddSearchResult(FriendsTestRecord<FriendCandidate>(41, "Searched"));
        const std::string before = FriendsTestHub();
        const uint16_t request = static_cast<uint16_t>(opcode - 1);

        PendingRequestSet::Begin1(request);
        m_Ui.ResetWaitCount();
        EXPECT_FALSE(Parse(opcode, Reader(opcode, {0x10, 0x27})).IsSuccess()) << opcode;
        EXPECT_EQ(before, FriendsTestHub()) << opcode;
        EXPECT_FALSE(PendingRequestSet::IsPending1(request)) << opcode;
        EXPECT_EQ(-1, m_Ui.WaitCount()) << opcode;

        const Bytes reply = NetTesting::WithCode(0, body);
        for (size_t cut = 0; cut < reply.size(); ++cut)
        {
            PendingRequestSet::Begin1(request);
            const Bytes part(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { Parse(opcode, Reader(opcode, part)); })) << opcode << " cut at " << cut;
            EXPECT_EQ(before, FriendsTestHub()) << opcode << " cut at " << cut;
            EXPECT_FALSE(PendingRequestSet::IsPending1(request)) << opcode << " cut at " << cut;
        }
        EXPECT_TRUE(Parse(opcode, Reader(opcode, reply)).IsSuccess()) << opcode << ": the whole reply reads";
    }
    // 8119 carries the result code alone.
    PendingRequestSet::Begin1(8118);
    EXPECT_TRUE(ServerProtocol::Parse8118Reply(Reader(8119, {0, 0})).IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(8118));
}

TEST_F(ServerProtocolFriendsTest, AnswerAllAndCancelAllWriteEveryRequestUnderACountThatAgrees)
{
    struct Case
    {
        int32_t requests;
        uint8_t count;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{255, 255}, Case{300, 44}})
    {
        for (uint16_t opcode : {8110, 8116})
        {
            FriendHub::s_Instance = nullptr;
            for (int32_t i = 0; i < c.requests; ++i)
            {
                UserSummary* summary = FriendsTestRecord<UserSummary>(1000 + i, "U", 0x100 + i);
                if (opcode == 8110)
                    Hub()->AddReceivedRequest(summary);
                else
                    Hub()->AddSentRequest(summary);
            }
            PendingRequestSet::Clear1();
            PendingRequestSet::Begin1(opcode);
            m_Ui.ResetWaitCount();
            const ResultCode result = opcode == 8110 ? ServerProtocol::RequestAnswerAllFriendRequests() : ServerProtocol::RequestCancelAllFriendRequests();
            EXPECT_EQ(ResultCode::Ok(), result) << opcode << " with " << c.requests << ": goes while pending";
            Bytes expected = {c.count};
            for (int32_t i = 0; i < c.count; ++i)
                expected = FriendsTestCat({expected, FriendsTestKey(1000 + i, static_cast<uint8_t>(i))});
            const auto sent = TakeSent();
            ASSERT_EQ(1u, sent.size()) << opcode << " with " << c.requests;
            EXPECT_EQ(opcode, sent[0].first);
            EXPECT_EQ(expected, sent[0].second) << opcode << " with " << c.requests;
            EXPECT_EQ(1, m_Ui.WaitCount()) << opcode;
        }
    }
}

// The list forms of 8118 and 8120: nothing for an absent or empty list,
// every entry under its count, and a list longer than a byte count holds
// refused before anything happens (the server would read another list).
TEST_F(ServerProtocolFriendsTest, TheFriendListFormsSendNothingWhenEmptyAndRefuseWhatTheirCountCannotHold)
{
    auto friends = [](int32_t count) {
        auto* list = ScriptListNew<FriendEntry*>(0);
        for (int32_t i = 0; i < count; ++i)
            ScriptListAdd(list, FriendsTestRecord<FriendEntry>(500 + i, "F", i + 1));
        return list;
    };
    auto keys = [](int32_t count) {
        auto* array = ScriptNewArray<Game::FriendKey>(count);
        for (int32_t i = 0; i < count; ++i)
            array->Begin()[i] = Game::FriendKey{500 + i, static_cast<uint8_t>(i + 1)};
        return array;
    };
    using Call = std::function<ResultCode(int32_t)>;
    struct Form
    {
        const char* name;
        uint16_t opcode;
        Call call;    // a list of n entries
        Call absent;  // no list
    };
    const Form forms[] = {
        {"8118 friends", 8118, [&](int32_t n) { return ServerProtocol::Request8118List(friends(n)); },
         [](int32_t) { return ServerProtocol::Request8118List(static_cast<ScriptingListOf<FriendEntry*>*>(nullptr)); }},
        {"8118 keys", 8118, [&](int32_t n) { return ServerProtocol::Request8118List(keys(n)); },
         [](int32_t) { return ServerProtocol::Request8118List(static_cast<ScriptingArrayOf<Game::FriendKey>*>(nullptr)); }},
        {"8120 friends", 8120, [&](int32_t n) { return ServerProtocol::RequestSendGiftList(friends(n)); },
         [](int32_t) { return ServerProtocol::RequestSendGiftList(static_cast<ScriptingListOf<FriendEntry*>*>(nullptr)); }},
        {"8120 keys", 8120, [&](int32_t n) { return ServerProtocol::RequestSendGiftList(keys(n)); },
         [](int32_t) { return ServerProtocol::RequestSendGiftList(static_cast<ScriptingArrayOf<Game::FriendKey>*>(nullptr)); }},
    };
    for (const Form& form : forms)
    {
        struct Refusal
        {
            const char* label;
            const Call* call;
            int32_t entries;
            ResultCode expected;
        };
        const Refusal refusals[] = {
            {"absent", &form.absent, 0, ResultCode::Ok()},
            {"empty", &form.call, 0, ResultCode::Ok()},
            {"256 entries", &form.call, 256, ResultCode::SendFailed()},
        };
        for (const Refusal& r : refusals)
        {
            PendingRequestSet::Clear1();
            m_Ui.ResetWaitCount();
            EXPECT_EQ(r.expected, (*r.call)(r.entries)) << form.name << " " << r.label;
            EXPECT_FALSE(PendingRequestSet::IsPending1(form.opcode)) << form.name << " " << r.label;
            EXPECT_EQ(0, m_Ui.WaitCount()) << form.name << " " << r.label;
            EXPECT_TRUE(TakeSent().empty()) << form.name << " " << r.label;
        }
        PendingRequestSet::Clear1();
        EXPECT_EQ(ResultCode::Ok(), form.call(2)) << form.name;
        EXPECT_TRUE(PendingRequestSet::IsPending1(form.opcode)) << form.name;
        EXPECT_EQ(1, m_Ui.WaitCount()) << form.name;
        const auto sent = TakeSent();
        ASSERT_EQ(1u, sent.size()) << form.name;
        EXPECT_EQ((std::pair<uint16_t, Bytes>{form.opcode, FriendsTestCat({{2}, FriendsTestKey(500, 1), FriendsTestKey(501, 2)})}), sent[0]) << form.name;
        EXPECT_EQ(ResultCode::Ok(), form.call(255)) << form.name << ": 255 entries fit";
        ASSERT_EQ(1u, TakeSent().size()) << form.name;
    }
}

// The game-wide dispatch hands each friend reply to its parser: the hub
// changes on success, a failure pops up and changes nothing.
TEST_F(ServerProtocolFriendsTest, TheDispatchHandsTheFriendRepliesToTheirParsers)
{
    Game::ResponseHandlers* handlers = Game::ResponseHandlers::get_Instance();
    handlers->Dispatch(8101, Reader(8101, NetTesting::WithCode(0, NetTesting::FriendOverviewBody())));
    EXPECT_EQ("R:31 S:21 C:11f 21p 31p 41 Q:Q:-", FriendsTestHub().substr(FriendsTestHub().find("R:")));
    EXPECT_EQ(2, Hub()->m_Friends->m_Size);
    struct Case
    {
        uint16_t opcode;
        Bytes body;
        const char* after;
    };
    const Case cases[] = {
        {8105, NetTesting::FriendSearchBody(), "R:31 S:21 C:11f 21p 31p 41 Q:41 42 Q:search"},
        {8115, NetTesting::FriendOneIdBody(41), "R:31 S:21,41 C:11f 21p 31p 41 Q:42 Q:search"},
        {8109, NetTesting::FriendOneIdBody(31), "R: S:21,41 C:11f 21p 31p 41 Q:42 Q:search"},
        {8117, NetTesting::FriendIdListBytes({21}), "R: S:41 C:11f 21p 31p 41 Q:42 Q:search"},
        {8103, NetTesting::FriendListBody(), "R: S:41 C:11f 21p 31p 41 Q:42 Q:-"},
    };
    for (const Case& c : cases)
    {
        m_Ui.Calls().clear();
        const std::string before = FriendsTestHub();
        handlers->Dispatch(c.opcode, Reader(c.opcode, {0x10, 0x27}));
        ASSERT_FALSE(m_Ui.Calls().empty()) << c.opcode;
        EXPECT_EQ(0u, m_Ui.Calls().back().rfind("MessagePopup 0 ", 0)) << c.opcode << ": a failure pops up";
        EXPECT_EQ(before, FriendsTestHub()) << c.opcode;
        handlers->Dispatch(c.opcode, Reader(c.opcode, NetTesting::WithCode(0, c.body)));
        EXPECT_EQ(c.after, FriendsTestHub().substr(FriendsTestHub().find("R:"))) << c.opcode;
    }
    EXPECT_EQ("13", FriendsTestIds(Hub()->m_Friends));
}

TEST_F(ServerProtocolFriendsTest, TheNameSearchSendsTheTuningValueFour)
{
    auto* values = ScriptListNew<int32_t>(0);
    for (int32_t i = 0; i < 15; ++i)
        ScriptListAdd(values, 100 + i);
    Game::FriendTuning::get_Instance()->SetValues(values);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestFindUser(ScriptingStringNew("Ed")));
    Bytes expected;
    NetTesting::LoginBytes::Text(expected, "Ed");
    NetTesting::LoginBytes::I32(expected, 1);
    NetTesting::LoginBytes::I32(expected, 104);
    const auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(expected, sent[0].second);
}
}  // namespace
