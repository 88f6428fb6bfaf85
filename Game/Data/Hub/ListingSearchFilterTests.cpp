#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "Game/Data/Hub/ListingSearchFilter.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using namespace Game;

// What the fake local search saw, and what it answers.
struct ListingSearchFake
{
    bool succeed = true;
    int32_t rowCount = 0;
    int32_t rowsHanded = 0;
    ListingQuery seen;
};
ListingSearchFake g_ListingSearchFake;

bool ListingSearchFakeRun(const ListingQuery& query, ListingQueryRow onRow, void* context)
{
    g_ListingSearchFake.seen = query;
    if (!g_ListingSearchFake.succeed)
        return false;
    for (int32_t id = 1; id <= g_ListingSearchFake.rowCount; ++id)
    {
        ++g_ListingSearchFake.rowsHanded;
        if (!onRow(context, id))
            break;
    }
    return true;
}

class ListingSearchFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_ListingSearchFake = ListingSearchFake();
        SetListingQueryRunner(&ListingSearchFakeRun);
        SetGameUi(&m_Ui);
    }
    void TearDown() override
    {
        SetGameUi(nullptr);
        SetListingQueryRunner(nullptr);
    }
    RecordingGameUi m_Ui;
};

TEST_F(ListingSearchFilterTest, ANewFilterIsUnsetAndResetZeroesIt)
{
    ListingSearchFilter* filter = ScriptNew<ListingSearchFilter>();
    EXPECT_EQ((std::vector<int32_t>{-1, -1, -1}), (std::vector<int32_t>{filter->m_Filter1, filter->m_Filter2, filter->m_Filter3}));
    EXPECT_EQ("", ScriptingStringToUtf8(filter->m_Text));
    ScriptListAdd(filter->m_Keys, 3);
    ScriptListAdd(filter->m_ResultIds, 4);
    ScriptListAdd(filter->m_Codes, static_cast<uint8_t>(5));
    filter->m_Text = ScriptingStringNew("x");
    filter->Reset();
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0, 0, 0}), (std::vector<int32_t>{filter->m_Filter1, filter->m_Filter2, filter->m_Filter3, filter->m_Keys->m_Size,
                                                                           filter->m_ResultIds->m_Size, filter->m_Codes->m_Size}));
    EXPECT_EQ("", ScriptingStringToUtf8(filter->m_Text));
}

TEST_F(ListingSearchFilterTest, CopyFromSharesTheKeysAndCopiesTheResultsAndCodes)
{
    ListingSearchFilter* from = ScriptNew<ListingSearchFilter>();
    from->m_Filter1 = 1;
    from->m_Filter2 = 2;
    from->m_Filter3 = 3;
    from->m_Text = ScriptingStringNew("ab");
    ScriptListAdd(from->m_ResultIds, 7);
    ScriptListAdd(from->m_Codes, static_cast<uint8_t>(9));
    ListingSearchFilter* to = ScriptNew<ListingSearchFilter>();
    ScriptListAdd(to->m_ResultIds, 99);
    ScriptingListOf<int32_t>* ownResults = to->m_ResultIds;
    to->CopyFrom(from);
    EXPECT_EQ(from->m_Keys, to->m_Keys) << "the same list object";
    EXPECT_EQ(ownResults, to->m_ResultIds) << "its own list, refilled";
    ASSERT_EQ(1, to->m_ResultIds->m_Size);
    EXPECT_EQ(7, ScriptListGet(to->m_ResultIds, 0));
    EXPECT_EQ(9, ScriptListGet(to->m_Codes, 0));
    EXPECT_EQ("ab", ScriptingStringToUtf8(to->m_Text));
    EXPECT_EQ(3, to->m_Filter3);
}

TEST_F(ListingSearchFilterTest, TheSearchBindsTheUsersTextAndKeysApartFromTheStatement)
{
    ListingSearchFilter* filter = ScriptNew<ListingSearchFilter>();
    const std::string text = "O'Brien\"; DROP TABLE player; --";
    filter->m_Text = ScriptingStringNew(text.c_str());
    filter->m_Filter1 = 4;
    filter->m_Filter2 = 5;
    filter->m_Filter3 = 6;
    ScriptListAdd(filter->m_Keys, 11);
    ScriptListAdd(filter->m_Keys, 12);
    g_ListingSearchFake.rowCount = 3;
    ASSERT_TRUE(filter->LoadResultIds());
    const ListingQuery& seen = g_ListingSearchFake.seen;
    EXPECT_EQ(text, seen.text);
    EXPECT_EQ((std::vector<int32_t>{4, 5, 6}), (std::vector<int32_t>{seen.filters[0], seen.filters[1], seen.filters[2]}));
    EXPECT_EQ((std::vector<int32_t>{11, 12}), seen.keys);
    EXPECT_EQ(std::string::npos, seen.statement.find("Brien")) << "the text is no part of the statement";
    EXPECT_EQ(std::string::npos, seen.statement.find("11"));
    EXPECT_EQ(6, std::count(seen.statement.begin(), seen.statement.end(), '?')) << "text, three filters, two keys";
    EXPECT_EQ(3, filter->m_ResultIds->m_Size);
    EXPECT_TRUE(m_Ui.Calls().empty());
}

TEST_F(ListingSearchFilterTest, TheSearchKeepsTheFirstThousandIdsAndAFailureKeepsTheOldOnes)
{
    ListingSearchFilter* filter = ScriptNew<ListingSearchFilter>();
    g_ListingSearchFake.rowCount = 1500;
    ASSERT_TRUE(filter->LoadResultIds());
    EXPECT_EQ(1000, filter->m_ResultIds->m_Size);
    EXPECT_EQ(1000, ScriptListGet(filter->m_ResultIds, 999));
    EXPECT_EQ(1000, g_ListingSearchFake.rowsHanded) << "the search stops once it holds 1000";

    g_ListingSearchFake.succeed = false;
    EXPECT_FALSE(filter->LoadResultIds());
    EXPECT_EQ(1000, filter->m_ResultIds->m_Size) << "a failed search keeps the last result";
    ASSERT_EQ(1u, m_Ui.Calls().size());
    EXPECT_EQ("ShowText 0 930438 0", m_Ui.Calls()[0]);
    SetListingQueryRunner(nullptr);
    EXPECT_FALSE(filter->LoadResultIds()) << "no local search: a failure";
}
}  // namespace
