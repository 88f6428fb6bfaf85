#include <gtest/gtest.h>
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"

TEST(MatchPlayerCard, ANewCardWaitsForByteValuesOneAndFiveToEightAndIgnoresIndexesOutsideItsSets)
{
    Game::MatchPlayerCard* card = ScriptNew<Game::MatchPlayerCard>();
    const int32_t expected[9] = {0, -1, 0, 0, 0, -1, -1, -1, -1};
    for (int32_t n = 1; n <= 8; ++n)
        EXPECT_EQ(expected[n], card->GetByteValue(n)) << n;
    card->SetByteValue(0, 5);
    card->SetByteValue(9, 5);
    EXPECT_EQ(0, card->GetByteValue(0));
    EXPECT_EQ(0, card->GetByteValue(9));
    card->SetGrowthValue(20, 7);
    card->SetGrowthValue(21, 8);
    card->SetGrowthValue(-1, 8);
    EXPECT_EQ(7, card->GetGrowthValue(20));
    EXPECT_EQ(0, card->GetGrowthValue(21));
    EXPECT_EQ(0, card->GetGrowthValue(0));

    // Gear goes to its slot; other slots and null entries are skipped.
    auto* gear = ScriptListNew<Game::MatchGearEntry*>(4);
    ScriptListAdd(gear, Game::MatchNew<Game::MatchGearEntry>(2, 900));
    ScriptListAdd(gear, Game::MatchNew<Game::MatchGearEntry>(3, 901));
    ScriptListAdd(gear, static_cast<Game::MatchGearEntry*>(nullptr));
    ScriptListAdd(gear, Game::MatchNew<Game::MatchGearEntry>(0, 902));
    card->ApplyGear(gear);
    card->ApplyGear(nullptr);
    EXPECT_EQ(902, card->GetGearItem(0));
    EXPECT_EQ(0, card->GetGearItem(1));
    EXPECT_EQ(900, card->GetGearItem(2));
    EXPECT_EQ(0, card->GetGearItem(3));
}
