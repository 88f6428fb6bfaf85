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
#include <vector>
#include "Game/Core/GameScriptClass.h"
#include "Game/Core/ResultCode.h"

namespace Game
{
class MatchEntry;
class MatchItemState;
class MatchPairing;
class MatchPlayerCard;
class MatchTeam;
class MatchTriple;
class MatchValueRowHolder;
class ModeSideRecords;
class PlayLog;
class PlayerTally;
struct MatchEntryRunner;
class MissionClaimRequest;
class CatalogEntry;
class MissionClaimReply;
class MissionRewardSet;
class MissionStateRecord;
class TrackedMissionRewardReply;
class ClaimListPage;
class ClaimResult;
class DiscardResult;
class ItemListRecord;
class ItemUseReply;
class PlayerGrantNotice;
struct CollectionLine;
struct InventoryLine;
class MissionTracker;
class TournamentEntry;
class TournamentEntryList;
class TournamentGroupList;
class TournamentInfo;
class TournamentPairing;
class TournamentMatchCard;
class TournamentSearchFilter;
class TournamentTitle;
struct TournamentInfoFields;
struct ConnectionResult;
class NetSession;
class PacketReader;
class ClubProfileView;
class LeagueTeam;
class RankedListView;
class RankedResultSummary;
class RankedRewardNotice;
class RankedStatPair;
struct ConnectionResult;
class UserInfo;
class PlayerMoveReply;
class PlayerRecord;
class TeamRecord;
class RosterLineupEntry;
class PlayerTrainReply;
class GearChangeReply;
class NamedSlotStore;
class PlayerStore;
class PacketWriter;
class UpgradeSnapshot;
class MatchStore;
class ProfileExtra;
class ProfileMatchOptions;
class ProfileSettings;
class ProfileSlotValue;
class ProfileStatBook;
class ProfileStatSet;
class UserProfile;
class SeasonHolder;
class SeasonFinishReply;
class LeagueFinishReply;
class SeasonClub;
class RecentGameResult;
class TeamLineup;
class UserSummary;
class UpgradeLevelReply;
class Mode5User;
class Mode5MatchReply;
struct IntPair;
class UpgradePurchaseReply;
class FriendEntry;
class FriendCandidate;
class MarketBoardReply;
class MarketQuoteReply;
class ListingDetailReply;
class ListingSettlementReply;
class BidSettlementReply;
class MarketHistoryEntry;
class ListingSearchFilter;
struct MarketPlayerBlock;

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
    // Stores a received invitation's mode and value (its target kept).
    void (*storeIncoming)(uint8_t mode, int32_t value) = nullptr;
    // Sets the invitation's answer flag (1 accepted, 0 not); reads it back.
    void (*setAnswer)(uint8_t flag) = nullptr;
    uint8_t (*answer)() = nullptr;
    // The challenged user's id of the invitation sent.
    int32_t (*target)() = nullptr;
    // Keeps a match server's match id as the session match's key (the
    // first rules value of its match), and reads that key back.
    void (*storeMatchKey)(int32_t matchId) = nullptr;
    int32_t (*matchKey)() = nullptr;
    // The session scene's own start of a kind-2 session when it is the
    // current scene in session type 2 (every active screen backed out
    // first): true when it started one, false to change scene instead.
    bool (*startSessionInPlace)() = nullptr;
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

    // --- Login, user data and profile (70xx) --------------------------------
    // The account key goes out as written and never reaches a log line.
    // 7001: AsciiText account key.
    static ResultCode RequestLogin(ScriptingStringPtr accountKey);
    // 7002: byte continue, byte report flag (the record only from a reply
    // read whole).
    static ResultCode ParseLoginReply(PacketReader* reader, LoginReply*& reply);
    // 7003 (no result code): byte reason, handed back.
    static ResultCode ParseSessionNotice(PacketReader* reader, uint8_t& reason);
    // 7004: UnicodeText name; marked, no indicator.
    static ResultCode RequestNameCheck(ScriptingStringPtr name);
    // 7005: the result code only; the mark of 7004 ended, no indicator hidden.
    static ResultCode ParseNameCheckReply(PacketReader* reader);
    // 7006: empty.
    static ResultCode RequestUserData();
    // 7007: the mark of 7006 ended, the indicator hidden, game option 52
    // set to 1, then the result code read.
    static constexpr int32_t kUserDataOption = 52;
    static ResultCode ParseUserDataReply(PacketReader* reader);
    // 7008 (no result code): the signed-in user's data, read whole, then
    // stored in UserInfo, the data hub and the other stores in the login's
    // order. Returns Ok.
    static ResultCode ParseUserDataNotice(PacketReader* reader);
    // 7009 (no result code): the inventory lines (an int16 count) through
    // Inventory.AddOrUpdate, then boost slots 2 and 1 cleared and set.
    static ResultCode ParseInventoryNotice(PacketReader* reader);
    // 8008 (no result code): byte count, per entry int32 group, key, value,
    // a byte ignored, byte done (== 1) -> MissionTracker.UpdateMission.
    static ResultCode ParseMissionProgressNotice(PacketReader* reader);
    // 7010 to 7024 (even): int32 user id.
    static ResultCode RequestProfileRanked(int32_t userId);
    static ResultCode RequestProfileSlots(int32_t userId);
    static ResultCode RequestProfileSettings(int32_t userId);
    static ResultCode RequestProfileStats(int32_t userId);
    static ResultCode RequestProfileStatSets(int32_t userId);
    static ResultCode RequestProfileStats2(int32_t userId);
    static ResultCode RequestUpgradeBook(int32_t userId);
    static ResultCode RequestProfileInfo(int32_t userId);
    // The profile replies write into the parts of the profile screen's
    // model they are given, after the whole reply is read; on a failure
    // code they store nothing. A stat set index outside 0 to 2 or a fixed
    // element index outside 0 and 1 raises IndexOutOfRangeException (the
    // runner logs it) with nothing stored.
    // 7011: int32 ignored, int32 shown id, byte shown value; byte ignored,
    // bytes o1-o3, int32 ignored, bytes o4-o8; byte N, N x { byte mode,
    // int32 wins, losses, draws, rank, points, int32 ignored } -> mode 3's
    // entry for mode byte 3, mode 4's for any other.
    static ResultCode ParseProfileRankedReply(PacketReader* reader, int32_t& shownId, int32_t& shownValue, ProfileMatchOptions* options,
                                              MatchStore* modes);
    // 7013: int32 ignored, byte N, N x { byte index, int32 A, B, C }; an
    // index of 3 or more is skipped.
    static ResultCode ParseProfileSlotsReply(PacketReader* reader, ScriptingArrayOf<ProfileSlotValue*>* slots);
    // 7015: see the settings' fields; code 402 stores nothing.
    static constexpr uint16_t kSettingsUnchangedCode = 402;
    static ResultCode ParseProfileSettingsReply(PacketReader* reader, ProfileSettings* settings);
    // 7017, 7021: the profile's first (second) stats flag, cleared on a
    // failure and set from the reply on success; the set created when
    // absent: 18 pitching and 18 batting counters, then the stat book.
    static ResultCode ParseProfileStatsReply(PacketReader* reader, UserProfile* profile, ProfileStatSet*& set);
    static ResultCode ParseProfileStats2Reply(PacketReader* reader, UserProfile* profile, ProfileStatSet*& set);
    // A stat book (byte N entries, byte M fixed elements), read whole, then
    // added to the book (created when absent).
    static void ReadStatBook(PacketReader* reader, ProfileStatBook*& book);
    // 7019: int32 ignored, then four indexed lists into the three sets.
    static ResultCode ParseProfileStatSetsReply(PacketReader* reader, ScriptingArrayOf<ProfileStatSet*>* sets);
    // 7025: the viewed user's profile, the extra values and the ranked
    // grades of modes 3 and 4 (other modes ignored).
    static ResultCode ParseProfileInfoReply(PacketReader* reader, UserProfile* profile, ProfileExtra* extra, MatchStore* modes);
    // An upgrade snapshot: byte N, N x { int32 ignored, int32 value }, byte
    // M, M x { int32 ignored, int32 id, int32 level }.
    static UpgradeSnapshot* ReadUpgradeSnapshot(PacketReader* reader);
    // 7023: the snapshot after the code (null first; null on a failure).
    static ResultCode ParseUpgradeBookReply(PacketReader* reader, UpgradeSnapshot*& snapshot);
    // 7026 (no result code): int32 id, UnicodeText text, int32 first,
    // int32 second, int64 value; read whole, handed back.
    static ResultCode ParseServerNotice(PacketReader* reader, int32_t& id, ScriptingStringPtr& text, int32_t& first, int32_t& second,
                                        int64_t& value);
    // 7027 (no result code): UnicodeText, read and dropped.
    static ResultCode ParseTextNotice(PacketReader* reader);
    // 7028: byte kind; neither mark nor indicator.
    static ResultCode RequestBadgeSeen(uint8_t kind);
    // 7029 (no result code), also inside 7008: byte N, N x { byte kind,
    // int32 count, int32 seconds } -> BadgeStore.Set, after the whole list
    // is read.
    static ResultCode ParseBadgeListNotice(PacketReader* reader);
    // The badge list alone (as 7029 and inside 7008), read whole, then
    // into the BadgeStore.
    static void ReadBadgeList(PacketReader* reader);
    // 7030: UnicodeText new name.
    static ResultCode RequestRename(ScriptingStringPtr newName);
    // 7031: UnicodeText name, int32 rename count, 3 x int32 ignored, 3 x
    // int64 amounts -> the profile's name, the rename count, amounts 0-2
    // (the previous amounts kept).
    static ResultCode ParseRenameReply(PacketReader* reader);
    // 7032, 7034: int32 id.
    static ResultCode RequestSelectEmblem(int32_t id);
    static ResultCode RequestSelectIcon(int32_t id);
    // 7033, 7035: int32 id, byte flagA (== 1), int16 value, int32 seconds
    // -> the emblem (icon) list's Update; 7035 also makes the selected icon
    // the profile icon.
    static ResultCode ParseSelectEmblemReply(PacketReader* reader);
    static ResultCode ParseSelectIconReply(PacketReader* reader);
    // 7038: empty; neither mark nor indicator.
    static ResultCode RequestLeaveMatch();

    // What the user data needs of tables that install themselves when they
    // land: the icon and emblem tables' default ids (appended to the lists,
    // 0 until installed) and the weekday table's value of today (display
    // option 1; without it, today's day of the week, 0 Sunday to 6).
    static inline int32_t s_DefaultIconId = 0;
    static inline int32_t s_DefaultEmblemId = 0;
    static inline int32_t (*s_WeekdayValue)() = nullptr;

    // --- Match session invitations (72xx) -------------------------------------
    // 7213 (no result code, no mark, no indicator): int32 match id, byte
    // kind, AsciiText host, int16 port; read whole; the match id always
    // comes back.
    // By kind: 1 and 2 point slot 2 at the host and port and connect it
    // with OnSessionMatchServerConnected, keep the match id as the session
    // match's key and change scene (7 with parameter 3 or 4) unless the
    // lobby state is 4 (kind 1) or 10 (kind 2); 3 and 7 store the id in the
    // match store's match and connect with OnStoredMatchServerConnected
    // (s_ConnectStoredMatch); any other kind connects nothing.
    static ResultCode ParseMatchServerAssignment(PacketReader* reader, int32_t& matchId);
    // Connect callback of slot 2 for the match session: when connected,
    // game mode (1, 0), then 10001 with the account key and the session
    // match's key.
    static void OnSessionMatchServerConnected(ConnectionResult result);
    // 10002: ends 10001's mark in slot 2's set, hides the indicator and
    // reads the result code; nothing follows it.
    static ResultCode ParseMatchServerLoginReply(PacketReader* reader);
    // 10075, the match result (unasked, no result code): each ends 10075's
    // mark in slot 2's set and hides the indicator, reads its whole payload
    // into a new entry (the common head: the two numbered values, the
    // packed line-score pairs of sides 0 and 1, short cards, triples, item
    // states, three trailing values, tail) and its feature's own fields,
    // then applies: the entry attached to the feature's match (its result
    // refilled), the amounts set and slot 2 closed. The session's match is
    // the session state's; the live ranked match's the match store's; the
    // group's the tournament model's, the one its 10006 set up. The live
    // ranked and group results also fill the growth log, the ranked grade
    // of mode 3 and the result record.
    // 10006, the match start (unasked, no result code), of the live ranked
    // match (into the match store's match, its pairing of mode 3 the live
    // ladder's) and of the group (into the tournament model's match, OK).
    // Each reads its whole payload into a new set-up and entry, then
    // applies the set-up and attaches the entry when the match accepts it.
    static ResultCode ParseLiveMatchStart(PacketReader* reader);
    // 10006 of the match session, into the session's match and its two
    // sides (side 0, batting first, from the first block); a card whose
    // player its side lacks stops the parse there.
    static ResultCode ParseSessionMatchStart(PacketReader* reader);
    static ResultCode ParseGroupMatchStart(PacketReader* reader);
    // The group's leading value: 2 to the power (round count - current
    // round + 1), the teams left in the round; 0 (and a warning) for an
    // exponent outside 0..30.
    static int32_t GroupLeadingValue(int32_t roundCount, int32_t currentRound);
    static ResultCode ParseSessionMatchResult(PacketReader* reader);
    static ResultCode ParseLiveRankedResult(PacketReader* reader, RankedResultSummary*& result);
    static ResultCode ParseGroupMatchResult(PacketReader* reader, RankedResultSummary*& result);
    // The match store's match takes the match id as its first rules value
    // and slot 2 connects with OnStoredMatchServerConnected; installed by
    // start-up from the match layer (7213's kinds 3 and 7).
    static inline void (*s_ConnectStoredMatch)(int32_t matchId, ScriptingStringPtr host, uint16_t port) = nullptr;
    // The scene change of 7213 (scene, parameter, immediate): the scene
    // loader's, installed by start-up.
    static inline void (*s_LoadScene)(int32_t scene, int32_t parameter, bool immediate) = nullptr;
    // 7214: byte invite kind, int32 kind code, int32 target user id, byte
    // flag; the invitation is stored before the send.
    static ResultCode RequestInvite(uint8_t inviteKind, int32_t kindCode, int32_t targetUserId, uint8_t flag);
    // 7217: no payload.
    static ResultCode RequestCancelInvite();
    // 7220: byte answer, the stored invitation's byte mode and int32 kind
    // code, byte flag.
    static ResultCode RequestAnswerInvite(uint8_t answer, uint8_t flag);
    // 7216 (no result code, no mark, no indicator): byte mode, int32 kind
    // code, UnicodeText text, byte open flag; read whole, handed back.
    static ResultCode ReadInvitation(PacketReader* reader, uint8_t& mode, int32_t& kindCode, ScriptingStringPtr& text, uint8_t& openFlag);
    // 7219: the result code only; no mark ended, the indicator untouched.
    static ResultCode ParseInviteOutcome(PacketReader* reader);
    // 7222 (no result code): byte accepted (true only for 1), byte reason;
    // read whole, handed back. Returns Ok.
    static ResultCode ReadInviteAnswer(PacketReader* reader, bool& accepted, uint8_t& reason);

    // --- Match session (72xx, the rest) --------------------------------------
    // Built above the match model (Game/Net/Match, library
    // nuvex_game_netmatch): the session's lobby data, matchmaking, records,
    // statistics and result report, into MatchSessionState. Requests go out
    // plain on slot 1; refused ones (AlreadyPending) leave everything as it
    // was, "mark only" ones send even while pending. Every reply parser ends
    // its request's mark (and hides the indicator where its request showed
    // it) before it reads the result code, then reads its whole payload
    // before it changes the session. A date outside the OLE Automation range
    // (or not a number) raises ArgumentException before anything is stored.
    // A request list longer than its byte count holds is refused
    // (SendFailed) before any mark.
    static constexpr uint16_t kStandingsInvalidEntry = 1001;
    // A standing entry on the wire: Id, three counts, 18 pitching and 18
    // batting int32 values (160 bytes, valid or not).
    static constexpr int32_t kStandingEntryInts = 40;
    // Text ids of the registration popups (formatted with the team's name).
    static constexpr int32_t kTeamRegisteredTextId = 920078;
    static constexpr int32_t kTeamUnregisteredTextId = 920079;
    // 7200 (refused while pending, indicator): empty.
    static ResultCode RequestSessionOverview();
    // 7201: double schedule date, 3 x int32 ignored, byte N, N x int32 team
    // id -> the date, slots and group histories cleared, team i to slot i
    // below the slot count (the rest ignored).
    static ResultCode ParseSessionOverviewReply(PacketReader* reader);
    // 7202 (refused while pending, no indicator): empty.
    static ResultCode RequestSessionStandings();
    // 7203 (the mark ended, the indicator left alone): byte N, N standing
    // entries -> the record summary's list, then its leaders. The first
    // entry whose id is 0 or less ends the reading: the valid entries before
    // it are kept, the leaders are not computed, and the result is the
    // reply's code with detail 1001 (no success).
    static ResultCode ParseSessionStandingsReply(PacketReader* reader);
    // One standing entry into the record (made when null); true when its
    // id is above 0. Always reads the whole entry.
    static bool ReadStandingEntry(PacketReader* reader, TeamRecord*& entry);
    // 7204, 7206 (refused while pending, indicator): int32 team id.
    static ResultCode RequestRegisterTeam(int32_t teamId);
    static ResultCode RequestUnregisterTeam(int32_t teamId);
    // 7205: int32 team id into the first free slot (nothing when present or
    // no slot free); 7207: the slot holding it freed. Both then show the
    // message popup (type 0) with their text and the team's name.
    static ResultCode ParseRegisterTeamReply(PacketReader* reader);
    static ResultCode ParseUnregisterTeamReply(PacketReader* reader);
    // 7208 (refused while pending, indicator): int32 team id, int32 kind
    // code, int32 team row value, byte 0, byte side option, the lineup list.
    static ResultCode RequestFindMatch(int32_t teamId, int32_t kindCode, int32_t teamRowValue, ScriptingListOf<PlayerRecord*>* players,
                                       uint8_t sideOption);
    // 7209: the result code only.
    static ResultCode ParseFindMatchReply(PacketReader* reader);
    // 7210 (refused while pending, indicator): empty.
    static ResultCode RequestCancelFindMatch();
    // 7211: the marks of 7208 and 7210 ended; on success lobby state 3.
    static ResultCode ParseCancelFindMatchReply(PacketReader* reader);
    // 7212 (unasked, nothing read): the marks of 7208 and 7210 ended, the
    // indicator hidden, lobby state 3. Returns Ok.
    static ResultCode ParseFindMatchEnded(PacketReader* reader);
    // 7223 (marked without test, indicator): byte group index, int32 value.
    static ResultCode RequestGroupRecords(uint8_t groupIndex, int32_t value);
    // 7224: the group's counts (kept as a, c, b), the groups' pitching and
    // batting totals (indexes above 2 dropped, batting values 15 to 17
    // dropped) and the group's history entries.
    static ResultCode ParseGroupRecordsReply(PacketReader* reader);
    // 7225 (marked without test, indicator): empty.
    static ResultCode RequestSessionPlayerStats();
    // 7226: byte N pitchers, byte M batters, each int32 player id and 18
    // int16 counters -> appended to the season lines (batting 15 to 17
    // dropped).
    static ResultCode ParseSessionPlayerStatsReply(PacketReader* reader);
    // 7227 (no mark, no indicator): empty; sent when a match against the
    // computer's team starts.
    static ResultCode Request7227();
    // 7228 (marked without test, indicator): the result of the session's
    // finished match from the local side's view. SendFailed, nothing marked,
    // without a result or scoreboard or with a sheet list over 255 lines.
    static ResultCode RequestReportMatchResult();
    // 7229: 9 values ignored, then the three amounts (kinds 0 to 2).
    static ResultCode ParseReportMatchResultReply(PacketReader* reader);
    // 7230 (refused while pending, indicator): empty.
    static ResultCode RequestSessionResults();
    // 7231: double date, byte N entries, byte M entries -> two new record
    // lists (invalid entries skipped; the second list's entries keep their
    // index among the M, skipped ones counted), then the results popup
    // opened with the date.
    static ResultCode ParseSessionResultsReply(PacketReader* reader);
    // The lineup list of 7208, 10004 and 10010: byte N, N x { int32 player
    // id, byte assigned position, byte assigned order }; null is empty.
    static void WriteSessionLineup(PacketWriter* writer, ScriptingListOf<PlayerRecord*>* players);
    // A request list's length; 0 for null.
    template<class E>
    static int32_t ListCount(ScriptingListOf<E>* list)
    {
        return list != nullptr ? list->m_Size : 0;
    }

    // --- Match session room (100xx, slot 2) ----------------------------------
    // The room on the match connection: requests refused while pending in
    // slot 2's set (indicator shown), each reply parser ends its mark, hides
    // the indicator and reads the result code only. The notices carry no
    // result code and end no mark; each reads whole before it changes the
    // session.
    static ResultCode RequestSubmitLineup(int32_t teamId, uint8_t sideOption, int32_t teamRowValue, ScriptingListOf<PlayerRecord*>* players);  // 10004
    static ResultCode ParseSubmitLineupReply(PacketReader* reader);
    static ResultCode RequestSetRules(uint8_t matchTypeCode, int32_t valueA, int32_t valueB, int32_t valueC);  // 10007
    static ResultCode ParseSetRulesReply(PacketReader* reader);
    static ResultCode RequestChangeLineup(int32_t teamId, int32_t teamRowValue, ScriptingListOf<PlayerRecord*>* players, uint8_t sideOption);  // 10010
    static ResultCode ParseChangeLineupReply(PacketReader* reader);
    static ResultCode Request10013();
    static ResultCode Parse10013Reply(PacketReader* reader);
    static ResultCode RequestSetRoomReady(uint8_t ready);  // 10016
    static ResultCode ParseSetRoomReadyReply(PacketReader* reader);
    static ResultCode Request10019();
    static ResultCode Parse10019Reply(PacketReader* reader);
    static ResultCode RequestLeaveRelay();  // 10022
    static ResultCode ParseLeaveRelayReply(PacketReader* reader);
    // 10027 (no mark, no indicator): byte code.
    static ResultCode SendRelayCode(uint8_t code);
    // 10003: int32 value, handed back.
    static ResultCode ReadLineupRequest(PacketReader* reader, int32_t& value);
    // 10009: byte match type code, int32 A, B, C; the kind value 4, 1, 2, 3
    // for the codes 0, 1, 4, 9, else -1.
    static ResultCode ReadRulesNotice(PacketReader* reader, int32_t& kind, int32_t& valueA, int32_t& valueB, int32_t& valueC);
    static int32_t RulesKindOfCode(int32_t code);
    // 10012: a user's lineup into the local side (the signed-in user's) or
    // the opponent's: the team (set when it changed), the team row value,
    // the side option (also on the side's team info), then each listed
    // player's position and order; a player the side lacks ends the message
    // (the players before it stay applied).
    static ResultCode ReadLineupNotice(PacketReader* reader);
    // 10015: int32 home team id, int32 away team id; the side of the home
    // team id becomes side 0.
    static ResultCode ReadHomeAwayNotice(PacketReader* reader);
    // 10018: int32 user id, byte ready (1 ready).
    static ResultCode ReadReadyNotice(PacketReader* reader);
    // 10021: nothing read.
    static ResultCode Read10021(PacketReader* reader);
    // 10024: int32 ignored; the indicator hidden, the room over.
    static ResultCode ReadLeaveNotice(PacketReader* reader);
    // 10028: byte mode; 1 and 2 become the relay mode, others nothing.
    static ResultCode ReadRelayModeNotice(PacketReader* reader);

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
    // 7301: two int32 not used, the total, a byte count of page entries
    // (int32 id, byte kind, int32 item id, int64 amount, int32 player id,
    // byte flag, int32 seconds).
    static ResultCode Parse7301(PacketReader* reader, ClaimListPage*& page);
    // 7303: the claim record (id lists, the six reward currencies, the
    // inventory lines, the new players), the two user collections (icons,
    // then emblems), then the balances of kinds 0, 1, 2 (int64), 7 (int32),
    // 6 (int64), kind 8 set to 0, and kind 9 (int32). The whole reply is
    // read before the inventory, the collections and the balances change.
    static ResultCode Parse7303(PacketReader* reader, ClaimResult*& result);
    // 7305: the int32 id of the deleted entry.
    static ResultCode Parse7305(PacketReader* reader, DiscardResult*& result);
    // The grants the claim replies share, each read whole into lines first
    // and applied after the rest of its reply was read.
    // byte N, N x (int32 uid, int32 item id, int32 count, int32 duration,
    // int32 extra).
    static void ReadInventoryGrants(PacketReader* reader, std::vector<InventoryLine>& lines);
    // Each line through Inventory::AddOrUpdate (kind 0): a known uid gets
    // the count, an item the table does not know makes no slot.
    static void ApplyInventoryGrants(const std::vector<InventoryLine>& lines);
    // byte N, N x (int32 id, byte P, byte Q, int16 value, int32 seconds):
    // one user collection (the reply sends the icons', then the emblems').
    static void ReadUserCollection(PacketReader* reader, std::vector<CollectionLine>& lines);
    // The first lines appended to the icon list, the second to the emblem
    // list.
    static void ApplyUserCollections(const std::vector<CollectionLine>& icons, const std::vector<CollectionLine>& emblems);

    // --- Club roster and players (74xx) ---------------------------------------
    // 7400: empty. 7401: the club data block, read whole, then the club
    // rebuilt: club key, amounts 6, 8 (:= 0) and 7, the player store
    // cleared, the reserve and second-team capacities, the ranked points of
    // modes 3 and 4, the players (each into the reserve; an id without a
    // player row adds nothing), the lineup (player, position, order), the
    // second team, the team effect (kind 0) and support slots (kinds 1-3;
    // other kinds ignored), boost slots 2 and 1, load step 1.
    static ResultCode RequestClubData();
    static ResultCode ParseClubDataReply(PacketReader* reader);
    static constexpr int32_t kClubLoadStep = 1;
    // 7409: byte club key. 7410: byte club key -> DataHub::SetClub; the
    // club state (the hub's entry flag) := 1.
    static ResultCode RequestSelectClub(uint8_t clubKey);
    static ResultCode ParseSelectClubReply(PacketReader* reader);
    // 7411, 7423: int16 amount. 7412, 7424: two int32 ignored, int64
    // balances 0 and 1, int16 capacity -> the reserve's (second team's) limit.
    static ResultCode RequestExpandReserve(int16_t amount);
    static ResultCode ParseExpandReserveReply(PacketReader* reader);
    static ResultCode RequestExpandSecondTeam(int16_t amount);
    static ResultCode ParseExpandSecondTeamReply(PacketReader* reader);
    // The lineup swaps (two int32 players each): the client makes the swap
    // on its own store and checks it against the reply. A server success
    // the client cannot confirm comes back with the check code as the
    // result's kind (kSwapRefused ... kSecondCheckFailed). Lineup bonuses
    // are taken off the first team before and put back after (on failure
    // too), except around the position swap, which leaves them.
    static constexpr uint16_t kSwapRefused = 1;
    static constexpr uint16_t kSwapPlayerMissing = 2;
    static constexpr uint16_t kSwapFirstCheckFailed = 3;
    static constexpr uint16_t kSwapSecondCheckFailed = 4;
    // 7413: A, B (first team). 7414: A, byte order, byte; B, byte order, byte.
    static ResultCode RequestSwapOrder(int32_t playerA, int32_t playerB);
    static ResultCode ParseSwapOrderReply(PacketReader* reader);
    // 7415: R (reserve), F (first team). 7416: R, byte order, byte position, F.
    static ResultCode RequestSwapWithReserve(int32_t firstTeamPlayer, int32_t reservePlayer);
    static ResultCode ParseSwapWithReserveReply(PacketReader* reader);
    // 7417: S (second team), F. 7418: S, byte order, byte position, F.
    static ResultCode RequestSwapWithSecondTeam(int32_t firstTeamPlayer, int32_t secondTeamPlayer);
    static ResultCode ParseSwapWithSecondTeamReply(PacketReader* reader);
    // 7419: A, B (first team). 7420: A, byte, byte position; B, byte, byte position.
    static ResultCode RequestSwapPosition(int32_t playerA, int32_t playerB);
    static ResultCode ParseSwapPositionReply(PacketReader* reader);
    // 7421: byte N, N x (int32 player, byte order, byte position); byte M,
    // M x int32 player (M = 0 without a second-team list). Shows the wait
    // indicator only when it is not showing already. 7422: the same lists;
    // the lineups released into the reserve and rebuilt from them.
    static ResultCode RequestSaveLineup(ScriptingListOf<RosterLineupEntry*>* entries, ScriptingListOf<int32_t>* secondTeam);
    static ResultCode ParseSaveLineupReply(PacketReader* reader);
    // 7425 (7427): byte N, N x int32 player. 7426 (7428): the same; each
    // player moves from the reserve to the second team (back); the reply
    // record: the first moved player and N - 1.
    static ResultCode RequestMoveToSecondTeam(ScriptingListOf<PlayerRecord*>* players);
    static ResultCode ParseMoveToSecondTeamReply(PacketReader* reader, PlayerMoveReply*& reply);
    static ResultCode RequestMoveToReserve(ScriptingListOf<PlayerRecord*>* players);
    static ResultCode ParseMoveToReserveReply(PacketReader* reader, PlayerMoveReply*& reply);
    // 7429: two byte-counted int32 lists. 7430: two such lists, read and
    // dropped; the lineup bonuses taken off and put back.
    static ResultCode Request7429(ScriptingListOf<int32_t>* listA, ScriptingListOf<int32_t>* listB);
    static ResultCode Parse7429Reply(PacketReader* reader);
    // 7431: byte kind, int32 id. 7432: byte, byte, int32 effect id, byte,
    // int32 effect value, two int32, int64 balances 0 and 1 -> the team
    // effect (the coach) cleared, then set; the balances.
    static ResultCode RequestSetTeamEffect(uint8_t kind, int32_t id);
    static ResultCode ParseSetTeamEffectReply(PacketReader* reader);
    // 7433: byte kind, byte choice. 7434: byte kind, int32 id, byte, int32
    // value, two int32, int64 balances 0 and 1 -> support slot of the kind.
    static ResultCode RequestSetSupport(uint8_t kind, uint8_t choice);
    static ResultCode ParseSetSupportReply(PacketReader* reader);
    // 7435 (slot 2), 7439 (slot 1): int32 uid. 7436, 7440: int32 uid, two
    // int32, byte start flag, int32 seconds, byte consumed flag, int32
    // consumed uid -> the boost slot set to the uid when the inventory holds
    // it; the consumed uid's inventory slot removed when flagged, either way.
    static ResultCode RequestSetBoostSlot2(int32_t uid);
    static ResultCode ParseSetBoostSlot2Reply(PacketReader* reader);
    static ResultCode RequestSetBoostSlot1(int32_t uid);
    static ResultCode ParseSetBoostSlot1Reply(PacketReader* reader);
    // 7437 (slot 2), 7441 (slot 1): empty. 7438, 7442: byte consumed flag,
    // int32 consumed uid -> removed when flagged; the boost slot cleared.
    static ResultCode RequestClearBoostSlot2();
    static ResultCode ParseClearBoostSlot2Reply(PacketReader* reader);
    static ResultCode RequestClearBoostSlot1();
    static ResultCode ParseClearBoostSlot1Reply(PacketReader* reader);
    static ResultCode RequestGrantPlayerPoints(int32_t player, uint8_t amount);                                   // 7443
    static ResultCode RequestTrainPlayer(int32_t player, uint8_t ability, uint8_t optionA, uint8_t optionB);      // 7445
    static ResultCode RequestUpgradePlayer(int32_t player, uint8_t option);                                       // 7447
    static ResultCode RequestReleasePlayers(ScriptingListOf<int32_t>* players);                                   // 7449, int16 count
    static ResultCode RequestExchangePlayers(ScriptingListOf<int32_t>* players);                                  // 7451, int16 count
    static ResultCode RequestEquipGear(int32_t player, uint8_t slot);                                             // 7453
    static ResultCode RequestSetPlayerLock(uint8_t lock, ScriptingListOf<int32_t>* players);                      // 7455, byte count
    static ResultCode RequestUseFormItem(int32_t uid, int32_t count, uint8_t option, ScriptingListOf<int32_t>* players);  // 7457
    // The player replies: a player the store lacks is skipped, the rest of
    // the reply still applied; each is read whole first.
    // 7444: int32 player, int32 points, int32, int64 balance 6.
    static ResultCode ParseGrantPlayerPointsReply(PacketReader* reader);
    // 7446: byte result, int32 player, byte ability, byte new level, int32,
    // int64 balance 6, two int32, int64 balances 0 and 1. The reply record
    // is made when null.
    static ResultCode ParseTrainPlayerReply(PacketReader* reader, PlayerTrainReply*& reply);
    // 7448: int32 player, int32 new player id, int32 form id, byte N, N x
    // (byte gear slot, int32 item), two int32, int64 balances 0 and 1.
    static ResultCode ParseUpgradePlayerReply(PacketReader* reader);
    // 7450: int32 value, int64 balance 6, int16 M, M x int32 player.
    static ResultCode ParseReleasePlayersReply(PacketReader* reader, int32_t& value, ScriptingListOf<int32_t>*& players);
    // 7452: int32 X, int32 Y, int32 balance 7, int16 M, M x int32 player;
    // out X + Y.
    static ResultCode ParseExchangePlayersReply(PacketReader* reader, int32_t& value, int32_t& balance7, ScriptingListOf<int32_t>*& players);
    // 7454: int32 player, byte slot, two int32, int32 value, byte changed,
    // int32 item, int64 balances 0 and 1, int32 balance 7.
    static ResultCode ParseEquipGearReply(PacketReader* reader, GearChangeReply*& reply);
    // 7456: byte lock, byte N, N x int32 player.
    static ResultCode ParseSetPlayerLockReply(PacketReader* reader);
    // 7458: int32 uid, int32 used, byte, byte N, N x (int32 player, byte
    // modifier), one more int32.
    static ResultCode ParseUseFormItemReply(PacketReader* reader, ScriptingListOf<PlayerRecord*>*& players);
    // 7459: one byte; neither mark nor indicator; no reply.
    static ResultCode Request7459(uint8_t value);
    // 7402: empty; marked, no indicator. 7403 (its mark ended, no
    // indicator hidden): byte header C, int32 A, int32 B, then lists 0 and
    // 1 (byte N, N x (int32 id, UnicodeText name, int32 slot number)),
    // read whole; the store's header set, both lists refilled, each padded
    // with empty slots (id 0, no name) numbered N + 1 to 5, then sorted.
    // Without a store given, the data hub's.
    static ResultCode RequestNamedSlots();
    static ResultCode ParseNamedSlotsReply(PacketReader* reader, NamedSlotStore* store);

    // The player-block readers other families share. Each reads its whole
    // block before it changes the player; a null player reads and drops.
    // int32 instance id, int32 player id -> PlayerRecord::Create (null
    // without a player row).
    static void ReadPlayer(PacketReader* reader, PlayerRecord*& player);
    // The same, the player added to the store's reserve.
    static void ReadPlayerIntoGroup(PacketReader* reader, PlayerStore* store, PlayerRecord*& player);
    // int32 points, byte level, 21 bytes added to the trained table (3).
    static void ReadPlayerGrowth(PacketReader* reader, PlayerRecord* player);
    // Gear slots 0 to 2 (an int32 item id each); the gear bonus table (4)
    // recomputed from them.
    static void ReadPlayerGear(PacketReader* reader, PlayerRecord* player);
    // An int32 and a byte dropped; the byte after them handed back.
    static int32_t SkipNoticeHeader(PacketReader* reader);
    // byte N, N x (int32, byte), dropped.
    static void SkipIdByteList(PacketReader* reader);
    // byte N, N x (int32 player, 18 x int16), dropped.
    static void SkipStatLineList(PacketReader* reader);

    // --- Player pool and scout offers (7500-7512) ------------------------------
    // The pool (the hub's FlagListStore) and the scout offers (its
    // HubSlotStore); each reply read whole before it applies.
    // 7500: empty. 7501: byte active, byte flag, byte value, int32 points ->
    // points (0 unless active), flag (!= 0), value.
    static ResultCode RequestPlayerPool();
    static ResultCode ParsePlayerPoolReply(PacketReader* reader);
    // 7502: byte N, N x int32 player, byte option (more than 255 players,
    // or a null one: SendFailed, nothing marked). 7503: byte N, N x int32
    // player (each leaves the store, unknown ones ignored), byte, byte
    // flag, int32 points, two int32, int64 balances 0 and 1.
    static ResultCode RequestFeedPlayerPool(ScriptingListOf<PlayerRecord*>* players, uint8_t option);
    static ResultCode ParseFeedPlayerPoolReply(PacketReader* reader);
    // 7504: empty. 7505: int32 points, byte value, two int32, int64
    // balances 0 and 1 -> points, flag false, value.
    static ResultCode RequestBuyPoolPoints();
    static ResultCode ParseBuyPoolPointsReply(PacketReader* reader);
    // A new player (7507, 7513): int32 instance id, int32 player id, int32
    // form id, then, when the player table has a row for the id, three
    // int32 gear items. Code 201 makes the player on its own; another
    // success puts him in the reserve. Without a row the result's kind
    // becomes kPlayerNotCreated and nothing more is read.
    static constexpr uint16_t kStandalonePlayerCode = 201;
    static constexpr uint16_t kPlayerNotCreated = 1;
    // 7506: empty. 7507: the new player, then the pool reset.
    static ResultCode RequestDrawFromPool();
    static ResultCode ParseDrawFromPoolReply(PacketReader* reader, PlayerRecord*& player);
    // 7508: empty. 7509: int32 renewal seconds, byte, byte N, N x (byte
    // slot, int32 player id, byte taken, byte value, int64 amount) -> every
    // offer unfilled, the renewal timer started, each offer of a known slot
    // filled.
    static ResultCode RequestScoutOffers();
    static ResultCode ParseScoutOffersReply(PacketReader* reader);
    // 7510: byte slot. 7511: byte slot, int32 player id, byte value, int64
    // amount, two int32, int64 balances 0 and 1 -> the offer filled, not taken.
    static ResultCode RequestRenewScoutOffer(uint8_t slot);
    static ResultCode ParseRenewScoutOfferReply(PacketReader* reader);
    // 7512: byte slot. 7513: byte slot (the offer marked taken), the new
    // player, two int32, int64 balances 0 and 1.
    static ResultCode RequestTakeScoutOffer(uint8_t slot);
    static ResultCode ParseTakeScoutOfferReply(PacketReader* reader, PlayerRecord*& player);

    // --- Player market (7514-7555) ---------------------------------------------
    // The listings go to the hub's ListingStore. A listing block: int64
    // listing id, byte state, int32 seller, int64 second amount, int32
    // value, (the user's listings and bids: int32 top bidder), int64
    // current bid, int32 player id, int32 growth points, byte growth level,
    // int32 form id, then the tail.
    // The tail of a listing block: 21 bytes of trained growth, three int32
    // gear items, int32 seconds B, int32 seconds A.
    static void ReadListingTail(PacketReader* reader, MarketPlayerBlock& block, int32_t& secondsB, int32_t& secondsA);
    static ResultCode RequestMarketOpen();  // 7514; 7515: one int32 ignored
    static ResultCode ParseMarketOpenReply(PacketReader* reader);
    // 7516, 7518: uint16 N, N x int32 id, byte K, K x byte kind, int32 page
    // (more than 65535 ids or 255 kinds: SendFailed, nothing marked).
    static constexpr int32_t kUInt16CountMax = 65535;
    static ResultCode RequestMarketSearch(ScriptingListOf<int32_t>* ids, int32_t page, ScriptingListOf<uint8_t>* kinds);
    static ResultCode RequestWishSearch(ScriptingListOf<int32_t>* ids, int32_t page, ScriptingListOf<uint8_t>* kinds);
    static ResultCode RequestMarketPage(int32_t page);  // 7520: int32 page
    // The listing screens' page request: 7520 once the search page was
    // loaded by paging, else 7516 with the filter's result ids and codes.
    static ResultCode RequestListingPage(ListingSearchFilter* filter, int32_t page);
    // 7517, 7519, 7521: int32, int32 page count, int32 page, byte counter
    // 1, byte counter 2; byte B, B x (int64 listing id, int64) the ids the
    // user bid on; byte L, L x listing block. 7517 and 7521 refill the
    // search page (7521 marks it as paged); 7519 refills the wish search's
    // page, the counters still going to the search page.
    static ResultCode ParseMarketSearchReply(PacketReader* reader);
    static ResultCode ParseWishSearchReply(PacketReader* reader);
    static ResultCode ParseMarketPageReply(PacketReader* reader);
    // 7522: byte kind. 7523 (record made before the code): int32 A, int32
    // B, byte kind, byte N, N x (byte kind, int32 value, int64 amount).
    static ResultCode RequestMarketBoard(uint8_t kind);
    static ResultCode ParseMarketBoardReply(PacketReader* reader, MarketBoardReply*& reply);
    // 7524, 7526: int32 id. 7525, 7527: int32 id added to (removed from)
    // the wish list; a full list (integer constant 14) takes no more.
    static ResultCode RequestAddWish(int32_t id);
    static ResultCode ParseAddWishReply(PacketReader* reader);
    static ResultCode RequestRemoveWish(int32_t id);
    static ResultCode ParseRemoveWishReply(PacketReader* reader);
    // 7528: int32 player id, int32 instance id. 7529 (record only on
    // success): the same two, four int64 amounts.
    static ResultCode RequestMarketQuote(int32_t playerId, int32_t instanceId);
    static ResultCode ParseMarketQuoteReply(PacketReader* reader, MarketQuoteReply*& reply);
    // 7530: int32 player, int64 price, byte A, byte B. 7531 (out id 0
    // first): int64, int32 player, int64, int64 balance 0 -> the reserve
    // player's player id (0 when the reserve lacks him), who leaves it.
    static ResultCode RequestListPlayer(int32_t player, int64_t price, uint8_t optionA, uint8_t optionB);
    static ResultCode ParseListPlayerReply(PacketReader* reader, int32_t& playerId);
    // 7532: int64 listing id. 7533: int64 listing id, int32 -> the user's
    // listing of that id removed.
    static ResultCode RequestWithdrawListing(int64_t listingId);
    static ResultCode ParseWithdrawListingReply(PacketReader* reader);
    // 7534: int64 listing id. 7535 (record made before the code): 4 x
    // int64, byte state, int32, int64 fifth amount, int32, int32, int64,
    // the player block without seconds (null player without a row, still
    // read to its end), int32, int32, int64.
    static ResultCode RequestListingDetail(int64_t listingId);
    static ResultCode ParseListingDetailReply(PacketReader* reader, ListingDetailReply*& reply);
    // 7536: int64 listing id, int64 amount. 7537 (out id 0 first): int64,
    // int64, byte counter 1, byte counter 2, int32 player id, int64
    // balance 0 -> the search page's counters.
    static ResultCode RequestPlaceBid(int64_t listingId, int64_t amount);
    static ResultCode ParsePlaceBidReply(PacketReader* reader, int32_t& playerId);
    // 7538: int64 listing id, int64 amount. 7539 (out id 0 first): int64,
    // int32 player id, int64, 3 x int32, int64 balances 0, 1 and 2.
    static ResultCode RequestBuyListing(int64_t listingId, int64_t amount);
    static ResultCode ParseBuyListingReply(PacketReader* reader, int32_t& playerId);
    // 7540: empty. 7541: byte L, L x listing block with top bidder -> the
    // user's listings refilled (at most integer constant 15), then sorted;
    // a listing with a top bidder and a bid (both 1 or more) has both
    // timers at 0.
    static ResultCode RequestMyListings();
    static ResultCode ParseMyListingsReply(PacketReader* reader);
    // 7542: empty. 7543: byte counter 1, byte counter 2, byte L, L x
    // listing block with top bidder -> the search page's counters, the
    // user's bids refilled, each marked as bid on.
    static ResultCode RequestMyBids();
    static ResultCode ParseMyBidsReply(PacketReader* reader);
    // 7544: int64 listing id. 7545 (record made before the code): 4 x
    // int64, int32 player id, then the rest of a player block (int32,
    // byte, int32, 21 bytes, 3 x int32) dropped.
    static ResultCode RequestSettleListing(int64_t listingId);
    static ResultCode ParseSettleListingReply(PacketReader* reader, ListingSettlementReply*& reply);
    // 7546: int64 listing id. 7547 (record made before the code): int64
    // amount, byte won (== 1), int64 second amount, int32 player id, the
    // rest of a player block dropped.
    static ResultCode RequestSettleBid(int64_t listingId);
    static ResultCode ParseSettleBidReply(PacketReader* reader, BidSettlementReply*& reply);
    // 7548, 7550: empty. 7549, 7551 (list made before the code): byte N, N
    // x (byte kind, int32 value, int64 amount, byte state, double time).
    static ResultCode RequestMarketLogA();
    static ResultCode ParseMarketLogAReply(PacketReader* reader, ScriptingListOf<MarketHistoryEntry*>*& entries);
    static ResultCode RequestMarketLogB();
    static ResultCode ParseMarketLogBReply(PacketReader* reader, ScriptingListOf<MarketHistoryEntry*>*& entries);
    // 7553-7555: the result code only; no mark ended, no indicator hidden.
    static ResultCode ParseNotice7553(PacketReader* reader);
    static ResultCode ParseNotice7554(PacketReader* reader);
    static ResultCode ParseNotice7555(PacketReader* reader);

    // --- Catalog, items and club views (76xx, 77xx) ---------------------------
    static ResultCode RequestCatalogCategory(uint8_t key);                  // 7600
    static ResultCode RequestCatalogEntry(int32_t id);                      // 7602
    static ResultCode RequestClaimCatalogEntry(int32_t id, uint8_t choice); // 7604
    static ResultCode RequestUseItem(int32_t uid, int32_t count);           // 7606
    static ResultCode RequestRemoveItem(int32_t uid);                       // 7608
    // 7601: byte key, byte N, N catalog entries: the key's list in the
    // category catalog emptied, then the entries added in wire order.
    static ResultCode ParseCatalogCategoryReply(PacketReader* reader);
    // 7603: int32 ignored, one catalog entry (its reward slots kept); the
    // entry null first, made only on success.
    static ResultCode ParseCatalogEntryReply(PacketReader* reader, CatalogEntry*& entry);
    // One catalog entry: int32 id, byte, byte, two UnicodeText, int32
    // amount, 5 x int32 ignored, byte, int32 number, byte code, byte,
    // UnicodeText, 3 x reward line (int32 slot, reward id, value A, value B,
    // item id, amount); a line whose reward id is 0 or less is dropped, and
    // without keepSlot every reward's slot stays 0.
    static CatalogEntry* ReadCatalogEntry(PacketReader* reader, bool keepSlot);
    // 7605: int32 id, byte flag; two item lines (a currency item is left
    // out; the second only above 0), the inventory grants, the two user
    // collections, 3 x int32 ignored, the rewards of kinds 0-2 (int64),
    // int32 and int64 ignored, the balances 0, 1, 2, 7, 6 (kind 8 := 0).
    // The rewards above 0 join the items as their currency items; the record
    // keeps the three as read. Codes 202 and 203 are successes with the
    // whole payload.
    static ResultCode ParseClaimCatalogEntryReply(PacketReader* reader, ItemListRecord*& reply);
    // 7607: int32 uid, int32 count, byte flag, int64 ignored, int64 amounts
    // A, B, C, int32 and int64 ignored, int32 expected count, int64 login
    // value, the balances 0, 1, 2, 7, 6 (kind 8 := 0). The slot is consumed
    // by the count; a count left that differs from the expected one is only
    // logged; the item id is the used slot's (0 without one).
    static ResultCode ParseUseItemReply(PacketReader* reader, ItemUseReply*& reply);
    // 7609: after the code, int32 uid, byte clear-slot-2 flag, byte
    // clear-slot-1 flag; the uid (0 first) comes back on success, its slot
    // removed from the inventory and, with the data hub's coach store, a
    // flag of 1 clearing that boost item (slot 2 before slot 1).
    static ResultCode ParseRemoveItemReply(PacketReader* reader, int32_t& uid);
    // 7610 (no result code, no mark; the wait indicator hidden first):
    // int32 ignored, byte N, N x (int32 instance id, int32 player id, int32
    // growth value, 3 x int32 gear item ids). Each player joins the club's
    // reserve with its gear and their bonuses, then its growth; a player id
    // without a table row adds nothing. Returns Ok.
    static ResultCode ParsePlayerGrantNotice(PacketReader* reader, PlayerGrantNotice*& notice);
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

    // --- Ranked search, pairing, match set-up and result (7711-7731) ----------
    // 7711: byte mode. 7712: the result code (the caller reads the mode
    // byte after it and resets the entry's search count).
    static ResultCode RequestCancelRankedSearch(uint8_t mode);
    static ResultCode ParseCancelRankedSearchReply(PacketReader* reader);
    // 7713: byte choice, byte search count (its low 8 bits). 7714: the code.
    static ResultCode RequestStartLiveSearch(uint8_t choice, int32_t searchCount);
    static ResultCode ParseStartLiveSearchReply(PacketReader* reader);
    // 7715: empty. 7716: int32 value (0 first, and on a failure).
    static ResultCode RequestPollLiveSearch();
    static ResultCode ParsePollLiveSearchReply(PacketReader* reader, int32_t& value);
    // 7717: empty. 7718: int32 match id, AsciiText host, int16 port (an
    // unsigned port): the match id becomes the store's match's first rules
    // value, slot 2 gets the endpoint and connects with the stored match's
    // callback (made once and kept).
    static ResultCode RequestJoinLiveMatch();
    static ResultCode ParseJoinLiveMatchReply(PacketReader* reader);
    // The connect callback of slot 2 for the store's match: when connected,
    // the game mode (2, 10) with the store's match and 10001 with the
    // account key and the match's first rules value.
    static void OnStoredMatchServerConnected(ConnectionResult result);
    // The match store's match takes the match id as its first rules value,
    // slot 2 points at the host and port and connects with
    // OnStoredMatchServerConnected (the callback made once and kept).
    static void ConnectStoredMatchServer(int32_t matchId, ScriptingStringPtr host, uint16_t port);
    // 7719: byte flag. 7720: code 701 carries nothing and changes nothing;
    // another success the async pairing, read whole, then the store's match
    // set up (entry attached and kind 6 whatever the set-up answered) and
    // the async entry's pairing.
    static constexpr uint16_t kNoOpponentYetCode = 701;
    static ResultCode RequestPollAsyncSearch(uint8_t flag);
    static ResultCode ParsePollAsyncSearchReply(PacketReader* reader);
    // 7721: empty. 7722: the code.
    static ResultCode Request7721();
    static ResultCode Parse7721Reply(PacketReader* reader);
    // 7723: empty. 7724: the async match start, read whole; the entry and
    // kind 6 only when the set-up is accepted, the pairing either way.
    static ResultCode RequestStartAsyncMatch();
    static ResultCode ParseStartAsyncMatchReply(PacketReader* reader);
    // 7725/7726: the lineup change of the live match (SendLineupChange,
    // ParseLineupChangeReply); the reply's side flag comes back (0 first).
    static ResultCode RequestLiveLineupChange(uint8_t sideFlag, ScriptingListOf<ScriptingObject*>* pairs);
    static ResultCode ParseLiveLineupChangeReply(PacketReader* reader, int32_t& side);
    // The reply of a lineup change with its side flag handed back.
    static ResultCode ParseLineupChangeReply(uint16_t opcode, PacketReader* reader, int32_t& side);
    // 7730: the async result; SendFailed before any mark without a finished
    // match (no result or no scoreboard) or with a sheet list longer than a
    // byte count holds. 7731: the summary (made before the code is read),
    // the growth log, the async grade, the login value and balances 0-2.
    static ResultCode RequestReportAsyncResult();
    static ResultCode ParseReportAsyncResultReply(PacketReader* reader, RankedResultSummary*& summary);

    // --- Club profile, ranking and ranked lists (7732-7748) ---------------------
    // 7733 (request 7732 above): the view only from a successful reply read
    // whole (null first): the profile, a store of its own, the lineup, the
    // flag-0 pair, the kind 3 and 4 summaries; two trailing lists dropped.
    static ResultCode ParseClubProfileReply(PacketReader* reader, ClubProfileView*& view);
    // 7734: byte kind, byte mode, int32 page. 7735: the out values 0 and an
    // empty list before the code; N cards (grade of the reply's mode), sorted.
    static ResultCode RequestRankedRanking(uint8_t kind, uint8_t mode, int32_t page);
    static ResultCode ParseRankedRankingReply(PacketReader* reader, uint8_t& mode, ScriptingListOf<LeagueTeam*>*& cards, int32_t& first,
                                              int32_t& second, int32_t& third);
    // 7736, 7738: byte, byte, int32. 7737, 7739: the view made before the
    // code, filled (and Filled) only from a reply read whole, sorted.
    static ResultCode Request7736(uint8_t first, uint8_t second, int32_t value);
    static ResultCode Request7738(uint8_t first, uint8_t second, int32_t value);
    static ResultCode Parse7736Reply(PacketReader* reader, RankedListView*& view);
    static ResultCode Parse7738Reply(PacketReader* reader, RankedListView*& view);
    // 7742: byte value. 7743: a byte and the match teams, read and dropped.
    static ResultCode Request7742(uint8_t value);
    static ResultCode Parse7742Reply(PacketReader* reader);
    // 7744: empty. 7745 is the grade notice; this reads only the code.
    static ResultCode Request7744();
    static ResultCode Parse7744Reply(PacketReader* reader);
    // 7746, 7747, 7748: empty, neither mark nor indicator.
    static ResultCode Send7746();
    static ResultCode Send7747();
    static ResultCode Send7748();

    // --- Missions and achievements (80xx, 90xx) -------------------------------
    // The mission book of the current stage (the tracker's first store),
    // the tracked missions of the mission store and the achievements (the
    // mission chains of the board's table missions). Each reply parser
    // ends its request's mark and hides the indicator, then reads the
    // result code; the lists and records it hands back are made before the
    // code is read and filled only from a reply read whole.
    // A claimed mission the book does not hold: its reward lines cannot be
    // counted, so the rest of the reply cannot be read.
    static constexpr uint16_t kMissionNotInBook = 1001;
    static ResultCode RequestMissionBoard();                           // 8000
    // 8001: int32 reset seconds, byte stage number, byte count, per mission
    // byte mission id, int32 row id, progress, target, byte claimed -> the
    // book restarted with (seconds + 5, stage number), then one entry per
    // mission in wire order.
    static ResultCode ParseMissionBoardReply(PacketReader* reader);
    // 8002: byte count, then the low 8 bits of each mission id. A missing
    // list or one of more than 255 ids is refused (SendFailed) with
    // nothing marked, shown or sent.
    static ResultCode RequestClaimMissions(ScriptingListOf<int32_t>* missionIds);
    // 8003: byte count, the mission ids; then per mission in that order as
    // many (int32 item id, int64 amount) lines as its book entry's reward
    // set holds (none without a set) -> one reward set per mission.
    static ResultCode ParseClaimMissionsReply(PacketReader* reader, ScriptingListOf<MissionRewardSet*>*& rewards);
    static ResultCode RequestMissionBoardRefresh();                    // 8004
    // 8005: int32 cost in kind 0, int32 cost in kind 1, int32, byte,
    // int64 balances of kinds 0 and 1, int64, byte count, per entry (byte,
    // int32, int32, int32, byte) read and dropped -> the balance of kind 0
    // when its cost is positive, else that of kind 1 when its cost is.
    static ResultCode ParseMissionBoardRefreshReply(PacketReader* reader);
    // 8009 (no result code, no mark, no indicator): int32 group, key,
    // value, a byte ignored, byte flag -> MissionTracker.UpdateMission
    // (flag == 1); hands back group, key and whether the mission is
    // achieved now. Returns Ok.
    static ResultCode ParseTrackedMissionNotice(PacketReader* reader, int32_t& group, int32_t& key, bool& done);
    static ResultCode RequestTrackedMissionReward(int32_t missionId);  // 8010
    // 8011: int32 mission id, group, key, value, byte, byte flag; int64
    // experience gained, rewards of kinds 0-2, new experience, balances of
    // kinds 0-2; int32 item id, int32 item amount -> the tracker's update,
    // the new experience and the three balances, and the reply record
    // (levels before and after, the reward: the first positive currency
    // reward as its currency item, else the item).
    static ResultCode ParseTrackedMissionRewardReply(PacketReader* reader, TrackedMissionRewardReply*& reply);
    static ResultCode RequestAchievements();                           // 8012
    // 8013: byte count, per chain int32 chain id, byte step, int32 progress.
    static ResultCode ParseAchievementsReply(PacketReader* reader, ScriptingListOf<MissionStateRecord*>*& states);
    // 8014: byte count, per claim int32 chain id and the low 8 bits of its
    // step. While 8014 is pending AlreadyPending; then a missing request or
    // item list, a list of more than 255 claims or one with a hole is
    // refused (SendFailed) with nothing marked, shown or sent.
    static ResultCode RequestClaimAchievements(MissionClaimRequest* claims);
    // 8015: byte count, per claim int32 chain id, byte step; byte count,
    // per grant int32 item id, int64 amount kept as its low 32 bits.
    static ResultCode ParseClaimAchievementsReply(PacketReader* reader, MissionClaimReply*& reply);
    // 9000: byte count, then an int32 mission id per entry (at most 255,
    // the first ones, under a count that agrees); neither mark nor
    // indicator, no reply; Ok whether or not the packet was handed over.
    static ResultCode RequestReportClearedMissions(ScriptingListOf<int32_t>* missionIds);
    // 9001: UnicodeText (null goes as the empty text); neither mark nor
    // indicator, no reply; Ok when handed over, else SendFailed.
    static ResultCode Request9001(ScriptingStringPtr text);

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
    // 8110 (8116) for every received (sent) request the friend hub holds:
    // byte N = their number modulo 256, then the first N in list order, so
    // count and entries agree; none goes out as the single byte 0.
    static ResultCode RequestAnswerAllFriendRequests();
    static ResultCode RequestCancelAllFriendRequests();
    static ResultCode Request8118(int32_t userId, uint8_t key);
    static ResultCode RequestSendGift(int32_t userId, uint8_t key);
    // The list forms of 8118 and 8120: an absent or empty list answers Ok
    // with no mark, indicator or packet.
    static ResultCode Request8118List(ScriptingArrayOf<FriendKey>* entries);
    static ResultCode Request8118List(ScriptingListOf<FriendEntry*>* friends);
    static ResultCode RequestSendGiftList(ScriptingArrayOf<FriendKey>* entries);
    static ResultCode RequestSendGiftList(ScriptingListOf<FriendEntry*>* friends);
    static ResultCode RequestRemoveFriend(int32_t userId, uint8_t key);

    // The friend replies write into the FriendHub, each reading its whole
    // reply before it changes a list (a reply cut short raises the reader's
    // error having changed nothing; a failure code changes nothing).
    // A user summary: int32 user id, byte key, UnicodeText name, int32
    // value, int32 (ignored), int64 login value, byte kind (above 2 stored
    // as 2), int32 value 2; read whole, then stored. False, reading nothing,
    // without a target.
    static bool ReadUserSummary(PacketReader* reader, UserSummary* target);
    // The parsers' answer when the summary reader gets no target.
    static constexpr uint16_t kFriendNoTarget = 1001;
    // 8101: byte out value; the friend list; the sent and the received
    // requests (N x {summary, int32 ignored}, timers not started); the
    // recommended users (N x summary). All five lists replaced, the search
    // flag cleared; a friend takes its date from the hub's map; a candidate
    // is a friend when the friends hold its id and has a request pending
    // when the received or the sent requests hold it. The out value (0
    // first) comes back on success.
    // A friend list: byte N; N x {summary, int16 count A, int16 count B,
    // byte flag 1, byte flag 2, int16 ignored, byte gift flag, byte ignored,
    // int32 seconds, int32 value 3}; each entry's timer starts with its
    // seconds and its state is computed; the friends are sorted after.
    static ResultCode ParseFriendOverviewReply(PacketReader* reader, uint8_t& outValue);
    // 8103: the friend list alone (no date from the map); search flag cleared.
    static ResultCode ParseFriendListReply(PacketReader* reader);
    // 8105: UnicodeText, three int32 (ignored); byte N; N x summary as
    // candidates: the search results replaced, the search flag set.
    static ResultCode ParseFindUserReply(PacketReader* reader);
    // 8107 (8113): byte N; N x {summary, int32 seconds}: the received (sent)
    // requests replaced, each timer started.
    static ResultCode ParseReceivedFriendRequestsReply(PacketReader* reader);
    static ResultCode ParseSentFriendRequestsReply(PacketReader* reader);
    // 8109: int32 user id, byte (ignored): removed from the received requests.
    static ResultCode ParseAnswerFriendRequestReply(PacketReader* reader);
    // 8111 (8117): byte N; N x {int32 user id, byte (ignored)}: each removed
    // from the received (sent) requests.
    static ResultCode ParseAnswerFriendRequestsReply(PacketReader* reader);
    static ResultCode ParseCancelFriendRequestsReply(PacketReader* reader);
    // 8115: int32 user id, byte (ignored): the candidate of that id taken out
    // of the search results, else out of the recommended users, marked
    // request-pending and added to the sent requests; it comes back in
    // moved (null first; null when neither list held it).
    static ResultCode ParseSendFriendRequestReply(PacketReader* reader, FriendCandidate*& moved);
    // 8119: the result code only.
    static ResultCode Parse8118Reply(PacketReader* reader);
    // 8121: byte N; N x {int32 user id, byte (ignored)}: each friend found
    // gets the gift and given flags and its state anew; then the sort.
    static ResultCode ParseSendGiftReply(PacketReader* reader);
    // 8123: byte N; N x {int32 user id, byte (ignored)}: each removed from
    // the friends; removed is the entry of the last listed id (null first,
    // null when that id was no friend).
    static ResultCode ParseRemoveFriendReply(PacketReader* reader, FriendEntry*& removed);

    // --- Upgrades (83xx) --------------------------------------------------------
    static ResultCode RequestUpgradeLevel(int32_t a, int32_t b, int32_t c);  // 8300
    static ResultCode RequestUpgradePurchase(int32_t kind);                   // 8302
    // 8301: int32 ignored, int32 entry id, int32 level, byte N, N x {int32
    // ignored, int32 value}; the record (null first, null on a failure).
    static ResultCode ParseUpgradeLevelReply(PacketReader* reader, UpgradeLevelReply*& reply);
    // 8303: int32 amount kind, int32 amount, int32 value 3, int32 upgrade
    // kind; the record is made before the code, all zero on a failure.
    static ResultCode ParseUpgradePurchaseReply(PacketReader* reader, UpgradePurchaseReply*& reply);

    // --- Mode 5 (84xx) ----------------------------------------------------------
    // 8400, 8402 (empty) and 8434 (int32 id) show the wait indicator; the
    // others are refused while pending and show none (their replies end the
    // mark only); 8430 and 8431 go unmarked and unanswered.
    static ResultCode RequestMode5Home();                                      // 8400
    static ResultCode RequestMode5Status();                                    // 8402
    static ResultCode RequestMode5Action18(int32_t id);                        // 8418
    static ResultCode RequestMode5Action20(int32_t id);                        // 8420
    // 8422, 8428: int32 id, byte N, N x {int32, int32}; more than 255 pairs
    // are refused before anything is marked or sent.
    static ResultCode RequestMode5Reward(int32_t id, ScriptingListOf<IntPair>* pairs);
    static ResultCode RequestMode5Value(int32_t id);                           // 8424
    static ResultCode RequestMode5Counter(int32_t a, int32_t b, int32_t c);    // 8426
    static ResultCode RequestMode5Reward2(int32_t id, ScriptingListOf<IntPair>* pairs);
    static ResultCode SendMode5Notice30(int32_t a, int32_t b);                 // 8430
    static ResultCode SendMode5Notice31();                                     // 8431
    static ResultCode RequestMode5Spend(int32_t id);                           // 8432
    static ResultCode RequestMode5Match(int32_t id);                           // 8434
    static ResultCode RequestMode5Users(int32_t id);                           // 8436
    // A user: int32 user id, int64 value, int32 value A, int32 slot number,
    // int32 value C, UnicodeText name; read whole, then made.
    static Mode5User* ReadMode5User(PacketReader* reader);
    // The replies write into the Mode5Hub after reading the whole reply; a
    // failure code changes nothing.
    // 8401: int32 level, entry id, value A, value D; byte N, N x user: the
    // entry made current, value A, its kind-1 pair (D, the level table's
    // last value of (level, 1)) and level block (level, first value of
    // (level, 2), no timer); the slots of key 0 anew from the users, empty
    // ones numbered up to five, sorted.
    static ResultCode ParseMode5HomeReply(PacketReader* reader);
    // 8403: eight int32 (level, amount, entry id, seconds, kind-1 value,
    // kind-2 value, counter pair), amount kind 9, the current entry (level
    // block with its timer, kind pairs, counter pair), byte N marks {int32
    // id, byte flag (1: set)}, the pair list handed out, two pair lists
    // ignored. pairs: null first and on a failure.
    static ResultCode ParseMode5StatusReply(PacketReader* reader, ScriptingListOf<IntPair>*& pairs);
    static ResultCode ParseMode5Action18Reply(PacketReader* reader);  // 8419: the code only
    static ResultCode ParseMode5Action20Reply(PacketReader* reader);  // 8421: the code only
    // 8423: int32 mark id, byte flag, int32 item id, int32 amount, byte N,
    // N x {int32 id, int32 count, int32 value}: the reward record into
    // progress part A, the mark set.
    static ResultCode ParseMode5RewardReply(PacketReader* reader);
    // 8425: int32 value A, int32 shown value (part B's, in both places).
    static ResultCode ParseMode5ValueReply(PacketReader* reader);
    // 8427: int32 first, int32 second: the current entry's counter pair.
    static ResultCode ParseMode5CounterReply(PacketReader* reader);
    // 8429: int32 shown, int32 ignored, int32 value A, int32 value B, int32
    // item id, int32 amount, then the lines of 8423: the record into part B
    // with the shown value; no marks.
    static ResultCode ParseMode5Reward2Reply(PacketReader* reader);
    // 8433: int32 count, int32 amount kind, int64 amount: the counter's
    // first value (the second kept), the amount.
    static ResultCode ParseMode5SpendReply(PacketReader* reader);
    // 8435: the record made before the code; int32 first, int32 second,
    // int32 value A, int32 value B (the hub's), byte N users; finished.
    static ResultCode ParseMode5MatchReply(PacketReader* reader, Mode5MatchReply*& reply);
    // 8437: byte N users (null first and on a failure).
    static ResultCode ParseMode5UsersReply(PacketReader* reader, ScriptingListOf<Mode5User*>*& users);

    // Any opcode with an empty payload on slot 1: neither mark nor indicator.
    static ResultCode RequestEmpty(uint16_t opcode);

    // --- Tournament records (82xx, 12xxx) ------------------------------------
    // The record readers. Each reads its whole record before it hands
    // anything out: a record cut short raises the reader's error, a date
    // outside the OLE Automation range ArgumentException, and nothing is
    // made or changed.
    // A new entry: Init, then team id, level byte, name, icon, Value5,
    // points, state byte, Value11 and the entry time (OLE date).
    static bool ReadTournamentEntry(PacketReader* reader, TournamentEntry*& entry);
    // The entry of the whole-state reply 12004: the entry, then its bracket
    // slot, reached round, done flag and one skipped byte.
    static bool ReadTournamentBracketEntry(PacketReader* reader, TournamentEntry*& entry);
    // A new pairing: group key, id, state and result kind bytes, both
    // slots, four signed 16-bit values (scores, extras), winner.
    static bool ReadTournamentPairing(PacketReader* reader, TournamentPairing*& pairing);
    // The 19 items of a tournament into info (a new record when null),
    // applied only once all are read.
    static bool ReadTournamentInfo(PacketReader* reader, TournamentInfo*& info);

    // Parts of the tournament messages that change the records (the model
    // that owns the records calls them). Each reads its whole part, then
    // applies it.
    // 12010, 12011: a byte count of (team id, round, slot); each entry found
    // by team id takes its reached round and slot.
    static void ApplyTournamentEntryPositions(PacketReader* reader, TournamentEntryList* entries);
    // 12011: a byte count of pairings; a pairing already in the groups
    // (same key and id) takes the new values, others are filed under their
    // key (a group made when missing); then SortAll. The own flag from
    // ownEntry's slot (false without one); the phase stays as received.
    static void ApplyTournamentPairingUpdates(PacketReader* reader, TournamentGroupList* groups, TournamentEntry* ownEntry);
    // 12016 (reply to 12015 on the group server): on success a byte sets
    // ownEntry's done flag when there is an own entry.
    static ResultCode ParseTournamentEntryDone(PacketReader* reader, TournamentEntry* ownEntry);
    // 12017: a team id and a byte, the done flag of that team's entry; an
    // unknown team gives kind 1001 with the opcode as its text.
    static ResultCode ApplyTournamentEntryDonePush(PacketReader* reader, TournamentEntryList* entries);
    // 12022: the result of (round, pairing) and the winner advanced into
    // (next round, next pairing) on the side byte's side; the own entry
    // reaches the next round when it won.
    static void ApplyTournamentResultPush(PacketReader* reader, TournamentGroupList* groups, TournamentEntry* ownEntry);
    static constexpr uint16_t kUnknownTournamentEntryKind = 1001;
    // The tournament reader's 19 items, read whole into fields (nothing
    // applied).
    static void ReadTournamentInfoFields(PacketReader* reader, TournamentInfoFields& fields);

    // --- Tournaments on the game server (82xx) -------------------------------
    // Every request marks its opcode without testing it first (it goes out
    // while one of the same opcode waits) and shows the wait indicator;
    // only the tournament detail (8204) is refused while pending. The
    // replies end their request's mark and hide the indicator before the
    // result code; they write to the live model (TournamentHub) only once
    // the whole reply is read.
    static ResultCode Request8200();                                       // empty
    static ResultCode RequestGroupDetail(int32_t groupId);                 // 8204
    static ResultCode Request8206(int32_t a, int32_t b);
    static ResultCode RequestGroupServerAddress();                         // 8208
    // 8210: int32 page (0 goes as 1), int32 list kind.
    static ResultCode RequestGroupList(int32_t page, int32_t listKind);
    // 8212: the filter's six int32 in order.
    static ResultCode RequestGroupSearch(TournamentSearchFilter* filter);
    // 8214: UnicodeText name, byte 1 for an entry value above 0 else 0,
    // int32 entry value, type id, format id, rule id, option value, int32
    // 0, byte 0 (the settings are a title: TitleValue the entry value,
    // TitleValue2 the option value, schedule, rule and reward ids the type,
    // format and rule ids).
    static ResultCode RequestCreateGroup(TournamentTitle* settings);
    // 8216: int32 id, int32 0, int32 0, byte 0.
    static ResultCode RequestJoinGroup(int32_t groupId);
    static ResultCode RequestGroupEntryCheck(int32_t groupId);             // 8218
    // 8221: empty, neither mark nor indicator; true when handed over.
    static bool SendInvitationClosed();
    static ResultCode Request8222(int32_t a);
    static ResultCode Request8224();                                       // int32 0, byte 0

    static ResultCode Parse8201Reply(PacketReader* reader);
    static ResultCode Parse8207Reply(PacketReader* reader);
    // 8205: the tournament into Current (in place), a byte count of entries;
    // then the entries emptied, refilled in wire order (the user's own
    // becomes the own entry) and sorted.
    static ResultCode ParseGroupDetailReply(PacketReader* reader);
    // 8209: AsciiText host, int16 port; slot 4 pointed there and connected
    // with OnGroupServerConnected (made once). Code 21802: the match key and
    // the joined flag cleared.
    static constexpr uint16_t kGroupServerGoneCode = 21802;
    static ResultCode ParseGroupServerAddressReply(PacketReader* reader);
    // 8211: int32 page, int32 ignored, int32 page count, byte count of
    // tournaments; 8213 the same with four more ignored int32 after the page
    // count. The out values are 0 before the code is read; the offered
    // list is emptied and refilled.
    static ResultCode ParseGroupListReply(PacketReader* reader, int32_t& page, int32_t& pageCount);
    static ResultCode ParseGroupSearchReply(PacketReader* reader, int32_t& page, int32_t& pageCount);
    // 8215, 8217: int32 id, two int32 ignored, int64 balances of amounts 0
    // and 1: Current reset, joined with the id, then the balances.
    static ResultCode ParseCreateGroupReply(PacketReader* reader);
    static ResultCode ParseJoinGroupReply(PacketReader* reader);
    // 8219: int32 id, byte confirm flag (both 0 before the code).
    static ResultCode ParseGroupEntryCheckReply(PacketReader* reader, int32_t& groupId, int32_t& confirm);
    // 8220 (no result code): the inviting user's summary and a tournament,
    // both into new records; the two-choice popup shows the user's and the
    // tournament's names. Choice 1 sends 8221; 0 sends 8221, then 8204 for
    // the tournament; any other choice nothing, and nothing without the
    // match session.
    static ResultCode ParseGroupInvitation(PacketReader* reader);
    // 8223: int32, byte, UnicodeText, int32, int32, int64, byte, int32,
    // int32, a history block; 8225: int32, a history block. Read to the
    // last byte, nothing kept.
    static ResultCode Parse8223Reply(PacketReader* reader);
    static ResultCode Parse8225Reply(PacketReader* reader);
    // A history block: six int32; byte N results (int32, int32, 3 bytes,
    // 21 bytes, 3 int32); byte M rewards (byte, int32, byte, int32).
    static void SkipGroupHistoryBlock(PacketReader* reader);

    // --- The tournament's own server (12xxx, slot 4) -------------------------
    // Requests use slot 4's pending set: refused while pending, marked, the
    // wait indicator shown, unless told otherwise.
    static constexpr int32_t kGroupServerSlot = 4;
    static constexpr int32_t kGroupSignInOption = 53;
    static constexpr int32_t kNewRoundOption = 54;
    static constexpr int32_t kPhaseLeadConstant = 4;
    // 12001: AsciiText account key (of slot 4), int32 tournament id;
    // refused while a 12001 is marked in slot 4's list.
    static ResultCode Request12001(int32_t groupId);
    // 12003: Current's loaded flag cleared, then the empty request.
    static ResultCode RequestGroupState();
    static ResultCode Request12007();
    static ResultCode RequestMatchCard();                                  // 12013
    static ResultCode RequestSetReady(uint8_t ready);                      // 12015
    // 12018, 12031: empty, no mark, no indicator; true when handed over.
    static bool Send12018();
    static bool Send12031();
    static ResultCode RequestMatchServer();                                // 12019
    // 12023: marked, no indicator.
    static ResultCode Request12023(int32_t friendUserId);
    static ResultCode Request12026();
    // 12029: byte value; no mark, no indicator; Ok or SendFailed.
    static ResultCode Send12029(uint8_t value);

    // Connect callback of slot 4: once the connection stands, slot 4's
    // marks (of an earlier connection) are cleared and it signs in (12001
    // with the joined id).
    static void OnGroupServerConnected(ConnectionResult result);
    // Connect callback of slot 2 for a tournament match: the game mode
    // (through s_SetGameMode), then 10001 with the account key of slot 2 and
    // the match key.
    static void OnGroupMatchServerConnected(ConnectionResult result);
    // 10001: AsciiText account key, int32 match key; slot 2, refused while
    // pending, indicator.
    static ResultCode Request10001(ScriptingStringPtr accountKey, int32_t matchKey);
    // The game mode switch (mode, sub mode), installed by the match layer.
    static inline void (*s_SetGameMode)(int32_t mode, int32_t subMode) = nullptr;
    static constexpr int32_t kTournamentGameMode = 4;
    static constexpr int32_t kTournamentGameSubMode = 30;

    // 12002: option 53 := 0, then int32 id -> joined with it.
    static ResultCode Parse12002Reply(PacketReader* reader);
    // 12004: the whole state, replaced once it is read (see the unit).
    static ResultCode ParseGroupStateReply(PacketReader* reader);
    // 12005 (notice): one entry added, entries sorted, participant count.
    static ResultCode ParseMemberJoinedNotice(PacketReader* reader);
    // 12006 (notice) and reply 12027: the byte (12006) or two int32 (12027);
    // the tournament closed for the user (LeaveGroup).
    static ResultCode ParseGroupClosedNotice(PacketReader* reader);
    static ResultCode Parse12027Reply(PacketReader* reader);
    // The match key and joined flag cleared, slot 4 closed when connected.
    static void LeaveGroup();
    static ResultCode Parse12008Reply(PacketReader* reader);
    // 12009 (notice): int32 seconds: the end timer; in state 1 the start
    // timer with the seconds less the phase lead.
    static ResultCode ParseGroupTimerNotice(PacketReader* reader);
    // 12010 (notice): round, seconds, state, rule (format) id, entry
    // positions, the pairings replaced, the round's date.
    static ResultCode ParseGroupRefreshNotice(PacketReader* reader);
    // 12011 (notice): round (option 54 for a new one), seconds, entry
    // positions, pairing updates, the round's date.
    static ResultCode ParseRoundStartNotice(PacketReader* reader);
    // 12012 (notice): a byte, ignored.
    static ResultCode Parse12012Notice(PacketReader* reader);
    // 12014: int32 round, value 2, value 3, three int32 ignored, two sides
    // (entry, int32 A, C, B each) -> a new card (null until the code
    // succeeded).
    static constexpr int32_t kMatchCardPrizeItemId = 40000001;
    static ResultCode ParseMatchCardReply(PacketReader* reader, TournamentMatchCard*& card);
    static ResultCode ParseSetReadyReply(PacketReader* reader);            // 12016
    static ResultCode ParseReadyNotice(PacketReader* reader);              // 12017
    // 12020: uint32 match key, AsciiText host, int16 port; kind 1002
    // without an own entry, 1003 without its pairing in the current round;
    // else slot 2 pointed and connected.
    static constexpr uint16_t kNoOwnEntryKind = 1002;
    static constexpr uint16_t kNoPairingKind = 1003;
    static ResultCode ParseMatchServerReply(PacketReader* reader);
    // 12021 (notice): uint32 match key, int32 slot, int32 round, AsciiText
    // host, int16 port.
    static ResultCode ParseMatchServerNotice(PacketReader* reader);
    static ResultCode ParseResultNotice(PacketReader* reader);             // 12022
    // 12024: int32 user id (0 until read); ends the mark, hides nothing.
    static ResultCode Parse12024Reply(PacketReader* reader, int32_t& userId);
    // 12025 (message): result code, on success int32 (0 until read); no
    // mark, no indicator.
    static ResultCode Parse12025Message(PacketReader* reader, int32_t& value);
    static ResultCode Parse12028Notice(PacketReader* reader, int32_t& value);
    // 12030: result code only, no mark, no indicator.
    static ResultCode Parse12030Reply(PacketReader* reader);
    // The fixed text of a failure code of 12030 that has one of its own
    // (60003 to 60005), else null.
    static ScriptingStringPtr GroupActionFailureText(uint16_t code);

    // --- Shared match records (match start, resume and result blocks) -------
    // Built above the match model (Game/Net/Match, library
    // nuvex_game_netmatch). Each reader takes the reader at its block and
    // consumes exactly that block; none reads a result code or touches the
    // pending marks or the wait indicator. Counts are bytes. Every reader
    // reads its whole block before it changes anything: a block cut short
    // raises the reader's end-of-data error with the target as it was (out
    // values are set only at the end).
    //
    // byte N; N x {int32 instance id, int32 player id, int32 value, 8 x
    // byte (byte values 1 to 8), 21 x byte growth, 3 x int32 gear item ids
    // of slots 0 to 2}: a new list in wire order.
    static void ReadPlayerCards(PacketReader* reader, ScriptingListOf<MatchPlayerCard*>*& cards);
    // byte N; N x {int32 id (instance and player id), int32 value, 4 x byte
    // (byte values 5 to 8)}.
    static void ReadPlayerCardsShort(PacketReader* reader, ScriptingListOf<MatchPlayerCard*>*& cards);
    // byte N; N x {int32 first, int32 third, int32 second}; sorted when N >= 2.
    static void ReadRankedTriples(PacketReader* reader, ScriptingListOf<MatchTriple*>*& triples);
    // byte N; N x {int32 id, byte value 1, byte value 2}.
    static void ReadItemStates(PacketReader* reader, ScriptingListOf<MatchItemState*>*& states);
    // byte N; N x 3 x int32, dropped.
    static ResultCode SkipTripleList(PacketReader* reader);
    // byte N; N x {int32 instance id, 18 x int16 counters}: a batter or
    // pitcher line per entry whose instance id names a card (its player id
    // above 0), appended to the stat lines of the entry's home side (side
    // 0) or away side (1), the list made when missing. Other lines are
    // dropped.
    static void ReadStatLines(PacketReader* reader, bool pitching, int32_t side, ScriptingListOf<MatchPlayerCard*>* cards, MatchEntry* entry);
    // byte N; N x {byte kind, int32 value, byte}: the value of the last
    // entry of kind 0; untouched without one.
    static void ReadLeadValue(PacketReader* reader, int32_t& value);
    // byte N; N x {byte order, int32 id A, int32 id B, int16, int16, byte,
    // double}: appended; a non-zero order swaps the two ids.
    static void ReadPairings(PacketReader* reader, ScriptingListOf<MatchPairing*>* pairings);
    // byte N; N x {byte flag 1, byte flag 2, 9 x {int16 first, int16
    // second}}; byte M; M x {byte row index, 3 x int16 cells}: rows appended
    // to the holder (made when null; a flag is true for the byte 1 only),
    // then the cells set. A cell block naming a row the holder will not
    // have is the runtime's index error, raised before anything changes.
    static void ReadValueRows(PacketReader* reader, MatchValueRowHolder*& holder);
    // byte N; N x {int32 value 1, int32 value 4, byte value 2, byte value 3,
    // byte value 5, byte (ignored), byte values 6 to 9}: a new slot-record
    // log (PlayLog) sorted by value 1, the sequence.
    static void ReadEntryTail(PacketReader* reader, PlayLog*& records);

    // --- Match progress (77xx, 78xx, 79xx) ----------------------------------
    // The running match is MatchContext's controller with its
    // ModeSideRecords. Lineup change and inning check refuse while pending
    // (mark and indicator); the others send unmarked and answer Ok when the
    // packet was handed over, SendFailed otherwise (and without a match).
    // byte side flag (1 away, 0 home), byte count, count x (int32 outgoing,
    // int32 incoming) of the SubstitutionPairs; more than 255 pairs: SendFailed.
    static ResultCode SendLineupChange(uint16_t opcode, uint8_t sideFlag, ScriptingListOf<ScriptingObject*>* pairs);
    // The reply of the request opcode: read whole, then the pairs go to the
    // side's team (MatchController::ApplySubstitutions, runners moved).
    static ResultCode ParseLineupChangeReply(uint16_t opcode, PacketReader* reader);
    // byte half, byte inning of the running match.
    static ResultCode SendInningCheck(uint16_t opcode);
    // Clears the report-pending flag first; on success needs the match's
    // progress record (else the client's code 0, detail 1001) and reads
    // half and inning, a difference only logged.
    static ResultCode ParseInningCheckReply(uint16_t opcode, PacketReader* reader);
    static ResultCode SendInningSnapshot(uint16_t opcode);
    // byte side (0 home, 1 away), int32 that side's pitcher's player id.
    static ResultCode SendSideValue(uint16_t opcode, int32_t side);
    static ResultCode SendGameSnapshot(uint16_t opcode);
    static ResultCode SendMatchKind(uint16_t opcode, uint8_t value);
    // The client's game kind as the 78xx and 79xx families send it: 0 -> 0,
    // 2 -> 1, 3 -> 2, any other -> 0.
    static uint8_t SendingKindCode(int32_t kind);

    static ResultCode SendRankedInningSnapshot();  // 7728
    static ResultCode SendRankedSideValue(int32_t side);  // 7729
    static ResultCode SendRankedGameSnapshot();  // 7727
    static ResultCode RequestLeagueLineupChange(uint8_t sideFlag, ScriptingListOf<ScriptingObject*>* pairs);  // 7825
    static ResultCode ParseLeagueLineupChangeReply(PacketReader* reader);
    static ResultCode RequestLeagueInningCheck();  // 7828
    static ResultCode ParseLeagueInningCheckReply(PacketReader* reader);
    static ResultCode SendLeagueInningSnapshot();  // 7827
    static ResultCode SendLeagueSideValue(int32_t side);  // 7831
    static ResultCode SendLeagueGameSnapshot();  // 7830
    static ResultCode SendLeagueMatchKind(int32_t kind);  // 7832
    static ResultCode RequestSeasonLineupChange(uint8_t sideFlag, ScriptingListOf<ScriptingObject*>* pairs);  // 7918
    static ResultCode ParseSeasonLineupChangeReply(PacketReader* reader);
    static ResultCode RequestSeasonInningCheck();  // 7921
    static ResultCode ParseSeasonInningCheckReply(PacketReader* reader);
    static ResultCode SendSeasonInningSnapshot();  // 7920
    static ResultCode SendSeasonSideValue(int32_t side);  // 7924
    static ResultCode SendSeasonGameSnapshot();  // 7923
    static ResultCode SendSeasonMatchKind(int32_t kind);  // 7925

    // Writers: the layouts of the readers above. A list goes out with at
    // most 255 entries (its first ones) under a count that matches them;
    // each answers how many entries it wrote.
    static int32_t WriteItemStates(PacketWriter* writer, ScriptingListOf<MatchItemState*>* states);
    // byte count; count x (int32 player id, byte value, uint16 tally A,
    // uint16 tally B).
    static int32_t WritePlayerTallies(PacketWriter* writer, ScriptingListOf<PlayerTally*>* tallies);
    // The controller's play-log events from the record's mark on, in the
    // entry-tail layout without value 1 (the sequence).
    static int32_t WriteSlotRecords(PacketWriter* writer, ModeSideRecords* progress);
    // Without a holder two zero bytes.
    static void WriteValueRows(PacketWriter* writer, MatchValueRowHolder* holder);
    // byte count of the team's pitching staff; each int32 player id, byte
    // the player's fatigue, byte his record's condition; without a team one
    // zero byte.
    static int32_t WriteTeamPlayers(PacketWriter* writer, MatchTeam* team);

    // Readers of the match start and resume replies.
    // byte N; N x {int32 instance id, int32 player id, int32 value, 8 x byte}.
    static void ReadPlayerCardsBase(PacketReader* reader, ScriptingListOf<MatchPlayerCard*>*& cards);
    // The base form, then per card 21 x byte growth and 3 x int32 gear ids
    // (read and dropped).
    static void ReadPlayerCardsWithGrowth(PacketReader* reader, ScriptingListOf<MatchPlayerCard*>*& cards);
    static void ReadPlayerCardsBaseCopy(PacketReader* reader, ScriptingListOf<MatchPlayerCard*>*& cards);
    // int16 count; count x (byte inning, byte side, int16 runs): side 0 to
    // the entry's first (away) side's line score, side 1 to the second
    // (home) side's; any other side skipped.
    static void ReadLineScores(PacketReader* reader, MatchEntry* entry);
    static void ReadPlayerTallies(PacketReader* reader, ScriptingListOf<PlayerTally*>*& tallies);
    static void ReadIntPair(PacketReader* reader, MatchEntryRunner& pair);
    // Skip readers: everything read is dropped; each answers Ok.
    static ResultCode SkipMatchTeams(PacketReader* reader);
    static ResultCode SkipTeamBlock(PacketReader* reader);
    static ResultCode SkipMatchRecord(PacketReader* reader);
    static ResultCode SkipByteTriples(PacketReader* reader);

    // --- Season mode (79xx) -------------------------------------------------
    // Built above the season model (Game/Net/Season, library
    // nuvex_game_netseason). The state is the data hub's SeasonHolder and
    // its SeasonState. Every reply parser ends its request's mark and hides
    // the wait indicator before it reads the result code, then reads its
    // whole payload before it changes anything: a reply cut short raises the
    // reader's error with the season as it was. Local failures are code 0
    // with the detail named (1001 upward); what was applied before one stays.
    static constexpr uint16_t kSeasonFailure1 = 1001;
    static constexpr uint16_t kSeasonFailure2 = 1002;
    static constexpr uint16_t kSeasonFailure4 = 1004;
    static constexpr uint16_t kSeasonFailure5 = 1005;
    static constexpr uint16_t kSeasonFailure6 = 1006;
    static constexpr uint16_t kSeasonFailure8 = 1008;
    // The holder's load step while a load reply is read.
    static constexpr int32_t kSeasonLoadBusy = 8;
    static SeasonHolder* GetSeasons();

    static ResultCode RequestSeasonSummary();  // 7900
    // Type, phase and day without phase-entry work, the two values, the
    // stage records (present keys kept); mode 2 when the phase is not 0;
    // load step 1.
    static ResultCode ParseSeasonSummaryReply(PacketReader* reader);
    static ResultCode RequestSeasonInfo();  // 7902
    // Phase 0: 1001, nothing stored. Otherwise the season begun and its
    // phase set; phase 8: stage 4, load step 7; else stage 2, load step 2.
    static ResultCode ParseSeasonInfoReply(PacketReader* reader);
    static ResultCode RequestSeasonTeams();  // 7904
    // The club list rebuilt with its standings; a team without row: 1001
    // (the clubs before it stay). Load step 3.
    static ResultCode ParseSeasonTeamsReply(PacketReader* reader);
    static ResultCode RequestSeasonStats();  // 7906
    // The user's record and totals, every club's totals and the players'
    // season lines; 1002, 1004 (a club without totals), 1006, 1008 (a
    // player no club holds). Load step 4.
    static ResultCode ParseSeasonStatsReply(PacketReader* reader);
    static ResultCode RequestSeasonResults();  // 7908
    // 1001 while the schedule is not loaded; else the results into the
    // schedule's games (a result without game skipped).
    static ResultCode ParseSeasonResultsReply(PacketReader* reader);
    static ResultCode RequestSeasonCreate(int32_t seasonTypeId, int32_t teamId);  // 7910
    // Mode 1, load step 1, every player of the user's store rested.
    static ResultCode ParseSeasonCreateReply(PacketReader* reader);
    static ResultCode RequestSeasonAbandon();  // 7912
    // The holder reset; mode 0.
    static ResultCode ParseSeasonAbandonReply(PacketReader* reader);
    // 7914: the next regular-season game (refused while pending): the
    // game kind in the sending mapping, the item id.
    static ResultCode RequestSeasonGameStart(int32_t kind, int32_t itemId);
    // 7916: the game in progress (refused while pending), empty.
    static ResultCode RequestSeasonGameResume();
    // 7935: the next postseason game (refused while pending): the kind in
    // the sending mapping, the item id, the second and the first team.
    static ResultCode RequestSeasonPostseasonGameStart(int32_t kind, int32_t firstTeamId, int32_t secondTeamId, int32_t itemId);
    // A side of a season match set-up, by the same rule over the season's
    // club list.
    static bool FillSeasonMatchSide(TeamLineup*& side, int32_t teamId, int32_t sideValue, bool playersSide, int32_t playerSideValue);
    // 7915 and 7936: the match start of a season game (read whole first).
    // The item unit taken; 1001 (item gone or first side outside the
    // season), 1002 (another item count or second side outside), 1004 (the
    // set-up refused). The other side's cards get the season's bonuses, each
    // side its lead value, the player's side the two bonus effects.
    static ResultCode ParseSeasonGameStartReply(PacketReader* reader);
    static ResultCode ParseSeasonPostseasonGameStartReply(PacketReader* reader);
    // Each card with a season bonus record of (season type, team, player)
    // takes the summed bonus values as value set 4, then its class's values
    // and class value as value set 3 (when its player row and class record
    // exist); a card without record stays as read.
    static void ApplySeasonCardBonuses(int32_t teamId, ScriptingListOf<MatchPlayerCard*>* cards);
    // The list emptied, then the team's decided games of the five days
    // before the season's current day (oldest first, days above 0) in the
    // regular season's schedule: teams, scores (the first team the away
    // team) and the outcome for the team (0 won, 1 lost, 2 level). A phase
    // without a schedule leaves the list untouched.
    static void BuildRecentGames(int32_t teamId, ScriptingListOf<RecentGameResult*>* list);
    // 7917: the game in progress restored into the season's next match
    // (game mode 2, sub type 11). 1001, 1002 and 1004 as the start; a game
    // already decided while the season is not finished: the cards copied
    // into the entry's sides, the result recorded, day state 2 and 1005.
    static ResultCode ParseSeasonGameResumeReply(PacketReader* reader);
    // 7926, in the AES mode: the day's other results. 1001 (nothing sent)
    // unless the day's games all have a final result; a list longer than
    // its count byte: SendFailed before any mark.
    static ResultCode RequestSeasonDayResults();
    static ResultCode ParseSeasonDayResultsReply(PacketReader* reader);
    // 7928, unmarked: the day's pitcher and batter lines. 1001 as 7926,
    // 1002 without lines, SendFailed for a list over 255.
    static ResultCode SendSeasonDayStats();
    // 7929: the user's first-team roster entries.
    static ResultCode RequestSeasonAdvancePhase();
    static ResultCode ParseSeasonAdvancePhaseReply(PacketReader* reader, int32_t& phase);
    static ResultCode RequestSeasonPostseason();  // 7931
    static ResultCode ParseSeasonPostseasonReply(PacketReader* reader);
    // 7933: the round's finished games; 1001 without the round, 1002
    // without finished games, SendFailed for a list over 255.
    static ResultCode RequestSeasonRoundReport(int32_t round, int32_t roundKey);
    static ResultCode ParseSeasonRoundReportReply(PacketReader* reader);
    static ResultCode RequestSeasonPostseasonDayEnd();  // 7937
    static ResultCode ParseSeasonPostseasonDayEndReply(PacketReader* reader);
    static ResultCode RequestSeasonClose();  // 7939
    static ResultCode ParseSeasonCloseReply(PacketReader* reader);
    static ResultCode RequestSeasonFinish();  // 7941
    static ResultCode ParseSeasonFinishReply(PacketReader* reader, SeasonFinishReply*& reply);

    // --- League mode (78xx) -------------------------------------------------
    // Built with the season family (Game/Net/Season). The state is the
    // LeagueModeState singleton with its set-up and its season (mode 3).
    // Same reading rules as the season family; the load replies set load
    // step 6 before the result code.
    static ResultCode RequestLeagueInfo();  // 7801
    // Phase 0: 1001, nothing stored. Otherwise set-up, season begun, phase
    // set; phase 8: stage 4, load step 5; else stage 2, load step 1.
    static ResultCode ParseLeagueInfoReply(PacketReader* reader);
    static ResultCode RequestLeagueTeams();  // 7803
    // The clubs with standings, their second-group players and values; a
    // team without row: 1001 (the clubs before it stay). Load step 2.
    static ResultCode ParseLeagueTeamsReply(PacketReader* reader);
    static ResultCode RequestLeagueStats();  // 7805
    // Team totals and player lines; 1001 to 1008 by list. Load step 3.
    static ResultCode ParseLeagueStatsReply(PacketReader* reader);
    // 7807: the set-up, the team ids, every team's first-team players (with
    // order and position) and second-group players; a list longer than its
    // count byte: SendFailed before any mark.
    static ResultCode RequestLeagueCreate(int32_t option, int32_t seasonTypeId, int32_t teamId, ScriptingListOf<SeasonClub*>* teams);
    // Option 42, mode 1, load step 0.
    static ResultCode ParseLeagueCreateReply(PacketReader* reader);
    static ResultCode RequestLeagueAbandon();  // 7809
    // The league state reset; mode 0.
    static ResultCode ParseLeagueAbandonReply(PacketReader* reader);
    // 7833, in the AES mode, as the season's 7926 for the set-up's team.
    static ResultCode RequestLeagueDayResults();
    static ResultCode ParseLeagueDayResultsReply(PacketReader* reader);
    // 7835, unmarked, as the season's 7928.
    static ResultCode SendLeagueDayStats();
    static ResultCode RequestLeagueAdvancePhase();  // 7836
    static ResultCode ParseLeagueAdvancePhaseReply(PacketReader* reader, int32_t& phase);
    static ResultCode RequestLeaguePostseason();  // 7860
    static ResultCode ParseLeaguePostseasonReply(PacketReader* reader);
    static ResultCode RequestLeagueRoundReport(int32_t round, int32_t firstGame);  // 7862
    static ResultCode ParseLeagueRoundReportReply(PacketReader* reader);
    static ResultCode RequestLeaguePostseasonDayEnd();  // 7866
    static ResultCode ParseLeaguePostseasonDayEndReply(PacketReader* reader);
    static ResultCode RequestLeagueClose();  // 7868
    static ResultCode ParseLeagueCloseReply(PacketReader* reader);
    static ResultCode RequestLeagueFinish();  // 7870
    static ResultCode ParseLeagueFinishReply(PacketReader* reader, LeagueFinishReply*& reply);
    // 7872, unmarked: one byte.
    static ResultCode Request7872(uint8_t value);
    // The family's fifteen empty requests (7811, 7815, 7817, 7819, 7838 to
    // 7858 even): marked without test, empty; their replies carry only the
    // result code. False for an opcode outside the fifteen.
    static bool IsLeagueEmptyOpcode(uint16_t opcode);
    static ResultCode RequestLeagueEmpty(uint16_t opcode);
    static ResultCode ParseLeagueEmptyReply(uint16_t requestOpcode, PacketReader* reader);
    // A side of a league match set-up (the match-side rule of the shared
    // match readers): false for a team outside the league's club list;
    // otherwise the side (made when the slot is empty) takes the owner (the
    // user's team id on the player's side, else the team id), team id and
    // name, the player's-side flag, 0, the side value and the look (the
    // player-side value on the player's side, the team row's look when 0 or
    // below).
    static bool ReadMatchSide(TeamLineup*& side, int32_t teamId, int32_t sideValue, bool playersSide, int32_t playerSideValue);
    // 7821: the next regular-season game (refused while pending): the kind
    // in the sending mapping, the game key, the item id.
    static ResultCode RequestLeagueGameStart(int32_t kind, int32_t gameKey, int32_t itemId);
    // 7864: the next postseason game: kind, game key, item id, the second
    // and the first team.
    static ResultCode RequestLeaguePostseasonGameStart(int32_t kind, int32_t gameKey, int32_t firstTeamId, int32_t secondTeamId, int32_t itemId);
    // Their replies (read whole first): 1001 (item missing or first side
    // outside the league), 1002 (another item count or second side
    // outside), 1004 (the set-up refused). Base cards, no bonuses.
    static ResultCode ParseLeagueGameStartReply(PacketReader* reader);
    static ResultCode ParseLeaguePostseasonGameStartReply(PacketReader* reader);
    // 7823: the game in progress (refused while pending), empty; its reply
    // as the season's resume in the league's layout (game mode 3, sub type
    // 0; base cards, player-side value 0, no bonuses).
    static ResultCode RequestLeagueGameResume();
    static ResultCode ParseLeagueGameResumeReply(PacketReader* reader);
    // The league's load chain by load step: 0 info, 1 teams, 2 statistics,
    // 3 by phase (1 and 2: loaded, step 4; 3 to 7: the postseason); any
    // other step or phase sends nothing (logged). Ok when nothing was due.
    static ResultCode StepLeagueLoad();

    // --- Shortcuts to the singletons the parsers write to -------------------
    // Each is the singleton's instance, created on first use. The stores of
    // the data hub, the inventory and the group hub join with the families
    // that write to them.
    static NetSession* GetNetSession();
    static UserInfo* GetUserInfo();
    static MissionTracker* GetMissionTracker();
};
}  // namespace Game
