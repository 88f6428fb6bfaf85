#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Missions/MissionReplies.h"
#include "Game/Net/NetRunner.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/ReplySeeds.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/GameUiTestSupport.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"

using Game::PendingRequestSet;
using Game::ResponseHandlers;
using Game::ResultCode;
using NetTesting::Raised;

namespace
{
using Bytes = std::vector<uint8_t>;

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
Bytes I32(int32_t value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
}
Bytes I16(int32_t value)
{
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
}
Bytes B(uint8_t value)
{
    return {value};
}
// UnicodeText of an ASCII text: byte length, then UTF-16LE.
Bytes Text(const std::string& text)
{
    Bytes bytes = I16(static_cast<int32_t>(text.size() * 2));
    for (char c : text)
    {
        bytes.push_back(static_cast<uint8_t>(c));
        bytes.push_back(0);
    }
    return bytes;
}

ScriptingListOf<int32_t>* Ids(int32_t count, int32_t first = 1)
{
    ScriptingListOf<int32_t>* list = ScriptListNew<int32_t>(0);
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(list, first + i);
    return list;
}

ScriptingArrayOf<Game::FriendKey>* Keys(std::initializer_list<Game::FriendKey> keys)
{
    auto* array = ScriptNewArray<Game::FriendKey>(static_cast<int>(keys.size()));
    std::copy(keys.begin(), keys.end(), array->Begin());
    return array;
}

ScriptingArrayOf<Game::FriendKey>* ManyKeys(int32_t count)
{
    auto* array = ScriptNewArray<Game::FriendKey>(count);
    for (int32_t i = 0; i < count; ++i)
        array->Begin()[i] = Game::FriendKey{i, 1};
    return array;
}

// The recording seam with answers a test can set: the holder's screens
// present and the system dialog open.
class HandlersUi : public Game::RecordingGameUi
{
public:
    bool IsHolderScreenPresent(int32_t slot) override
    {
        RecordingGameUi::IsHolderScreenPresent(slot);
        return m_Present.count(slot) != 0;
    }
    bool IsSystemDialogOpen() override
    {
        RecordingGameUi::IsSystemDialogOpen();
        return m_DialogOpen;
    }
    bool Popped() const
    {
        for (const std::string& call : const_cast<HandlersUi*>(this)->Calls())
            if (call.rfind("MessagePopup", 0) == 0 || call.rfind("ShowText", 0) == 0 || call.rfind("ShowMessage", 0) == 0)
                return true;
        return false;
    }

    std::set<int32_t> m_Present;
    bool m_DialogOpen = false;
};

// The opcodes the dispatch hands to a handler or a parser, as the reply
// table lists them; every other opcode is the fallback's.
const std::set<uint16_t> kHandledOpcodes = {
    7003, 7005, 7011, 7013, 7015, 7017, 7019, 7021, 7023, 7025, 7026, 7027, 7029, 7031, 7033, 7035, 7213, 7215, 7216, 7218, 7219, 7221,
    7222, 7301, 7303, 7305, 7444, 7446, 7448, 7450, 7452, 7454, 7456, 7458, 7601, 7603, 7605, 7607, 7609, 7610, 7733, 7741, 8001,
    8003, 8005, 8006, 8007, 8009, 8011, 8013, 8015, 8101, 8103, 8105, 8107, 8109, 8111, 8113, 8115, 8117, 8119, 8121, 8123, 8205,
    8220, 8301, 8303};
// Replies without a result code, read by their families' parsers.
const std::set<uint16_t> kWithoutResultCode = {7003, 7026, 7027, 7029, 7213, 7216, 7222, 7610, 8006, 8007, 8009, 8220};
// Handlers that show nothing on a failure code.
const std::set<uint16_t> kSilent = {7011, 7013, 7015, 7017, 7019, 7021, 7025, 7033, 7035, 8001, 8003};
// Replies whose success reloads the mission book: they send the mission
// list request 8000 (and show its wait indicator).
const std::set<uint16_t> kReloadingBook = {8003, 8005};
constexpr uint16_t kMissionListRequest = 8000;
// The user-list replies' confirmations on success; 8119's success fetches
// the list again (8102, with its wait indicator).
const std::set<std::string> kUserListConfirmations = {"ShowText 0 991049 0", "ShowText 0 991050 0", "ShowText 0 991051 0", "ShowText 0 991061 0",
                                                      "ShowText 0 991062 1.5", "ShowMessage 0 991060", "ShowMessage 0 991063"};
constexpr uint16_t kUserListRequest = 8102;

struct Sent
{
    uint16_t opcode;
    int32_t slot;
    Bytes payload;
    bool operator==(const Sent&) const = default;
};

class ResponseHandlersTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // A tournament entry's success loads a scene: the engine's stand-ins
        // take the load.
        GameUiTesting::EngineStandIns::Install();
        Game::Singleton<Game::SceneLoader>::s_Instance = nullptr;
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        ClearPending();
        Game::SetGameUi(&m_Ui);
        Game::ServerProtocol::s_MatchSession = Game::MatchSessionAccess{};
        ResponseHandlers::s_ClearLiveTournament = nullptr;
        s_State = 0;
        s_Cleared = 0;
        s_StoredInvite.clear();
    }
    void TearDown() override
    {
        Game::ServerProtocol::s_MatchSession = Game::MatchSessionAccess{};
        ResponseHandlers::s_ClearLiveTournament = &ResponseHandlers::ClearLiveTournamentModel;
        Game::Singleton<Game::SceneLoader>::s_Instance = nullptr;
        GameUiTesting::EngineStandIns::Get().Clear();
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    static void ClearPending()
    {
        PendingRequestSet::Clear1();
        PendingRequestSet::Clear2();
        PendingRequestSet::Clear3();
        PendingRequestSet::Clear4();
    }
    static Game::PacketReader* Reader(uint16_t opcode, const Bytes& bytes, int32_t slot = 1)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = slot;
        return reader;
    }
    std::vector<Sent> TakeSent()
    {
        std::vector<Sent> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, item->m_Slot, Bytes(item->m_Payload->Begin(), item->m_Payload->Begin() + item->m_Payload->Length())});
        return sent;
    }
    ScriptingObject* Dispatch(uint16_t opcode, Game::PacketReader* reader) { return ResponseHandlers::get_Instance()->Dispatch(opcode, reader); }

public:
    static inline int32_t s_State = 0;
    static inline int32_t s_Cleared = 0;
    static inline std::vector<int32_t> s_StoredInvite;

    HandlersUi m_Ui;
};

// --- Dispatch ------------------------------------------------------------------

TEST_F(ResponseHandlersTest, ExactlyTheTableOpcodesReachAHandlerAndEveryOtherGetsTheFallbackWithItsReaderUnread)
{
    std::set<uint16_t> reached;
    for (uint32_t opcode = 6990; opcode <= 8400; ++opcode)
    {
        // Long enough for every handled reply's fields (the stats replies
        // read 151 bytes after their code).
        Game::PacketReader* reader = Reader(static_cast<uint16_t>(opcode), Bytes(256, 0));
        ScriptingObject* result = nullptr;
        try
        {
            result = Dispatch(static_cast<uint16_t>(opcode), reader);
        }
        catch (const ScriptingManagedException& e)
        {
            // A level-up of no values is the upgrade book's index error.
            const bool levelUpOfNoValues = opcode == 8301 && ScriptingClassGetName(ScriptingObjectGetClass(e.GetException())) == std::string("IndexOutOfRangeException");
            if (!levelUpOfNoValues)
                ADD_FAILURE() << "opcode " << opcode << " raised on a long zero payload: " << ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()));
            reached.insert(static_cast<uint16_t>(opcode));
            continue;
        }
        auto* text = ScriptAs<ScriptingString>(result);
        if (text != nullptr)
        {
            EXPECT_EQ("No reply handler for " + std::to_string(opcode), ScriptingStringToUtf8(text));
            EXPECT_EQ(0, reader->get_Position()) << "the fallback leaves the reader unread: " << opcode;
        }
        else
        {
            reached.insert(static_cast<uint16_t>(opcode));
        }
    }
    EXPECT_EQ(kHandledOpcodes, reached);
    // No handler repeats a request; the only ones sent are the mission list
    // after a successful claim or renewal and the purchase's reload of the
    // upgrade book.
    for (const Sent& sent : TakeSent())
        EXPECT_TRUE(sent.opcode == kMissionListRequest || sent.opcode == 7022 || sent.opcode == kUserListRequest) << sent.opcode;
    // Code 0 is a success: the only texts shown are success work (7003's
    // reason 0, 7031's renamed text, the text of a mission claim that took
    // nothing, 7454's gear left unchanged, the user-list confirmations,
    // the text of a session start that failed for reason 0, 7446's
    // training line, empty for a player the store lacks, and the team
    // view's text for a team whose players this fixture's tables do not
    // hold).
    for (const std::string& call : m_Ui.Calls())
        if (call.rfind("MessagePopup", 0) == 0 || call.rfind("ShowText", 0) == 0 || call.rfind("ShowMessage", 0) == 0)
            EXPECT_TRUE(call == "MessagePopup 0 999905 | 900085" || call == "ShowText 0 928022 0" || call == "ShowText 0 990808 0"
                        || call == "MessagePopup 0 930226 | 930224" || kUserListConfirmations.count(call) != 0
                        || call == "ShowMessage 0 920115" || call == "MessagePopup 0  | 930220"
                        || call == "ShowText 0 990135 0") << call;
}

TEST_F(ResponseHandlersTest, DispatchItselfReadsNothingAndAHandlersErrorPassesThrough)
{
    // Request numbers go to the fallback, even inside the handled ranges.
    for (uint16_t request : {7302, 7010, 8118, 7608})
    {
        Game::PacketReader* reader = Reader(request, {1, 2, 3});
        EXPECT_NE(nullptr, ScriptAs<ScriptingString>(Dispatch(request, reader))) << request;
        EXPECT_EQ(0, reader->get_Position());
    }
    // A reply cut inside its result code: the reader's error reaches the caller.
    EXPECT_EQ("EndOfStreamException", Raised([&] { Dispatch(7444, Reader(7444, {0x10})); }));
    EXPECT_FALSE(m_Ui.Popped());
    // A handler reads from where the reader stands.
    // (7601's body after its code: key 2, no entries.)
    Game::PacketReader* reader = Reader(7601, {0x10, 0x27, 0, 0, 2, 0});
    reader->ReadInt16();
    Dispatch(7601, reader);
    EXPECT_FALSE(m_Ui.Popped()) << "the handler read the code 0 after the first two bytes";
}

TEST_F(ResponseHandlersTest, TheParserOnlyOpcodesRunTheirParserAndNothingElse)
{
    PendingRequestSet::Begin1(7608);
    auto* yes = ScriptUnboxExact<bool>(Dispatch(7609, Reader(7609, Cat({I16(9999), I32(55), B(1), B(0)}))));
    ASSERT_NE(nullptr, yes);
    EXPECT_TRUE(*yes);
    EXPECT_FALSE(PendingRequestSet::IsPending1(7608));
    auto* no = ScriptUnboxExact<bool>(Dispatch(7609, Reader(7609, I16(10000))));
    ASSERT_NE(nullptr, no);
    EXPECT_FALSE(*no);
    EXPECT_FALSE(m_Ui.Popped()) << "7609 shows no popup on a failure";
    // Its parser hands the uid back only from a reply read whole.
    int32_t uid = -1;
    EXPECT_TRUE(Game::ServerProtocol::ParseRemoveItemReply(Reader(7609, Cat({I16(0), I32(55), B(1), B(0)})), uid).IsSuccess());
    EXPECT_EQ(55, uid);
    EXPECT_EQ("EndOfStreamException", Raised([&] { Game::ServerProtocol::ParseRemoveItemReply(Reader(7609, Cat({I16(0), I32(56), B(1)})), uid); }));
    EXPECT_EQ(0, uid);

    // 7026 and 7027 carry no result code and show nothing whatever they hold.
    Game::PacketReader* notice = Reader(7026, Cat({I32(0x7FFF), Text("hi"), I32(1), I32(2), Bytes(8, 0xFF)}));
    EXPECT_EQ(nullptr, Dispatch(7026, notice));
    EXPECT_TRUE(notice->get_IsAtEnd());
    Game::PacketReader* text = Reader(7027, Text("dropped"));
    EXPECT_EQ(nullptr, Dispatch(7027, text));
    EXPECT_TRUE(text->get_IsAtEnd());
    // 7213: the assignment read whole (match id, kind, ASCII host, port).
    Game::PacketReader* assignment = Reader(7213, Cat({I32(9), B(1), I16(3), {'a', 'b', 'c'}, I16(7777)}));
    EXPECT_EQ(nullptr, Dispatch(7213, assignment));
    EXPECT_TRUE(assignment->get_IsAtEnd());
    EXPECT_FALSE(m_Ui.Popped());
    EXPECT_TRUE(TakeSent().empty());
}

// --- The template ------------------------------------------------------------------

TEST_F(ResponseHandlersTest, EveryHandlerWithAResultCodeEndsItsMarkHidesTheIndicatorAndPopsUpOnlyOnFailure)
{
    struct Code
    {
        uint16_t wire;
        bool success;
    };
    const Code codes[] = {{0, true}, {202, true}, {9999, true}, {10000, false}, {0xFFFF, false}};
    for (uint16_t opcode : kHandledOpcodes)
    {
        // 7609 and 7741 read a payload after a successful code: their own
        // tests cover them.
        if (kWithoutResultCode.count(opcode) != 0 || opcode == 7609 || opcode == 7741)
            continue;
        for (const Code& code : codes)
        {
            m_Ui.Calls().clear();
            m_Ui.ResetWaitCount();
            ClearPending();
            const uint16_t request = static_cast<uint16_t>(opcode - 1);
            ASSERT_TRUE(Game::ServerProtocol::BeginRequest(1, request, opcode != 7005 && opcode != 7219));
            // A success carries its reply's body where the parser reads on.
            Bytes payload = I16(code.wire);
            if (const auto body = NetTesting::SuccessBodies().find(opcode); code.success && body != NetTesting::SuccessBodies().end())
                payload = Cat({payload, body->second});
            Dispatch(opcode, Reader(opcode, payload));
            const std::string at = std::to_string(opcode) + " code " + std::to_string(code.wire);
            EXPECT_EQ(opcode == 7219, PendingRequestSet::IsPending1(request)) << at << ": only 7219 ends no mark";
            // The mission list (after a claim or renewal) and the purchase's
            // book reload (7022) show the indicator anew.
            const bool reloads = code.success && kReloadingBook.count(opcode) != 0;
            const bool purchase = code.success && (opcode == 8303 || opcode == 8119);
            EXPECT_EQ(reloads || purchase ? 1 : 0, m_Ui.WaitCount()) << at << ": the indicator shown for the request is hidden again";
            EXPECT_EQ(reloads, PendingRequestSet::IsPending1(kMissionListRequest)) << at;
            const bool popup = !code.success && kSilent.count(opcode) == 0 && opcode != 7005;
            if (opcode == 7031 && code.success)
                EXPECT_EQ("ShowText 0 928022 0", m_Ui.Calls().back()) << at << ": the rename's own text on success";
            else if (opcode == 8003 && code.success)
                EXPECT_EQ("ShowText 0 990808 0", m_Ui.Calls().back()) << at << ": a claim that took nothing has its own text";
            else if (opcode == 7446 && code.success)
                EXPECT_EQ("MessagePopup 0  | 930220", m_Ui.Calls().back()) << at << ": the training's line (no player known here)";
            else if (opcode == 7733 && code.success)
                EXPECT_EQ("ShowText 0 990135 0", m_Ui.Calls().back()) << at << ": a team without lineup players has its own text";
            else if (code.success && opcode >= 8101 && opcode <= 8123)
            {
                // Only a confirmation of the user-list family, never the failure popup.
                for (const std::string& call : m_Ui.Calls())
                    if (call.rfind("MessagePopup", 0) == 0 || call.rfind("ShowText", 0) == 0 || call.rfind("ShowMessage", 0) == 0)
                        EXPECT_EQ(1u, kUserListConfirmations.count(call)) << at << ": " << call;
            }
            else
                EXPECT_EQ(popup, m_Ui.Popped()) << at;
            if (popup)
            {
                // Kind 0, the code's message as body, text 900085 as title.
                const ResultCode read{code.wire, 0, ScriptingStringNew(("Game server reply " + std::to_string(opcode)).c_str())};
                EXPECT_EQ("MessagePopup 0 " + ScriptingStringToUtf8(read.GetMessage()) + " | 900085", m_Ui.Calls().back()) << at;
            }
        }
    }
    // No handler repeats a failed request: the only requests sent are the
    // mission list reloads of the successful claims and renewals and the
    // purchases' reloads of the upgrade book, and the user list fetched
    // again after 8119.
    const std::vector<Sent> sent = TakeSent();
    EXPECT_EQ(12u, sent.size()) << "8003 and 8005, three success codes each; 8303, three; 8119, three";
    size_t books = 0;
    size_t lists = 0;
    for (const Sent& one : sent)
    {
        if (one.opcode == 7022)
        {
            EXPECT_EQ((Sent{7022, 1, I32(0)}), one);
            ++books;
        }
        else if (one.opcode == kUserListRequest)
            ++lists;
        else
            EXPECT_EQ(kMissionListRequest, one.opcode);
    }
    EXPECT_EQ(3u, books);
    EXPECT_EQ(3u, lists);
}

TEST_F(ResponseHandlersTest, TheHandlersWithTheirOwnFailureWork)
{
    // 7215: the session screen hides before the popup.
    PendingRequestSet::Begin1(7214);
    Dispatch(7215, Reader(7215, I16(10001)));
    ASSERT_GE(m_Ui.Calls().size(), 2u);
    EXPECT_EQ("HideHolderScreen 18", m_Ui.Calls()[m_Ui.Calls().size() - 2]);
    EXPECT_EQ(0u, m_Ui.Calls().back().rfind("MessagePopup 0 ", 0));

    // 8205: a full tournament (60002) shows its own text, other codes the popup.
    m_Ui.Calls().clear();
    Dispatch(8205, Reader(8205, I16(60002)));
    EXPECT_EQ("ShowText 0 950105 0", m_Ui.Calls().back());
    m_Ui.Calls().clear();
    Dispatch(8205, Reader(8205, I16(60003)));
    EXPECT_EQ(0u, m_Ui.Calls().back().rfind("MessagePopup 0 ", 0));

    // 7005 hands its code on: no popup, and no indicator of its own.
    m_Ui.Calls().clear();
    m_Ui.ResetWaitCount();
    PendingRequestSet::Begin1(7004);
    Dispatch(7005, Reader(7005, I16(10005)));
    EXPECT_FALSE(PendingRequestSet::IsPending1(7004));
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_TRUE(m_Ui.Calls().empty());
}

// A reply cut anywhere either completes or raises the reader's error; a
// raising one shows nothing and sends nothing (the parsers of the families
// read whole before they apply, so their stores stay as they were too).
TEST_F(ResponseHandlersTest, EveryTruncationOfEveryHandledReplyRaisesOrCompletesWithoutAPopup)
{
    std::set<uint16_t> seeded;
    for (const NetTesting::ReplySeed& seed : NetTesting::ReplySeeds())
    {
        seeded.insert(seed.opcode);
        for (size_t cut = 0; cut <= seed.payload.size(); ++cut)
        {
            m_Ui.Calls().clear();
            const Bytes part(seed.payload.begin(), seed.payload.begin() + static_cast<std::ptrdiff_t>(cut));
            const std::string raised = Raised([&] { Dispatch(seed.opcode, Reader(seed.opcode, part)); });
            if (raised != "nothing raised")
            {
                // A level-up with fewer than three values is the book's index
                // error (the runner logs it).
                const bool indexError = seed.opcode == 8301 && raised == "IndexOutOfRangeException";
                EXPECT_EQ("EndOfStreamException", indexError ? std::string("EndOfStreamException") : raised) << seed.name << " cut at " << cut;
                EXPECT_FALSE(m_Ui.Popped()) << seed.name << " cut at " << cut;
            }
        }
    }
    EXPECT_EQ(kHandledOpcodes, seeded) << "every dispatched opcode has seeds";
    EXPECT_EQ(kHandledOpcodes, NetTesting::DispatchedOpcodes());
    // Only the mission list goes out, after a whole claim or renewal, and
    // a purchase's reload of the book.
    for (const Sent& sent : TakeSent())
        EXPECT_TRUE(sent.opcode == kMissionListRequest || sent.opcode == 7022 || sent.opcode == kUserListRequest) << sent.opcode;
}

// --- Request operations ----------------------------------------------------------

enum class Marking
{
    Checked,      // refused while pending, indicator
    NoIndicator,  // refused while pending, no indicator
    Untested,     // marks without testing, indicator
    None          // neither mark nor indicator
};

struct RequestCase
{
    const char* name;
    std::function<ResultCode()> call;
    uint16_t opcode;
    Bytes payload;
    Marking marking;
};

std::vector<RequestCase> ResponseHandlersRequestCases()
{
    using H = ResponseHandlers;
    auto claims = [] {
        auto* request = ScriptNew<Game::MissionClaimRequest>();
        request->m_Items = ScriptListNew<Game::MissionClaimItem*>(0);
        for (int32_t i = 0; i < 2; ++i)
        {
            auto* item = ScriptNew<Game::MissionClaimItem>();
            item->m_ChainId = 40 + i;
            item->m_Step = 0x102 + i;  // the low eight bits go out
            ScriptListAdd(request->m_Items, item);
        }
        return request;
    };
    return {
        {"7004", [] { return H::Request7004(ScriptingStringNew("ab")); }, 7004, Text("ab"), Marking::NoIndicator},
        {"7010", [] { return H::Request7010(-2); }, 7010, I32(-2), Marking::Checked},
        {"7012", [] { return H::Request7012(3); }, 7012, I32(3), Marking::Checked},
        {"7014", [] { return H::Request7014(4); }, 7014, I32(4), Marking::Checked},
        {"7016", [] { return H::Request7016(5); }, 7016, I32(5), Marking::Checked},
        {"7018", [] { return H::Request7018(6); }, 7018, I32(6), Marking::Checked},
        {"7020", [] { return H::Request7020(7); }, 7020, I32(7), Marking::Checked},
        {"7022", [] { return H::Request7022(0); }, 7022, I32(0), Marking::Checked},
        {"7024", [] { return H::Request7024(9); }, 7024, I32(9), Marking::Checked},
        {"7028", [] { return H::Request7028(3); }, 7028, B(3), Marking::None},
        {"7030", [] { return H::Request7030(ScriptingStringNew("Zed")); }, 7030, Text("Zed"), Marking::Checked},
        {"7032", [] { return H::Request7032(11); }, 7032, I32(11), Marking::Checked},
        {"7034", [] { return H::Request7034(12); }, 7034, I32(12), Marking::Checked},
        {"7214", [] { return H::Request7214(2, 300, 77, 1); }, 7214, Cat({B(2), I32(300), I32(77), B(1)}), Marking::Checked},
        {"7217", [] { return H::Request7217(); }, 7217, {}, Marking::Checked},
        {"7220", [] { return H::Request7220(1, 0); }, 7220, Cat({B(1), B(6), I32(606), B(0)}), Marking::Checked},
        {"7300", [] { return H::Request7300(11, 10); }, 7300, Cat({I32(11), I32(10)}), Marking::Checked},
        {"7302 one", [] { return H::Request7302(0x1234); }, 7302, Cat({B(1), I32(0x1234)}), Marking::Checked},
        {"7302 seven", [] { return H::Request7302(Ids(7, 21)); }, 7302, Cat({B(5), I32(21), I32(22), I32(23), I32(24), I32(25)}), Marking::Checked},
        {"7304", [] { return H::Request7304(8); }, 7304, I32(8), Marking::Checked},
        {"7443", [] { return H::Request7443(100, 2); }, 7443, Cat({I32(100), B(2)}), Marking::Checked},
        {"7445", [] { return H::Request7445(101, 1, 2, 3); }, 7445, Cat({I32(101), B(1), B(2), B(3)}), Marking::Checked},
        {"7447", [] { return H::Request7447(102, 4); }, 7447, Cat({I32(102), B(4)}), Marking::Checked},
        {"7449", [] { return H::Request7449(Ids(2, 5)); }, 7449, Cat({I16(2), I32(5), I32(6)}), Marking::Checked},
        {"7451", [] { return H::Request7451(Ids(0)); }, 7451, I16(0), Marking::Checked},
        {"7453", [] { return H::Request7453(103, 5); }, 7453, Cat({I32(103), B(5)}), Marking::Checked},
        {"7455", [] { return H::Request7455(1, Ids(2, 8)); }, 7455, Cat({B(1), B(2), I32(8), I32(9)}), Marking::Checked},
        {"7457", [] { return H::Request7457(50, 2, 1, Ids(1, 3)); }, 7457, Cat({I32(50), I32(2), B(1), B(1), I32(3)}), Marking::Checked},
        {"7600", [] { return H::Request7600(9); }, 7600, B(9), Marking::Checked},
        {"7602", [] { return H::Request7602(13); }, 7602, I32(13), Marking::Checked},
        {"7604", [] { return H::Request7604(14, 1); }, 7604, Cat({I32(14), B(1)}), Marking::Checked},
        {"7606", [] { return H::Request7606(15, 3); }, 7606, Cat({I32(15), I32(3)}), Marking::Checked},
        {"7608", [] { return H::Request7608(16); }, 7608, I32(16), Marking::Checked},
        {"7732", [] { return H::Request7732(17); }, 7732, I32(17), Marking::Checked},
        {"7740", [] { return H::Request7740(18, 1); }, 7740, Cat({I32(18), B(1)}), Marking::Checked},
        {"8010", [] { return H::Request8010(19); }, 8010, I32(19), Marking::Checked},
        {"8012", [] { return H::Request8012(); }, 8012, {}, Marking::Checked},
        {"8014", [claims] { return H::Request8014(claims()); }, 8014, Cat({B(2), I32(40), B(2), I32(41), B(3)}), Marking::Checked},
        {"8100", [] { return H::Request8100(1); }, 8100, B(1), Marking::Untested},
        {"8102", [] { return H::Request8102(); }, 8102, {}, Marking::Untested},
        {"8104", [] { return H::Request8104(ScriptingStringNew("x")); }, 8104, Cat({Text("x"), I32(1), I32(0)}), Marking::Untested},
        {"8106", [] { return H::Request8106(); }, 8106, {}, Marking::Untested},
        {"8108", [] { return H::Request8108(20, 1); }, 8108, Cat({I32(20), B(1)}), Marking::Untested},
        {"8110 one", [] { return H::Request8110(21, 2); }, 8110, Cat({B(1), I32(21), B(2)}), Marking::Untested},
        {"8110 list", [] { return H::Request8110(Keys({{1, 2}, {3, 4}})); }, 8110, Cat({B(2), I32(1), B(2), I32(3), B(4)}), Marking::Untested},
        {"8112", [] { return H::Request8112(); }, 8112, {}, Marking::Untested},
        {"8114", [] { return H::Request8114(22, 0); }, 8114, Cat({I32(22), B(0)}), Marking::Untested},
        {"8116 one", [] { return H::Request8116(23, 1); }, 8116, Cat({B(1), I32(23), B(1)}), Marking::Untested},
        {"8116 list", [] { return H::Request8116(Keys({{5, 6}})); }, 8116, Cat({B(1), I32(5), B(6)}), Marking::Untested},
        {"8118 one", [] { return H::Request8118(24, 1); }, 8118, Cat({B(1), I32(24), B(1)}), Marking::Untested},
        {"8118 list", [] { return H::Request8118(Keys({{9, 4}, {10, 5}})); }, 8118, Cat({B(2), I32(9), B(4), I32(10), B(5)}), Marking::Untested},
        {"8120 one", [] { return H::Request8120(25, 1); }, 8120, Cat({B(1), I32(25), B(1)}), Marking::Untested},
        {"8120 list", [] { return H::Request8120(Keys({{7, 8}})); }, 8120, Cat({B(1), I32(7), B(8)}), Marking::Untested},
        {"8122", [] { return H::Request8122(26, 3); }, 8122, Cat({B(1), I32(26), B(3)}), Marking::Untested},
        {"8204", [] { return H::Request8204(27, 28); }, 8204, I32(27), Marking::Checked},
        {"8300", [] { return H::Request8300(1, 2, 3); }, 8300, Cat({I32(1), I32(2), I32(3)}), Marking::Checked},
        {"8302", [] { return H::Request8302(4); }, 8302, I32(4), Marking::Checked},
        {"9000", [] { return H::Request9000(Ids(3, 70)); }, 9000, Cat({B(3), I32(70), I32(71), I32(72)}), Marking::None},
        {"empty", [] { return H::RequestEmpty(7038); }, 7038, {}, Marking::None},
    };
}

// The invitation the match session keeps, through the installed access.
void ResponseHandlersStoreInvite(int32_t target, uint8_t mode, int32_t kindCode)
{
    ResponseHandlersTest::s_StoredInvite = {target, mode, kindCode};
}
void ResponseHandlersReadInvite(uint8_t& mode, int32_t& kindCode)
{
    mode = 6;
    kindCode = 606;
}
int32_t ResponseHandlersState()
{
    return ResponseHandlersTest::s_State;
}

TEST_F(ResponseHandlersTest, EachOperationForwardsItsPayloadMarksAndShowsAsItsRequestDoes)
{
    Game::ServerProtocol::s_MatchSession = Game::MatchSessionAccess{&ResponseHandlersState, &ResponseHandlersStoreInvite, &ResponseHandlersReadInvite};
    for (const RequestCase& c : ResponseHandlersRequestCases())
    {
        ClearPending();
        m_Ui.ResetWaitCount();
        TakeSent();
        EXPECT_EQ(ResultCode::Ok(), c.call()) << c.name;
        const std::vector<Sent> sent = TakeSent();
        ASSERT_EQ(1u, sent.size()) << c.name;
        EXPECT_EQ((Sent{c.opcode, 1, c.payload}), sent[0]) << c.name;
        const bool marked = c.marking != Marking::None;
        const bool indicator = c.marking == Marking::Checked || c.marking == Marking::Untested;
        EXPECT_EQ(marked, PendingRequestSet::IsPending1(c.opcode)) << c.name;
        EXPECT_EQ(indicator ? 1 : 0, m_Ui.WaitCount()) << c.name;

        // Again while pending: the checked ones refuse, changing nothing; the
        // 81xx ones and the unmarked ones send again.
        const ResultCode again = c.call();
        if (c.marking == Marking::Checked || c.marking == Marking::NoIndicator)
        {
            EXPECT_EQ(ResultCode::AlreadyPending(), again) << c.name;
            EXPECT_TRUE(TakeSent().empty()) << c.name;
            EXPECT_EQ(indicator ? 1 : 0, m_Ui.WaitCount()) << c.name;
        }
        else
        {
            EXPECT_EQ(ResultCode::Ok(), again) << c.name;
            EXPECT_EQ(1u, TakeSent().size()) << c.name;
        }
    }
    EXPECT_EQ((std::vector<int32_t>{77, 2, 300}), s_StoredInvite) << "7214 stores target, mode and kind code";
}

TEST_F(ResponseHandlersTest, TheOperationsReachTheLoopbackServerWithTheirPayloads)
{
    NetTesting::GameServer& server = StartServer();
    ASSERT_TRUE(Connected(1));
    Game::ServerProtocol::s_MatchSession = Game::MatchSessionAccess{&ResponseHandlersState, &ResponseHandlersStoreInvite, &ResponseHandlersReadInvite};
    const std::vector<RequestCase> cases = ResponseHandlersRequestCases();
    for (const RequestCase& c : cases)
    {
        ClearPending();
        ASSERT_EQ(ResultCode::Ok(), c.call()) << c.name;
    }
    ASSERT_TRUE(PollUntil([&] { return server.Frames().size() >= cases.size() + 1; }));  // and the hello
    std::vector<Sent> received;
    for (const NetTesting::ReceivedFrame& frame : server.Frames())
        if (frame.opcode != 1)
            received.push_back({frame.opcode, 1, frame.payload});
    ASSERT_EQ(cases.size(), received.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ((Sent{cases[i].opcode, 1, cases[i].payload}), received[i]) << cases[i].name;
    EXPECT_TRUE(server.Errors().empty());
}

// A list longer than its count type used to go out with a wrapped count, and
// the server read another list: it is refused before anything happens.
TEST_F(ResponseHandlersTest, AListLongerThanItsCountIsRefusedBeforeAnyMarkIndicatorOrSend)
{
    using H = ResponseHandlers;
    auto many = [](int32_t count) {
        auto* request = ScriptNew<Game::MissionClaimRequest>();
        request->m_Items = ScriptListNew<Game::MissionClaimItem*>(0);
        for (int32_t i = 0; i < count; ++i)
            ScriptListAdd(request->m_Items, ScriptNew<Game::MissionClaimItem>());
        return request;
    };
    struct Case
    {
        const char* name;
        uint16_t opcode;
        std::function<ResultCode(int32_t)> call;
        int32_t limit;
    };
    const Case cases[] = {
        {"7449", 7449, [](int32_t n) { return H::Request7449(Ids(n)); }, 32767},
        {"7451", 7451, [](int32_t n) { return H::Request7451(Ids(n)); }, 32767},
        {"7455", 7455, [](int32_t n) { return H::Request7455(1, Ids(n)); }, 255},
        {"7457", 7457, [](int32_t n) { return H::Request7457(1, 1, 1, Ids(n)); }, 255},
        {"8014", 8014, [many](int32_t n) { return H::Request8014(many(n)); }, 255},
        {"8110", 8110, [](int32_t n) { return H::Request8110(ManyKeys(n)); }, 255},
        {"8116", 8116, [](int32_t n) { return H::Request8116(ManyKeys(n)); }, 255},
        {"8118", 8118, [](int32_t n) { return H::Request8118(ManyKeys(n)); }, 255},
        {"8120", 8120, [](int32_t n) { return H::Request8120(ManyKeys(n)); }, 255},
    };
    for (const Case& c : cases)
    {
        ClearPending();
        m_Ui.ResetWaitCount();
        EXPECT_EQ(ResultCode::SendFailed(), c.call(c.limit + 1)) << c.name;
        EXPECT_FALSE(PendingRequestSet::IsPending1(c.opcode)) << c.name;
        EXPECT_EQ(0, m_Ui.WaitCount()) << c.name;
        EXPECT_TRUE(TakeSent().empty()) << c.name;
        // A list at the count's limit goes (an int16 count's limit would
        // make a payload longer than a frame, which the writer refuses).
        EXPECT_EQ(ResultCode::Ok(), c.call(std::min(c.limit, 1000))) << c.name << ": a list within its count goes";
        ASSERT_EQ(1u, TakeSent().size()) << c.name;
    }
    // A claim list with a hole is refused the same way.
    auto* holed = many(2);
    ScriptListSet<Game::MissionClaimItem*>(holed->m_Items, 1, nullptr);
    ClearPending();
    EXPECT_EQ(ResultCode::SendFailed(), H::Request8014(holed));
    EXPECT_FALSE(PendingRequestSet::IsPending1(8014));
}

TEST_F(ResponseHandlersTest, TheInvitationIsHeldBackWhileTheSessionIsBusyOrTheSystemDialogIsOpen)
{
    Game::ServerProtocol::s_MatchSession = Game::MatchSessionAccess{&ResponseHandlersState, &ResponseHandlersStoreInvite, &ResponseHandlersReadInvite};
    struct Case
    {
        int32_t state;
        bool dialog;
        bool sends;
    };
    const Case cases[] = {{5, false, false}, {10, false, false}, {0, true, false}, {4, false, true}, {11, false, true}};
    for (const Case& c : cases)
    {
        ClearPending();
        m_Ui.Calls().clear();
        m_Ui.ResetWaitCount();
        s_StoredInvite.clear();
        s_State = c.state;
        m_Ui.m_DialogOpen = c.dialog;
        EXPECT_EQ(ResultCode::Ok(), ResponseHandlers::Request7214(1, 2, 3, 0)) << c.state;
        EXPECT_EQ(c.sends ? 1u : 0u, TakeSent().size()) << c.state;
        EXPECT_EQ(c.sends, PendingRequestSet::IsPending1(7214)) << c.state;
        EXPECT_EQ(!c.sends, s_StoredInvite.empty()) << c.state;
        const bool told = std::find(m_Ui.Calls().begin(), m_Ui.Calls().end(), "ShowMessage 0 991078") != m_Ui.Calls().end();
        EXPECT_EQ(!c.sends, told) << c.state;
    }
}

// --- Fallbacks, the session kick and the small operations --------------------

TEST_F(ResponseHandlersTest, TheSessionKickClosesTheGroupScreenClearsTheTournamentAndClosesSlot4OnlyWhileConnected)
{
    NetTesting::GameServer& server = StartServer();
    ResponseHandlers::s_ClearLiveTournament = [] { ++s_Cleared; };
    struct Case
    {
        bool screen;
        bool connected;
    };
    for (const Case c : {Case{true, true}, Case{false, false}, Case{false, true}, Case{true, false}})
    {
        m_Ui.Calls().clear();
        m_Ui.m_Present = c.screen ? std::set<int32_t>{76} : std::set<int32_t>{};
        if (c.connected)
        {
            ASSERT_TRUE(Connected(4));
        }
        ASSERT_TRUE(Connected(1));
        ASSERT_EQ(c.connected, m_Session->IsConnected(4));
        s_Cleared = 0;
        Game::PacketReader* reader = Reader(12006, {3, 9}, 4);
        Game::ResponseRouting::ForwardSession(12006, reader);
        EXPECT_EQ(1, reader->get_Position()) << "one byte read";
        EXPECT_EQ(c.screen, std::find(m_Ui.Calls().begin(), m_Ui.Calls().end(), "CloseHolderScreen 76") != m_Ui.Calls().end());
        EXPECT_EQ(1, s_Cleared);
        EXPECT_FALSE(m_Session->IsConnected(4));
        EXPECT_TRUE(m_Session->IsConnected(1)) << "only the group server's slot closes";
    }
    (void)server;
}

TEST_F(ResponseHandlersTest, OtherSessionAndUnknownMessagesAreOnlyLogged)
{
    GameLogTesting::Recorder log;
    Game::PacketReader* reader = Reader(12010, {1, 2}, 4);
    ResponseHandlers::get_Instance()->OnSessionMessage(12010, reader);
    ResponseHandlers::get_Instance()->OnUnhandledMessage(10099, Reader(10099, {1}, 2));
    EXPECT_EQ(0, reader->get_Position());
    EXPECT_TRUE(m_Ui.Calls().empty());
    EXPECT_EQ(2u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"10099"}), log.Entries().back().args);
}

TEST_F(ResponseHandlersTest, ParseDateNumberAndTheDebugBuildFlag)
{
    struct Case
    {
        int32_t value;
        int32_t year, month, day;
    };
    const Case cases[] = {{20240315, 2024, 3, 15}, {19991231, 1999, 12, 31}, {1231, 0, 0, 0}, {9999999, 0, 0, 0}, {0, 0, 0, 0}, {-20240315, 0, 0, 0}};
    for (const Case& c : cases)
    {
        int32_t year = -1, month = -1, day = -1;
        ResponseHandlers::ParseDateNumber(c.value, year, month, day);
        EXPECT_EQ(c.year, year) << c.value;
        EXPECT_EQ(c.month, month) << c.value;
        EXPECT_EQ(c.day, day) << c.value;
    }
    static bool s_Debug = true;
    AddInternalCall("NuvexEngine.Debug::get_isDebugBuild()", reinterpret_cast<const void*>(+[]() { return s_Debug; }));
    EXPECT_TRUE(ResponseHandlers::IsDebugBuild());
}

// --- Start-up -------------------------------------------------------------------

TEST_F(ResponseHandlersTest, TheRunnerStartsWithTheGameWideReplyHandlingOnItsSlots)
{
    Game::NetRunner* runner = m_Session->get_Runner();
    ASSERT_NE(nullptr, runner);
    // Slot 1: a reply no screen took reaches its handler.
    PendingRequestSet::Begin1(7608);
    m_Session->PushMessage(Game::NetEventKind::Message, 1, NetTesting::ToArray(I16(10000)), 7609);
    runner->UpdateAt(1.0f);
    EXPECT_FALSE(PendingRequestSet::IsPending1(7608)) << "7609 went to its parser";
    // Slot 4: the session kick.
    ResponseHandlers::s_ClearLiveTournament = [] { ++s_Cleared; };
    m_Session->PushMessage(Game::NetEventKind::Message, 4, NetTesting::ToArray({0}), 12006);
    runner->UpdateAt(1.0f);
    EXPECT_EQ(1, s_Cleared);
    // Slot 2: logged only, read nothing.
    GameLogTesting::Recorder log;
    m_Session->PushMessage(Game::NetEventKind::Message, 2, NetTesting::ToArray({1}), 10050);
    runner->UpdateAt(1.0f);
    bool unhandled = false;
    for (const GameLogTesting::Entry& entry : log.Entries())
        unhandled = unhandled || entry.text.find("Unhandled message") != std::string::npos;
    EXPECT_TRUE(unhandled);
}
}  // namespace
