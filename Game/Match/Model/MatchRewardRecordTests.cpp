#include <gtest/gtest.h>
#include <string>
#include "Game/Data/ItemAmount.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Match/Model/MatchRewardRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::MatchRewardPlayerEntry;
using Game::MatchRewardRecord;

TEST(MatchRewardRecord, ANewRecordIsEmptyAndResetGivesRatesOfOneAndEmptyItems)
{
    MatchRewardRecord* record = ScriptNew<MatchRewardRecord>();
    EXPECT_EQ(0.0, record->m_RateA);
    EXPECT_EQ(nullptr, record->m_MainItem);
    record->SetAmounts123(1, 2, 3);
    record->SetAmounts45(4, 5);
    record->m_ExtraValue = 6;
    record->CreateItemList(2);
    record->CreatePlayerList(2);
    record->Reset();
    EXPECT_EQ(1.0, record->m_RateA);
    EXPECT_EQ(1.0, record->m_RateB);
    EXPECT_EQ(0, record->TotalAmount());
    EXPECT_EQ(0, record->m_Amount3);
    EXPECT_EQ(0, record->m_ExtraValue);
    ASSERT_NE(nullptr, record->m_MainItem);
    ASSERT_NE(nullptr, record->m_SecondItem);
    EXPECT_NE(record->m_MainItem, record->m_SecondItem);
    EXPECT_EQ(0, record->m_MainItem->get_ItemId());
    EXPECT_EQ(nullptr, record->m_Items);
    EXPECT_EQ(nullptr, record->m_Players);
}

TEST(MatchRewardRecord, TheTotalLeavesTheThirdAmountOutAndRatesArePercentages)
{
    MatchRewardRecord* record = ScriptNew<MatchRewardRecord>();
    record->SetAmounts123(10, 20, 300);
    record->SetAmounts45(40, 50);
    EXPECT_EQ(120, record->TotalAmount());
    record->SetRates(150, 0);
    EXPECT_DOUBLE_EQ(1.5, record->m_RateA);
    EXPECT_EQ(0.0, record->m_RateB);
    record->SetMainItem(7, 30);
    record->SetSecondItem(8, 2);
    EXPECT_EQ(7, record->m_MainItem->get_ItemId());
    EXPECT_EQ(30, record->m_MainItem->get_Amount());
    EXPECT_EQ(8, record->m_SecondItem->get_ItemId());
}

TEST(MatchRewardRecord, AddItemNeedsAnIdAndAnAmountAboveZeroAndACreatedList)
{
    MatchRewardRecord* record = ScriptNew<MatchRewardRecord>();
    EXPECT_NE(std::string::npos,
              ScriptApiTestSupport::RaisedBy([record] { record->AddItem(12, 5); }).find("NullReferenceException"))
        << "adding before the list exists is a programming error";
    record->CreateItemList(4);
    record->AddItem(0, 5);
    record->AddItem(12, 0);
    record->AddItem(-1, 3);
    EXPECT_EQ(0, record->m_Items->m_Size);
    record->AddItem(12, 5);
    ASSERT_EQ(1, record->m_Items->m_Size);
    EXPECT_EQ(12, ScriptListGet(record->m_Items, 0)->get_ItemId());
    EXPECT_EQ(5, ScriptListGet(record->m_Items, 0)->get_Amount());
}

TEST(MatchRewardRecord, CopyToSharesTheListsAndItems)
{
    MatchRewardRecord* record = ScriptNew<MatchRewardRecord>();
    record->Reset();
    record->SetRates(120, 80);
    record->SetAmounts123(1, 2, 3);
    record->SetAmounts45(4, 5);
    record->m_ExtraValue = 9;
    record->CreateItemList(1);
    record->CreatePlayerList(1);
    MatchRewardRecord* copy = ScriptNew<MatchRewardRecord>();
    record->CopyTo(copy);
    EXPECT_DOUBLE_EQ(1.2, copy->m_RateA);
    EXPECT_DOUBLE_EQ(0.8, copy->m_RateB);
    EXPECT_EQ(3, copy->m_Amount3);
    EXPECT_EQ(5, copy->m_Amount5);
    EXPECT_EQ(9, copy->m_ExtraValue);
    EXPECT_EQ(record->m_Items, copy->m_Items);
    EXPECT_EQ(record->m_Players, copy->m_Players);
    EXPECT_EQ(record->m_MainItem, copy->m_MainItem);
}

TEST(MatchRewardRecord, PlayerEntriesTakeTheRecordsIdsAndSortAscendingByOrderValue)
{
    PlayerRecordTesting::PlayerRecordTables tables;
    PlayerRecordTesting::PlayerRowDesc desc;
    desc.id = 31;
    desc.position = 6;
    desc.templateId = 3105;
    tables.AddPlayer(desc);
    tables.Load();
    Game::PlayerRecord* player = Game::PlayerRecord::Create(7001, 31);
    ASSERT_NE(nullptr, player);

    MatchRewardRecord* record = ScriptNew<MatchRewardRecord>();
    record->CreatePlayerList(2);
    record->AddPlayer(player, 120, 95, 8);
    record->AddPlayer(player, 10, 30, 3);
    MatchRewardPlayerEntry* first = ScriptListGet(record->m_Players, 0);
    EXPECT_EQ(7001, first->m_InstanceId);
    EXPECT_EQ(31, first->m_PlayerId);
    EXPECT_EQ(3105, first->m_TemplateId);
    EXPECT_EQ(6, first->m_Position);
    EXPECT_EQ(player, first->get_Player());
    EXPECT_EQ(-25, first->Gain());
    MatchRewardPlayerEntry* second = ScriptListGet(record->m_Players, 1);
    EXPECT_EQ(20, second->Gain());
    EXPECT_EQ(1, MatchRewardPlayerEntry::CompareByOrderValue(first, second));
    EXPECT_EQ(-1, MatchRewardPlayerEntry::CompareByOrderValue(second, first));
    EXPECT_EQ(0, MatchRewardPlayerEntry::CompareByOrderValue(first, first));
    ScriptListSort(record->m_Players, &MatchRewardPlayerEntry::CompareByOrderValue);
    EXPECT_EQ(second, ScriptListGet(record->m_Players, 0));
}
}  // namespace
