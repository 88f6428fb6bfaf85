#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Fielding/ReceiveMotionChoice.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Fielding/testing/ThrowTestSupport.h"

namespace
{
using FieldUnitTesting::Fielder;
using Game::ReceiveMotionChoice;
using Game::ReceptionInfo;
using NuvexEngine::Vector3;

class ReceiveMotionChoiceTest : public ThrowTesting::ThrowTest
{
protected:
    void SetUp() override
    {
        ThrowTest::SetUp();
        ASSERT_TRUE(LoadTable<Game::ReceiveMotionTable>("1\tA\t0.4\t0.3\t0\t0\n2\tB\t0.4\t0.3\t0\t0\n3\tC\t0.4\t0.3\t0\t0\n"));
        m_Receiver = Seat(4, Vector3(0, 0, 36));
        m_Info = ScriptNew<ReceptionInfo>();
        m_Info->m_Receiver = m_Receiver.unit;
    }
    int32_t Chosen()
    {
        Game::ReceiveMotionRow* row = ReceiveMotionChoice::Choose(m_Info);
        return row != nullptr ? row->m_Id : -1;
    }
    Fielder m_Receiver;
    ReceptionInfo* m_Info = nullptr;
};

TEST_F(ReceiveMotionChoiceTest, NoReceptionOrNoLiveReceiverWithAPlayerChoosesNothing)
{
    EXPECT_EQ(nullptr, ReceiveMotionChoice::Choose(nullptr));
    m_Info->m_Receiver = nullptr;
    EXPECT_EQ(-1, Chosen());
    m_Info->m_Receiver = m_Receiver.unit;
    m_Receiver.unit->m_Player = nullptr;
    EXPECT_EQ(-1, Chosen());
}

TEST_F(ReceiveMotionChoiceTest, RulesAreTriedInTableOrderAndNoMatchGivesRowTwo)
{
    EXPECT_EQ(2, Chosen()) << "no rule";
    ASSERT_TRUE(LoadTable<Game::ReceiveMotionRuleTable>("1\t3\t1\tCutoffMan\t1\n2\t1\t0\n3\t3\t0\n"));
    EXPECT_EQ(1, Chosen()) << "the rule without conditions";
    m_Info->m_Target = 5;
    EXPECT_EQ(3, Chosen()) << "the cut-off man's rule comes first";
    Game::ReceiveMotionRuleTable::get_Instance()->Clear();
    ASSERT_TRUE(LoadTable<Game::ReceiveMotionRuleTable>("1\t9\t0\n2\t1\t0\n"));
    EXPECT_EQ(-1, Chosen()) << "the first matching rule decides even when its motion has no row";
    Game::ReceiveMotionRuleTable::get_Instance()->Clear();
    ASSERT_TRUE(LoadTable<Game::ReceiveMotionRuleTable>("1\t1\t1\tAtBase\t1\n"));
    EXPECT_EQ(2, Chosen()) << "no match: row 2";
}

TEST_F(ReceiveMotionChoiceTest, EachConditionKindTestsItsPartOfTheReception)
{
    const struct
    {
        const char* condition;
        void (*set)(ReceptionInfo*);
        bool holds;
    } cases[] = {
        {"TurnAhead\t1", [](ReceptionInfo* i) { i->m_TurnClass = 1; }, true},
        {"TurnAhead\t1", [](ReceptionInfo* i) { i->m_TurnClass = 2; }, false},
        {"TurnSideB\t0", [](ReceptionInfo* i) { i->m_TurnClass = 4; }, false},
        {"TurnSideB\t7", [](ReceptionInfo* i) { i->m_TurnClass = 3; }, true},
        {"AtBase\t1", [](ReceptionInfo* i) { i->m_AtBase = true; }, true},
        {"AtBase\t1", [](ReceptionInfo*) {}, false},
        {"AtBase\t0", [](ReceptionInfo* i) { i->m_AtBase = true; }, false},
        {"AtBase\t2", [](ReceptionInfo* i) { i->m_AtBase = true; }, true},
        {"MinCatchHeight\t120", [](ReceptionInfo* i) { i->m_CatchHeight = 120.0f; }, true},
        {"MinCatchHeight\t120", [](ReceptionInfo* i) { i->m_CatchHeight = 119.9f; }, false},
        {"MaxCatchHeight\t120", [](ReceptionInfo* i) { i->m_CatchHeight = 120.0f; }, true},
        {"MaxCatchHeight\t120", [](ReceptionInfo* i) { i->m_CatchHeight = 120.1f; }, false},
        {"TimedToCover\t1", [](ReceptionInfo* i) { i->m_TimedToCover = true; }, true},
        {"TimedToCover\t0", [](ReceptionInfo* i) { i->m_TimedToCover = true; }, false},
        {"TimedToCover\t5", [](ReceptionInfo*) {}, true},
        {"CutoffMan\t1", [](ReceptionInfo* i) { i->m_Target = 5; }, true},
        {"CutoffMan\t0", [](ReceptionInfo* i) { i->m_Target = 5; }, false},
        {"CutoffMan\t0", [](ReceptionInfo* i) { i->m_Target = 2; }, true},
        {"CutoffMan\t3", [](ReceptionInfo* i) { i->m_Target = 5; }, true},
        {"42\t1", [](ReceptionInfo*) {}, true},
    };
    for (const auto& c : cases)
    {
        Game::ReceiveMotionRuleTable::get_Instance()->Clear();
        ASSERT_TRUE(LoadTable<Game::ReceiveMotionRuleTable>(std::string("1\t3\t1\t") + c.condition + "\n"));
        ReceptionInfo* info = ScriptNew<ReceptionInfo>();
        info->m_Receiver = m_Receiver.unit;
        c.set(info);
        Game::ReceiveMotionRow* row = ReceiveMotionChoice::Choose(info);
        ASSERT_NE(nullptr, row) << c.condition;
        EXPECT_EQ(c.holds ? 3 : 2, row->m_Id) << c.condition;
    }
}

TEST_F(ReceiveMotionChoiceTest, ABallTakenAtExactlyTheValuePassesBothHeightBounds)
{
    ASSERT_TRUE(LoadTable<Game::ReceiveMotionRuleTable>("1\t3\t2\tMinCatchHeight\t80\tMaxCatchHeight\t80\n"));
    m_Info->m_CatchHeight = 80.0f;
    EXPECT_EQ(3, Chosen());
    m_Info->m_CatchHeight = 80.5f;
    EXPECT_EQ(2, Chosen());
}

TEST_F(ReceiveMotionChoiceTest, TheReceptionChoosesItsCatchMotionThroughTheRules)
{
    ASSERT_TRUE(LoadTable<Game::ReceiveMotionRuleTable>("1\t3\t1\tAtBase\t1\n"));
    Game::ThrowReception* reception = m_Group->get_ThrowReception();
    reception->m_Info->m_Receiver = m_Receiver.unit;
    reception->m_Info->m_AtBase = true;
    reception->ChooseCatchMotion();
    ASSERT_NE(nullptr, reception->m_Info->m_Motion);
    EXPECT_EQ(3, reception->m_Info->m_Motion->m_Id);
}
}  // namespace
