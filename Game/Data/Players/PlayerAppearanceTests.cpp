#include <gtest/gtest.h>
#include "Game/Data/Players/PlayerAppearance.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"

namespace
{
TEST(PlayerAppearance, NeedsARecordWithALookRow)
{
    PlayerRecordTesting::PlayerRecordTables tables;
    PlayerRecordTesting::PlayerRowDesc desc;
    desc.id = 7;
    desc.position = 9;
    tables.AddCompletePlayer(desc);
    tables.Load();
    EXPECT_EQ(nullptr, Game::PlayerAppearance::Create(nullptr));
    Game::PlayerRecord* record = Game::PlayerRecord::Create(70, 7);
    EXPECT_EQ(nullptr, Game::PlayerAppearance::Create(record));

    Game::PlayerLookRow* look = Game::PlayerLookRow::New(7);
    for (int32_t i = 0; i < 22; ++i)
        (*look->m_Values)[i] = 0.5f * static_cast<float>(i);
    Game::PlayerLookTable::get_Instance()->AddRow(look);
    record->SetRowById(7);
    Game::PlayerAppearance* appearance = Game::PlayerAppearance::Create(record);
    ASSERT_NE(nullptr, appearance);
    EXPECT_EQ(70, appearance->get_InstanceId());
    EXPECT_EQ(7, appearance->get_PlayerId());
    EXPECT_EQ(9, appearance->get_Position());
    ASSERT_EQ(22, appearance->get_LookValues()->Length());
    EXPECT_EQ(10.5f, (*appearance->get_LookValues())[21]);
    (*look->m_Values)[21] = 0.0f;
    EXPECT_EQ(10.5f, (*appearance->get_LookValues())[21]) << "a copy";
}
}  // namespace
