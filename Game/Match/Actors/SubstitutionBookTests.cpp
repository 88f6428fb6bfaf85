#include <gtest/gtest.h>
#include "Game/Match/Actors/SubstitutionBook.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Runtime/Scripting/ScriptCollections.h"

TEST(SubstitutionBook, BooksPairsInOrderAndHandsOverTheListOnce)
{
    auto* book = ScriptNew<Game::SubstitutionBook>();
    ScriptingListOf<ScriptingObject*>* list = nullptr;
    EXPECT_FALSE(book->Add(7, 1)) << "not begun";
    EXPECT_FALSE(book->TakeList(list));
    book->Begin(true);
    EXPECT_TRUE(book->m_BattingSide);
    EXPECT_FALSE(book->TakeList(list)) << "an empty list";
    book->Begin(false);
    EXPECT_FALSE(book->m_BattingSide);
    EXPECT_TRUE(book->Add(7, 1));
    EXPECT_TRUE(book->Add(8, 7)) << "a chain is a list like any other";
    EXPECT_FALSE(book->Add(0, 2));
    EXPECT_FALSE(book->Add(3, -1));
    EXPECT_FALSE(book->Add(4, 4)) << "nobody replaces himself";
    ASSERT_TRUE(book->TakeList(list));
    ASSERT_EQ(2, ScriptListCount(list));
    auto* first = static_cast<Game::SubstitutionPair*>(ScriptListGet(list, 0));
    EXPECT_EQ(7, first->m_PlayerInId);
    EXPECT_EQ(1, first->m_PlayerOutId);
    EXPECT_EQ(8, static_cast<Game::SubstitutionPair*>(ScriptListGet(list, 1))->m_PlayerInId);
    EXPECT_FALSE(book->TakeList(list)) << "taken";
    EXPECT_EQ(nullptr, list);
    book->Begin(true);
    book->Add(5, 6);
    book->Clear();
    EXPECT_FALSE(book->TakeList(list));
}
