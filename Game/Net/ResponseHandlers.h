#pragma once
// ResponseHandlers: the game-wide second line of reply handling, one
// singleton for the run. A screen's packet handler takes the replies it
// cares about and passes every other message on (ResponseRouting.Forward);
// Dispatch picks one reply handler by opcode. Every handler of a reply
// with a result code follows one template: the parser (the request's
// pending mark ended, the wait indicator hidden, the code read), then on a
// failure the failure popup and nothing else; on success the family's own
// work. A handler never repeats a failed request. The class also carries
// the request operations screens call (each forwards to ServerProtocol's
// request function and returns its result), the fallbacks for messages no
// handler takes and the group server's session kick.
//
// Until a family's parser and success work land, its handlers run the
// template over the result code alone.
//
// A handler's error passes through Dispatch unchanged to the network
// runner, which catches it. Main thread only.
#include <cstdint>
#include "Game/Core/ResultCode.h"
#include "Game/Core/Singleton.h"

class ScriptingSystemAction;

namespace Game
{
class CatalogEntry;
class DialogAnswer;
class MissionClaimRequest;
class PacketReader;
class PlayerRecord;
struct FriendKey;
class FriendEntry;

class ResponseHandlers : public Singleton<ResponseHandlers>
{
public:
    // The failure popup's title text.
    static constexpr int32_t kFailureTitleTextId = 900085;
    // The claim popup: everything claimed; some left (both counts, claimed).
    static constexpr int32_t kClaimAllTextId = 980030;
    static constexpr int32_t kClaimSomeTextId = 980031;
    // Shown instead of an invitation while a session is busy.
    static constexpr int32_t kInviteBusyTextId = 991078;
    // Reply 8205's own text for code 60002.
    static constexpr uint16_t kTournamentFullCode = 60002;
    static constexpr int32_t kTournamentFullTextId = 950105;
    // The session screen (hidden before 7215's failure popup) and the
    // group feature's screen (closed by the session kick).
    static constexpr int32_t kSessionScreenSlot = 18;
    static constexpr int32_t kGroupScreenSlot = 76;
    static constexpr uint16_t kSessionKicked = 12006;
    static constexpr int32_t kGroupServerSlot = 4;
    // 7003's texts for reasons 0 and 1.
    static constexpr int32_t kSessionNoticeTextIds[2] = {999905, 999906};
    // The name-entry screen (7005's code, closed by 7031) and 7031's text.
    static constexpr int32_t kNameEntryScreenSlot = 9;
    static constexpr int32_t kRenamedTextId = 928022;
    // The fallback text's prefix, before the opcode's name.
    static constexpr const char* kFallbackPrefix = "No reply handler for ";

    // The live tournament model's clear (match key 0, not joined, lists
    // emptied): by default the tournament hub's live model; none, nothing.
    static void ClearLiveTournamentModel();
    static inline void (*s_ClearLiveTournament)() = &ClearLiveTournamentModel;

    // The name-entry screen takes 7005's code when it is open; it installs
    // this while open (none: the code goes nowhere).
    static inline void (*s_NameCheckResult)(uint16_t code) = nullptr;
    // The catalog claim's reward popup text, the text of its code 203 and
    // the code that opens the follow-up screen instead.
    static constexpr int32_t kCatalogRewardTextId = 990710;
    static constexpr int32_t kCatalogNoticeTextId = 990714;
    static constexpr uint16_t kCatalogNoticeCode = 203;
    static constexpr uint16_t kCatalogFollowUpCode = 202;
    // A claim's code 202 puts the acquisition presenter in this state.
    static constexpr int32_t kAcquisitionFollowUpState = 1;
    // The event hub's raise (start-up installs it; none: nothing raised) and
    // the event 7610's granted players raise.
    static inline void (*s_RaiseEvent)(int32_t eventId) = nullptr;
    static constexpr int32_t kPlayersGrantedEvent = 0;
    // 7733's text for a team without players in its lineup.
    static constexpr int32_t kTeamViewEmptyTextId = 990135;

    // The name-entry screen's state and text for a name check's code (the
    // state before any reply is 0 with text 928010).
    static void NameCheckState(uint16_t code, int32_t& state, int32_t& textId);

    // The upgrade screen redraws after a level-up when it is open; it
    // installs this while open (none: nothing to redraw).
    static inline void (*s_RefreshUpgradeScreen)() = nullptr;

    void Construct() { Singleton<ResponseHandlers>::Construct(); }

    // --- Dispatch ---------------------------------------------------------------
    // Runs the handler of the opcode with the reader as it came (reading
    // nothing itself). Answers null for a handler, the boxed success test
    // for 7609, and for any other opcode the fallback text (the reader
    // left unread).
    ScriptingObject* Dispatch(uint16_t opcode, PacketReader* reader);
    // The opcode's name in the game server's set (its number).
    static ScriptingStringPtr OpcodeName(uint16_t opcode);

    // --- The template ------------------------------------------------------------
    // MessagePopup.Show (kind 0, no callback, the code's message as body,
    // text 900085 as title, default buttons, no time).
    static void ShowFailurePopup(ResultCode code);
    // Parse (the mark of reply - 1 ended, the indicator hidden, the code
    // read), then the failure popup on a failure; whether it succeeded.
    static bool RunTemplate(PacketReader* reader, uint16_t replyOpcode);
    // The same without the popup (the silent handlers).
    static bool RunSilent(PacketReader* reader, uint16_t replyOpcode);

    // --- Reply handlers ----------------------------------------------------------
    static void OnReply7003(PacketReader* reader);
    static void OnReply7005(PacketReader* reader);
    static void OnReply7011(PacketReader* reader);
    static void OnReply7013(PacketReader* reader);
    static void OnReply7015(PacketReader* reader);
    static void OnReply7017(PacketReader* reader);
    static void OnReply7019(PacketReader* reader);
    static void OnReply7021(PacketReader* reader);
    static void OnReply7023(PacketReader* reader);
    static void OnReply7025(PacketReader* reader);
    static void OnReply7029(PacketReader* reader);
    static void OnReply7031(PacketReader* reader);
    static void OnReply7033(PacketReader* reader);
    static void OnReply7035(PacketReader* reader);
    static void OnReply7215(PacketReader* reader);
    static void OnReply7216(PacketReader* reader);
    static void OnReply7218(PacketReader* reader);
    static void OnReply7219(PacketReader* reader);
    static void OnReply7221(PacketReader* reader);
    static void OnReply7222(PacketReader* reader);
    static void OnReply7301(PacketReader* reader);
    static void OnReply7303(PacketReader* reader);
    static void OnReply7305(PacketReader* reader);
    static void OnReply7444(PacketReader* reader);
    static void OnReply7446(PacketReader* reader);
    static void OnReply7448(PacketReader* reader);
    static void OnReply7450(PacketReader* reader);
    static void OnReply7452(PacketReader* reader);
    static void OnReply7454(PacketReader* reader);
    static void OnReply7456(PacketReader* reader);
    static void OnReply7458(PacketReader* reader);
    static void OnReply7601(PacketReader* reader);
    static void OnReply7603(PacketReader* reader);
    static void OnReply7605(PacketReader* reader);
    static void OnReply7607(PacketReader* reader);
    static void OnReply7610(PacketReader* reader);
    static void OnReply7733(PacketReader* reader);
    static void OnReply7741(PacketReader* reader);
    static void OnReply8001(PacketReader* reader);
    static void OnReply8003(PacketReader* reader);
    static void OnReply8005(PacketReader* reader);
    static void OnReply8006(PacketReader* reader);
    static void OnReply8007(PacketReader* reader);
    static void OnReply8009(PacketReader* reader);
    void OnReply8011(PacketReader* reader);
    static void OnReply8013(PacketReader* reader);
    static void OnReply8015(PacketReader* reader);
    static void OnReply8101(PacketReader* reader);
    static void OnReply8103(PacketReader* reader);
    static void OnReply8105(PacketReader* reader);
    static void OnReply8107(PacketReader* reader);
    static void OnReply8109(PacketReader* reader);
    static void OnReply8111(PacketReader* reader);
    static void OnReply8113(PacketReader* reader);
    static void OnReply8115(PacketReader* reader);
    static void OnReply8117(PacketReader* reader);
    void OnReply8119(PacketReader* reader);
    static void OnReply8121(PacketReader* reader);
    static void OnReply8123(PacketReader* reader);
    static void OnReply8205(PacketReader* reader);
    static void OnReply8220(PacketReader* reader);
    static void OnReply8301(PacketReader* reader);
    static void OnReply8303(PacketReader* reader);
    // Parser only; Dispatch calls the parsers itself.
    static void OnReply7026(PacketReader* reader);
    static void OnReply7027(PacketReader* reader);
    static void OnReply7213(PacketReader* reader);
    static bool OnReply7609(PacketReader* reader);
    // The detail screen's choice (the callback 7603 puts in its model): the
    // entry claimed with the choice (7604).
    void OnCatalogDetailChoice(int32_t id, int32_t choice);

    // --- The mission replies' notices and popups (ResponseHandlersMissions.cpp)
    // The texts and items they show.
    static constexpr int32_t kMissionClaimedNothingTextId = 990808;
    static constexpr int32_t kMissionClaimedTextId = 990809;
    static constexpr int32_t kMissionTicketItemId = 42100001;
    static constexpr int32_t kMissionResultCaption1 = 991401;
    static constexpr int32_t kMissionResultText1 = 990860;
    static constexpr int32_t kMissionResultCaption2 = 991402;
    static constexpr int32_t kMissionResultText2 = 991403;
    static constexpr int32_t kMissionResultCaption3 = 990861;
    static constexpr int32_t kMissionResultText3 = 990862;
    // The profile screen (7024 is sent after a tracked reward while open).
    static constexpr int32_t kProfileScreenSlot = 10;
    // The callbacks of the 8006 and 8009 notices and the result popup's
    // close action: made on first use, then reused.
    DialogAnswer* m_MissionDoneAnswer;
    DialogAnswer* m_TrackedNoticeAnswer;
    ScriptingSystemAction* m_MissionResultClose;
    DialogAnswer* GetMissionDoneAnswer();
    DialogAnswer* GetTrackedNoticeAnswer();
    ScriptingSystemAction* GetMissionResultClose();
    // Answer 0 of the mission-done notice: the hub on tab 0, the dialog hidden.
    static void OnMissionDoneAnswer(int32_t answer);
    // Answer 0 of a tracked mission's notice: the hub refreshed when open,
    // else opened on tab 1; the dialog hidden.
    static void OnTrackedNoticeAnswer(int32_t answer);
    // The result popup closed: the mission panel marked and refreshed, the
    // hub refreshed when open.
    static void OnMissionResultClosed();

    // --- Fallbacks and session messages ----------------------------------------
    // Logs the opcode's name; nothing visible happens.
    void OnUnhandledMessage(uint16_t opcode, PacketReader* reader);
    // 12006 runs OnSessionKicked; any other opcode is logged only.
    void OnSessionMessage(uint16_t opcode, PacketReader* reader);
    // One byte read; the group screen closed when present; the live
    // tournament model cleared; slot 4 closed while connected.
    void OnSessionKicked(PacketReader* reader);

    // A yyyymmdd number: its first four digits, the next two and the last
    // two; fewer than eight digits give (0, 0, 0).
    static void ParseDateNumber(int32_t value, int32_t& year, int32_t& month, int32_t& day);
    static bool IsDebugBuild();

    // --- Request operations --------------------------------------------------------
    // Each returns its request function's result: Ok, SendFailed or
    // AlreadyPending. A list longer than its count carries is SendFailed,
    // nothing marked, shown or sent.
    static ResultCode Request7004(ScriptingStringPtr name);
    static ResultCode Request7010(int32_t value);
    static ResultCode Request7012(int32_t value);
    static ResultCode Request7014(int32_t value);
    static ResultCode Request7016(int32_t value);
    static ResultCode Request7018(int32_t value);
    static ResultCode Request7020(int32_t value);
    static ResultCode Request7022(int32_t value);
    static ResultCode Request7024(int32_t value);
    static ResultCode Request7028(uint8_t kind);
    static ResultCode Request7030(ScriptingStringPtr name);
    static ResultCode Request7032(int32_t value);
    static ResultCode Request7034(int32_t value);
    // While the match session is in state 5 or 10, or the system dialog is
    // open: text 991078, nothing sent, Ok.
    static ResultCode Request7214(uint8_t inviteKind, int32_t kindCode, int32_t targetUserId, uint8_t flag);
    static ResultCode Request7217();
    static ResultCode Request7220(uint8_t answer, uint8_t flag);
    static ResultCode Request7300(int32_t start, int32_t count);
    static ResultCode Request7302(int32_t entryId);
    static ResultCode Request7302(ScriptingListOf<int32_t>* entryIds);
    static ResultCode Request7304(int32_t entryId);
    static ResultCode Request7443(int32_t player, uint8_t value);
    static ResultCode Request7445(int32_t player, uint8_t ability, uint8_t optionA, uint8_t optionB);
    static ResultCode Request7447(int32_t player, uint8_t value);
    static ResultCode Request7449(ScriptingListOf<int32_t>* players);
    static ResultCode Request7451(ScriptingListOf<int32_t>* players);
    static ResultCode Request7453(int32_t player, uint8_t value);
    static ResultCode Request7455(uint8_t lock, ScriptingListOf<int32_t>* players);
    static ResultCode Request7457(int32_t uid, int32_t count, uint8_t option, ScriptingListOf<int32_t>* players);
    static ResultCode Request7600(uint8_t key);
    static ResultCode Request7602(int32_t id);
    static ResultCode Request7604(int32_t id, uint8_t choice);
    static ResultCode Request7606(int32_t uid, int32_t count);
    static ResultCode Request7608(int32_t uid);
    static ResultCode Request7732(int32_t userId);
    static ResultCode Request7740(int32_t player, uint8_t isPitcher);
    static ResultCode Request8010(int32_t missionId);
    static ResultCode Request8012();
    static ResultCode Request8014(MissionClaimRequest* claims);
    static ResultCode Request8100(uint8_t value);
    static ResultCode Request8102();
    static ResultCode Request8104(ScriptingStringPtr name);
    static ResultCode Request8106();
    static ResultCode Request8108(int32_t userId, uint8_t key);
    static ResultCode Request8110(int32_t userId, uint8_t key);
    static ResultCode Request8110(ScriptingArrayOf<FriendKey>* entries);
    static ResultCode Request8112();
    static ResultCode Request8114(int32_t userId, uint8_t key);
    static ResultCode Request8116(int32_t userId, uint8_t key);
    static ResultCode Request8116(ScriptingArrayOf<FriendKey>* entries);
    static ResultCode Request8118(int32_t userId, uint8_t key);
    static ResultCode Request8118(ScriptingArrayOf<FriendKey>* entries);
    static ResultCode Request8120(int32_t userId, uint8_t key);
    static ResultCode Request8120(ScriptingArrayOf<FriendKey>* entries);
    static ResultCode Request8122(int32_t userId, uint8_t key);
    // The friend hub's forms: every received (sent) request, and the
    // friends' list forms of 8118 and 8120.
    static ResultCode Request8110();
    static ResultCode Request8116();
    static ResultCode Request8118(ScriptingListOf<FriendEntry*>* friends);
    static ResultCode Request8120(ScriptingListOf<FriendEntry*>* friends);
    // The tournament detail request (ServerProtocol::RequestGroupDetail) of
    // the first value, the tournament id; the second (its title value) is
    // not sent.
    static ResultCode Request8204(int32_t first, int32_t second);
    static ResultCode Request8300(int32_t a, int32_t b, int32_t c);
    static ResultCode Request8302(int32_t kind);
    static ResultCode Request9000(ScriptingListOf<int32_t>* missionIds);
    static ResultCode RequestEmpty(uint16_t opcode);

    // --- The user-list replies (ResponseHandlersFriends.cpp) --------------------
    // The tab screen a tab type redraws: 1 slot 26, 2 slot 27, any other 110.
    static int32_t UserListTabSlot(int32_t tabType);

    // --- The match-session invitations (ResponseHandlersSessions.cpp) ----------
    // The challenge's choice popup: kind, texts and the session constants
    // of its two values; the start's failure texts (reason 1, other).
    static constexpr int32_t kChallengeChoiceKind = 1;
    static constexpr int32_t kChallengeTextId = 991067;
    static constexpr int32_t kChallengeNoteTextId = 991073;
    static constexpr int32_t kChallengeConstantA = 1;
    static constexpr int32_t kChallengeConstantB = 16;
    static constexpr int32_t kStartDeclinedTextId = 991082;
    static constexpr int32_t kStartFailedTextId = 920115;
    // The tournament scene and the parameter an entry opens it with.
    static constexpr int32_t kTournamentEntryParam = 2;
    // Whether a received invitation finds the user busy: the title or the
    // match scene; a lobby page of a mode of its own; the store scene's
    // root in a state of its own.
    static bool IsBusyForInvitation();
    // The challenge's choice: 2 withdraws it (7217); other answers nothing.
    static void OnChallengeAnswer(int32_t answer);
    // The session screen's answers: 1 accepts, 2 and 3 decline (the screen
    // hidden first); the system dialog's: 0 accepts, 1 declines.
    static void OnInviteScreenAnswer(int32_t answer);
    static void OnInviteNoticeAnswer(int32_t answer);

    // --- Items, badges and the profile screen ------------------------------------
    // An item used: named with its count (more than one), or alone.
    static constexpr int32_t kItemUsedManyTextId = 980024;
    static constexpr int32_t kItemUsedTextId = 980025;
    // The top bar's badge total: its decimal text below this, the fixed
    // text from it on.
    static constexpr int32_t kBadgeTotalLimit = 100;
    static constexpr const char* kBadgeTotalFullText = "99+";
    static ScriptingStringPtr BadgeTotalText(int32_t total);
    // The profile screen's sort order when 7025 opens it (inactive).
    static constexpr int32_t kProfileScreenSortOrder = 950;
    // The catalog entry's detail screen, hidden once its claim succeeded.
    static constexpr int32_t kCatalogDetailSlot = 11;
};

// The network layer's static forwarders to the singleton: ordinary
// replies (Dispatch), messages of no known kind (OnUnhandledMessage) and
// session-level messages (OnSessionMessage). Each has a packet handler's
// shape; the runner starts with them installed.
class ResponseRouting : public ScriptingObject
{
public:
    static void Forward(uint16_t opcode, PacketReader* reader);
    static void ForwardUnhandled(uint16_t opcode, PacketReader* reader);
    static void ForwardSession(uint16_t opcode, PacketReader* reader);
};
}  // namespace Game
