#pragma once
// Test support (included by tests only): the throw tests' fixture. A
// fielder group with fielders seated by position on recording units, the
// ball-flight deceleration set for the test, the throw and receive motion
// tables from in-memory text, and the engine's random draws scripted: every
// draw is logged with its bounds ("f(min,max)", "i(min,max)") and answers
// the next scripted value, or its lower bound when none is left.
#include <deque>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Fielding/PlayAction.h"
#include "Game/Match/Fielding/ThrowMotionTables.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"

namespace ThrowTesting
{
struct Draws
{
    std::deque<float> floats;
    std::deque<int32_t> ints;
    std::string log;
};

inline Draws& Random()
{
    static Draws draws;
    return draws;
}

inline float ThrowTestFloat(float min, float max)
{
    Random().log += "f(" + FieldUnitTesting::Num(min) + "," + FieldUnitTesting::Num(max) + ") ";
    if (Random().floats.empty())
        return min;
    const float value = Random().floats.front();
    Random().floats.pop_front();
    return value;
}

inline int32_t ThrowTestInt(int32_t min, int32_t max)
{
    Random().log += "i(" + std::to_string(min) + "," + std::to_string(max) + ") ";
    if (Random().ints.empty())
        return min;
    const int32_t value = Random().ints.front();
    Random().ints.pop_front();
    return value;
}

class ThrowTest : public FieldUnitTesting::FieldUnitTest
{
protected:
    void SetUp() override
    {
        FieldUnitTest::SetUp();
        Random() = Draws();
        PitchTesting::InstallRandom();
        PitchTesting::Randoms().floatHook = &ThrowTestFloat;
        PitchTesting::Randoms().intHook = &ThrowTestInt;
        m_SavedDeceleration = Game::BallFlightTuning::Get(6);
        SetDeceleration(2.0f);
        ClearTables();
        m_Group = ScriptNew<FieldUnitTesting::Group>();
    }
    void TearDown() override
    {
        PitchTesting::Randoms().floatHook = nullptr;
        PitchTesting::Randoms().intHook = nullptr;
        Game::BallFlightTuning::get_Instance()->Set(6, m_SavedDeceleration);
        ClearTables();
        FieldUnitTest::TearDown();
    }

    // The vertical speed of a bounce throw at horizontal speed `speed` over
    // `distance`, coming down `shortBy` metres short, released at `height`.
    static float BounceSpeed(float speed, float distance, float shortBy, float height)
    {
        const float t = (distance - shortBy) / speed;
        return (2.4525f * t * t - height) / t;
    }

    static void SetDeceleration(float g) { Game::BallFlightTuning::get_Instance()->Set(6, g); }

    static void ClearTables()
    {
        Game::ThrowMotionRuleTable::get_Instance()->Clear();
        Game::ThrowMotionTable::get_Instance()->Clear();
        Game::ReceiveMotionRuleTable::get_Instance()->Clear();
        Game::ReceiveMotionTable::get_Instance()->Clear();
    }

    // Loads one of the four tables from text; false when the load failed.
    template<class Table>
    bool LoadTable(const std::string& text)
    {
        m_Assets.Set(Table::kAssetName, text);
        return Table::get_Instance()->Load();
    }

    // A fielder of the group at a position, standing at `at`, facing +z.
    FieldUnitTesting::Fielder Seat(int32_t position, const NuvexEngine::Vector3& at, bool hand = false)
    {
        FieldUnitTesting::Fielder f = FieldUnitTesting::MakeFielder(position, hand);
        f.actor->m_At = at;
        f.group = m_Group;
        m_Group->SetFielder(position - 1, f.unit);
        return f;
    }

    // A throw from `holder` to `receiver` at `target`, its motion starting
    // at `start` and released 0.7 s later, `duration` long.
    static Game::PlayAction* Throw(const FieldUnitTesting::Fielder& holder, const FieldUnitTesting::Fielder& receiver, int32_t target, float start,
                                   float duration)
    {
        Game::PlayAction* action = ScriptNew<Game::PlayAction>();
        action->m_Kind = 6;
        action->m_Holder = holder.unit;
        action->m_Receiver = receiver.unit;
        action->m_Target = target;
        action->m_StartTime = start;
        action->m_ReleaseTime = start + 0.7f;
        action->m_Duration = duration;
        return action;
    }

    DataTableTesting::ScopedTableAssets m_Assets;
    FieldUnitTesting::Group* m_Group = nullptr;
    float m_SavedDeceleration = 0.0f;
};
}  // namespace ThrowTesting
