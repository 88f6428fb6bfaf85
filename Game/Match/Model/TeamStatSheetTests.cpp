#include <gtest/gtest.h>
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/TeamTotals.h"
#include "Runtime/Scripting/ScriptCollections.h"

TEST(TeamStatSheet, LinesAreFoundByPlayerAndSummedCounterByCounter)
{
    auto* sheet = Game::MatchNew<Game::TeamStatSheet>(3, 44, false);
    EXPECT_EQ(nullptr, sheet->SumBatters()) << "no lines";
    EXPECT_EQ(nullptr, sheet->SumPitchers());
    Game::BatterStatLine* a = sheet->AddBatter(1001, 1, 44);
    Game::BatterStatLine* b = sheet->AddBatter(1002, 2, 44);
    a->SetFromServer(3, 2);
    b->SetFromServer(3, 1);
    b->SetFromServer(10, 4);
    Game::PitcherStatLine* p = sheet->AddPitcher(1009, 9, 44);
    p->SetFromServer(17, 1);
    EXPECT_EQ(b, sheet->FindBatter(2));
    EXPECT_EQ(nullptr, sheet->FindBatter(9));
    EXPECT_EQ(p, sheet->FindPitcher(9));
    Game::BatterStatLine* total = sheet->SumBatters();
    ASSERT_NE(nullptr, total);
    EXPECT_EQ(3, total->GetStat(3));
    EXPECT_EQ(4, total->GetStat(10));
    EXPECT_EQ(1, sheet->SumPitchers()->GetStat(17));
    EXPECT_EQ(44, a->m_TeamId);
    EXPECT_EQ(1001, a->m_InstanceId);
}

TEST(TeamStatSheet, TheThirdListExistsOnlyWhenAskedAndKeepsKeyedValues)
{
    auto* plain = Game::MatchNew<Game::TeamStatSheet>(0, 0, false);
    plain->AddExtra(Game::MatchNew<Game::StatSheetExtra>(1, 1, false), true);
    EXPECT_EQ(nullptr, plain->m_Extras);
    EXPECT_EQ(nullptr, plain->FindExtra(1));

    auto* sheet = Game::MatchNew<Game::TeamStatSheet>(0, 0, true);
    auto* extra = Game::MatchNew<Game::StatSheetExtra>(1005, 5, false);
    sheet->AddExtra(extra, true);
    EXPECT_TRUE(extra->m_Flag);
    EXPECT_EQ(extra, sheet->FindExtra(5));
    extra->Set(40, 3);
    extra->Set(41, 1);
    extra->Set(40, 7);
    EXPECT_EQ(7, extra->Get(40));
    EXPECT_EQ(1, extra->Get(41));
    EXPECT_EQ(0, extra->Get(42));
    EXPECT_EQ(2, ScriptListCount(extra->m_Keys));
}

TEST(TeamStatSheet, AMergedLineAddsIntoTheSamePlayersLineElseACopyIsAppended)
{
    auto* sheet = Game::MatchNew<Game::TeamStatSheet>(3, 44, false);
    Game::BatterStatLine* first = Game::BatterStatLine::New(1001, 1, 44);
    first->SetFromServer(3, 2);
    sheet->MergeBatter(first);
    ASSERT_EQ(1, ScriptListCount(sheet->m_Batters));
    Game::BatterStatLine* own = ScriptListGet(sheet->m_Batters, 0);
    EXPECT_NE(first, own) << "the caller's line is not kept";
    sheet->MergeBatter(first);
    EXPECT_EQ(1, ScriptListCount(sheet->m_Batters));
    EXPECT_EQ(4, own->GetStat(3));
    sheet->MergeBatter(Game::BatterStatLine::New(1002, 1, 44));
    EXPECT_EQ(2, ScriptListCount(sheet->m_Batters)) << "another instance of the same player is a line of its own";

    Game::PitcherStatLine* pitcher = Game::PitcherStatLine::New(1009, 9, 44);
    pitcher->SetFromServer(17, 1);
    sheet->MergePitcher(pitcher);
    sheet->MergePitcher(pitcher);
    ASSERT_EQ(1, ScriptListCount(sheet->m_Pitchers));
    EXPECT_EQ(2, sheet->FindPitcher(9)->GetStat(17));
}

TEST(TeamTotals, AddLinesSumsEveryLineOfASideAndTheCollectorKeepsLinesAsTheyCame)
{
    auto* sheet = Game::MatchNew<Game::TeamStatSheet>(3, 44, false);
    sheet->AddBatter(1, 1, 44)->SetFromServer(3, 2);
    sheet->AddBatter(2, 2, 44)->SetFromServer(3, 5);
    sheet->AddPitcher(9, 9, 44)->SetFromServer(17, 1);
    auto* totals = Game::MatchNew<Game::TeamTotals>(44);
    totals->AddLines(sheet);
    totals->AddLines(sheet);
    EXPECT_EQ(14, totals->m_Batting->GetStat(3));
    EXPECT_EQ(2, totals->m_Pitching->GetStat(17));
    EXPECT_EQ(44, totals->m_Batting->m_TeamId);

    auto* collector = ScriptNew<Game::StatSheetCollector>();
    Game::StatSheetCollector::CollectBatter(collector, ScriptListGet(sheet->m_Batters, 1));
    Game::StatSheetCollector::CollectPitcher(collector, ScriptListGet(sheet->m_Pitchers, 0));
    Game::StatSheetCollector::CollectBatter(nullptr, ScriptListGet(sheet->m_Batters, 0));
    EXPECT_EQ(ScriptListGet(sheet->m_Batters, 1), ScriptListGet(collector->m_Batters, 0));
    EXPECT_EQ(1, ScriptListCount(collector->m_Batters));
    EXPECT_EQ(1, ScriptListCount(collector->m_Pitchers));
}
