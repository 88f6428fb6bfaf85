#include "Runtime/Utilities/testing/ScopedCommaDecimalLocale.h"
#include <gtest/gtest.h>
#include <clocale>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/AiRuleTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;

const char kAiRuleShortRow[] =
    "ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)";

class AiRuleTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { UnloadAll(); }
    void TearDown() override { UnloadAll(); }
    static void UnloadAll()
    {
        Game::PinchHitRuleTable::get_Instance()->Unload();
        Game::DefenseSubRuleTable::get_Instance()->Unload();
        Game::PinchRunRuleTable::get_Instance()->Unload();
        Game::ReliefRuleTable::get_Instance()->Unload();
        Game::SituationRuleTable::get_Instance()->Unload();
        Game::RunnerRuleTable::get_Instance()->Unload();
    }

    ScopedTableAssets m_Assets;
};

TEST_F(AiRuleTablesTest, RowsKeepFileOrderAndRepeatsAndBoolsAreTrueOnlyForOne)
{
    // Out of order and with a repeated row: nothing is sorted or merged.
    m_Assets.Set("PinchHitRuleTable", "1\t2\t-1\t1\t7\t30\n0\t-1\t3\t2\t5\t10\n1\t2\t-1\t1\t7\t30\n");
    ASSERT_TRUE(Game::PinchHitRuleTable::get_Instance()->Load());
    ScriptingListOf<Game::PinchHitRule*>* rows = Game::PinchHitRuleTable::GetRows();
    ASSERT_EQ(3, rows->m_Size);
    Game::PinchHitRule* first = rows->m_Items->Begin()[0];
    Game::PinchHitRule* second = rows->m_Items->Begin()[1];
    EXPECT_TRUE(first->m_ForPositionPlayers);
    EXPECT_EQ(2, first->m_HitCondition);
    EXPECT_EQ(-1, first->m_TakeFirst);
    EXPECT_TRUE(first->m_CheckPosition);
    EXPECT_EQ(7, first->m_MinInning);
    EXPECT_EQ(30, first->m_SituationId);
    EXPECT_FALSE(second->m_ForPositionPlayers);
    EXPECT_FALSE(second->m_CheckPosition) << "2 is not 1";
    EXPECT_EQ(10, second->m_SituationId);
    EXPECT_NE(first, rows->m_Items->Begin()[2]);
    EXPECT_EQ(30, rows->m_Items->Begin()[2]->m_SituationId);
    EXPECT_EQ("PinchHitRuleTable (3 rules)", DataTableTesting::Utf8(Game::PinchHitRuleTable::get_Instance()->Describe()));

    m_Assets.Set("DefenseSubRuleTable", "6\t-1\t1\t8\t20\n2\t0\t-1\t9\t-1\n");
    ASSERT_TRUE(Game::DefenseSubRuleTable::get_Instance()->Load());
    ASSERT_EQ(2, Game::DefenseSubRuleTable::GetRows()->m_Size);
    Game::DefenseSubRule* sub = Game::DefenseSubRuleTable::GetRows()->m_Items->Begin()[0];
    EXPECT_EQ(6, sub->m_Position);
    EXPECT_EQ(-1, sub->m_TakeFirst);
    EXPECT_TRUE(sub->m_CheckPosition);
    EXPECT_EQ(8, sub->m_MinInning);
    EXPECT_EQ(20, sub->m_SituationId);
    EXPECT_FALSE(Game::DefenseSubRuleTable::GetRows()->m_Items->Begin()[1]->m_CheckPosition) << "-1 is not 1";

    m_Assets.Set("PinchRunRuleTable", "2\t1\t0\t7\t40\n");
    ASSERT_TRUE(Game::PinchRunRuleTable::get_Instance()->Load());
    Game::PinchRunRule* run = Game::PinchRunRuleTable::GetRows()->m_Items->Begin()[0];
    EXPECT_EQ(2, run->m_Base);
    EXPECT_EQ(1, run->m_PickMode);
    EXPECT_FALSE(run->m_CheckPosition);
    EXPECT_EQ(7, run->m_MinInning);
    EXPECT_EQ(40, run->m_SituationId);
}

TEST_F(AiRuleTablesTest, AReliefRuleReadsItsConditionsConditionFloatAndSixCandidates)
{
    m_Assets.Set("ReliefRuleTable", "1\t11\t9\t-1\t2\t3\t7\t1\t3\t20\t5\t4\t0.45\t6\t90\t2\t1\t2\t3\t4\t5\t6\n"
                                    "-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t0\t-1\t-1\t-1\t10\t9\t8\t7\t6\t5\textra\n");
    ASSERT_TRUE(Game::ReliefRuleTable::get_Instance()->Load());
    ASSERT_EQ(2, Game::ReliefRuleTable::GetRows()->m_Size);
    Game::ReliefRule* r = Game::ReliefRuleTable::GetRows()->m_Items->Begin()[0];
    const std::vector<int32_t> ints = {r->m_PlayKind, r->m_PitcherClass, r->m_Inning,           r->m_Outs,
                                       r->m_Strikes,  r->m_Balls,        r->m_Bases,            r->m_ScoreCode,
                                       r->m_MaxLead,  r->m_MinTallyCounter7, r->m_MinTallyCounter8, r->m_MinTallyDerived};
    EXPECT_EQ((std::vector<int32_t>{1, 11, 9, -1, 2, 3, 7, 1, 3, 20, 5, 4}), ints);
    EXPECT_EQ(7, r->m_Bases) << "kept as written: the rule's own numbering (second and third)";
    EXPECT_EQ(0.45f, r->m_MinCondition);
    EXPECT_EQ(6, r->m_MinTallyCounter9);
    EXPECT_EQ(90, r->m_MinLineCounter9);
    EXPECT_EQ(2, r->m_MinLineCounter1);
    ASSERT_EQ(6, r->m_Candidates->Length());
    EXPECT_EQ((std::vector<int32_t>(r->m_Candidates->Begin(), r->m_Candidates->End())), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    Game::ReliefRule* open = Game::ReliefRuleTable::GetRows()->m_Items->Begin()[1];
    EXPECT_EQ((std::vector<int32_t>(open->m_Candidates->Begin(), open->m_Candidates->End())), (std::vector<int32_t>{10, 9, 8, 7, 6, 5}))
        << "a column past 21 is ignored";
    EXPECT_NE(r->m_Candidates, open->m_Candidates) << "each row has its own array";
}

TEST_F(AiRuleTablesTest, AShortRowOrABadNumberRaisesAndEndsTheLoad)
{
    struct Case
    {
        const char* asset;
        const char* text;
        std::function<bool()> load;
        std::function<int32_t()> count;
        const char* raised;
    };
    const char* kFormat = "FormatException: Input string was not in a correct format.";
    const Case cases[] = {
        {"PinchHitRuleTable", "1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\n", [] { return Game::PinchHitRuleTable::get_Instance()->Load(); },
         [] { return Game::PinchHitRuleTable::GetRows()->m_Size; }, kAiRuleShortRow},
        {"DefenseSubRuleTable", "2\t1\t1\t1\t1\n2\t1\t1\t1\n", [] { return Game::DefenseSubRuleTable::get_Instance()->Load(); },
         [] { return Game::DefenseSubRuleTable::GetRows()->m_Size; }, kAiRuleShortRow},
        {"PinchRunRuleTable", "1\t1\t1\t1\t1\n1\t1\n", [] { return Game::PinchRunRuleTable::get_Instance()->Load(); },
         [] { return Game::PinchRunRuleTable::GetRows()->m_Size; }, kAiRuleShortRow},
        {"ReliefRuleTable", "1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t2\t3\t4\t5\t6\n"
                            "1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t2\t3\t4\t5\n",
         [] { return Game::ReliefRuleTable::get_Instance()->Load(); }, [] { return Game::ReliefRuleTable::GetRows()->m_Size; }, kAiRuleShortRow},
        {"SituationRuleTable", "1\t1\t1\t1\t1\t1\t1\t1\t1\n2\t1\t1\t1\t1\t1\t1\t1\n", [] { return Game::SituationRuleTable::get_Instance()->Load(); },
         [] { return Game::SituationRuleTable::GetRows()->m_Size; }, kAiRuleShortRow},
        {"RunnerRuleTable", "1\t1\t1\t1\t0.5\t0.5\t1\n1\t1\t1\t1\t0.5\t0.5\n", [] { return Game::RunnerRuleTable::get_Instance()->Load(); },
         [] { return Game::RunnerRuleTable::GetRows()->m_Size; }, kAiRuleShortRow},
        {"RunnerRuleTable", "1\t1\t1\t1\t0.5\t0.5\t1\n1\t1\t1\t1\thalf\t0.5\t1\n", [] { return Game::RunnerRuleTable::get_Instance()->Load(); },
         [] { return Game::RunnerRuleTable::GetRows()->m_Size; }, kFormat},
        {"SituationRuleTable", "1\t1\t1\t1\t1\t1\t1\t1\t1\n2\t1.5\t1\t1\t1\t1\t1\t1\t1\n",
         [] { return Game::SituationRuleTable::get_Instance()->Load(); }, [] { return Game::SituationRuleTable::GetRows()->m_Size; }, kFormat},
        {"PinchHitRuleTable", "1\t1\t1\t1\t1\t1\nyes\t1\t1\t1\t1\t1\n", [] { return Game::PinchHitRuleTable::get_Instance()->Load(); },
         [] { return Game::PinchHitRuleTable::GetRows()->m_Size; }, kFormat},
    };
    for (const Case& c : cases)
    {
        UnloadAll();
        m_Assets.Set(c.asset, c.text);
        EXPECT_EQ(c.raised, ScriptApiTestSupport::RaisedBy([&] { c.load(); })) << c.asset;
        EXPECT_EQ(1, c.count()) << c.asset << ": the row before stays, nothing after is read";
    }
}

TEST_F(AiRuleTablesTest, AMissingAssetFailsAndUnloadClears)
{
    EXPECT_FALSE(Game::SituationRuleTable::get_Instance()->Load());
    m_Assets.Set("SituationRuleTable", "1\t1\t1\t1\t1\t1\t1\t1\t1\n");
    ASSERT_TRUE(Game::SituationRuleTable::get_Instance()->Load());
    EXPECT_TRUE(Game::SituationRuleTable::get_Instance()->Load()) << "loading again appends";
    EXPECT_EQ(2, Game::SituationRuleTable::GetRows()->m_Size);
    m_Assets.Remove("SituationRuleTable");
    EXPECT_FALSE(Game::SituationRuleTable::get_Instance()->Load());
    EXPECT_EQ(2, Game::SituationRuleTable::GetRows()->m_Size) << "a failed open touches nothing";
    Game::SituationRuleTable::get_Instance()->Unload();
    EXPECT_EQ(0, Game::SituationRuleTable::GetRows()->m_Size);
    EXPECT_EQ(nullptr, Game::SituationRuleTable::Get(1));
    EXPECT_EQ("SituationRuleTable (0 rules)", DataTableTesting::Utf8(Game::SituationRuleTable::get_Instance()->Describe()));
    m_Assets.Set("RunnerRuleTable", "");
    EXPECT_TRUE(Game::RunnerRuleTable::get_Instance()->Load()) << "an empty asset is an empty list";
    EXPECT_EQ(nullptr, Game::RunnerRuleTable::Find(0, 0));
}

// id, value, bases, outs, strikes, balls, score code, min lead, max lead
const char kAiRuleSituations[] =
    "10\t1\t3\t-1\t-1\t-1\t-1\t-1\t-1\n"   // third only, anything else
    "11\t2\t7\t2\t-1\t-1\t2\t-3\t-1\n"     // all three, two outs, behind by 1 to 3
    "12\t3\t0\t-1\t2\t3\t-1\t-1\t3\n"      // empty, full count, lead -1 to 3
    "10\t4\t5\t-1\t-1\t-1\t-1\t-1\t-1\n"   // a repeated id
    "13\t5\t3\t1\t-1\t-1\t0\t0\t0\n";      // third only, one out, tied: shadowed by row 10

TEST_F(AiRuleTablesTest, SituationGetAnswersTheFirstRowWithTheId)
{
    m_Assets.Set("SituationRuleTable", kAiRuleSituations);
    ASSERT_TRUE(Game::SituationRuleTable::get_Instance()->Load());
    ASSERT_NE(nullptr, Game::SituationRuleTable::Get(10));
    EXPECT_EQ(1, Game::SituationRuleTable::Get(10)->m_Value) << "the first of the two rows with id 10";
    EXPECT_EQ(5, Game::SituationRuleTable::Get(13)->m_Value);
    EXPECT_EQ(nullptr, Game::SituationRuleTable::Get(99));
    EXPECT_EQ(nullptr, Game::SituationRuleTable::Get(0));
}

TEST_F(AiRuleTablesTest, SituationMatchScansInOrderWithWildcardsExceptForBases)
{
    m_Assets.Set("SituationRuleTable", kAiRuleSituations);
    ASSERT_TRUE(Game::SituationRuleTable::get_Instance()->Load());
    struct Case
    {
        int32_t bases, outs, balls, strikes, scoreCode, lead;
        int32_t expectedValue;  // 0: no match
    };
    const Case cases[] = {
        {3, 0, 0, 0, 0, 0, 1},     {3, 1, 0, 0, 0, 0, 1},      // row 10 comes first and takes any count
        {-1, 0, 0, 0, 0, 0, 0},    // -1 is no wildcard for the bases
        {7, 2, 0, 0, 2, -3, 2},    {7, 2, 1, 1, 2, -1, 2},     {7, 2, 0, 0, 2, 0, 0},     {7, 2, 0, 0, 2, -4, 0},
        {7, 1, 0, 0, 2, -2, 0},    {7, 2, 0, 0, 1, -2, 0},
        {0, 1, 3, 2, 1, 3, 3},     {0, 1, 3, 2, 1, -1, 3},     {0, 1, 3, 2, 1, -2, 0},    {0, 1, 3, 2, 1, 4, 0},
        {0, 1, 2, 2, 1, 0, 0},     {0, 1, 3, 1, 1, 0, 0},      // balls 3 and strikes 2 are conditions
        {5, 0, 0, 0, 0, 100, 4},   {5, 0, 0, 0, 0, -100, 4},   // both lead ends -1: any lead
        {1, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        Game::SituationRule* rule = Game::SituationRuleTable::Match(c.bases, c.outs, c.balls, c.strikes, c.scoreCode, c.lead);
        EXPECT_EQ(c.expectedValue, rule != nullptr ? rule->m_Value : 0)
            << "bases " << c.bases << " outs " << c.outs << " balls " << c.balls << " strikes " << c.strikes << " score " << c.scoreCode
            << " lead " << c.lead;
    }
}

TEST_F(AiRuleTablesTest, RunnerFindWithTwoOrThreeKeysAnswersTheFirstMatch)
{
    // keyA, value, value, keyB, low, high, keyC
    m_Assets.Set("RunnerRuleTable",
                 "1\t5\t6\t2\t0.1\t0.2\t30\n"
                 "1\t7\t8\t2\t0.3\t0.4\t31\n"
                 "2\t9\t10\t2\t0.5\t0.6\t30\n"
                 "1\t11\t12\t3\t0.7\t0.8\t31\n");
    ASSERT_TRUE(Game::RunnerRuleTable::get_Instance()->Load());
    Game::RunnerRule* first = Game::RunnerRuleTable::Find(1, 2);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(5, first->m_ValueA);
    EXPECT_EQ(6, first->m_ValueB);
    EXPECT_EQ(0.1f, first->m_ChanceLow);
    EXPECT_EQ(0.2f, first->m_ChanceHigh);
    EXPECT_EQ(30, first->m_KeyC);
    EXPECT_EQ(7, Game::RunnerRuleTable::Find(1, 2, 31)->m_ValueA) << "the third key passes the first row by";
    EXPECT_EQ(9, Game::RunnerRuleTable::Find(2, 2, 30)->m_ValueA);
    EXPECT_EQ(11, Game::RunnerRuleTable::Find(1, 3)->m_ValueA);
    EXPECT_EQ(nullptr, Game::RunnerRuleTable::Find(2, 3));
    EXPECT_EQ(nullptr, Game::RunnerRuleTable::Find(1, 3, 30));
    EXPECT_EQ(nullptr, Game::RunnerRuleTable::Find(2, 1)) << "keys are not interchangeable";
}

TEST_F(AiRuleTablesTest, DecimalsReadTheSameUnderACommaDecimalLocale)
{
    ScopedCommaDecimalLocale german;
    NUVEX_NEED_COMMA_LOCALE(german);
    m_Assets.Set("RunnerRuleTable", "1\t0\t0\t1\t0.25\t1.5\t0\n");
    ASSERT_TRUE(Game::RunnerRuleTable::get_Instance()->Load());
    EXPECT_EQ(0.25f, Game::RunnerRuleTable::Find(1, 1)->m_ChanceLow);
    EXPECT_EQ(1.5f, Game::RunnerRuleTable::Find(1, 1)->m_ChanceHigh);
}
}  // namespace
