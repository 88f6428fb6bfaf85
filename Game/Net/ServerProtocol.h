#pragma once
// ServerProtocol: the game's requests to its servers and the parsers of
// their replies, one static class laid out in a unit per opcode family
// (ServerProtocol.cpp holds the shared steps and the login family's first
// request).
//
// Every request follows the same steps: mark the opcode pending in its
// slot's set (refused: AlreadyPending, nothing shown or sent), show the
// wait indicator, write the payload into the session's one shared packet
// and hand it over without interruption (refused: SendFailed; the mark and
// the indicator stay until the reply or the connection's reset). Every
// reply parser ends the request's mark, hides the indicator and reads the
// result code first, reading the rest only on success; so a failing reply
// frees the request to go again at once. Replies are request opcode + 1.
//
// A parser that fills records, stores or screens reads the whole payload
// into locals first and applies it only once the read succeeded: a reply
// cut short raises the reader's error having changed nothing (the
// truncation harness of the reply tests cuts every handled reply at every
// length).
//
// Counts read from a payload size nothing beyond what the payload's
// remaining bytes can hold (ReadCount16, CapacityFor); a negative 16-bit
// count is an end-of-data error. A request list longer than its count type
// holds is refused (SendFailed) before anything is marked or sent.
//
// Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Core/ResultCode.h"

namespace Game
{
class MissionClaimRequest;
class MissionTracker;
class NetSession;
class PacketReader;
class RankedRewardNotice;
class RankedStatPair;
class UserInfo;
class PacketWriter;

// Reply record of 7002.
class LoginReply : public ScriptingObject
{
public:
    bool m_ContinueLoading;  // go on with the user-data request
    bool m_ReportFlag;       // only reported to the SDK log
};

// One user of a friend request list: the user id and the key byte that
// goes with it.
struct FriendKey
{
    int32_t m_UserId;
    uint8_t m_Key;
};

// The match session's state and invitation record, kept by the match
// session above this library; start-up installs the access. Without it the
// state is 0 and the invitation empty (mode 0, kind code 0).
struct MatchSessionAccess
{
    int32_t (*state)() = nullptr;
    // Stores the invitation sent: target user, mode (the invite kind), kind code.
    void (*storeInvite)(int32_t targetUserId, uint8_t mode, int32_t kindCode) = nullptr;
    // The stored invitation's mode and kind code.
    void (*readInvite)(uint8_t& mode, int32_t& kindCode) = nullptr;
};

// How a request treats its slot's pending set and the wait indicator.
enum class RequestStyle : int32_t
{
    Checked,             // refused while pending; marks and shows the indicator
    CheckedNoIndicator,  // refused while pending; marks only
    MarkUntested,        // marks without testing (sends while pending); indicator
    Unmarked             // neither mark nor indicator
};

class ServerProtocol : public ScriptingObject
{
public:
    static constexpr int32_t kModeAes = 13;
    static constexpr int32_t kModePlain = 14;

    // The result code at the head of a reply: the 16-bit pattern of the
    // wire's int16, kind 0, and for slots 1-4 a message naming the reply
    // opcode. A payload under two bytes raises the reader's end-of-data
    // error.
    static ResultCode ReadResultCode(PacketReader* reader);
    // The payload mode of a request opcode: AES for 7833 and 7926, else plain.
    static int32_t ModeFor(uint16_t opcode);

    // --- The shared steps (the families' request functions and parsers) ---
    // Marks the opcode in its slot's set (slots 1, 2, 4); false when it is
    // pending already. Shows the wait indicator after a mark when asked.
    static bool BeginRequest(int32_t slot, uint16_t opcode, bool indicator);
    // Ends the request's mark and hides the indicator when asked.
    static void EndReply(int32_t slot, uint16_t requestOpcode, bool indicator);
    // A new packet of the opcode in its mode on the session's shared
    // stream; null without a session.
    static PacketWriter* CreatePacket(uint16_t opcode);
    // Hands the packet to the slot's send queue (not at once): Ok or SendFailed.
    static ResultCode SendPacket(PacketWriter* writer, int32_t slot);
    // A list's count read as int16: a negative count raises the reader's
    // end-of-data error.
    static int32_t ReadCount16(PacketReader* reader);
    // How many elements of at least elementSize bytes a list may reserve
    // for a count: no more than the payload's remaining bytes can hold.
    static int32_t CapacityFor(PacketReader* reader, int32_t count, int32_t elementSize);
    // Whether a request list of that size goes under a count of that
    // maximum (255 for a byte count, 32767 for an int16 count).
    static bool CountFits(int32_t size, int32_t maximum) { return size >= 0 && size <= maximum; }
    // The head of every reply with a result code whose family has not
    // written its own parser yet: ends the request's mark on slot 1 when
    // asked, hides the indicator when asked, and reads the result code (the
    // rest of the payload is the family parser's).
    static ResultCode ParseResult(PacketReader* reader, uint16_t requestOpcode, bool endMark, bool indicator);

    // --- Shared senders -----------------------------------------------------
    // The signed-in user's account key (SdkUser); the slot only goes to the
    // game log (the key never does). The empty text before sign-in.
    static ScriptingStringPtr GetAccountKey(int32_t slot);
    // A packet holding only the opcode, plain, slot 1, no pending mark and
    // no indicator: Ok when handed over, else SendFailed.
    static ResultCode SendNotice(int32_t opcode);

    // The first steps of a slot-1 request of the style: the mark and the
    // indicator, then a new packet. Null with the result AlreadyPending
    // (nothing changed) or SendFailed (no session).
    static PacketWriter* BeginPacket(uint16_t opcode, RequestStyle style, ResultCode& result);
    // A request carrying one int32 (or nothing) in the checked style.
    static ResultCode SendInt(uint16_t opcode, int32_t value);
    static ResultCode SendEmpty(uint16_t opcode);
    // Every one with a list writes its count, then the elements; a list
    // longer than its count type holds goes out as SendFailed before any
    // mark, indicator or packet, so the server never reads a wrapped count.
    static constexpr int32_t kByteCountMax = 255;
    static constexpr int32_t kInt16CountMax = 32767;

    static inline MatchSessionAccess s_MatchSession{};
    // The friend feature's tuning value of an index (request 8104 sends
    // index 4); installed with the friend feature, 0 until then.
    static inline int32_t (*s_FriendTuning)(int32_t index) = nullptr;

    // --- Login, user data and profile (70xx) --------------------------------
    // 7001: AsciiText account key.
    static ResultCode RequestLogin(ScriptingStringPtr accountKey);
    // 7002: byte continue, byte report flag.
    static ResultCode ParseLoginReply(PacketReader* reader, LoginReply*& reply);
    // 7004: UnicodeText name; marked, no indicator.
    static ResultCode RequestNameCheck(ScriptingStringPtr name);
    // 7010 to 7024 (even): int32 user id.
    static ResultCode RequestProfileRanked(int32_t userId);
    static ResultCode RequestProfileSlots(int32_t userId);
    static ResultCode RequestProfileSettings(int32_t userId);
    static ResultCode RequestProfileStats(int32_t userId);
    static ResultCode RequestProfileStatSets(int32_t userId);
    static ResultCode RequestProfileStats2(int32_t userId);
    static ResultCode RequestUpgradeBook(int32_t userId);
    static ResultCode RequestProfileInfo(int32_t userId);
    // 7028: byte kind; neither mark nor indicator.
    static ResultCode RequestBadgeSeen(uint8_t kind);
    // 7030: UnicodeText new name.
    static ResultCode RequestRename(ScriptingStringPtr newName);
    // 7032, 7034: int32 id.
    static ResultCode RequestSelectEmblem(int32_t id);
    static ResultCode RequestSelectIcon(int32_t id);
    // 7026 (no result code): int32 id, UnicodeText text, int32 first,
    // int32 second, int64 value; read whole, handed back.
    static ResultCode ParseServerNotice(PacketReader* reader, int32_t& id, ScriptingStringPtr& text, int32_t& first, int32_t& second,
                                        int64_t& value);
    // 7027 (no result code): UnicodeText, read and dropped.
    static ResultCode ParseTextNotice(PacketReader* reader);

    // --- Match session invitations (72xx) -------------------------------------
    // 7213 (no result code, no mark, no indicator): int32 match id, byte
    // kind, AsciiText host, int16 port; read whole; the match id always
    // comes back.
    static ResultCode ParseMatchServerAssignment(PacketReader* reader, int32_t& matchId);
    // 7214: byte invite kind, int32 kind code, int32 target user id, byte
    // flag; the invitation is stored before the send.
    static ResultCode RequestInvite(uint8_t inviteKind, int32_t kindCode, int32_t targetUserId, uint8_t flag);
    // 7217: no payload.
    static ResultCode RequestCancelInvite();
    // 7220: byte answer, the stored invitation's byte mode and int32 kind
    // code, byte flag.
    static ResultCode RequestAnswerInvite(uint8_t answer, uint8_t flag);

    // --- Reward box (73xx) ------------------------------------------------------
    // 7300: int32 first index, int32 page size.
    static ResultCode RequestRewardBoxPage(int32_t start, int32_t pageSize);
    // 7302: byte 1, int32 entry id.
    static ResultCode RequestRewardBoxClaim(int32_t entryId);
    // 7302: byte n = at most 5, then the first n ids.
    static constexpr int32_t kClaimManyMax = 5;
    static ResultCode RequestRewardBoxClaimMany(ScriptingListOf<int32_t>* entryIds);
    // 7304: int32 entry id.
    static ResultCode RequestRewardBoxDelete(int32_t entryId);

    // --- Club roster and players (74xx) ---------------------------------------
    static ResultCode RequestGrantPlayerPoints(int32_t player, uint8_t amount);                                   // 7443
    static ResultCode RequestTrainPlayer(int32_t player, uint8_t ability, uint8_t optionA, uint8_t optionB);      // 7445
    static ResultCode RequestUpgradePlayer(int32_t player, uint8_t option);                                       // 7447
    static ResultCode RequestReleasePlayers(ScriptingListOf<int32_t>* players);                                   // 7449, int16 count
    static ResultCode RequestExchangePlayers(ScriptingListOf<int32_t>* players);                                  // 7451, int16 count
    static ResultCode RequestEquipGear(int32_t player, uint8_t slot);                                             // 7453
    static ResultCode RequestSetPlayerLock(uint8_t lock, ScriptingListOf<int32_t>* players);                      // 7455, byte count
    static ResultCode RequestUseFormItem(int32_t uid, int32_t count, uint8_t option, ScriptingListOf<int32_t>* players);  // 7457

    // --- Catalog, items and club views (76xx, 77xx) ---------------------------
    static ResultCode RequestCatalogCategory(uint8_t key);                  // 7600
    static ResultCode RequestCatalogEntry(int32_t id);                      // 7602
    static ResultCode RequestClaimCatalogEntry(int32_t id, uint8_t choice); // 7604
    static ResultCode RequestUseItem(int32_t uid, int32_t count);           // 7606
    static ResultCode RequestRemoveItem(int32_t uid);                       // 7608
    // 7609: after the code, int32 uid, byte clear-slot-2 flag, byte
    // clear-slot-1 flag; the uid (0 first) comes back on success.
    static ResultCode ParseRemoveItemReply(PacketReader* reader, int32_t& uid);
    static ResultCode RequestClubProfile(int32_t userId);                      // 7732
    static ResultCode RequestPlayerRankedStats(int32_t player, uint8_t isPitcher);  // 7740

    // --- Ranked mode status (77xx) ----------------------------------------------
    // The ladders of mode 3 (live) and mode 4 (async) in the match store;
    // any mode byte other than 3 selects the async one. Parsers read whole
    // before they apply.
    // A status reply's client errors: more than ten recent games, a slot
    // number outside its mode's slot array (the read stops at that entry,
    // what came before it applies).
    static constexpr uint16_t kRankedTooManyGames = 1001;
    static constexpr uint16_t kRankedSlotOutside = 1002;
    static ResultCode RequestRankedStatus(uint8_t mode);                 // 7700: byte mode
    // 7701: the mode's grade, result counts, current stat lines, recent
    // games and slot records; the more-follows and notice flags handed back.
    static ResultCode ParseRankedStatusReply(PacketReader* reader, uint8_t& mode, bool& moreFollows, bool& notice);
    // 7702 (no result code, no mark, no indicator): the notice, and the
    // grade of its mode set with (Value3, Value2).
    static ResultCode ParseRankedRewardNotice(PacketReader* reader, RankedRewardNotice*& notice);
    static ResultCode RequestRankedHistory(uint8_t mode, int32_t value);  // 7703: byte mode, int32 value
    // 7704: history value, the history flag (code 101), the history anew.
    static ResultCode ParseRankedHistoryReply(PacketReader* reader, uint8_t& mode);
    static ResultCode Request7705(uint8_t value);                        // 7705: byte
    static ResultCode Parse7705Reply(PacketReader* reader);
    static ResultCode Request7707(uint8_t value);                        // 7707: byte
    static ResultCode Parse7707Reply(PacketReader* reader);
    static ResultCode RequestRankedRecord(uint8_t mode);                 // 7709: byte mode
    // 7710: the season summary, record lines and the total stat lines.
    static ResultCode ParseRankedRecordReply(PacketReader* reader, uint8_t& mode);
    // 7741: two pairs (mode 3, mode 4) made before the code is read.
    static ResultCode ParsePlayerRankedStatsReply(PacketReader* reader, ScriptingListOf<RankedStatPair*>*& pairs);
    // 7745 and 7751 (no result code, no mark, no indicator): byte mode,
    // int32 points, int32; the grade notice screen opens with them.
    static ResultCode ParseGradeChangeNotice(PacketReader* reader);
    // 7749: byte mode, the match sides' int32 values (user's, other's), the
    // stored match result's int16 home and away runs.
    static ResultCode RequestReportSlotMatch(uint8_t mode);
    // 7750: a slot record of mode 3 or 4 stored at slot - 1; other modes
    // store nothing; a slot outside the array is a client error.
    static ResultCode ParseReportSlotMatchReply(PacketReader* reader);

    // --- Missions and achievements (80xx, 90xx) -------------------------------
    static ResultCode RequestTrackedMissionReward(int32_t missionId);  // 8010
    static ResultCode RequestAchievements();                           // 8012
    // 8014: byte count, per claim int32 chain id and byte step.
    static ResultCode RequestClaimAchievements(MissionClaimRequest* claims);
    // 9000: byte count, then an int32 mission id per entry; neither mark
    // nor indicator.
    static ResultCode RequestReportClearedMissions(ScriptingListOf<int32_t>* missionIds);

    // --- Friends (81xx): each marks its opcode without testing it -------------
    static ResultCode RequestFriendOverview(uint8_t value);                   // 8100
    static ResultCode RequestFriendList();                                    // 8102
    // 8104: UnicodeText name, int32 1, int32 the friend tuning value 4.
    static ResultCode RequestFindUser(ScriptingStringPtr name);
    static ResultCode RequestReceivedFriendRequests();                        // 8106
    static ResultCode RequestAnswerFriendRequest(int32_t userId, uint8_t key);  // 8108
    static ResultCode RequestSentFriendRequests();                            // 8112
    static ResultCode RequestSendFriendRequest(int32_t userId, uint8_t key);  // 8114
    // 8110, 8116, 8118, 8120, 8122: byte 1, int32 user id, byte key; the
    // list forms: byte count, then per entry int32 user id and byte key.
    static ResultCode RequestAnswerFriendRequests(int32_t userId, uint8_t key);
    static ResultCode RequestAnswerFriendRequestsList(ScriptingArrayOf<FriendKey>* entries);
    static ResultCode RequestCancelFriendRequests(int32_t userId, uint8_t key);
    static ResultCode RequestCancelFriendRequestsList(ScriptingArrayOf<FriendKey>* entries);
    static ResultCode Request8118(int32_t userId, uint8_t key);
    static ResultCode Request8118List(ScriptingArrayOf<FriendKey>* entries);
    static ResultCode RequestSendGift(int32_t userId, uint8_t key);
    static ResultCode RequestSendGiftList(ScriptingArrayOf<FriendKey>* entries);
    static ResultCode RequestRemoveFriend(int32_t userId, uint8_t key);

    // --- Upgrades (83xx) --------------------------------------------------------
    static ResultCode RequestUpgradeLevel(int32_t a, int32_t b, int32_t c);  // 8300
    static ResultCode RequestUpgradePurchase(int32_t kind);                   // 8302

    // Any opcode with an empty payload on slot 1: neither mark nor indicator.
    static ResultCode RequestEmpty(uint16_t opcode);

    // --- Shortcuts to the singletons the parsers write to -------------------
    // Each is the singleton's instance, created on first use. The stores of
    // the data hub, the inventory and the group hub join with the families
    // that write to them.
    static NetSession* GetNetSession();
    static UserInfo* GetUserInfo();
    static MissionTracker* GetMissionTracker();
};
}  // namespace Game
