#pragma once
// MatchNetRelay: the relay of one match. Every match has one (made by
// MatchContext::StartMatch right after the controller, dropped by
// EndMatch). It is a thin facade over the controller (state, actions,
// defence, the two teams) and, in the online head-to-head kinds (play
// handler kinds 4 and 5), it carries the match between the two devices:
// each device sends what it decides (the senders below, payload mode 14 on
// the match server's slot, the held queue) and applies what the server
// forwards (HandleMessage and its handlers, MatchNetRelayHandlers.cpp).
//
// Send order, common to every sender: the guard first (B: the batting team,
// F: the fielding team is user-controlled or automatic in relay play, and
// the match is online; a device that may not send neither writes nor
// logs), then the play states the message allows (a warning with the state
// number, nothing sent), then the packet and an info line. The senders of
// 10025, 10027, 10069, 10071, 10076 and 10087 have no guard: they send in
// any match.
//
// Wire values: little-endian, no padding; an int written as one byte keeps
// its low 8 bits (a position code minus 10 is written as that difference's
// low byte: 13 is 3, 10 is 0).
//
// Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Actors/MatchRelayBase.h"

namespace Game
{
class CatchRecord;
class DefenseGroup;
class FieldBall;
class FielderOrder;
class FielderTarget;
class MatchActions;
class MatchController;
class MatchPlayer;
class MatchState;
class MatchTeam;
class NetSession;
class PacketReader;
class PacketWriter;
class ThrowContext;
class ThrowRecord;

class MatchNetRelay : public MatchRelayBase
{
public:
    static constexpr int32_t kPayloadMode = 14;
    // The connection slot of the match server.
    static constexpr int32_t kMatchSlot = 2;
    // A one-byte count: lists longer than this cannot be sent.
    static constexpr int32_t kMaxListCount = 255;

    static constexpr int32_t kControlMode = 10025;
    static constexpr int32_t kSyncStep = 10027;
    static constexpr int32_t kStartPitch = 10035;
    static constexpr int32_t kStealOrders = 10038;
    static constexpr int32_t kPitch = 10039;
    static constexpr int32_t kBattingStance = 10043;
    static constexpr int32_t kBattedBall = 10045;
    static constexpr int32_t kReady = 10047;
    static constexpr int32_t kBatterInput = 10049;
    static constexpr int32_t kArrival = 10051;
    static constexpr int32_t kRunnerMoved = 10053;
    static constexpr int32_t kThrow = 10055;
    static constexpr int32_t kCatch = 10057;
    static constexpr int32_t kForceOut = 10059;
    static constexpr int32_t kTagOut = 10061;
    static constexpr int32_t kAlignment = 10067;
    static constexpr int32_t kPause = 10069;
    static constexpr int32_t kSubstitutionList = 10071;
    static constexpr int32_t kMatchEvent = 10076;
    static constexpr int32_t kValue = 10078;
    static constexpr int32_t kPlayLog = 10079;
    static constexpr int32_t kBallHandled = 10082;
    static constexpr int32_t kFielderTarget = 10085;
    static constexpr int32_t kSummary = 10087;

    // The match's controller; set once when the relay is made.
    MatchController* m_Controller;

    // --- Shortcuts (null-reference failure without a controller) ----------
    MatchController* get_Controller() { return m_Controller; }
    void set_Controller(MatchController* controller) { m_Controller = controller; }
    MatchState* get_State();
    MatchActions* get_Actions();
    DefenseGroup* get_DefenseGroup();
    MatchTeam* get_BattingTeam();
    MatchTeam* get_FieldingTeam();
    // The session singleton.
    static NetSession* get_Session();

    // --- Send guards --------------------------------------------------------
    // The match is online and the team at bat (in the field) is played by
    // this device: its user controls it, or it is automatic in relay play.
    bool CanSendForBattingTeam();
    bool CanSendForFieldingTeam();

    // --- Received messages --------------------------------------------------
    // Hands a received packet to the handler of its opcode; false, the
    // packet unread, for an opcode the relay does not handle. A short
    // packet ends its handler at the reader's end-of-stream failure; what
    // the handler applied before stays.
    bool HandleMessage(int32_t opcode, PacketReader* reader);

    // --- Senders ------------------------------------------------------------
    // 10025: this device's control mode.
    virtual void SendControlMode(int32_t mode);
    // 10027: an online step; kept in the state's OnlineCounter first,
    // whether or not it goes out.
    virtual void SendStep(int32_t step);
    // 10035 (F): the intentional walk's flag (non-zero: true) with the
    // strikes and balls.
    virtual void SendStartPitch(int32_t value);
    // 10038 (B): the steal orders of the runners on first to third (start
    // times, then flags). The judge drops blocked orders first, on every
    // call, online or not.
    virtual void SendRunnerJumps();
    // 10039 (F): the pitch.
    virtual void SendPitch();
    // 10043 (B): the batter's stance (squared to bunt) and its kind.
    virtual void SendBattingStance();
    // 10045 (B): the batted ball and the fielders' catch plan.
    virtual void SendBattedBall();
    // 10047 (B): ready, with the situation code.
    virtual void SendReady();
    // 10049 (B): the batter's input after the pitch: situation code, the
    // throw flag, target and values.
    virtual void SendBatterInput();
    // 10051 (F, state 26): a runner placed on the base his mover reached.
    virtual void SendArrival(MatchPlayer* player);
    // 10053 (B, states 26 or 21): a runner moved to a base, with the actor
    // position of the player at that position.
    virtual void SendRunnerMoved(int32_t position, int32_t base, int32_t code);
    // 10055 (F, states 26, 23 or 19): a throw.
    virtual void SendThrow(ThrowRecord* record, ThrowContext* context);
    // 10057 (F, state 26): a catch; nothing, silently, for a null record or
    // a record without a ball.
    virtual void SendCatch(CatchRecord* record);
    // 10059 (F, state 26) and 10061 (F, states 26 or 25): a runner order:
    // position, order, flag (the last argument is not sent).
    virtual void SendForceOut(int32_t position, int32_t order, bool flag, int32_t unused);
    virtual void SendTagOut(int32_t position, int32_t order, bool flag, int32_t unused);
    // 10067 (F): the fielding team's requested alignment.
    virtual void SendAlignment(int32_t requestedId);
    // 10069: the time-out and substitution-menu message: the menu (extra)
    // flag, the pause (request) flag, the side flag.
    virtual void SendSubstitutionStart(bool menu, bool paused, bool sideFlag);
    // 10071: a side's substitutions (SubstitutionPair: out id, in id).
    // More than 255 pairs cannot be counted in their byte: an error line,
    // nothing sent.
    virtual void SendSubstitutionList(bool sideFlag, ScriptingListOf<ScriptingObject*>* pairs);
    // 10076: a match event value and flag.
    virtual void SendMatchEvent(int32_t value, bool flag);
    // 10078 (F): a value.
    virtual void SendValue(int32_t value);
    // 10079 (F): the controller's outgoing play log; nothing for an empty
    // log; an error line and nothing sent for a missing entry or more than
    // 255 entries.
    virtual void SendPlayLog();
    // 10082 (F, states 23, 26 or 25): a ball handled by a fielder (0 when
    // none is given); nothing, silently, without a ball.
    virtual void SendBallHandled(FieldBall* ball, int32_t action, int32_t kind, MatchPlayer* fielder, float x, float y);
    // 10085 (F): a fielder's run target.
    virtual void SendFielderTarget(FielderTarget* target);
    // 10085 as the coverage sends it: a new fielder order (position, type,
    // start, arrival, target x and z). Goes nowhere until the relay's
    // fielder-order message is written.
    virtual void SendFielderOrder(FielderOrder* /*order*/) {}
    // 10087: the match summary, written by the protocol's record writer.
    virtual void SendSummary(ScriptingObject* summary);

    // --- Handlers of received messages (MatchNetRelayHandlers.cpp) --------
    virtual void OnControlModes(PacketReader* reader);
    virtual void OnSyncStep(PacketReader* reader);
    virtual void OnResumeSnapshot(PacketReader* reader);
    virtual void OnNextBatter(PacketReader* reader);
    virtual void OnSituation(PacketReader* reader);
    virtual void OnCountAndPitcher(PacketReader* reader);
    virtual void OnPitchReady(PacketReader* reader);
    virtual void OnPitchAck(PacketReader* reader);
    virtual void OnPitch(PacketReader* reader);
    virtual void OnSwing(PacketReader* reader);
    virtual void OnBattedBall(PacketReader* reader);
    virtual void OnPeerReady(PacketReader* reader);
    virtual void OnBatterInput(PacketReader* reader);
    virtual void OnRunnerPlaced(PacketReader* reader);
    virtual void OnRunnerMoved(PacketReader* reader);
    virtual void OnThrow(PacketReader* reader);
    virtual void OnCatch(PacketReader* reader);
    virtual void OnRunnerOrder(PacketReader* reader);
    virtual void OnRunnerOrderInPlay(PacketReader* reader);
    virtual void OnDefenseSetting(PacketReader* reader);
    virtual void OnTimeout(PacketReader* reader);
    virtual void OnSubstitutionResult(PacketReader* reader);
    virtual void OnHalfInningEnd(PacketReader* reader);
    virtual void OnScore(PacketReader* reader);
    virtual void OnMatchEvent(PacketReader* reader);
    virtual void OnPlayLog(PacketReader* reader);
    virtual void OnLineup(PacketReader* reader);
    virtual void OnBallHandled(PacketReader* reader);
    virtual void OnMatchEnd(PacketReader* reader);
    virtual void OnFielderTarget(PacketReader* reader);

private:
    // The packet of a sender on the session's shared stream.
    PacketWriter* BeginPacket(int32_t opcode);
    // Queues it and writes the info line.
    void FinishPacket(PacketWriter* writer, int32_t opcode);
    // Whether the play state is one the message allows (count states);
    // else a warning with the opcode and the state.
    bool InState(int32_t opcode, const int32_t* states, int32_t count);
    void WriteRunnerOrder(int32_t opcode, int32_t position, int32_t order, bool flag, const int32_t* states, int32_t count);
};
}  // namespace Game
