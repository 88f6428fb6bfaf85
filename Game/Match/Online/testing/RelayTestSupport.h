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
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Fielding/FieldingRecords.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/MatchTestSupport.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Online/MatchNetRelay.h"
#include "Game/Net/NetConnection.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/SendItem.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace RelayTesting
{
// The play mode of a chosen handler kind (4 and 5 are online).
class RelayMode : public Game::PlayState
{
public:
    int32_t m_Kind;
    int32_t GetKind() override { return m_Kind; }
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

inline Game::MatchTeam* MakeRelayTeam(Game::MatchController* controller, int32_t side, bool isUser)
{
    Game::MatchTeam* team = Game::MatchNew<Game::MatchTeam>(controller);
    team->m_Info = MatchTesting::MakeSide(side, side + 1);
    team->m_IsUser = isUser;
    team->m_AutoPlay = 0;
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
    m.away = MakeRelayTeam(m.controller, 0, true);
    m.home = MakeRelayTeam(m.controller, 1, false);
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
    return m;
}

inline void EndRelayMatch()
{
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
    NUVEX_SCRIPT_CLASS(RelayTesting::RelayActor, Game::PlayerActor, NUVEX_GAME_ASSEMBLY, "RelayTesting", "RelayActor")
