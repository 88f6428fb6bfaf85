#pragma once
// A small running online match for the relay's tests and its fuzz target:
// a controller with its state, play-state machine and mode (kind chosen by
// the caller), both teams, the defence and fielder groups, base running
// with a counting judge, the two play logs, the relay, and the session
// singleton with its send queues but no connection (what the relay sends
// stays in the held queue, where TakeRelaySent reads it).
//
// The test classes are registered once per executable with
// NUVEX_RELAY_TESTING_CLASSES() at namespace scope of one source.
#include <cstdint>
#include <string>
#include <vector>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Control/MatchActions.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Fielding/FieldingRecords.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/MatchTestSupport.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Online/MatchNetRelay.h"
#include "Game/Match/Actors/LineupSlot.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Stage/MatchAudio.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Net/NetConnection.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/SendItem.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace RelayTesting
{
// Every play state entered, in order.
inline std::vector<int32_t>& RelayEnteredStates()
{
    static std::vector<int32_t> states;
    return states;
}

// The play mode of a chosen handler kind (4 and 5 are online); it notes
// the states entered.
class RelayMode : public Game::PlayState
{
public:
    int32_t m_Kind;
    int32_t GetKind() override { return m_Kind; }
    void EnterState(int32_t state) override { RelayEnteredStates().push_back(state); }
};

// Notes the cues played.
class RelayAudio : public Game::MatchAudio
{
public:
    static std::vector<int32_t>& Cues()
    {
        static std::vector<int32_t> cues;
        return cues;
    }
    void PlayCue(int32_t key) override { Cues().push_back(key); }
    void StopClips(float) override {}
};

// A repertoire of pitch kinds 5 and 7 in slots 0 and 1; refreshes counted.
class RelayAbilities : public Game::PlayerAbilities
{
public:
    int32_t m_Refreshes;
    int32_t GetSlotKind(int32_t slot) override { return slot == 0 ? 5 : slot == 1 ? 7 : 0; }
    void Refresh() override { ++m_Refreshes; }
};

// A player whose pitch counts are noted rather than turned into fatigue.
class RelayPlayer : public Game::MatchPlayer
{
public:
    int32_t m_PitchesAdded;
    void AddPitches(int32_t count) override { m_PitchesAdded += count; }
    void ShowModel(bool) override {}
};

// Counts the steal-order validations the relay asks for.
class RelayJudge : public Game::RunDecider
{
public:
    int32_t m_Validations;
    void ValidateStealOrders() override { ++m_Validations; }
};

// A body that stands where the test puts it.
class RelayActor : public Game::PlayerActor
{
public:
    NuvexEngine::Vector3 m_Point;
    NuvexEngine::Vector3 GetWorldPosition() override { return m_Point; }
};

struct RelayMatch
{
    Game::MatchController* controller = nullptr;
    Game::MatchState* state = nullptr;
    Game::PlayStateMachine* machine = nullptr;
    RelayMode* mode = nullptr;
    Game::MatchTeam* away = nullptr;
    Game::MatchTeam* home = nullptr;
    Game::DefenseGroup* defense = nullptr;
    Game::FielderGroup* fielders = nullptr;
    Game::CatchPlan* plan = nullptr;
    Game::BaseRunningLogic* running = nullptr;
    RelayJudge* judge = nullptr;
    Game::MatchNetRelay* relay = nullptr;
    Game::NetSession* session = nullptr;

    void SetKind(int32_t kind) { mode->m_Kind = kind; }
    void SetPlayState(int32_t playState) { machine->m_Current = playState; }
};

// The session singleton ready to queue (no connection, empty queues).
inline Game::NetSession* ResetRelaySession()
{
    Game::NetSession* session = Game::NetSession::get_Instance();
    session->m_Connections = ScriptNewArray<Game::NetConnection*>(Game::NetSession::kSlotCount);
    session->m_HeldQueue = ScriptListNew<Game::SendItem*>(0);
    session->m_ImmediateQueue = ScriptListNew<Game::SendItem*>(0);
    ScriptingMemoryStream* buffer = ScriptNew<ScriptingMemoryStream>();
    buffer->ConstructWithCapacity(Game::NetSession::kBufferSize);
    session->m_SendBuffer = buffer;
    return session;
}

// Leaves the singleton as a fresh one: nothing can be queued.
inline void ClearRelaySession()
{
    Game::NetSession* session = Game::NetSession::get_Instance();
    session->m_Connections = nullptr;
    session->m_HeldQueue = nullptr;
    session->m_ImmediateQueue = nullptr;
    session->m_SendBuffer = nullptr;
}

// A player of a side: its record (id, lineup: batting order, position),
// match statistics with both lines and a lineup slot.
inline RelayPlayer* MakeRelayPlayer(Game::MatchController* controller, int32_t id, int32_t position, int32_t order)
{
    Game::PlayerRecord* record = Game::MatchNew<Game::PlayerRecord>(id, id);
    record->m_BatterPosition = position;
    record->m_BattingOrder = order;
    record->m_PitcherPosition = position == 1 ? 1 : 13;
    record->m_PitcherOrder = position == 1 ? 0 : -1;
    RelayPlayer* player = ScriptNew<RelayPlayer>();
    player->m_Controller = controller;
    player->m_Record = record;
    player->m_PlayerId = id;
    player->m_Position = position;
    player->m_Lineup = Game::LineupSlot::New(record);
    player->m_Stats = Game::MatchNew<Game::PlayerMatchStats>(id, id, 1, 1);
    player->m_Abilities = ScriptNew<RelayAbilities>();
    return player;
}

// Nine players (ids first to first + 8) on positions 1 to 9 in that batting
// order; the first is the pitcher, also the staff's first.
inline Game::MatchTeam* MakeRelayTeam(Game::MatchController* controller, int32_t side, bool isUser, int32_t firstId)
{
    Game::MatchTeam* team = Game::MatchNew<Game::MatchTeam>(controller);
    team->m_Info = MatchTesting::MakeSide(side, side + 1);
    team->m_IsUser = isUser;
    team->m_AutoPlay = 0;
    team->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>>();
    team->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
    team->m_PitchingStaff = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kPitchingStaffSize);
    team->m_SubstitutionLog = ScriptListNew<Game::SubstitutionRecord*>(0);
    for (int32_t i = 0; i < 9; ++i)
    {
        RelayPlayer* player = MakeRelayPlayer(controller, firstId + i, i + 1, i);
        (*team->m_BattingOrder)[i] = player;
        team->m_Positions->Set(i + 1, player);
    }
    (*team->m_PitchingStaff)[0] = (*team->m_BattingOrder)[0];
    return team;
}

// An online match (kind 4) in play state 26, top half, the away team the
// user's; installed as the current match.
inline RelayMatch MakeRelayMatch(int32_t kind = 4)
{
    RelayMatch m;
    Game::MatchInfo* info = MatchTesting::MakeInfo(6);
    m.controller = ScriptNew<Game::MatchController>();
    m.state = ScriptNew<Game::MatchState>();
    m.state->Setup(info->m_Rules);
    m.controller->m_State = m.state;
    m.machine = Game::MatchNew<Game::PlayStateMachine>(m.controller);
    m.controller->m_PlayStates = m.machine;
    m.controller->m_ModeSlot = Game::MatchNew<Game::PlayModeSlot>(m.controller);
    m.mode = ScriptNew<RelayMode>();
    m.mode->m_Kind = kind;
    m.controller->m_ModeSlot->m_Mode = m.mode;
    m.controller->m_ModeSlot->m_Kind = kind;
    m.controller->m_ViewSlot = ScriptNew<Game::PlayViewSlot>();
    m.controller->m_IdleHint = ScriptNew<Game::IdleHintTimer>();
    m.controller->m_Helpers = ScriptNew<Game::PlayHelpers>();
    m.controller->m_Actions = Game::MatchNew<Game::MatchActions>(m.controller);
    m.controller->m_Audio = ScriptNew<RelayAudio>();
    m.controller->m_Stadium = Game::MatchNew<Game::StadiumPresenter>(static_cast<Game::MatchActorLoader*>(nullptr));
    m.controller->m_Director = Game::MatchNew<Game::MatchEventDirector>(m.controller);
    m.controller->m_Stage = Game::MatchNew<Game::StageEffects>(m.controller);
    m.away = MakeRelayTeam(m.controller, 0, true, 100);
    m.home = MakeRelayTeam(m.controller, 1, false, 200);
    m.controller->m_AwayTeam = m.away;
    m.controller->m_HomeTeam = m.home;
    m.running = ScriptNew<Game::BaseRunningLogic>();
    m.running->m_Controller = m.controller;
    m.judge = ScriptNew<RelayJudge>();
    m.running->m_Decider = m.judge;
    m.controller->m_Running = m.running;
    m.defense = Game::MatchNew<Game::DefenseGroup>(m.controller);
    m.controller->m_Defense = m.defense;
    m.fielders = ScriptNew<Game::FielderGroup>();
    m.fielders->Bind(m.controller);
    m.plan = Game::MatchNew<Game::CatchPlan>(m.fielders);
    m.fielders->m_CatchPlan = m.plan;
    m.controller->m_Fielders = m.fielders;
    m.controller->m_Plays = ScriptNew<Game::PlayLog>();
    m.controller->m_OnlinePlays = ScriptNew<Game::PlayLog>();
    m.relay = ScriptNew<Game::MatchNetRelay>();
    m.relay->m_Controller = m.controller;
    m.machine->m_Current = 26;
    Game::MatchContext::s_Info = info;
    Game::MatchContext::s_Controller = m.controller;
    Game::MatchContext::s_Relay = m.relay;
    m.session = ResetRelaySession();
    RelayEnteredStates().clear();
    RelayAudio::Cues().clear();
    Game::DelayedCallScheduler::Reset();
    Game::DelayedCallScheduler::Init(m.fielders);
    return m;
}

inline void EndRelayMatch()
{
    Game::DelayedCallScheduler::Reset();
    Game::MatchContext::s_Info = nullptr;
    Game::MatchContext::s_Controller = nullptr;
    Game::MatchContext::s_Relay = nullptr;
    ClearRelaySession();
}

// A runner at a position 10 to 13 with a mover and a body at a point.
inline Game::MatchPlayer* PlaceRelayRunner(RelayMatch& m, int32_t position, int32_t playerId, NuvexEngine::Vector3 point)
{
    Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
    player->m_PlayerId = playerId;
    player->m_Position = position;
    Game::FieldMover* mover = ScriptNew<Game::FieldMover>();
    mover->m_Player = player;
    player->m_Mover = mover;
    RelayActor* actor = Game::MatchNew<RelayActor>(player);
    actor->m_Point = point;
    player->m_Actor = actor;
    m.running->m_RunnerSlots[position - 10] = mover;
    return player;
}

// A live fielder of the group at a fielding position 1 to 9, with a
// player of that position.
inline int g_RelayLiveFielder = 0;
inline Game::FielderMotion* PlaceRelayFielder(RelayMatch& m, int32_t position)
{
    Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
    player->m_Position = position;
    Game::FielderMotion* unit = ScriptNew<Game::FielderMotion>();
    unit->m_CachedPtr = &g_RelayLiveFielder;
    unit->m_Player = player;
    m.fielders->SetFielder(position - 1, unit);
    return unit;
}

// A catch motion row put straight into its table (the caller clears the
// table after the test).
inline Game::CatchMotionRow* AddRelayCatchMotion(int32_t id, float windowStart, float windowEnd)
{
    Game::CatchMotionRow* row = ScriptNew<Game::CatchMotionRow>();
    row->m_Id = id;
    row->m_WindowStart = windowStart;
    row->m_WindowEnd = windowEnd;
    Game::CatchMotionTable::get_Instance()->m_Rows->Set(id, row);
    return row;
}

struct RelaySent
{
    int32_t opcode;
    int32_t mode;
    int32_t slot;
    std::vector<uint8_t> payload;
};

// Everything the relay queued, oldest first, taken off the held queue.
inline std::vector<RelaySent> TakeRelaySent()
{
    std::vector<RelaySent> sent;
    Game::NetSession* session = Game::NetSession::get_Instance();
    if (session->m_HeldQueue == nullptr)
        return sent;
    while (Game::SendItem* item = session->TakeHeld())
    {
        RelaySent one{item->m_Opcode, item->m_Mode, item->m_Slot, {}};
        if (item->m_Payload != nullptr)
            one.payload.assign(item->m_Payload->Begin(), item->m_Payload->Begin() + item->m_Payload->Length());
        sent.push_back(one);
    }
    return sent;
}

// Little-endian payload bytes, written as the relay writes them.
struct RelayBytes
{
    std::vector<uint8_t> bytes;
    RelayBytes& U8(int32_t value)
    {
        bytes.push_back(static_cast<uint8_t>(value));
        return *this;
    }
    RelayBytes& Bool(bool value) { return U8(value ? 1 : 0); }
    RelayBytes& I16(int32_t value)
    {
        U8(value & 0xFF);
        return U8((value >> 8) & 0xFF);
    }
    RelayBytes& I32(int32_t value)
    {
        const uint32_t bits = static_cast<uint32_t>(value);
        for (int32_t shift = 0; shift < 32; shift += 8)
            U8(static_cast<int32_t>((bits >> shift) & 0xFF));
        return *this;
    }
    RelayBytes& F32(float value)
    {
        uint32_t bits;
        static_assert(sizeof(bits) == sizeof(value));
        __builtin_memcpy(&bits, &value, sizeof(bits));
        return I32(static_cast<int32_t>(bits));
    }
};
}  // namespace RelayTesting

#define NUVEX_RELAY_TESTING_CLASSES()                                                                                \
    NUVEX_SCRIPT_CLASS(RelayTesting::RelayMode, Game::PlayState, NUVEX_GAME_ASSEMBLY, "RelayTesting", "RelayMode");   \
    NUVEX_SCRIPT_CLASS(RelayTesting::RelayJudge, Game::RunDecider, NUVEX_GAME_ASSEMBLY, "RelayTesting", "RelayJudge"); \
    NUVEX_SCRIPT_CLASS(RelayTesting::RelayActor, Game::PlayerActor, NUVEX_GAME_ASSEMBLY, "RelayTesting", "RelayActor");   \
    NUVEX_SCRIPT_CLASS(RelayTesting::RelayAudio, Game::MatchAudio, NUVEX_GAME_ASSEMBLY, "RelayTesting", "RelayAudio");   \
    NUVEX_SCRIPT_CLASS(RelayTesting::RelayPlayer, Game::MatchPlayer, NUVEX_GAME_ASSEMBLY, "RelayTesting", "RelayPlayer");             \
    NUVEX_SCRIPT_CLASS(RelayTesting::RelayAbilities, Game::PlayerAbilities, NUVEX_GAME_ASSEMBLY, "RelayTesting", "RelayAbilities")
