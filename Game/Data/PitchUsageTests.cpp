#include <gtest/gtest.h>
#include <tuple>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/PitchUsage.h"

namespace
{
using Game::AbilitySet;
using Game::PitchUsage;

// Slot index, kind, count of every entry in order.
std::vector<std::tuple<int32_t, int32_t, int32_t>> PitchUsageEntries(PitchUsage* usage)
{
    std::vector<std::tuple<int32_t, int32_t, int32_t>> entries;
    for (int32_t i = 0; i < usage->get_Entries()->m_Size; ++i)
    {
        Game::PitchUsageEntry* entry = ScriptListGet(usage->get_Entries(), i);
        entries.emplace_back(entry->m_SlotIndex, entry->m_Kind, entry->m_Count);
    }
    return entries;
}

TEST(PitchUsage, APlayerGetsOneEntryPerUsedSlotInSlotOrderWithCountZero)
{
    AbilitySet* abilities = AbilitySet::Create();
    (*abilities->m_Slots)[5]->set_Id(31);
    (*abilities->m_Slots)[0]->set_Id(12);
    (*abilities->m_Slots)[3]->set_Id(7);
    (*abilities->m_Slots)[2]->set_Id(-4);  // 0 or less: not used
    (*abilities->m_Slots)[3]->SetValue(0, 50);
    PitchUsage* usage = PitchUsage::CreateForSlots(abilities->get_Slots());
    using E = std::tuple<int32_t, int32_t, int32_t>;
    EXPECT_EQ((std::vector<E>{{0, 12, 0}, {3, 7, 0}, {5, 31, 0}}), PitchUsageEntries(usage));

    usage->AddSlot(3, 99);
    EXPECT_EQ(3, usage->get_Entries()->m_Size) << "never two entries for one slot index";
    EXPECT_EQ(7, ScriptListGet(usage->get_Entries(), 1)->m_Kind) << "the first registration stays";

    EXPECT_TRUE(PitchUsageEntries(PitchUsage::CreateForSlots(nullptr)).empty());
    ScriptingArrayOf<Game::AbilitySlot*>* partial = ScriptNewArray<Game::AbilitySlot*>(2);
    (*partial)[1] = (*abilities->m_Slots)[0];
    EXPECT_EQ((std::vector<E>{{1, 12, 0}}), PitchUsageEntries(PitchUsage::CreateForSlots(partial))) << "a missing slot is skipped";
}

TEST(PitchUsage, CountsOnlyRegisteredSlotsAndReportsTheirShare)
{
    PitchUsage* usage = ScriptNew<PitchUsage>();
    EXPECT_EQ(0, usage->GetTotal());
    EXPECT_EQ(0.0f, usage->GetPercent(0)) << "no entry, total 0";
    usage->Increment(2);
    EXPECT_EQ(0, usage->GetCount(2)) << "not registered on the fly";
    EXPECT_EQ(0, usage->GetTotal());

    usage->AddSlot(0, 11);
    usage->AddSlot(2, 12);
    usage->AddSlot(4, 13);
    EXPECT_EQ(0.0f, usage->GetPercent(2)) << "count 0 with total 0";
    usage->Increment(0);
    usage->Increment(2);
    usage->Increment(2);
    usage->Increment(2);
    usage->Increment(6);
    EXPECT_EQ(1, usage->GetCount(0));
    EXPECT_EQ(3, usage->GetCount(2));
    EXPECT_EQ(0, usage->GetCount(6));
    EXPECT_EQ(4, usage->GetTotal());
    EXPECT_FLOAT_EQ(25.0f, usage->GetPercent(0));
    EXPECT_FLOAT_EQ(75.0f, usage->GetPercent(2));
    EXPECT_EQ(0.0f, usage->GetPercent(4));
    EXPECT_EQ(0.0f, usage->GetPercent(6));
}
}  // namespace
