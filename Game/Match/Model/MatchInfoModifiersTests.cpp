#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Game/Data/MatchConditionTable.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Model/ConditionStore.h"
#include "Game/Match/Model/KeyValueRecord.h"
#include "Game/Match/Model/MatchCondition.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/testing/ConditionTestSupport.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace ModifiersTest
{
// A store of some other kind under kind 1.
class OtherStore : public Game::ConditionSlotStore
{
public:
    void Store(int32_t, ScriptingListOf<Game::KeyValueRecord*>*) override {}
    void StoreOne(int32_t, Game::KeyValueRecord*) override {}
    int32_t CountRecords(int32_t) override { return 3; }
};
}  // namespace ModifiersTest

NUVEX_SCRIPT_CLASS(ModifiersTest::OtherStore, Game::ConditionSlotStore, NUVEX_GAME_ASSEMBLY, "ModifiersTest", "OtherStore");

namespace
{
using ConditionTesting::Condition;
using ConditionTesting::RuleOf;
using Game::ConditionStore;
using Game::MatchCondition;
using Game::MatchConditionRow;
using Game::MatchConditionTable;
using Game::MatchInfo;

int32_t g_ModifiersSeedCalls = 0;
uint32_t g_ModifiersSeed = 0;

int32_t ModifiersTestSeed()
{
    ++g_ModifiersSeedCalls;
    return static_cast<int32_t>(g_ModifiersSeed);
}

class MatchInfoModifiersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MatchConditionTable::get_Instance()->Unload();
        ConditionStore::get_Instance()->SetStore(ConditionStore::kKeyValueKind, ScriptNew<Game::KeyValueSlotStore>());
        MatchInfo::s_DrawSeed = &ModifiersTestSeed;
        g_ModifiersSeedCalls = 0;
        g_ModifiersSeed = 1;
        m_Info = Game::MatchNew<MatchInfo>(1, 7);
    }
    void TearDown() override
    {
        MatchConditionTable::get_Instance()->Unload();
        ConditionStore::get_Instance()->SetStore(ConditionStore::kKeyValueKind, ScriptNew<Game::KeyValueSlotStore>());
        MatchInfo::s_DrawSeed = nullptr;
    }

    // A mission row whose target no saved value here reaches, so that its
    // task stays running.
    static void Row(int32_t id, int32_t subMode, int32_t group, int32_t side, int32_t key)
    {
        MatchConditionRow* row = MatchConditionRow::New(id, subMode, group, side, key);
        row->m_ConditionId = 8001;
        row->m_Target = 100;
        MatchConditionTable::get_Instance()->AddRow(row);
    }
    std::vector<int32_t> Ids()
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < m_Info->m_Modifiers->Count(); ++i)
            ids.push_back(ScriptListGet(m_Info->m_Modifiers->m_Items, i)->m_Id);
        return ids;
    }
    std::vector<int32_t> Keys()
    {
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < m_Info->m_Modifiers->Count(); ++i)
            keys.push_back(ScriptListGet(m_Info->m_Modifiers->m_Items, i)->m_Row->m_ExclusiveKey);
        return keys;
    }
    void StartInning(int32_t inning) { m_Info->m_Rules->m_StartInning = inning; }

    MatchInfo* m_Info = nullptr;
};

TEST_F(MatchInfoModifiersTest, DrawCountsAndGroupsFollowTheStartInning)
{
    const int32_t cases[][3] = {{9, 1, 1}, {6, 3, 4}, {1, 5, 9}, {5, 0, 0}, {0, 0, 0}, {2, 0, 0}};
    for (const auto& c : cases)
    {
        StartInning(c[0]);
        int32_t count = -1;
        int32_t group = -1;
        m_Info->GetModifierDrawCounts(count, group);
        EXPECT_EQ(c[1], count) << "start inning " << c[0];
        EXPECT_EQ(c[2], group) << "start inning " << c[0];
    }
}

TEST_F(MatchInfoModifiersTest, StartInningNineDrawsOneConditionPerSideAndFiveDrawsNoneAfterTheClear)
{
    Row(1, 7, 1, 1, 10);
    Row(2, 7, 1, 2, 20);
    Row(3, 7, 4, 1, 30);
    StartInning(9);
    m_Info->DrawModifiers(1);
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Ids());

    m_Info->AddModifier(Condition(50, 1));
    StartInning(5);
    m_Info->DrawModifiers(1);
    EXPECT_FALSE(m_Info->m_Modifiers->HasAny()) << "the list was cleared and nothing drawn";
}

TEST_F(MatchInfoModifiersTest, CandidatesAreTheRowsOfTheGroupForTheSubModeAndSide)
{
    Row(1, 7, 9, 1, 1);
    Row(2, 8, 9, 1, 2);  // another sub mode
    Row(3, 7, 4, 1, 3);  // another group
    Row(4, 7, 9, 2, 4);  // the other side
    Row(5, 7, 9, 1, 5);
    StartInning(1);
    for (uint32_t seed = 0; seed < 20; ++seed)
    {
        g_ModifiersSeed = seed;
        m_Info->m_Modifiers->Remove(-1);
        m_Info->DrawSideModifiers(1, 5, 9);
        EXPECT_EQ((std::vector<int32_t>{1, 5}), Ids()) << "seed " << seed;
    }
}

TEST_F(MatchInfoModifiersTest, ASideNeverGetsTwoConditionsOfOneExclusiveKey)
{
    // Five candidates sharing three keys.
    Row(1, 7, 4, 1, 30);
    Row(2, 7, 4, 1, 10);
    Row(3, 7, 4, 1, 30);
    Row(4, 7, 4, 1, 20);
    Row(5, 7, 4, 1, 10);
    for (uint32_t seed = 0; seed < 30; ++seed)
    {
        g_ModifiersSeed = seed;
        m_Info->m_Modifiers->Remove(-1);
        m_Info->DrawSideModifiers(1, 3, 4);
        EXPECT_EQ((std::vector<int32_t>{10, 20, 30}), Keys()) << "seed " << seed;
    }
}

TEST_F(MatchInfoModifiersTest, TheDrawEndsWhenTheSideHasFewerDistinctKeysThanTheCount)
{
    // Five candidates, two keys, five wanted: the draw used to loop forever
    // redrawing taken keys; it stops once both keys are taken.
    Row(1, 7, 9, 2, 4);
    Row(2, 7, 9, 2, 4);
    Row(3, 7, 9, 2, 8);
    Row(4, 7, 9, 2, 8);
    Row(5, 7, 9, 2, 4);
    for (uint32_t seed = 0; seed < 10; ++seed)
    {
        g_ModifiersSeed = seed;
        m_Info->m_Modifiers->Remove(-1);
        m_Info->DrawSideModifiers(2, 5, 9);
        EXPECT_EQ((std::vector<int32_t>{4, 8}), Keys()) << "seed " << seed;
    }
    m_Info->m_Modifiers->Remove(-1);
    m_Info->DrawSideModifiers(1, 5, 9);
    EXPECT_FALSE(m_Info->m_Modifiers->HasAny()) << "no candidates for side 1";
}

TEST_F(MatchInfoModifiersTest, ASingleCandidateIsAlwaysChosen)
{
    Row(6, 7, 1, 1, 3);
    for (uint32_t seed = 0; seed < 10; ++seed)
    {
        g_ModifiersSeed = seed;
        m_Info->m_Modifiers->Remove(-1);
        m_Info->DrawSideModifiers(1, 1, 1);
        EXPECT_EQ((std::vector<int32_t>{6}), Ids());
    }
}

TEST_F(MatchInfoModifiersTest, SideOneComesFirstEachSideAscendingByKeyWithOneGeneratorPerSide)
{
    Row(1, 7, 4, 2, 9);
    Row(2, 7, 4, 1, 7);
    Row(3, 7, 4, 2, 1);
    Row(4, 7, 4, 1, 2);
    Row(5, 7, 4, 2, 5);
    Row(6, 7, 4, 1, 4);
    StartInning(6);
    g_ModifiersSeed = 3;
    m_Info->DrawModifiers(2);
    EXPECT_EQ((std::vector<int32_t>{2, 4, 7, 1, 5, 9}), Keys());
    EXPECT_EQ((std::vector<int32_t>{4, 6, 2, 3, 5, 1}), Ids());
    EXPECT_EQ(2, g_ModifiersSeedCalls) << "a new generator for each side, seeded through the clock";
    for (int32_t i = 0; i < m_Info->m_Modifiers->Count(); ++i)
    {
        EXPECT_EQ(0, ScriptListGet(m_Info->m_Modifiers->m_Items, i)->GetValue()) << "drawn with value 0";
        EXPECT_EQ(MatchCondition::kOpen, ScriptListGet(m_Info->m_Modifiers->m_Items, i)->m_State);
    }
    EXPECT_TRUE(MatchInfo::HasStoredModifiers(2)) << "the draw saves to its slot";
    EXPECT_FALSE(MatchInfo::HasStoredModifiers(3));
}

TEST_F(MatchInfoModifiersTest, SaveThenLoadRestoresIdsOrderAndValuesFromFourPairRecords)
{
    Row(11, 7, 1, 1, 5);
    Row(12, 7, 1, 2, 6);
    m_Info->AddModifier(MatchCondition::New(12, 40));
    m_Info->AddModifier(MatchCondition::New(11, 3));
    EXPECT_EQ(2, m_Info->SaveModifiers(4)) << "the store's report: the records the slot holds";

    auto* store = static_cast<Game::KeyValueSlotStore*>(ConditionStore::get_Instance()->GetStore(1));
    ScriptingListOf<Game::KeyValueRecord*>* records = store->GetRecords(4);
    ASSERT_EQ(2, records->m_Size);
    Game::KeyValueRecord* second = ScriptListGet(records, 1);
    EXPECT_EQ((std::vector<int32_t>{11, 3, 4, 1}), (std::vector<int32_t>{second->GetValue(0), second->GetValue(1), second->GetValue(2), second->GetValue(3)}));
    for (int32_t part = 0; part < 4; ++part)
        EXPECT_EQ(ScriptingStringToUtf8(Game::ConditionKeyText::Get(4, 1, part)), ScriptingStringToUtf8(second->GetKey(part)));
    EXPECT_NE(ScriptingStringToUtf8(Game::ConditionKeyText::Get(4, 1, 0)), ScriptingStringToUtf8(Game::ConditionKeyText::Get(4, 2, 0)));

    MatchInfo* other = Game::MatchNew<MatchInfo>(1, 7);
    other->AddModifier(Condition(99, 1));
    ASSERT_TRUE(other->LoadModifiers(4));
    ASSERT_EQ(2, other->m_Modifiers->Count());
    MatchCondition* a = ScriptListGet(other->m_Modifiers->m_Items, 0);
    MatchCondition* b = ScriptListGet(other->m_Modifiers->m_Items, 1);
    EXPECT_EQ(12, a->m_Id);
    EXPECT_EQ(40, a->GetValue());
    EXPECT_EQ(11, b->m_Id);
    EXPECT_EQ(3, b->GetValue());
    EXPECT_EQ(MatchConditionTable::GetRow(11), b->m_Row);
}

TEST_F(MatchInfoModifiersTest, SavingOneByOneKeepsTheSameRecords)
{
    Row(11, 7, 1, 1, 5);
    Row(12, 7, 1, 2, 6);
    m_Info->AddModifier(MatchCondition::New(11, 1));
    m_Info->AddModifier(MatchCondition::New(12, 2));
    EXPECT_EQ(2, m_Info->SaveModifiersEach(6));
    EXPECT_EQ(2, m_Info->SaveModifiersEach(6)) << "saving again replaces, it does not append";
    MatchInfo* other = Game::MatchNew<MatchInfo>(1, 7);
    ASSERT_TRUE(other->LoadModifiers(6));
    EXPECT_EQ(11, ScriptListGet(other->m_Modifiers->m_Items, 0)->m_Id);
    EXPECT_EQ(2, ScriptListGet(other->m_Modifiers->m_Items, 1)->GetValue());
}

TEST_F(MatchInfoModifiersTest, ARowIdWithoutARowLoadsAndIsSkippedByTheNextSave)
{
    Row(11, 7, 1, 1, 5);
    Game::KeyValueRecord* orphan = ScriptNew<Game::KeyValueRecord>();
    orphan->Fill(Game::ConditionKeyText::Get(8, 0, 0), 404, Game::ConditionKeyText::Get(8, 0, 1), 9, Game::ConditionKeyText::Get(8, 0, 2), 8,
                 Game::ConditionKeyText::Get(8, 0, 3), 0);
    ConditionStore::get_Instance()->StoreOne(1, 8, orphan);
    m_Info->AddModifier(MatchCondition::New(11, 2));
    m_Info->SaveModifiersEach(9);

    ASSERT_TRUE(m_Info->LoadModifiers(8));
    ASSERT_EQ(1, m_Info->m_Modifiers->Count());
    EXPECT_EQ(404, ScriptListGet(m_Info->m_Modifiers->m_Items, 0)->m_Id);
    EXPECT_FALSE(ScriptListGet(m_Info->m_Modifiers->m_Items, 0)->HasRow());
    m_Info->AddModifier(MatchCondition::New(11, 5));
    EXPECT_EQ(1, m_Info->SaveModifiers(8));
    auto* store = static_cast<Game::KeyValueSlotStore*>(ConditionStore::get_Instance()->GetStore(1));
    EXPECT_EQ(11, ScriptListGet(store->GetRecords(8), 0)->GetValue(0));
    EXPECT_EQ(1, ScriptListGet(store->GetRecords(8), 0)->GetValue(3)) << "the index is the condition's place in the list";
}

TEST_F(MatchInfoModifiersTest, AMissingSlotOrAStoreOfAnotherKindLoadsNothing)
{
    m_Info->AddModifier(Condition(3, 1));
    EXPECT_FALSE(m_Info->LoadModifiers(12));
    EXPECT_FALSE(m_Info->m_Modifiers->HasAny()) << "the list is cleared first";

    ConditionStore::get_Instance()->SetStore(1, ScriptNew<ModifiersTest::OtherStore>());
    m_Info->AddModifier(Condition(3, 1));
    EXPECT_FALSE(m_Info->LoadModifiers(12));
    EXPECT_FALSE(m_Info->m_Modifiers->HasAny());
}

TEST_F(MatchInfoModifiersTest, ApplyJudgesEveryConditionAndAnEmptyListIgnoresIt)
{
    m_Info->ApplyModifiers(nullptr, 3);
    MatchCondition* first = Condition(1, 1, 2);
    MatchCondition* second = Condition(2, 3, 1);
    m_Info->AddModifier(first);
    m_Info->AddModifier(second);
    m_Info->AddModifier(nullptr);
    EXPECT_EQ(2, m_Info->m_Modifiers->Count());
    m_Info->ApplyModifiers(m_Info, 8);
    EXPECT_EQ(MatchCondition::kSucceeded, first->m_State);
    EXPECT_EQ(8, RuleOf(first)->m_LastValue);
    EXPECT_EQ(0, RuleOf(second)->m_Judged) << "a given-up condition stays";

    m_Info->m_Modifiers = nullptr;
    m_Info->ApplyModifiers(nullptr, 1);
    m_Info->AddModifier(first);
    EXPECT_FALSE(m_Info->RemoveModifier(1)) << "no list";
}

TEST_F(MatchInfoModifiersTest, RemoveModifierTakesOneIdOrAll)
{
    m_Info->AddModifier(Condition(1, 1));
    m_Info->AddModifier(Condition(2, 1));
    m_Info->AddModifier(Condition(2, 1));
    EXPECT_FALSE(m_Info->RemoveModifier(5));
    EXPECT_TRUE(m_Info->RemoveModifier(2));
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Ids());
    EXPECT_TRUE(m_Info->RemoveModifier(-1));
    EXPECT_FALSE(m_Info->m_Modifiers->HasAny());
}

TEST_F(MatchInfoModifiersTest, ThePitchCycleJudgesTheCurrentMatchsConditionsWithValueZero)
{
    MatchCondition* condition = Condition(1, 1, MatchCondition::kUnchanged);
    m_Info->AddModifier(condition);
    RuleOf(condition)->m_LastValue = -1;
    MatchInfo* previous = Game::MatchContext::s_Info;
    Game::MatchContext::s_Info = m_Info;
    Game::PitchCycleSteps::set_Current(nullptr);
    Game::PitchCycleSteps::get_Current()->ApplyModifiers(nullptr);
    Game::MatchContext::s_Info = previous;
    EXPECT_EQ(1, RuleOf(condition)->m_Judged);
    EXPECT_EQ(0, RuleOf(condition)->m_LastValue);
}
}  // namespace
