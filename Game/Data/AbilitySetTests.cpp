#include <gtest/gtest.h>
#include <climits>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/PlayerTablesTestRows.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace AbilitySetTest
{
// Counts the change callbacks of a set.
class ChangeCounter : public ScriptingObject
{
public:
    int32_t m_Calls;
    void OnChanged() { ++m_Calls; }
};
}  // namespace AbilitySetTest

NUVEX_SCRIPT_CLASS(AbilitySetTest::ChangeCounter, ScriptingObject, NUVEX_GAME_ASSEMBLY, "AbilitySetTest", "ChangeCounter");
NUVEX_SCRIPT_METHOD(AbilitySetTest::ChangeCounter, OnChanged);

namespace
{
using Game::AbilitySet;
using ScriptApiTestSupport::RaisedBy;

const std::string kAbilitySetIndexError = "IndexOutOfRangeException: Index was outside the bounds of the array.";

AbilitySetTest::ChangeCounter* AbilitySetWatch(AbilitySet* set)
{
    auto* counter = ScriptNew<AbilitySetTest::ChangeCounter>();
    set->set_Changed(static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(
        ScriptingClassOf<ScriptingSystemAction>(), counter, ScriptingFindMethod(ScriptingClassOf<AbilitySetTest::ChangeCounter>(), "OnChanged", 0))));
    return counter;
}

// A set whose slot 0 has id 5, slot 1 none (inactive) and slot 2 id 3.
AbilitySet* AbilitySetWithSlots()
{
    ScriptingArrayOf<int32_t>* ids = ScriptNewArray<int32_t>(8);
    (*ids)[0] = 5;
    (*ids)[2] = 3;
    return AbilitySet::CreateWithSlotIds(ids);
}

TEST(AbilitySet, CreateMakesZeroValuesAndEightEmptySlotsWithoutCallback)
{
    AbilitySet* set = AbilitySet::Create();
    ASSERT_EQ(21, set->m_Values->Length());
    ASSERT_EQ(10, set->m_Groups->Length());
    ASSERT_EQ(8, set->m_Slots->Length());
    for (int32_t i = 0; i < 21; ++i)
        EXPECT_EQ(0, set->Get(i));
    for (int32_t s = 0; s < 8; ++s)
    {
        EXPECT_EQ(0, (*set->m_Slots)[s]->get_Id());
        EXPECT_NE((*set->m_Slots)[0], (*set->m_Slots)[s == 0 ? 1 : s]) << "each slot is its own object";
    }
    EXPECT_EQ(nullptr, set->get_Changed());
    set->Set(0, 1);  // a missing callback is skipped
    EXPECT_EQ(1, set->Get(0));
}

TEST(AbilitySet, CreateWithSlotIdsNeedsExactlyEightIds)
{
    for (int length : {0, 7, 9})
        EXPECT_EQ(nullptr, AbilitySet::CreateWithSlotIds(ScriptNewArray<int32_t>(length))) << length;
    EXPECT_EQ(nullptr, AbilitySet::CreateWithSlotIds(nullptr));
    ScriptingArrayOf<int32_t>* ids = ScriptNewArray<int32_t>(8);
    for (int32_t i = 0; i < 8; ++i)
        (*ids)[i] = 10 + i;
    AbilitySet* set = AbilitySet::CreateWithSlotIds(ids);
    ASSERT_NE(nullptr, set);
    for (int32_t i = 0; i < 8; ++i)
    {
        EXPECT_EQ(10 + i, (*set->m_Slots)[i]->get_Id());
        EXPECT_EQ(0, (*set->m_Slots)[i]->get_Value0());
        EXPECT_EQ(0, (*set->m_Slots)[i]->get_Value1());
    }
}

TEST(AbilitySet, CreateForPlayerNeedsARowInEachOfThePlayerTablesAndTakesTheSlotIds)
{
    DataTableTesting::ScopedTableAssets assets;
    PlayerTablesTesting::UnloadAll();
    assets.Set("PlayerTable", PlayerTablesTesting::PlayerRowText(101, 1) + PlayerTablesTesting::PlayerRowText(102, 2) + PlayerTablesTesting::PlayerRowText(103, 3));
    assets.Set("PlayerExtraTable", "101\t1\t2\n103\t1\t2\n104\t1\n");
    assets.Set("PlayerSlotTable", PlayerTablesTesting::SlotRowText(101, 40) + PlayerTablesTesting::SlotRowText(102, 50) + PlayerTablesTesting::SlotRowText(104, 60));
    ASSERT_TRUE(Game::PlayerTable::get_Instance()->Load());
    ASSERT_TRUE(Game::PlayerExtraTable::get_Instance()->Load());
    ASSERT_TRUE(Game::PlayerSlotTable::get_Instance()->Load());

    AbilitySet* set = AbilitySet::CreateForPlayer(101);
    ASSERT_NE(nullptr, set);
    for (int32_t i = 0; i < 8; ++i)
    {
        EXPECT_EQ(40 + i, (*set->m_Slots)[i]->get_Id()) << "slot " << i;
        EXPECT_EQ(0, (*set->m_Slots)[i]->get_Value0()) << "the row's values are not taken";
        EXPECT_EQ(0, (*set->m_Slots)[i]->get_Value1());
    }
    EXPECT_NE((*set->m_Slots)[0], (*Game::PlayerSlotTable::GetRow(101)->m_Slots)[0]) << "the set has its own slots";
    EXPECT_EQ(nullptr, AbilitySet::CreateForPlayer(102)) << "no extra row";
    EXPECT_EQ(nullptr, AbilitySet::CreateForPlayer(103)) << "no slot row";
    EXPECT_EQ(nullptr, AbilitySet::CreateForPlayer(104)) << "no player row";
    EXPECT_EQ(nullptr, AbilitySet::CreateForPlayer(999));
    PlayerTablesTesting::UnloadAll();
}

TEST(AbilitySet, SettingAMainValueRefreshesItsGroupAsTheRoundedSinglePrecisionMean)
{
    struct Case
    {
        int32_t a, b, group;
        const char* why;
    };
    const Case cases[] = {
        {0, 7, 4, "3.5 rounds away from zero"},
        {0, -7, -4, "-3.5 rounds away from zero"},
        {2, 3, 3, "2.5 gives 3"},
        {-2, -3, -3, "-2.5 gives -3"},
        {4, 6, 5, "an exact mean"},
        {16777216, 1, 8388608, "the sum is rounded to single precision before it is halved"},
        {INT_MAX, 1, -1073741824, "the sum wraps in 32 bits"},
    };
    for (const Case& c : cases)
    {
        AbilitySet* set = AbilitySet::Create();
        set->Set(2, c.a);
        set->Set(3, c.b);
        EXPECT_EQ(c.group, set->GetGroup(1)) << c.why;
        EXPECT_EQ(0, set->GetGroup(0));
        EXPECT_EQ(0, set->GetGroup(2));
    }

    AbilitySet* set = AbilitySet::Create();
    set->Set(18, 10);
    set->Set(19, 20);
    EXPECT_EQ(15, set->GetGroup(9));
    set->Set(20, 5);
    EXPECT_EQ(5, set->Get(20)) << "main value 20 is stored";
    for (int32_t g = 0; g < 10; ++g)
        EXPECT_EQ(g == 9 ? 15 : 0, set->GetGroup(g)) << "and refreshes no group";
    set->Add(19, 10);
    EXPECT_EQ(30, set->Get(19));
    EXPECT_EQ(20, set->GetGroup(9));
}

TEST(AbilitySet, IndicesPastTheCountAreIgnoredOrAnsweredAndNegativeOnesRaise)
{
    AbilitySet* set = AbilitySet::Create();
    AbilitySetTest::ChangeCounter* counter = AbilitySetWatch(set);
    set->Set(21, 5);
    set->Add(21, 5);
    set->Set(100, 5);
    EXPECT_EQ(0, counter->m_Calls) << "ignored changes raise no callback";
    EXPECT_EQ(-1, set->Get(21));
    EXPECT_EQ(-1, set->GetGroup(10));
    EXPECT_EQ(10, AbilitySet::GroupOf(20));
    EXPECT_EQ(10, AbilitySet::GroupOf(-1));
    EXPECT_EQ(0, AbilitySet::GroupOf(1));
    EXPECT_EQ(9, AbilitySet::GroupOf(19));
    EXPECT_EQ(-1, set->RefreshGroupOf(20));
    EXPECT_EQ(-1, set->RefreshGroupOf(-3));

    const std::vector<std::pair<const char*, std::function<void()>>> raising = {
        {"Set(-1)", [set] { set->Set(-1, 1); }},
        {"Add(-1)", [set] { set->Add(-1, 1); }},
        {"Get(-1)", [set] { set->Get(-1); }},
        {"GetGroup(-1)", [set] { set->GetGroup(-1); }},
        {"RefreshGroup(10)", [set] { set->RefreshGroup(10); }},
        {"RefreshGroup(-1)", [set] { set->RefreshGroup(-1); }},
        {"SetSlot(-1)", [set] { set->SetSlot(-1, 1); }},
        {"GetSlotValue(-1)", [set] { set->GetSlotValue(-1, 0); }},
        {"GetSlotAverage(-1)", [set] { set->GetSlotAverage(-1); }},
    };
    for (const auto& [name, call] : raising)
        EXPECT_EQ(kAbilitySetIndexError, RaisedBy(call)) << name;
    EXPECT_EQ(0, counter->m_Calls);
}

TEST(AbilitySet, TheCallbackRunsAsOftenAsEachOperationPromises)
{
    struct Case
    {
        const char* name;
        std::function<void(AbilitySet*, AbilitySet*)> run;
        int32_t calls;
    };
    const Case cases[] = {
        {"Set", [](AbilitySet* s, AbilitySet*) { s->Set(0, 1); }, 1},
        {"Add", [](AbilitySet* s, AbilitySet*) { s->Add(0, 1); }, 2},
        {"SetAll", [](AbilitySet* s, AbilitySet*) { s->SetAll(3); }, 21},
        {"AddAll", [](AbilitySet* s, AbilitySet*) { s->AddAll(1); }, 42},
        {"CopyFrom", [](AbilitySet* s, AbilitySet* o) { s->CopyFrom(o); }, 1},
        {"Clear", [](AbilitySet* s, AbilitySet*) { s->Clear(); }, 1},
        {"RaiseChanged", [](AbilitySet* s, AbilitySet*) { s->RaiseChanged(); }, 1},
        {"Accumulate", [](AbilitySet* s, AbilitySet* o) { s->Accumulate(o); }, 0},
        {"RefreshGroup", [](AbilitySet* s, AbilitySet*) { s->RefreshGroup(0); s->RefreshGroupOf(5); }, 0},
        {"slot operations", [](AbilitySet* s, AbilitySet*) {
             s->SetSlot(0, 1);
             s->SetSlotValue(0, 1, 2);
             s->SetFirstSlotValue(0, 3);
             s->AddSlot(0, 1);
             s->AddSlotValue(0, 0, 1);
             s->AddAllSlotsValue(1, 1);
         }, 0},
    };
    for (const Case& c : cases)
    {
        AbilitySet* set = AbilitySetWithSlots();
        AbilitySetTest::ChangeCounter* counter = AbilitySetWatch(set);
        c.run(set, AbilitySetWithSlots());
        EXPECT_EQ(c.calls, counter->m_Calls) << c.name;
    }
    AbilitySet* set = AbilitySet::Create();
    set->SetAll(3);
    set->AddAll(2);
    for (int32_t i = 0; i < 21; ++i)
        EXPECT_EQ(5, set->Get(i));
    for (int32_t g = 0; g < 10; ++g)
        EXPECT_EQ(5, set->GetGroup(g));
}

TEST(AbilitySet, SlotOperationsTouchOnlyActiveSlotsBelowTheCount)
{
    AbilitySet* set = AbilitySetWithSlots();
    set->SetSlot(0, 4);
    set->SetSlot(1, 9);
    set->SetSlot(8, 9);
    EXPECT_EQ(4, set->GetSlotValue(0, 0));
    EXPECT_EQ(4, set->GetSlotValue(0, 1));
    EXPECT_EQ(0, (*set->m_Slots)[1]->get_Value0()) << "slot 1 has id 0: inactive";
    EXPECT_EQ(0, set->GetSlotValue(1, 0));
    EXPECT_EQ(0, set->GetSlotValue(8, 0));
    EXPECT_EQ(0, set->GetSlotAverage(1));
    EXPECT_EQ(-1, set->GetSlotAverage(8));

    set->SetSlotValue(2, 1, 7);
    set->AddSlot(2, 1);
    set->AddSlotValue(0, 1, -10);
    set->AddSlotValue(1, 0, 5);
    EXPECT_EQ(1, set->GetSlotValue(2, 0));
    EXPECT_EQ(8, set->GetSlotValue(2, 1));
    EXPECT_EQ(-6, set->GetSlotValue(0, 1));
    EXPECT_EQ(0, (*set->m_Slots)[1]->get_Value0());

    set->SetFirstSlotValue(0, 30);
    EXPECT_EQ(30, set->GetSlotValue(0, 0)) << "slot 0 is the first active slot";
    EXPECT_EQ(1, set->GetSlotValue(2, 0));
    set->AddAllSlotsValue(1, 2);
    EXPECT_EQ(-4, set->GetSlotValue(0, 1));
    EXPECT_EQ(10, set->GetSlotValue(2, 1));
    EXPECT_EQ(0, (*set->m_Slots)[1]->get_Value1());
    // Slot 0 sums to 26, slot 2 to 11: (26 + 11) / 2 active slots.
    EXPECT_EQ(18, set->GetSlotsTotalAverage());
    EXPECT_EQ(0, AbilitySet::Create()->GetSlotsTotalAverage()) << "no slot active";

    EXPECT_EQ(kAbilitySetIndexError, RaisedBy([set] { set->SetSlotValue(0, 2, 1); })) << "a selector other than 0 or 1";
    EXPECT_EQ(kAbilitySetIndexError, RaisedBy([set] { set->GetSlotValue(2, -1); }));
    EXPECT_EQ("nothing raised", RaisedBy([set] { set->SetSlotValue(1, 2, 1); })) << "an inactive slot is skipped before the selector";
}

TEST(AbilitySet, ASlotAveragesItsValuesHalvingOnlyAPositiveSum)
{
    struct Case
    {
        int32_t id, a, b, average;
    };
    const Case cases[] = {{1, 3, 4, 3}, {1, -3, 1, -2}, {1, -2, 1, -1}, {1, 0, 0, 0}, {1, -1, 1, 0}, {1, 5, 5, 5}, {0, 3, 4, 0}, {-2, 3, 4, 0}};
    for (const Case& c : cases)
    {
        AbilitySet* set = AbilitySet::Create();
        Game::AbilitySlot* slot = (*set->m_Slots)[3];
        slot->set_Id(c.id);
        slot->SetValue(0, c.a);
        slot->SetValue(1, c.b);
        EXPECT_EQ(c.average, set->GetSlotAverage(3)) << c.id << " " << c.a << " " << c.b;
        EXPECT_EQ(c.average, slot->GetAverage());
    }
}

TEST(AbilitySet, ASlotClearsItsValuesKeepingTheIdAndClonesIntoAnIndependentSlot)
{
    Game::AbilitySlot* slot = ScriptNew<Game::AbilitySlot>();
    slot->set_Id(4);
    slot->SetValue(0, 3);
    slot->SetValue(1, 9);
    Game::AbilitySlot* copy = slot->Clone();
    ASSERT_NE(slot, copy);
    EXPECT_EQ(4, copy->get_Id());
    EXPECT_EQ(3, copy->get_Value0());
    EXPECT_EQ(9, copy->get_Value1());

    copy->ResetValues();
    EXPECT_EQ(4, copy->get_Id()) << "the kind stays";
    EXPECT_EQ(0, copy->get_Value0());
    EXPECT_EQ(0, copy->get_Value1());
    EXPECT_TRUE(copy->get_IsActive());
    EXPECT_EQ(3, slot->get_Value0()) << "the source keeps its own values";
    EXPECT_EQ(9, slot->get_Value1());
}

TEST(AbilitySet, WholeSetOperationsCopyAddOrClear)
{
    AbilitySet* source = AbilitySet::Create();
    source->Set(0, 10);
    source->Set(1, 20);
    source->Set(20, 7);
    Game::AbilitySlot* from = (*source->m_Slots)[0];
    from->set_Id(5);
    from->SetValue(0, 10);
    from->SetValue(1, 20);

    AbilitySet* target = AbilitySet::Create();
    target->Set(0, 1);
    target->Set(1, 1);
    target->Set(20, 1);
    Game::AbilitySlot* to = (*target->m_Slots)[0];
    to->set_Id(5);
    to->SetValue(0, 1);
    to->SetValue(1, 1);

    target->Accumulate(source);
    EXPECT_EQ(11, target->Get(0));
    EXPECT_EQ(21, target->Get(1));
    EXPECT_EQ(8, target->Get(20));
    EXPECT_EQ(16, target->GetGroup(0)) << "groups are added, not recomputed: 1 + 15";
    EXPECT_EQ(5, to->get_Id());
    EXPECT_EQ(10, to->get_Value0()) << "slots are copied, not added";
    EXPECT_EQ(20, to->get_Value1());

    AbilitySet* copy = AbilitySet::Create();
    copy->CopyFrom(target);
    for (int32_t i = 0; i < 21; ++i)
        EXPECT_EQ(target->Get(i), copy->Get(i));
    EXPECT_EQ(16, copy->GetGroup(0));
    EXPECT_EQ(5, (*copy->m_Slots)[0]->get_Id());
    EXPECT_EQ(20, (*copy->m_Slots)[0]->get_Value1());
    EXPECT_NE((*copy->m_Slots)[0], to) << "slot objects are never replaced";

    copy->Clear();
    for (int32_t i = 0; i < 21; ++i)
        EXPECT_EQ(0, copy->Get(i));
    for (int32_t g = 0; g < 10; ++g)
        EXPECT_EQ(0, copy->GetGroup(g));
    EXPECT_EQ(5, (*copy->m_Slots)[0]->get_Id()) << "Clear keeps slot ids";
    EXPECT_EQ(0, (*copy->m_Slots)[0]->get_Value0());
    EXPECT_EQ(0, (*copy->m_Slots)[0]->get_Value1());
    EXPECT_EQ("NullReferenceException: ", RaisedBy([copy] { copy->CopyFrom(nullptr); }));
}
}  // namespace
