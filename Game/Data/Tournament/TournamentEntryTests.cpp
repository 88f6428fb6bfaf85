#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include "Game/Core/OleDate.h"
#include "Game/Data/Tournament/TournamentEntry.h"
#include "Game/Data/Tournament/TournamentExtra.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using Game::TournamentEntry;
using Game::TournamentEntryList;

TournamentEntry* TournamentEntryTestNew(int32_t teamId, int32_t slot, double days)
{
    TournamentEntry* entry = ScriptNew<TournamentEntry>();
    entry->set_TeamId(teamId);
    entry->set_Slot(slot);
    entry->SetEntryTimeFromOADate(days);
    return entry;
}

int32_t TournamentEntryTestLevel(int64_t points) { return static_cast<int32_t>(points / 100) + 1; }

class TournamentEntryTest : public ::testing::Test
{
protected:
    void SetUp() override { Game::UserInfo::get_Instance()->set_MyTeamId(77); }
    void TearDown() override
    {
        Game::UserInfo::get_Instance()->set_MyTeamId(0);
        TournamentEntry::s_PointsLevelLookup = nullptr;
    }
};

TEST_F(TournamentEntryTest, IsMineComparesWithTheUsersTeamId)
{
    EXPECT_TRUE(TournamentEntryTestNew(77, 1, 0.0)->IsMine());
    EXPECT_FALSE(TournamentEntryTestNew(78, 1, 0.0)->IsMine());
}

TEST_F(TournamentEntryTest, PointsLevelComesFromTheLevelTableAndIsOneWithoutIt)
{
    TournamentEntry* entry = TournamentEntryTestNew(1, 1, 0.0);
    entry->set_Points(450);
    EXPECT_EQ(1, entry->GetPointsLevel());
    TournamentEntry::s_PointsLevelLookup = &TournamentEntryTestLevel;
    EXPECT_EQ(5, entry->GetPointsLevel());
}

TEST_F(TournamentEntryTest, TheStateLabelIsNoneForStateZeroWhateverTheDoneFlag)
{
    struct Case
    {
        int32_t code;
        bool done;
        int32_t textId;
    };
    const Case cases[] = {{0, false, 950125}, {0, true, 950125}, {3, false, 950126}, {3, true, 950127}};
    for (const Case& c : cases)
    {
        TournamentEntry* entry = ScriptNew<TournamentEntry>();
        entry->set_StateCode(c.code);
        entry->set_StateDone(c.done);
        EXPECT_EQ(c.textId, entry->GetStateLabelId()) << c.code << " " << c.done;
    }
}

TEST_F(TournamentEntryTest, InitClearsTheTeamFieldsAndKeepsTheBracketFields)
{
    TournamentEntry* entry = TournamentEntryTestNew(5, 9, 2.0);
    entry->set_Level(3);
    entry->set_TeamName(ScriptingStringNew("Hawks"));
    entry->set_ProfileIconId(4);
    entry->set_Value5(6);
    entry->set_Points(700);
    entry->set_ListTag(1);
    entry->set_ReachedRound(2);
    entry->set_StateCode(1);
    entry->Init();
    EXPECT_EQ(0, entry->get_TeamId());
    EXPECT_EQ(0, entry->get_Level());
    EXPECT_EQ(nullptr, entry->get_TeamName());
    EXPECT_EQ(0, entry->get_ProfileIconId());
    EXPECT_EQ(0, entry->get_Value5());
    EXPECT_EQ(0, entry->get_Points());
    EXPECT_EQ(0, entry->get_ListTag());
    EXPECT_EQ(9, entry->get_Slot());
    EXPECT_EQ(2, entry->get_ReachedRound());
    EXPECT_EQ(1, entry->get_StateCode());
}

TEST_F(TournamentEntryTest, AnEntryTimeOutsideTheOleRangeRaisesAndKeepsTheTimeHeld)
{
    TournamentEntry* entry = TournamentEntryTestNew(5, 9, 2.0);
    const int64_t held = entry->get_EntryTime().ticks;
    EXPECT_EQ(Game::OleDate::kEpochTicks + 2 * 864000000000LL, held);
    for (double days : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 3e6, -7e5})
    {
        EXPECT_THROW(entry->SetEntryTimeFromOADate(days), ScriptingManagedException) << days;
        EXPECT_EQ(held, entry->get_EntryTime().ticks) << days;
    }
}

TEST_F(TournamentEntryTest, GetAndRemoveAtGiveNullOutsideTheListWithoutChangingIt)
{
    TournamentEntryList* list = TournamentEntryList::Create(0);
    list->Add(TournamentEntryTestNew(1, 11, 1.0));
    list->Add(TournamentEntryTestNew(2, 12, 2.0));
    list->Add(nullptr);
    ASSERT_EQ(2, list->Count()) << "null is ignored";
    for (int32_t index : {-1, -100, 2, 3})
    {
        EXPECT_EQ(nullptr, list->Get(index)) << index;
        EXPECT_EQ(nullptr, list->RemoveAt(index)) << index;
    }
    EXPECT_EQ(2, list->Count());
    TournamentEntry* second = list->Get(1);
    EXPECT_EQ(second, list->RemoveAt(1));
    EXPECT_EQ(1, list->Count());
}

TEST_F(TournamentEntryTest, LookupsTakeTheFirstInListOrder)
{
    TournamentEntryList* list = TournamentEntryList::Create(0);
    TournamentEntry* first = TournamentEntryTestNew(4, 21, 1.0);
    TournamentEntry* same = TournamentEntryTestNew(4, 22, 2.0);
    TournamentEntry* mine = TournamentEntryTestNew(77, 23, 3.0);
    list->Add(first);
    list->Add(same);
    list->Add(mine);
    list->Add(TournamentEntryTestNew(77, 24, 4.0));
    EXPECT_EQ(first, list->FindByTeamId(4));
    EXPECT_EQ(same, list->FindBySlot(22));
    EXPECT_EQ(mine, list->FindOwn());
    EXPECT_EQ(nullptr, list->FindByTeamId(5));
    EXPECT_EQ(nullptr, list->FindBySlot(99));

    EXPECT_EQ(nullptr, list->RemoveByTeamId(5));
    EXPECT_EQ(4, list->Count()) << "an absent id changes nothing";
    EXPECT_EQ(first, list->RemoveByTeamId(4));
    EXPECT_EQ(same, list->FindByTeamId(4));
}

TEST_F(TournamentEntryTest, SortByEntryTimeIsAscending)
{
    TournamentEntryList* list = TournamentEntryList::Create(0);
    const double days[] = {40.5, 3.0, 40.25, -1.5, 12.0};
    for (int32_t i = 0; i < 5; ++i)
        list->Add(TournamentEntryTestNew(i, i, days[i]));
    list->SortByEntryTime();
    const int32_t order[] = {3, 1, 4, 2, 0};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(order[i], list->Get(i)->get_TeamId()) << i;
}

TEST_F(TournamentEntryTest, AReleasedListIsEmptyAndIgnoresAdds)
{
    TournamentEntryList* list = TournamentEntryList::Create(0);
    list->Add(TournamentEntryTestNew(1, 1, 1.0));
    EXPECT_TRUE(list->HasItems());
    list->Release();
    EXPECT_FALSE(list->HasItems());
    list->Add(TournamentEntryTestNew(2, 2, 1.0));
    list->Clear();
    list->SortByEntryTime();
    EXPECT_EQ(0, list->Count());
    EXPECT_EQ(nullptr, list->Get(0));
    EXPECT_EQ(nullptr, list->FindByTeamId(1));
    EXPECT_EQ(nullptr, list->RemoveByTeamId(1));
}
}  // namespace
