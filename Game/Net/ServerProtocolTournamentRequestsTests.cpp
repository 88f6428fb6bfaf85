#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/Tournament/TournamentMatchCard.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/SessionRecords.h"
#include "Game/Net/testing/TournamentTestSupport.h"

namespace
{
using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;
using NetTesting::Concat;
using NetTesting::GroupDetailBytes;
using NetTesting::TournamentWireInfo;
using TournamentTesting::Bytes;
using TournamentTesting::Cuts;
using TournamentTesting::SentPacket;
namespace RequestsBytes = NetTesting::TournamentBytes;

Bytes RequestsI32(std::initializer_list<int32_t> values)
{
    Bytes out;
    for (int32_t v : values)
        RequestsBytes::I32(out, v);
    return out;
}

class ServerProtocolTournamentRequestsTest : public TournamentTesting::TournamentFixture
{
};

struct RequestsCase
{
    std::string name;
    std::function<ResultCode()> call;
    uint16_t opcode;
    Bytes payload;
    bool refusedWhilePending;
};

std::vector<RequestsCase> RequestsCases()
{
    Bytes create7;
    RequestsBytes::Text(create7, "Cup");
    RequestsBytes::I8(create7, 1);
    for (int32_t v : {7, 30, 4, 2, 9, 0})
        RequestsBytes::I32(create7, v);
    RequestsBytes::I8(create7, 0);
    Bytes create0;
    RequestsBytes::Text(create0, "Cup");
    RequestsBytes::I8(create0, 0);
    for (int32_t v : {0, 30, 4, 2, 9, 0})
        RequestsBytes::I32(create0, v);
    RequestsBytes::I8(create0, 0);
    auto settings = [](int32_t entry) {
        auto* title = ScriptNew<Game::TournamentTitle>();
        title->Name = ScriptingStringNew("Cup");
        title->TitleValue = entry;
        title->TitleValue2 = 9;
        title->ScheduleId = 30;
        title->RuleId = 4;
        title->RewardId = 2;
        return title;
    };
    Bytes joined = RequestsI32({55, 0, 0});
    RequestsBytes::I8(joined, 0);
    Bytes history = RequestsI32({0});
    RequestsBytes::I8(history, 0);
    return {
        {"8200", [] { return ServerProtocol::Request8200(); }, 8200, {}, false},
        {"8204", [] { return ServerProtocol::RequestGroupDetail(41); }, 8204, RequestsI32({41}), true},
        {"8206", [] { return ServerProtocol::Request8206(1, 2); }, 8206, RequestsI32({1, 2}), false},
        {"8208", [] { return ServerProtocol::RequestGroupServerAddress(); }, 8208, {}, false},
        {"8210 page 0 goes as 1", [] { return ServerProtocol::RequestGroupList(0, 3); }, 8210, RequestsI32({1, 3}), false},
        {"8210 page 5", [] { return ServerProtocol::RequestGroupList(5, 3); }, 8210, RequestsI32({5, 3}), false},
        {"8212", [] {
             auto* filter = ScriptNew<Game::TournamentSearchFilter>();
             filter->Page = 1;
             filter->Filter = 2;
             filter->ValueC = 3;
             filter->ValueD = 4;
             filter->ValueE = 5;
             filter->ValueF = 6;
             return ServerProtocol::RequestGroupSearch(filter);
         }, 8212, RequestsI32({1, 2, 3, 4, 5, 6}), false},
        {"8214 entry 7", [settings] { return ServerProtocol::RequestCreateGroup(settings(7)); }, 8214, create7, false},
        {"8214 entry 0", [settings] { return ServerProtocol::RequestCreateGroup(settings(0)); }, 8214, create0, false},
        {"8216", [] { return ServerProtocol::RequestJoinGroup(55); }, 8216, joined, false},
        {"8218", [] { return ServerProtocol::RequestGroupEntryCheck(56); }, 8218, RequestsI32({56}), false},
        {"8222", [] { return ServerProtocol::Request8222(57); }, 8222, RequestsI32({57}), false},
        {"8224", [] { return ServerProtocol::Request8224(); }, 8224, history, false},
    };
}

TEST_F(ServerProtocolTournamentRequestsTest, EachRequestWritesItsPayloadAndOnlyTheDetailIsRefusedWhilePending)
{
    for (const RequestsCase& c : RequestsCases())
    {
        PendingRequestSet::Clear1();
        m_Ui.ResetWaitCount();
        ASSERT_EQ(ResultCode::Ok(), c.call()) << c.name;
        EXPECT_TRUE(PendingRequestSet::IsPending1(c.opcode)) << c.name;
        EXPECT_EQ(1, m_Ui.WaitCount()) << c.name;
        EXPECT_EQ((std::vector<SentPacket>{{c.opcode, 1, c.payload}}), TakeSent()) << c.name;
        // A second one while the first waits.
        const ResultCode again = c.call();
        if (c.refusedWhilePending)
        {
            EXPECT_EQ(ResultCode::AlreadyPending(), again) << c.name;
            EXPECT_TRUE(TakeSent().empty()) << c.name;
        }
        else
        {
            EXPECT_EQ(ResultCode::Ok(), again) << c.name;
            EXPECT_EQ(1u, TakeSent().size()) << c.name;
        }
    }
}

TEST_F(ServerProtocolTournamentRequestsTest, TheInvitationCloseGoesOutWithoutMarkOrIndicator)
{
    EXPECT_TRUE(ServerProtocol::SendInvitationClosed());
    EXPECT_FALSE(PendingRequestSet::IsPending1(8221));
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_EQ((std::vector<SentPacket>{{8221, 1, {}}}), TakeSent());
}

TEST_F(ServerProtocolTournamentRequestsTest, TheDetailReadsTheTournamentInPlaceAndRefillsTheSortedMembersWithTheOwnOne)
{
    Game::TournamentInfo* current = Model()->m_Current;
    Model()->AddEntry(ScriptNew<Game::TournamentEntry>());
    ASSERT_TRUE(PendingRequestSet::Begin1(8204));
    TournamentWireInfo info;
    info.state = 1;
    info.seconds = 600;
    // The guest entered before the user (earlier date).
    Bytes body = TournamentInfoBytes(info);
    body.push_back(2);
    body = Concat({body, NetTesting::TournamentMemberBytes(kMyTeam, "Me", 45000.5), NetTesting::TournamentMemberBytes(902, "Guest", 45000.25)});
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseGroupDetailReply(Reader(8205, Ok(body))));
    EXPECT_FALSE(PendingRequestSet::IsPending1(8204));
    EXPECT_EQ(-1, m_Ui.WaitCount());
    EXPECT_EQ(current, Model()->m_Current) << "read in place";
    EXPECT_EQ(500, current->m_TournamentId);
    EXPECT_EQ("Host", ScriptingStringToUtf8(current->m_Entry->m_TeamName));
    EXPECT_EQ(600, current->get_EndRemainingSeconds());
    EXPECT_EQ(600 - 5 * 60, current->get_StartRemainingSeconds()) << "state 1 starts the phase timer with the lead";
    ASSERT_EQ(2, Model()->m_Entries->Count());
    EXPECT_EQ(902, Model()->m_Entries->Get(0)->m_TeamId);
    EXPECT_EQ(kMyTeam, Model()->m_Entries->Get(1)->m_TeamId);
    EXPECT_EQ(Model()->m_Entries->Get(1), Model()->m_OwnEntry);

    // Zero members: an empty list and no own entry left over.
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseGroupDetailReply(Reader(8205, Ok(GroupDetailBytes(info, {})))));
    EXPECT_EQ(0, Model()->m_Entries->Count());
    EXPECT_EQ(nullptr, Model()->m_OwnEntry);
}

TEST_F(ServerProtocolTournamentRequestsTest, AMemberDateOutsideTheOleRangeIsAnArgumentErrorBeforeAnythingIsStored)
{
    ServerProtocol::ParseGroupDetailReply(Reader(8205, Ok(GroupDetailBytes(TournamentWireInfo{}, {{kMyTeam, "Me"}}))));
    const std::string before = Snapshot();
    for (double days : {-657435.0, 2958466.0, 1e300})
    {
        Bytes body = TournamentInfoBytes(TournamentWireInfo{.id = 77});
        body.push_back(1);
        body = Concat({body, NetTesting::TournamentMemberBytes(902, "Late", days)});
        EXPECT_EQ("ArgumentException", NetTesting::Raised([&] { ServerProtocol::ParseGroupDetailReply(Reader(8205, Ok(body))); })) << days;
        EXPECT_EQ(before, Snapshot()) << days;
    }
    Bytes body = TournamentInfoBytes(TournamentWireInfo{.id = 77});
    body.push_back(1);
    body = Concat({body, NetTesting::TournamentMemberBytes(902, "Edge", -657434.0)});
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::ParseGroupDetailReply(Reader(8205, Ok(body)))) << "inside the range";
}

TEST_F(ServerProtocolTournamentRequestsTest, TheListsSetTheirOutValuesAfterZeroAndRefillTheOffered)
{
    Bytes list = RequestsI32({2, 99, 6});
    list.push_back(2);
    list = Concat({list, TournamentInfoBytes(TournamentWireInfo{.id = 11}), TournamentInfoBytes(TournamentWireInfo{.id = 12})});
    int32_t page = 9;
    int32_t count = 9;
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseGroupListReply(Reader(8211, Ok(list)), page, count));
    EXPECT_EQ(2, page);
    EXPECT_EQ(6, count);
    EXPECT_NE(std::string::npos, Snapshot().find("offered 11 12"));

    Bytes search = RequestsI32({3, 99, 7, 1, 2, 3, 4});
    search.push_back(1);
    search = Concat({search, TournamentInfoBytes(TournamentWireInfo{.id = 13})});
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseGroupSearchReply(Reader(8213, Ok(search)), page, count));
    EXPECT_EQ(3, page);
    EXPECT_EQ(7, count);
    EXPECT_NE(std::string::npos, Snapshot().find("offered 13 |"));

    // A failure: both out values 0, the list kept.
    EXPECT_FALSE(ServerProtocol::ParseGroupSearchReply(Reader(8213, NetTesting::WithCode(10000, {})), page, count).IsSuccess());
    EXPECT_EQ(0, page);
    EXPECT_EQ(0, count);
    EXPECT_NE(std::string::npos, Snapshot().find("offered 13 |"));
}

TEST_F(ServerProtocolTournamentRequestsTest, CreateAndJoinResetTheTournamentJoinItAndThenSetTheBalances)
{
    for (uint16_t reply : {8215, 8217})
    {
        Fresh();
        Game::UserInfo::get_Instance()->set_MyTeamId(kMyTeam);
        ServerProtocol::ParseGroupDetailReply(Reader(8205, Ok(GroupDetailBytes(TournamentWireInfo{}, {}))));
        Bytes body = RequestsI32({66, 1, 2});
        RequestsBytes::I64(body, 1000);
        RequestsBytes::I64(body, 2000);
        const ResultCode code = reply == 8215 ? ServerProtocol::ParseCreateGroupReply(Reader(reply, Ok(body)))
                                              : ServerProtocol::ParseJoinGroupReply(Reader(reply, Ok(body)));
        ASSERT_EQ(ResultCode::Ok(), code) << reply;
        EXPECT_EQ(66, Model()->get_JoinedId()) << reply;
        EXPECT_TRUE(Model()->m_IsJoined) << reply;
        EXPECT_EQ(-1, Model()->m_Current->m_KindValue) << reply << ": reset";
        EXPECT_EQ(nullptr, Model()->m_Current->m_Title) << reply;
        EXPECT_EQ(1000, Game::UserInfo::get_Instance()->GetCurrency(0)) << reply;
        EXPECT_EQ(2000, Game::UserInfo::get_Instance()->GetCurrency(1)) << reply;
    }
}

TEST_F(ServerProtocolTournamentRequestsTest, TheEntryCheckAndTheAddressReplies)
{
    int32_t id = 5;
    int32_t confirm = 5;
    Bytes check = RequestsI32({71});
    check.push_back(1);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseGroupEntryCheckReply(Reader(8219, Ok(check)), id, confirm));
    EXPECT_EQ(71, id);
    EXPECT_EQ(1, confirm);
    EXPECT_FALSE(ServerProtocol::ParseGroupEntryCheckReply(Reader(8219, NetTesting::WithCode(60002, {})), id, confirm).IsSuccess());
    EXPECT_EQ(0, id);
    EXPECT_EQ(0, confirm);

    // 21802: the match key and the joined flag cleared.
    Model()->SetJoinValue(8);
    Model()->m_MatchKey = 9;
    EXPECT_FALSE(ServerProtocol::ParseGroupServerAddressReply(Reader(8209, NetTesting::WithCode(21802, {}))).IsSuccess());
    EXPECT_EQ(0, Model()->m_MatchKey);
    EXPECT_FALSE(Model()->m_IsJoined);

    Bytes address;
    RequestsBytes::Ascii(address, "127.0.0.1");
    RequestsBytes::I16(address, 1);  // nobody listens there: the connect only fails later
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseGroupServerAddressReply(Reader(8209, Ok(address))));
    Game::ServerEndpoint* endpoint = nullptr;
    ASSERT_TRUE(m_Session->TryGetEndpoint(4, endpoint));
    EXPECT_EQ("127.0.0.1", ScriptingStringToUtf8(endpoint->m_Host));
    EXPECT_EQ(1, endpoint->m_Port);
}

TEST_F(ServerProtocolTournamentRequestsTest, TheInvitationAsksAndAnswersByChoiceOnlyWithTheMatchSession)
{
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseGroupInvitation(Reader(8220, NetTesting::GroupInvitationBytes("Rival", TournamentWireInfo{.id = 321}))));
    ASSERT_FALSE(m_Ui.Calls().empty());
    EXPECT_EQ("ChoicePopup Rival | Cup", m_Ui.Calls().back());
    Game::ChoiceCallback* choice = Game::RecordingGameUi::LastChoice();
    ASSERT_NE(nullptr, choice);
    EXPECT_EQ(0, Model()->m_Current->m_TournamentId) << "the invitation's tournament is a record of its own";

    struct Case
    {
        int32_t choice;
        bool session;
        std::vector<uint16_t> sent;
    };
    const Case cases[] = {{1, true, {8221}}, {0, true, {8221, 8204}}, {2, true, {}}, {-1, true, {}}, {0, false, {}}, {1, false, {}}};
    for (const Case& c : cases)
    {
        PendingRequestSet::Clear1();
        Game::ServerProtocol::s_MatchSession = c.session ? Game::MatchSessionAccess{[] { return 0; }, nullptr, nullptr} : Game::MatchSessionAccess{};
        choice->Invoke(c.choice);
        std::vector<uint16_t> opcodes;
        for (const SentPacket& sent : TakeSent())
        {
            opcodes.push_back(sent.opcode);
            if (sent.opcode == 8204)
                EXPECT_EQ(RequestsI32({321}), sent.payload);
        }
        EXPECT_EQ(c.sent, opcodes) << "choice " << c.choice << " session " << c.session;
    }
}

TEST_F(ServerProtocolTournamentRequestsTest, TheHistoryRepliesAreConsumedToTheLastByte)
{
    Bytes first = RequestsI32({1});
    RequestsBytes::I8(first, 2);
    RequestsBytes::Text(first, "Old");
    first = Concat({first, RequestsI32({3, 4})});
    RequestsBytes::I64(first, 5);
    RequestsBytes::I8(first, 6);
    first = Concat({first, RequestsI32({7, 8}), NetTesting::GroupHistoryBlockBytes(2, 3)});
    Game::PacketReader* reader = Reader(8223, Ok(first));
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::Parse8223Reply(reader));
    EXPECT_TRUE(reader->get_IsAtEnd());
    reader = Reader(8225, Ok(Concat({RequestsI32({1}), NetTesting::GroupHistoryBlockBytes(1, 0)})));
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::Parse8225Reply(reader));
    EXPECT_TRUE(reader->get_IsAtEnd());
}

// Every cut of every reply of the family raises the reader's error and
// leaves the model (and the popups) as they were.
TEST_F(ServerProtocolTournamentRequestsTest, EveryCutOfEveryReplyRaisesWithTheModelUnchanged)
{
    ServerProtocol::ParseGroupDetailReply(Reader(8205, Ok(GroupDetailBytes(TournamentWireInfo{.id = 3}, {{kMyTeam, "Me"}}))));
    Model()->SetJoinValue(3);
    Model()->m_MatchKey = 4;
    Bytes list = RequestsI32({2, 99, 6});
    list.push_back(1);
    list = Concat({list, TournamentInfoBytes(TournamentWireInfo{.id = 11})});
    Bytes search = RequestsI32({2, 99, 6, 0, 0, 0, 0});
    search.push_back(1);
    search = Concat({search, TournamentInfoBytes(TournamentWireInfo{.id = 11})});
    Bytes join = RequestsI32({66, 1, 2});
    RequestsBytes::I64(join, 1000);
    RequestsBytes::I64(join, 2000);
    Bytes check = RequestsI32({71});
    check.push_back(1);
    Bytes address;
    RequestsBytes::Ascii(address, "127.0.0.1");
    RequestsBytes::I16(address, 1);
    struct Case
    {
        uint16_t opcode;
        Bytes payload;
        std::function<void(Game::PacketReader*)> parse;
    };
    const std::vector<Case> cases = {
        {8205, Ok(GroupDetailBytes(TournamentWireInfo{.id = 9}, {{902, "A"}, {903, "B"}})), [](auto* r) { ServerProtocol::ParseGroupDetailReply(r); }},
        {8209, Ok(address), [](auto* r) { ServerProtocol::ParseGroupServerAddressReply(r); }},
        {8211, Ok(list), [](auto* r) { int32_t a, b; ServerProtocol::ParseGroupListReply(r, a, b); }},
        {8213, Ok(search), [](auto* r) { int32_t a, b; ServerProtocol::ParseGroupSearchReply(r, a, b); }},
        {8215, Ok(join), [](auto* r) { ServerProtocol::ParseCreateGroupReply(r); }},
        {8217, Ok(join), [](auto* r) { ServerProtocol::ParseJoinGroupReply(r); }},
        {8219, Ok(check), [](auto* r) { int32_t a, b; ServerProtocol::ParseGroupEntryCheckReply(r, a, b); }},
        {8220, NetTesting::GroupInvitationBytes("Rival", TournamentWireInfo{}), [](auto* r) { ServerProtocol::ParseGroupInvitation(r); }},
        {8223, Ok(Concat({RequestsI32({1, 2}), NetTesting::GroupHistoryBlockBytes(1, 1)})), [](auto* r) { ServerProtocol::Parse8223Reply(r); }},
        {8225, Ok(Concat({RequestsI32({1}), NetTesting::GroupHistoryBlockBytes(1, 1)})), [](auto* r) { ServerProtocol::Parse8225Reply(r); }},
    };
    const std::string before = Snapshot();
    for (const Case& c : cases)
    {
        for (const Bytes& cut : Cuts(c.payload))
        {
            m_Ui.Calls().clear();
            Game::PacketReader* reader = Reader(c.opcode, cut);
            const std::string raised = NetTesting::Raised([&] { c.parse(reader); });
            EXPECT_NE("nothing raised", raised) << c.opcode << " cut at " << cut.size();
            EXPECT_EQ(before, Snapshot()) << c.opcode << " cut at " << cut.size();
            EXPECT_TRUE(m_Ui.Calls().empty() || m_Ui.Calls().back().rfind("WaitIndicator", 0) == 0) << c.opcode << " cut at " << cut.size();
        }
    }
}
}  // namespace
