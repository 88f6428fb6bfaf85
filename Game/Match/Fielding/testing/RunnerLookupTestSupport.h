#pragma once
// Test support (included by tests only) of the runner lookup and the
// runner watch: a controller with its match state, a base-running logic
// whose runners the test puts in its slots and targets (recording what it
// is told of throws), a fielder group that records its decisions, and
// runners whose players stand on the field at a given point and speed and
// whose movers record their reaction to a throw.
#include <string>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"

namespace RunnerLookupTesting
{
using FieldUnitTesting::Note;

class Running : public Game::BaseRunningLogic
{
public:
    void OnThrowTo(int32_t position, int32_t base) override { Note("throwTo(" + std::to_string(position) + "," + std::to_string(base) + ")"); }
};

class Mover : public Game::FieldMover
{
public:
    void ReactToThrow() override { Note("react(" + std::to_string(get_Player() != nullptr ? get_Player()->get_Position() : 0) + ")"); }
};

class Group : public Game::FielderGroup
{
public:
    void DecideNextAction(int32_t, int32_t) override { Note("decide(" + FieldUnitTesting::Num(m_PlayClock) + ")"); }
};

class RunnerLookupTest : public FieldUnitTesting::FieldUnitTest
{
protected:
    void SetUp() override
    {
        FieldUnitTest::SetUp();
        m_Controller = ScriptNew<Game::MatchController>();
        m_Controller->m_State = ScriptNew<Game::MatchState>();
        m_Controller->m_State->m_Scoreboard = ScriptNew<Game::Scoreboard>();
        m_Running = ScriptNew<Running>();
        m_Controller->m_Running = m_Running;
        m_Group = ScriptNew<Group>();
        m_Group->Bind(m_Controller);
        m_Controller->m_Fielders = m_Group;
    }
    // A runner in the slot of a field position (10 the batter-runner, 11-13
    // on base), of a kind, standing at `at` with run speed `speed`.
    Mover* AddRunner(int32_t position, int32_t kind, const NuvexEngine::Vector3& at = NuvexEngine::Vector3(0, 0, 0), float speed = 8.0f)
    {
        Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
        player->m_Position = position;
        FieldUnitTesting::Actor* actor = ScriptNew<FieldUnitTesting::Actor>();
        actor->m_At = at;
        player->m_Actor = actor;
        player->m_Abilities = ScriptNew<Game::PlayerAbilities>();
        (*player->m_Abilities->m_Derived)[1] = speed;
        Mover* mover = ScriptNew<Mover>();
        mover->m_Player = player;
        mover->m_Kind = kind;
        player->m_Mover = mover;
        m_Running->m_RunnerSlots[position - 10] = mover;
        return mover;
    }
    // The runner of `position` heads for `base` (4 home plate at index 0).
    void Heads(int32_t position, int32_t base) { m_Running->m_BaseTargets[base >= 4 ? 0 : base] = position; }

    Game::MatchController* m_Controller = nullptr;
    Running* m_Running = nullptr;
    Group* m_Group = nullptr;
};
}  // namespace RunnerLookupTesting
