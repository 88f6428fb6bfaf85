#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/GameLog.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/StatBonus.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace StatBonusTesting
{
class ChangeCounter : public ScriptingObject
{
public:
    int32_t m_Calls;
    void OnChanged() { ++m_Calls; }
};
}  // namespace StatBonusTesting

NUVEX_SCRIPT_CLASS(StatBonusTesting::ChangeCounter, ScriptingObject, NUVEX_GAME_ASSEMBLY, "StatBonusTesting", "ChangeCounter");
NUVEX_SCRIPT_METHOD(StatBonusTesting::ChangeCounter, OnChanged);

namespace
{
using Game::StatBonus;

struct StatBonusLogLine
{
    Game::GameLogKind kind;
    std::string text;
};
std::vector<StatBonusLogLine> g_StatBonusLog;

void StatBonusRecordLog(Game::GameLogKind kind, ScriptingStringPtr format, ScriptingObjectArray* args)
{
    g_StatBonusLog.push_back({kind, ScriptingStringToUtf8(ScriptStringFormat(format, args))});
}

class StatBonusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_StatBonusLog.clear();
        Game::SetGameLogObserver(&StatBonusRecordLog);
    }
    void TearDown() override { Game::SetGameLogObserver(nullptr); }

    static StatBonus* Make(int32_t kind, int32_t amount)
    {
        StatBonus* bonus = ScriptNew<StatBonus>();
        bonus->Construct(kind, amount);
        return bonus;
    }
    static size_t Refusals()
    {
        size_t count = 0;
        for (const StatBonusLogLine& line : g_StatBonusLog)
            count += line.kind == Game::GameLogKind::ErrorFormat ? 1 : 0;
        return count;
    }
    // The last line is the bonus as it stands after the operation.
    static std::string LastLine() { return g_StatBonusLog.empty() ? std::string() : g_StatBonusLog.back().text; }
};

TEST_F(StatBonusTest, ValidOnlyWithKindAndAmountAboveZero)
{
    struct Case
    {
        int32_t kind, amount;
        bool valid;
    } cases[] = {{1, 1, true}, {20, 5, true}, {0, 5, false}, {3, 0, false}, {-1, 5, false}, {3, -2, false}, {25, 1, true}};
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, Make(c.kind, c.amount)->IsValid()) << c.kind << " " << c.amount;
}

TEST_F(StatBonusTest, MergeAddsOnlyAValidBonusWithAnotherOfItsKind)
{
    StatBonus* bonus = Make(2, 5);
    bonus->Merge(Make(2, 3));
    EXPECT_EQ(8, bonus->get_Amount());
    EXPECT_EQ(0u, Refusals());
    EXPECT_EQ("StatBonus.Merge: Power 8", LastLine()) << "logged after acting";

    bonus->Merge(Make(4, 3));
    EXPECT_EQ(8, bonus->get_Amount()) << "a different kind changes nothing";
    EXPECT_EQ(0u, Refusals()) << "an unmatched bonus is no refusal";

    bonus->Merge(nullptr);
    EXPECT_EQ(8, bonus->get_Amount());
    EXPECT_EQ(1u, Refusals());

    StatBonus* invalid = Make(2, 0);
    invalid->Merge(Make(2, 3));
    EXPECT_EQ(0, invalid->get_Amount()) << "an invalid bonus takes nothing in";
    EXPECT_EQ(2u, Refusals());
    EXPECT_EQ("StatBonus.Merge: Power 0", LastLine());
}

TEST_F(StatBonusTest, AddToNeedsAnArrayOfExactly21AndAKindInsideIt)
{
    ScriptingArrayOf<int32_t>* stats = ScriptNewArray<int32_t>(21);
    (*stats)[7] = 10;
    Make(7, 4)->AddTo(stats);
    EXPECT_EQ(14, (*stats)[7]);
    EXPECT_EQ("StatBonus.AddTo: Arm 4", LastLine());
    Make(20, 1)->AddTo(stats);
    EXPECT_EQ(1, (*stats)[20]) << "the last entry";

    struct Case
    {
        const char* what;
        int32_t length;  // -1: no array
        int32_t kind;
        size_t refusals;
    } cases[] = {{"no array", -1, 3, 1}, {"20 entries", 20, 3, 1}, {"22 entries", 22, 3, 1},
                 {"kind 21 (a wrong table row)", 21, 21, 1}, {"kind 40", 21, 40, 1}, {"an invalid bonus", 21, 0, 0}};
    for (const Case& c : cases)
    {
        g_StatBonusLog.clear();
        ScriptingArrayOf<int32_t>* array = c.length < 0 ? nullptr : ScriptNewArray<int32_t>(c.length);
        ScriptingArrayOf<int32_t>* before = array;
        Make(c.kind, 5)->AddTo(array);
        EXPECT_EQ(before, array) << c.what;
        for (int32_t i = 0; array != nullptr && i < array->Length(); ++i)
            EXPECT_EQ(0, (*array)[i]) << c.what << " entry " << i;
        EXPECT_EQ(c.refusals, Refusals()) << c.what;
        EXPECT_EQ(Game::GameLogKind::WarningFormat, g_StatBonusLog.back().kind) << c.what << ": the bonus is still logged";
    }
}

TEST_F(StatBonusTest, ApplyToAddsThroughTheSetWithItsChangeCallback)
{
    Game::AbilitySet* set = Game::AbilitySet::Create();
    auto* counter = ScriptNew<StatBonusTesting::ChangeCounter>();
    set->set_Changed(static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(
        ScriptingClassOf<ScriptingSystemAction>(), counter, ScriptingFindMethod(ScriptingClassOf<StatBonusTesting::ChangeCounter>(), "OnChanged", 0))));
    Make(5, 6)->ApplyTo(set);
    EXPECT_EQ(6, set->Get(5));
    EXPECT_GT(counter->m_Calls, 0);
    EXPECT_EQ("StatBonus.ApplyTo: Baserunning 6", LastLine());

    const int32_t calls = counter->m_Calls;
    Make(0, 6)->ApplyTo(set);
    Make(5, 0)->ApplyTo(set);
    Make(30, 6)->ApplyTo(set);  // past the set's values: its Add ignores it
    Make(5, 6)->ApplyTo(nullptr);
    EXPECT_EQ(6, set->Get(5));
    EXPECT_EQ(calls, counter->m_Calls);
    EXPECT_EQ(0u, Refusals());
}

TEST_F(StatBonusTest, TextIsTheKindsNameAndTheAmount)
{
    EXPECT_EQ("Stamina +12", ScriptingStringToUtf8(Make(13, 12)->ToString()));
    EXPECT_EQ(StatBonus::kInvalidText, ScriptingStringToUtf8(Make(13, 0)->ToString()));
    EXPECT_EQ(StatBonus::kInvalidText, ScriptingStringToUtf8(Make(0, 4)->ToString()));
    EXPECT_EQ("25 +4", ScriptingStringToUtf8(Make(25, 4)->ToString())) << "a kind without a name shows its number";
    EXPECT_EQ("StatBonus.ToString: 25 4", LastLine());
}
}  // namespace
