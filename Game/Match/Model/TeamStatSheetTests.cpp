#include <gtest/gtest.h>
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Match/Model/MatchNew.h"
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
