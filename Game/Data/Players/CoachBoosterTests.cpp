#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/CoachSkillTables.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/CoachBooster.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/testing/BoostTableRows.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace
{
using Game::CoachBooster;
using Game::PlayerRecord;
using Game::SlotCondition;
using Game::SlotConditionRow;
using Game::SlotConditionTable;
using PlayerRecordTesting::PlayerRecordTables;
using PlayerRecordTesting::PlayerRowDesc;

double g_CoachBoosterNow = 0.0;

int64_t CoachBoosterTestClock()
{
    return static_cast<int64_t>(g_CoachBoosterNow * 10000000.0);
}

void CoachBoosterUnload()
{
    Game::CoachTable::get_Instance()->Unload();
    Game::CoachSkillTable::get_Instance()->Unload();
    Game::AbilityBonusTable::get_Instance()->Unload();
    SlotConditionTable::get_Instance()->Unload();
    Game::TeamTable::get_Instance()->Unload();
}

// Players (made by the player record's test tables; a row's row code is
// id * 100 + 6):
//   7 a pitcher, 8 and 9 batters.
// Team 706 exists (players of row code 706 are the own team of coach 501).
// Coach 501 (team 706): own skill 1 = conditions 3 (pitcher slot 0), -1 ...
//   and bonus 10; other skill 2 = conditions -1, 4 (batting slot 0) and
//   bonus 11. Coach 502's team 555 is not in the team table.
class CoachBoosterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_CoachBoosterNow = 5000.0;
        ScriptingSetLocalClock(&CoachBoosterTestClock);
        m_Tables.AddCompletePlayer(Desc(7, 1));
        m_Tables.AddCompletePlayer(Desc(8, 2));
        m_Tables.AddCompletePlayer(Desc(9, 3));
        m_Tables.Load();
        CoachBoosterUnload();
        DataTableTesting::ScopedTableAssets assets;
        assets.Set("TeamTable", "706\t7\t61\t41\tA\tH\t1\t1\t0\t0\n");
        assets.Set("CoachTable", "501\t1207\t1\t706\tKen\t1\t2\t0\tp\n502\t8\t1\t555\tSho\t1\t2\t0\tp\n");
        assets.Set("CoachSkillTable",
                   "501\t1\t3\t-1\t-1\t-1\t-1\t10\n"
                   "501\t2\t-1\t4\t-1\t-1\t-1\t11\n"
                   "501\t2\t3\t-1\t-1\t-1\t-1\t12\n"
                   "502\t1\t4\t-1\t-1\t-1\t-1\t12\n"
                   "502\t2\t3\t-1\t-1\t-1\t-1\t11\n");
        assets.Set("AbilityBonusTable", BoostTesting::AbilityRow(10, 5) + BoostTesting::AbilityRow(11, 3) + BoostTesting::AbilityRow(12, 9));
        assets.Set("SlotConditionTable", BoostTesting::ConditionRow(3, {14}) + BoostTesting::ConditionRow(4, {0}));
        Game::TeamTable::get_Instance()->Load();
        Game::CoachTable::get_Instance()->Load();
        Game::CoachSkillTable::get_Instance()->Load();
        Game::AbilityBonusTable::get_Instance()->Load();
        SlotConditionTable::get_Instance()->Load();
    }
    void TearDown() override
    {
        CoachBoosterUnload();
        ScriptingSetLocalClock(nullptr);
    }
    static PlayerRowDesc Desc(int id, int position)
    {
        PlayerRowDesc desc;
        desc.id = id;
        desc.position = position;
        return desc;
    }
    // A record with its progress, in the given order (pitcher slot or batting order).
    static PlayerRecord* Player(int id, int order)
    {
        PlayerRecord* player = PlayerRecord::CreateById(id);
        player->SetAssignedOrder(order);
        player->RefreshProgress();
        return player;
    }
    static int32_t BonusValue(PlayerRecord* player) { return player->GetGroup(0)->Get(0); }

    PlayerRecordTables m_Tables;
};

TEST_F(CoachBoosterTest, ConditionEntriesTestTheKindThenTheAssignedOrder)
{
    SlotConditionRow* pitcherSlot0 = SlotConditionTable::Find(3);
    SlotConditionRow* battingSlot0 = SlotConditionTable::Find(4);
    PlayerRecord* pitcher = Player(7, 0);
    PlayerRecord* batter = Player(8, 0);
    EXPECT_TRUE(pitcherSlot0->Matches(pitcher));
    EXPECT_FALSE(pitcherSlot0->Matches(batter)) << "a batter in order 0 is not a pitcher in slot 0";
    EXPECT_TRUE(battingSlot0->Matches(batter));
    EXPECT_FALSE(battingSlot0->Matches(pitcher));
    pitcher->SetAssignedOrder(1);
    EXPECT_FALSE(pitcherSlot0->Matches(pitcher));
    // A disabled entry never matches, even on its own slot and kind.
    SlotCondition* disabledBatting1 = battingSlot0->m_Entries->m_Items->Begin()[1];
    EXPECT_FALSE(disabledBatting1->MatchesPlayer(Player(9, 1)));
    disabledBatting1->m_Enabled = true;
    EXPECT_TRUE(disabledBatting1->MatchesPlayer(Player(9, 1)));
    disabledBatting1->m_Enabled = false;
}

TEST_F(CoachBoosterTest, StartKeepsTheCoachStartsTheTimerAndFindsBothSkills)
{
    CoachBooster* booster = ScriptNew<CoachBooster>();
    EXPECT_FALSE(booster->HasCoach());
    ASSERT_TRUE(booster->Start(501, 3600));
    EXPECT_EQ(Game::CoachTable::Get(501), booster->get_Coach());
    EXPECT_EQ(8600 * 10000000LL, booster->get_Timer()->get_ExpireTime().ticks);
    EXPECT_FALSE(booster->get_Timer()->IsExpired());
    ASSERT_NE(nullptr, booster->get_OwnTeamSkill());
    ASSERT_NE(nullptr, booster->get_OtherSkill());
    EXPECT_EQ(10, booster->get_OwnTeamSkill()->m_BonusId);
    EXPECT_EQ(11, booster->get_OtherSkill()->m_BonusId) << "the first (501, 2) row";

    EXPECT_FALSE(booster->Start(999, 60)) << "no coach row";
    EXPECT_FALSE(booster->HasCoach());
    EXPECT_EQ(nullptr, booster->get_OwnTeamSkill());
    EXPECT_EQ(nullptr, booster->get_OtherSkill());
    EXPECT_EQ(5000 * 10000000LL, booster->get_Timer()->get_ExpireTime().ticks) << "cleared: the timer started with 0";
    EXPECT_TRUE(booster->get_Timer()->IsExpired());
}

TEST_F(CoachBoosterTest, OwnTeamPlayersTakeColumnFiveAndEveryOtherPlayerColumnSix)
{
    CoachBooster* booster = ScriptNew<CoachBooster>();
    ASSERT_TRUE(booster->Start(501, 60));
    // Player 7 has row code 706, the coach's team: the own-team skill
    // (pitcher slot 0, bonus 10). Player 8 takes the other skill (batting
    // slot 0 through its second condition id, bonus 11).
    PlayerRecord* ownPitcher = Player(7, 0);
    PlayerRecord* otherBatter = Player(8, 0);
    PlayerRecord* otherBatterAway = Player(9, 4);
    EXPECT_TRUE(booster->MatchesRowCode(ownPitcher));
    EXPECT_FALSE(booster->MatchesRowCode(otherBatter));
    ScriptingListOf<PlayerRecord*>* players = ScriptListNew<PlayerRecord*>(0);
    ScriptListAdd(players, ownPitcher);
    ScriptListAdd(players, otherBatter);
    ScriptListAdd(players, otherBatterAway);
    booster->Apply(players);
    EXPECT_EQ(5, BonusValue(ownPitcher));
    EXPECT_EQ(3, BonusValue(otherBatter)) << "negative condition ids are skipped, the next one tested";
    EXPECT_TRUE(ownPitcher->get_Progress()->get_BonusChanged());
    EXPECT_TRUE(otherBatter->get_Progress()->get_BonusChanged());
    EXPECT_EQ(0, BonusValue(otherBatterAway)) << "no condition matches order 4";
    EXPECT_FALSE(otherBatterAway->get_Progress()->get_BonusChanged());
    booster->Apply(nullptr);
}

TEST_F(CoachBoosterTest, ACoachTeamTheTeamTableLacksComparesAsZero)
{
    CoachBooster* booster = ScriptNew<CoachBooster>();
    ASSERT_TRUE(booster->Start(502, 60));
    // A record without row has row code 0: it takes coach 502's own skill.
    PlayerRecord* unknown = PlayerRecord::New(555, 4444);
    unknown->RefreshProgress();
    EXPECT_TRUE(booster->MatchesRowCode(unknown));
    EXPECT_EQ(booster->get_OwnTeamSkill(), booster->SkillFor(unknown));
    PlayerRecord* pitcher = Player(7, 0);
    EXPECT_FALSE(booster->MatchesRowCode(pitcher));
    EXPECT_TRUE(booster->ApplyTo(pitcher)) << "the other skill: pitcher slot 0";
    EXPECT_EQ(3, BonusValue(pitcher));
}

TEST_F(CoachBoosterTest, NothingIsAppliedWithoutCoachProgressOrBonus)
{
    CoachBooster* booster = ScriptNew<CoachBooster>();
    PlayerRecord* pitcher = Player(7, 0);
    EXPECT_FALSE(booster->ApplyTo(pitcher)) << "no coach";
    ASSERT_TRUE(booster->Start(501, 60));
    PlayerRecord* fresh = PlayerRecord::CreateById(7);
    fresh->SetAssignedOrder(0);
    EXPECT_TRUE(booster->ApplyTo(fresh)) << "the skill holds";
    EXPECT_FALSE(fresh->HasProgress()) << "but a record without progress takes nothing";
    Game::AbilityBonusTable::get_Instance()->Unload();
    EXPECT_FALSE(booster->ApplyTo(pitcher)) << "a missing bonus row";
    EXPECT_EQ(0, BonusValue(pitcher));
}
}  // namespace
