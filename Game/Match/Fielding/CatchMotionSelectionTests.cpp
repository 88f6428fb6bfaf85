#include <gtest/gtest.h>
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/CatchEvaluation.h"
#include "Game/Match/Fielding/testing/CatchPlanTestSupport.h"

namespace
{
using CatchPlanTesting::AddCondition;
using CatchPlanTesting::AddMotion;
using Game::CatchChoice;
using Game::CatchEvaluation;
using NuvexEngine::Vector3;

class CatchMotionSelectionTest : public CatchPlanTesting::CatchPlanTest
{
protected:
    // A fielder of `position` at (0, 0, 30) (run speed 8 m/s from 10 m,
    // 4.75 m/s at 5 m) catching `distance` metres in front of him.
    CatchChoice* Choice(float distance, float catchTime, float height, int32_t position = 6, bool hand = false)
    {
        CatchChoice* choice = ScriptNew<CatchChoice>();
        choice->m_Fielder = Seat(position, Vector3(0, 0, 30), hand).unit;
        choice->m_CatchPoint = Vector3(0, 0, 30 - distance);
        choice->m_CatchTime = catchTime;
        choice->m_CatchHeight = height;
        return choice;
    }
};

TEST_F(CatchMotionSelectionTest, TheCatchClassIsTheFirstThatMatches)
{
    const struct
    {
        const char* what;
        float distance;
        float time;
        float height;
        bool reflex;
        bool onTheFly;
        float spare;
        bool afterFence;
        int32_t catchClass;
    } cases[] = {
        {"reflex before the easy fly", 5, 2, 200, true, true, 3, false, 9},
        {"easy fly: 1.6 cm is above 1.5", 5, 2, 1.6f, false, true, 1.6f, false, 1},
        {"no time to spare", 5, 2, 200, false, true, 1.5f, false, 4},
        {"after the fence", 5, 2, 200, false, false, 0, true, 10},
        {"reachable, low", 5, 2, 50, false, false, 0, false, 2},
        {"reachable, middle", 5, 2, 100, false, false, 0, false, 3},
        {"reachable, high", 5, 2, 150, false, false, 0, false, 4},
        {"hurried, low", 20, 1, 50, false, false, 0, false, 8},
        {"hurried, middle", 20, 1, 100, false, false, 0, false, 6},
        {"hurried, high", 20, 1, 200, false, false, 0, false, 7},
        {"within the first step, low", 0.5f, 2, 50, false, false, 0, false, 5},
        {"before the reaction, middle", 5, 0.6f, 100, false, false, 0, false, 6},
        {"at 0.75 s not hurried, low", 5, 0.75f, 50, false, false, 0, false, 5},
    };
    for (const auto& c : cases)
    {
        CatchChoice* choice = Choice(c.distance, c.time, c.height);
        choice->m_Reflex = c.reflex;
        choice->m_OnTheFly = c.onTheFly;
        choice->m_SpareTime = c.spare;
        choice->m_AfterFence = c.afterFence;
        EXPECT_EQ(c.catchClass, CatchEvaluation::GetCatchClass(choice)) << c.what;
    }
}

TEST_F(CatchMotionSelectionTest, EachClassReadsItsTableAndGivesItsMotionKind)
{
    ScriptingListOf<Game::CatchConditionRow*>* tables[11] = {nullptr,
                                                             Game::CatchConditionTable1::GetRows(),
                                                             Game::CatchConditionTable2::GetRows(),
                                                             Game::CatchConditionTable3::GetRows(),
                                                             Game::CatchConditionTable4::GetRows(),
                                                             Game::CatchConditionTable5::GetRows(),
                                                             Game::CatchConditionTable6::GetRows(),
                                                             Game::CatchConditionTable7::GetRows(),
                                                             Game::CatchConditionTable8::GetRows(),
                                                             Game::CatchConditionTable9::GetRows(),
                                                             Game::CatchConditionTable10::GetRows()};
    for (int32_t n = 1; n <= 10; ++n)
    {
        AddMotion(1000 + n);
        AddCondition(tables[n], 1000 + n);
    }
    // (class, distance, time, height, flags) as in the class table above.
    const struct
    {
        int32_t catchClass;
        float distance;
        float time;
        float height;
        int32_t flag;  // 1 reflex, 2 easy fly, 3 after the fence
        int32_t kind;
    } cases[] = {
        {1, 5, 2, 200, 2, 4}, {2, 5, 2, 50, 0, 6},   {3, 5, 2, 100, 0, 6}, {4, 5, 2, 200, 0, 6},   {5, 0.5f, 2, 50, 0, 1},
        {6, 20, 1, 100, 0, 1}, {7, 20, 1, 200, 0, 6}, {8, 20, 1, 50, 0, 1}, {9, 5, 2, 200, 1, 3}, {10, 5, 2, 200, 3, 7},
    };
    for (const auto& c : cases)
    {
        CatchChoice* choice = Choice(c.distance, c.time, c.height);
        choice->m_Reflex = c.flag == 1;
        choice->m_OnTheFly = c.flag == 2;
        choice->m_SpareTime = c.flag == 2 ? 3.0f : 0.0f;
        choice->m_AfterFence = c.flag == 3;
        int32_t kind = -1;
        Game::CatchMotionRow* motion = CatchEvaluation::SelectCatchMotion(choice, kind);
        ASSERT_NE(nullptr, motion) << c.catchClass;
        EXPECT_EQ(1000 + c.catchClass, motion->m_Id) << c.catchClass;
        EXPECT_EQ(c.kind, kind) << c.catchClass;
    }

    Game::CatchConditionTable8::get_Instance()->Clear();
    int32_t kind = -1;
    Game::CatchMotionRow* motion = CatchEvaluation::SelectCatchMotion(Choice(20, 1, 50), kind);
    ASSERT_NE(nullptr, motion);
    EXPECT_EQ(1005, motion->m_Id) << "class 8 offering nothing falls back to table 5";
    EXPECT_EQ(1, kind);
}

TEST_F(CatchMotionSelectionTest, EachConditionKindExcludesItsRows)
{
    // The shortstop at (0, 0, 30), hand flag clear unless said.
    const struct
    {
        const char* what;
        int32_t kind;
        int32_t value;
        int32_t position;
        bool hand;
        float catchX;
        int32_t side;
        float speed;
        float time;
        bool onTheFly;
        float height;
        bool holds;
    } cases[] = {
        {"side 3 wanted, is 3", 3, 1, 6, false, 0, 3, 0, 1, false, 0, true},
        {"side 3 wanted, is 1", 3, 1, 6, false, 0, 1, 0, 1, false, 0, false},
        {"side 2 unwanted, is 2", 2, 0, 6, false, 0, 2, 0, 1, false, 0, false},
        {"side 2 unwanted, is 4", 2, 0, 6, false, 0, 4, 0, 1, false, 0, true},
        {"infielder wanted", 5, 1, 6, false, 0, 0, 0, 1, false, 0, true},
        {"infielder wanted, outfielder", 5, 1, 8, false, 0, 0, 0, 1, false, 0, false},
        {"infielder unwanted", 5, 0, 1, false, 0, 0, 0, 1, false, 0, false},
        {"min speed 100 at 99", 6, 100, 6, false, 0, 0, 99, 1, false, 0, false},
        {"min speed 100 at 100", 6, 100, 6, false, 0, 0, 100, 1, false, 0, true},
        {"max speed 100 at 101", 7, 100, 6, false, 0, 0, 101, 1, false, 0, false},
        {"min time 750 at 0.75 s", 9, 750, 6, false, 0, 0, 0, 0.75f, false, 0, true},
        {"max time 750 at 0.75 s", 10, 750, 6, false, 0, 0, 0, 0.75f, false, 0, true},
        {"min time 751 at 0.75 s", 9, 751, 6, false, 0, 0, 0, 0.75f, false, 0, false},
        {"max time 749 at 0.75 s", 10, 749, 6, false, 0, 0, 0, 0.75f, false, 0, false},
        {"on the fly wanted, on the ground", 15, 1, 6, false, 0, 0, 0, 1, false, 0, false},
        {"on the fly unwanted, on the ground", 15, 2, 6, false, 0, 0, 0, 1, false, 0, true},
        {"pitcher wanted", 16, 1, 1, false, 0, 0, 0, 1, false, 0, true},
        {"pitcher unwanted, pitcher", 16, 0, 1, false, 0, 0, 0, 1, false, 0, false},
        {"17: hand clear, x + 1", 17, 1, 6, false, 1, 0, 0, 1, false, 0, true},
        {"17: hand clear, x + 0.2", 17, 1, 6, false, 0.2f, 0, 0, 1, false, 0, false},
        {"17: hand set, x - 1", 17, 1, 6, true, -1, 0, 0, 1, false, 0, true},
        {"17: hand set, x - 0.2", 17, 1, 6, true, -0.2f, 0, 0, 1, false, 0, false},
        {"17: value not 1", 17, 0, 6, false, 0, 0, 0, 1, false, 0, true},
        {"19: hand clear, x - 1", 19, 1, 6, false, -1, 0, 0, 1, false, 0, true},
        {"19: hand clear, x + 1", 19, 1, 6, false, 1, 0, 0, 1, false, 0, false},
        {"19: hand set, x + 1", 19, 1, 6, true, 1, 0, 0, 1, false, 0, true},
        {"18: within 0.25", 18, 0, 6, false, 0.25f, 0, 0, 1, false, 0, true},
        {"18: beyond 0.25, value ignored", 18, 1, 6, false, -0.3f, 0, 0, 1, false, 0, false},
        {"min height 100 at 99", 20, 100, 6, false, 0, 0, 0, 1, false, 99, false},
        {"max height 100 at 100", 21, 100, 6, false, 0, 0, 0, 1, false, 100, false},
        {"max height 100 at 99", 21, 100, 6, false, 0, 0, 0, 1, false, 99, true},
        {"an unknown kind", 8, 1, 6, false, 0, 0, 0, 1, false, 0, true},
    };
    for (const auto& c : cases)
    {
        CatchChoice* choice = Choice(3, c.time, c.height, c.position, c.hand);
        choice->m_CatchPoint.x = c.catchX;
        choice->m_ApproachSide = c.side;
        choice->m_BallSpeedKmh = c.speed;
        choice->m_OnTheFly = c.onTheFly;
        EXPECT_EQ(c.holds, CatchEvaluation::ConditionHolds(c.kind, c.value, choice)) << c.what;
    }
}

TEST_F(CatchMotionSelectionTest, OneIntegerDrawPicksAmongTheMotionsOffered)
{
    AddMotion(1);
    Game::CatchMotionRow* second = AddMotion(2);
    AddMotion(3);
    ScriptingListOf<Game::CatchConditionRow*>* rows = Game::CatchConditionTable5::GetRows();
    AddCondition(rows, 1);
    AddCondition(rows, 3, {{16, 1}});  // the pitcher only: excluded
    AddCondition(rows, 2, {{5, 1}, {7, 100}});
    AddCondition(rows, 404);  // no such motion: not offered
    AddCondition(rows, 3);
    CatchPlanTesting::Random().ints = {1};
    CatchChoice* choice = Choice(3, 1, 0);
    EXPECT_EQ(second, CatchEvaluation::PickCatchMotion(rows, choice));
    EXPECT_EQ("i0,3 ", CatchPlanTesting::Random().log);

    CatchPlanTesting::Random().log.clear();
    EXPECT_EQ(nullptr, CatchEvaluation::PickCatchMotion(Game::CatchConditionTable6::GetRows(), choice)) << "nothing offered";
    EXPECT_EQ(nullptr, CatchEvaluation::PickCatchMotion(nullptr, choice));
    EXPECT_EQ("", CatchPlanTesting::Random().log) << "no draw without an offer";
}

TEST_F(CatchMotionSelectionTest, NoMotionForAMissingChoiceADeadFielderOrOneWithoutAPlayer)
{
    AddMotion(1);
    AddCondition(Game::CatchConditionTable5::GetRows(), 1);
    int32_t kind = -1;
    EXPECT_EQ(nullptr, CatchEvaluation::SelectCatchMotion(nullptr, kind));
    EXPECT_EQ(0, kind);
    CatchChoice* choice = Choice(0.5f, 2, 50);
    choice->m_Fielder->m_Player = nullptr;
    kind = -1;
    EXPECT_EQ(nullptr, CatchEvaluation::SelectCatchMotion(choice, kind));
    EXPECT_EQ(0, kind);
    Game::FielderMotion* dead = ScriptNew<Game::FielderMotion>();
    dead->m_Player = FieldUnitTesting::MakeFielder(6, false).player;
    choice->m_Fielder = dead;
    EXPECT_EQ(nullptr, CatchEvaluation::SelectCatchMotion(choice, kind));
    EXPECT_EQ(nullptr, CatchEvaluation::PickCatchMotion(Game::CatchConditionTable5::GetRows(), choice));
}
}  // namespace
