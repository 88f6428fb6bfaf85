#include <gtest/gtest.h>
#include <vector>
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/PlayLog.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using Game::MatchNew;
using Game::PlayLog;
using Game::PlayLogEvent;

PlayLogEvent* PlayLogTestEvent(int32_t sequence, int32_t inning, int32_t half, int32_t player, int32_t type)
{
    PlayLogEvent* event = ScriptNew<PlayLogEvent>();
    event->m_Sequence = sequence;
    event->m_Inning = inning;
    event->m_Half = half;
    event->m_Player = player;
    event->m_Type = type;
    event->m_FixedValue = 99;
    return event;
}

std::vector<int32_t> PlayLogTestSequences(ScriptingListOf<PlayLogEvent*>* events)
{
    std::vector<int32_t> sequences;
    for (int32_t i = 0; i < ScriptListCount(events); ++i)
        sequences.push_back(ScriptListGet(events, i)->m_Sequence);
    return sequences;
}

TEST(PlayLog, UnnumberedEventsAreNumberedInTheOrderAdded)
{
    PlayLog* log = ScriptNew<PlayLog>();
    for (int i = 0; i < 3; ++i)
        log->Add(PlayLogTestEvent(0, 1, 0, 7, 1));
    log->Add(PlayLogTestEvent(-4, 1, 0, 7, 1));
    log->Add(nullptr);
    EXPECT_EQ(4, log->get_Count());
    EXPECT_EQ(4, log->m_LastSequence);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(i + 1, log->GetAt(i)->m_Sequence);
}

TEST(PlayLog, NumberedEventsKeepTheirNumberAndOnlyRaiseTheLastSequence)
{
    struct Case
    {
        int32_t lastBefore;
        int32_t number;
        int32_t lastAfter;
        int32_t nextUnnumbered;
    };
    const Case cases[] = {
        {3, 10, 10, 11},  // ahead of the log: raises the last sequence
        {5, 2, 5, 6},     // behind the log: the last sequence stays
        {4, 4, 4, 5},     // equal
    };
    for (const Case& c : cases)
    {
        PlayLog* log = ScriptNew<PlayLog>();
        for (int32_t i = 0; i < c.lastBefore; ++i)
            log->Add(PlayLogTestEvent(0, 1, 0, 1, 1));
        log->Add(PlayLogTestEvent(c.number, 1, 0, 1, 1));
        EXPECT_EQ(c.number, log->GetAt(c.lastBefore)->m_Sequence);
        EXPECT_EQ(c.lastAfter, log->m_LastSequence) << c.number;
        PlayLogEvent* next = PlayLogTestEvent(0, 1, 0, 1, 1);
        log->Add(next);
        EXPECT_EQ(c.nextUnnumbered, next->m_Sequence) << c.number;
    }
}

TEST(PlayLog, GetAtAnswersNullOutsideTheLog)
{
    PlayLog* log = MatchNew<PlayLog>(4);
    EXPECT_EQ(nullptr, log->GetAt(0));
    log->Add(PlayLogTestEvent(0, 1, 0, 1, 1));
    EXPECT_NE(nullptr, log->GetAt(0));
    EXPECT_EQ(nullptr, log->GetAt(-1));
    EXPECT_EQ(nullptr, log->GetAt(log->get_Count()));
}

TEST(PlayLog, TheLogHasRoomForAtLeastSixteenEvents)
{
    EXPECT_EQ(16, ScriptListCapacity(MatchNew<PlayLog>(3)->m_Events));
    EXPECT_EQ(40, ScriptListCapacity(MatchNew<PlayLog>(40)->m_Events));
    EXPECT_EQ(16, ScriptListCapacity(ScriptNew<PlayLog>()->m_Events));
}

TEST(PlayLog, ClearAndResetEmptyTheLogAndRestartTheNumbering)
{
    for (bool reset : {false, true})
    {
        PlayLog* log = ScriptNew<PlayLog>();
        log->Add(PlayLogTestEvent(0, 1, 0, 1, 1));
        log->Add(PlayLogTestEvent(8, 1, 0, 1, 1));
        if (reset)
            log->Reset();
        else
            log->Clear();
        EXPECT_EQ(0, log->get_Count());
        EXPECT_EQ(0, log->m_LastSequence);
        PlayLogEvent* event = PlayLogTestEvent(0, 1, 0, 1, 1);
        log->Add(event);
        EXPECT_EQ(1, event->m_Sequence);
    }
}

TEST(PlayLog, ACopyClonesEveryEventAndIsIndependent)
{
    PlayLog* log = ScriptNew<PlayLog>();
    log->Add(PlayLogTestEvent(5, 2, 1, 30, 4));
    log->Add(PlayLogTestEvent(3, 1, 0, 20, 2));
    log->Add(PlayLogTestEvent(0, 3, 0, 10, 6));
    log->GetAt(0)->m_PlayerValueA = 11;
    log->GetAt(0)->m_PlayerValueB = 12;
    log->GetAt(0)->m_Value = 13;

    PlayLog* copy = log->Copy();
    ASSERT_EQ(3, copy->get_Count());
    EXPECT_EQ(log->m_LastSequence, copy->m_LastSequence);
    for (int32_t i = 0; i < 3; ++i)
    {
        PlayLogEvent* a = log->GetAt(i);
        PlayLogEvent* b = copy->GetAt(i);
        EXPECT_NE(a, b);
        EXPECT_EQ(ScriptingStringToUtf8(a->ToString()), ScriptingStringToUtf8(b->ToString()));
    }
    copy->GetAt(0)->m_Value = 99;
    copy->Add(PlayLogTestEvent(0, 1, 0, 1, 1));
    EXPECT_EQ(13, log->GetAt(0)->m_Value);
    EXPECT_EQ(3, log->get_Count());
    EXPECT_EQ(6, log->m_LastSequence);
}

TEST(PlayLog, ToStringShowsTheNineValuesInOrder)
{
    PlayLogEvent* event = PlayLogTestEvent(4, 7, 1, 1234, 19);
    event->m_PlayerValueA = 2;
    event->m_PlayerValueB = 3;
    event->m_Value = -1;
    EXPECT_EQ("#4 inning 7 half 1 player 1234 type 19 values 2 3 fixed 99 value -1",
              ScriptingStringToUtf8(event->ToString()));
}

TEST(PlayLog, SortBySequenceOrdersTheEventsAscending)
{
    PlayLog* log = ScriptNew<PlayLog>();
    log->SortBySequence();
    log->Add(PlayLogTestEvent(9, 1, 0, 1, 1));
    log->SortBySequence();
    log->Add(PlayLogTestEvent(2, 1, 0, 1, 1));
    log->Add(PlayLogTestEvent(5, 1, 0, 1, 1));
    log->SortBySequence();
    EXPECT_EQ((std::vector<int32_t>{2, 5, 9}), PlayLogTestSequences(log->m_Events));
}

TEST(PlayLog, CompareBySequenceAnswersTheSignOfTheDifference)
{
    PlayLogEvent* low = PlayLogTestEvent(2, 1, 0, 1, 1);
    PlayLogEvent* high = PlayLogTestEvent(7, 1, 0, 1, 1);
    EXPECT_EQ(1, PlayLog::CompareBySequence(high, low));
    EXPECT_EQ(-1, PlayLog::CompareBySequence(low, high));
    EXPECT_EQ(0, PlayLog::CompareBySequence(low, low));
}

// One log, queried by inning, player and type: every answer is a new list
// sorted by sequence, empty rather than null when nothing matches.
class PlayLogQueries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Log = ScriptNew<PlayLog>();
        m_Log->Add(PlayLogTestEvent(6, 1, 0, 10, 2));
        m_Log->Add(PlayLogTestEvent(2, 1, 0, 20, 1));
        m_Log->Add(PlayLogTestEvent(4, 1, 1, 10, 1));
        m_Log->Add(PlayLogTestEvent(3, 2, 0, 10, 1));
        m_Log->Add(PlayLogTestEvent(1, 1, 0, 10, 1));
    }
    PlayLog* m_Log = nullptr;
};

TEST_F(PlayLogQueries, ListsAreSortedBySequenceAndEmptyWhenNothingMatches)
{
    struct Case
    {
        const char* name;
        ScriptingListOf<PlayLogEvent*>* list;
        std::vector<int32_t> sequences;
    };
    const Case cases[] = {
        {"inning 1 top", m_Log->ListByInning(1, 0), {1, 2, 6}},
        {"inning 1 bottom", m_Log->ListByInning(1, 1), {4}},
        {"inning 5 top", m_Log->ListByInning(5, 0), {}},
        {"player 10 top", m_Log->ListByPlayer(10, 0), {1, 3, 6}},
        {"player 99 top", m_Log->ListByPlayer(99, 0), {}},
        {"type 1 top", m_Log->ListByType(1, 0), {1, 2, 3}},
        {"type 2 bottom", m_Log->ListByType(2, 1), {}},
    };
    for (const Case& c : cases)
    {
        ASSERT_NE(nullptr, c.list) << c.name;
        EXPECT_NE(m_Log->m_Events, c.list) << c.name;
        EXPECT_EQ(c.sequences, PlayLogTestSequences(c.list)) << c.name;
    }
    // The log itself keeps its insertion order.
    EXPECT_EQ((std::vector<int32_t>{6, 2, 4, 3, 1}), PlayLogTestSequences(m_Log->m_Events));
}

TEST_F(PlayLogQueries, FindLastByPlayerSearchesFromTheEnd)
{
    EXPECT_EQ(1, m_Log->FindLastByPlayer(10, 0)->m_Sequence);
    EXPECT_EQ(4, m_Log->FindLastByPlayer(10, 1)->m_Sequence);
    EXPECT_EQ(nullptr, m_Log->FindLastByPlayer(20, 1));
    EXPECT_EQ(nullptr, m_Log->FindLastByPlayer(30, 0));
}
}  // namespace
