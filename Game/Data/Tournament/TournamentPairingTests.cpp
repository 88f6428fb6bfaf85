#include <gtest/gtest.h>
#include "Game/Data/Tournament/TournamentPairing.h"

namespace
{
using Game::TournamentPairing;

TournamentPairing* TournamentPairingTestFull()
{
    TournamentPairing* p = ScriptNew<TournamentPairing>();
    p->set_GroupKey(2);
    p->set_PairingId(3);
    p->set_State(1);
    p->set_Phase(1);
    p->set_SlotA(10);
    p->set_SlotB(11);
    p->set_ScoreA(4);
    p->set_ScoreB(-1);
    p->set_Winner(10);
    p->set_ResultKind(4);
    p->set_ExtraA(3);
    p->set_ExtraB(0);
    p->set_IsOwn(true);
    return p;
}

TEST(TournamentPairingTest, TheLoserIsTheOtherSideAndNoneWithoutAWinner)
{
    TournamentPairing* p = TournamentPairingTestFull();
    EXPECT_EQ(11, p->GetLoser());
    p->set_Winner(11);
    EXPECT_EQ(10, p->GetLoser());
    p->set_Winner(0);
    EXPECT_EQ(0, p->GetLoser());
    p->set_Winner(-3);
    EXPECT_EQ(0, p->GetLoser());
}

TEST(TournamentPairingTest, ClearKeepsPhaseResultKindExtrasAndTheOwnFlag)
{
    TournamentPairing* p = TournamentPairingTestFull();
    p->Clear();
    EXPECT_EQ(0, p->get_GroupKey());
    EXPECT_EQ(0, p->get_PairingId());
    EXPECT_EQ(0, p->get_State());
    EXPECT_EQ(0, p->get_SlotA());
    EXPECT_EQ(0, p->get_SlotB());
    EXPECT_EQ(0, p->get_ScoreA());
    EXPECT_EQ(0, p->get_ScoreB());
    EXPECT_EQ(0, p->get_Winner());
    EXPECT_EQ(1, p->get_Phase());
    EXPECT_EQ(4, p->get_ResultKind());
    EXPECT_EQ(3, p->get_ExtraA());
    EXPECT_TRUE(p->get_IsOwn());
}

TEST(TournamentPairingTest, CopyFromNeverTakesTheResultKindOrTheExtras)
{
    TournamentPairing* target = ScriptNew<TournamentPairing>();
    target->SetResultDetail(1, 7, 8);
    target->CopyFrom(nullptr);
    EXPECT_EQ(0, target->get_GroupKey()) << "null changes nothing";
    target->CopyFrom(TournamentPairingTestFull());
    EXPECT_EQ(2, target->get_GroupKey());
    EXPECT_EQ(3, target->get_PairingId());
    EXPECT_EQ(1, target->get_State());
    EXPECT_EQ(1, target->get_Phase());
    EXPECT_EQ(10, target->get_SlotA());
    EXPECT_EQ(11, target->get_SlotB());
    EXPECT_EQ(4, target->get_ScoreA());
    EXPECT_EQ(-1, target->get_ScoreB());
    EXPECT_EQ(10, target->get_Winner());
    EXPECT_TRUE(target->get_IsOwn());
    EXPECT_EQ(1, target->get_ResultKind());
    EXPECT_EQ(7, target->get_ExtraA());
    EXPECT_EQ(8, target->get_ExtraB());
}

TEST(TournamentPairingTest, SetResultFinishesThePairing)
{
    TournamentPairing* p = ScriptNew<TournamentPairing>();
    EXPECT_FALSE(p->IsFinished());
    p->SetResult(12, 5, 2);
    EXPECT_TRUE(p->IsFinished());
    EXPECT_EQ(12, p->get_Winner());
    EXPECT_EQ(5, p->get_ScoreA());
    EXPECT_EQ(2, p->get_ScoreB());
}

TEST(TournamentPairingTest, ResultTextsShowKindFourOnlyUnderASideWithAnExtra)
{
    struct Case
    {
        int32_t kind;
        int32_t extraA;
        int32_t extraB;
        int32_t textA;
        int32_t textB;
    };
    const Case cases[] = {
        {0, 3, 3, 0, 0},           {1, 0, 0, 950137, 950137}, {2, 0, 0, 950138, 950138},
        {3, 1, 0, 950139, 950139}, {4, 3, 0, 950140, 0},      {4, 0, 2, 0, 950140},
        {4, -1, 0, 0, 0},          {5, 1, 1, 0, 0},
    };
    for (const Case& c : cases)
    {
        TournamentPairing* p = ScriptNew<TournamentPairing>();
        p->SetResultDetail(c.kind, c.extraA, c.extraB);
        EXPECT_EQ(c.textA, p->GetResultTextId(false)) << c.kind << " " << c.extraA;
        EXPECT_EQ(c.textB, p->GetResultTextId(true)) << c.kind << " " << c.extraB;
    }
}
}  // namespace
