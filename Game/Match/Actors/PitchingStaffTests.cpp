#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::BatterStat;
using Game::PitcherStat;
using Game::PlayerMatchRecord;

struct StaffOutcomeCase
{
    const char* name;
    std::function<void(PlayerMatchRecord*)> apply;
    std::vector<BatterStat> batting;
    std::vector<PitcherStat> pitching;
};

int32_t StaffBattingSum(PlayerMatchRecord* record)
{
    int32_t sum = 0;
    for (int32_t i = 0; i < 18; ++i)
        sum += record->m_Batting->GetStat(i);
    return sum;
}

int32_t StaffPitchingSum(PlayerMatchRecord* record)
{
    int32_t sum = 0;
    for (int32_t i = 0; i < 18; ++i)
        sum += record->m_Pitching->GetStat(i);
    return sum;
}

Game::MatchPlayer* StaffPlayer(int32_t id)
{
    Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
    player->m_PlayerId = id;
    return player;
}

Game::MatchTeam* StaffTeam(int32_t firstId, bool user)
{
    Game::MatchTeam* team = ScriptNew<Game::MatchTeam>();
    team->m_Info = ScriptNew<Game::TeamInfo>();
    team->m_Info->m_IsUser = user;
    team->m_Info->m_OwnerKey = 7;
    team->m_Info->m_TeamId = 70;
    team->m_BattingOrder = ScriptListNew<Game::MatchPlayer*>(9);
    for (int32_t slot = 0; slot < 9; ++slot)
        ScriptListAdd(team->m_BattingOrder, StaffPlayer(firstId + slot));
    team->m_Pitcher = StaffPlayer(firstId + 20);
    return team;
}
}  // namespace

TEST(PlayerMatchRecord, EveryOutcomeAddsItsBatterAndPitcherCounters)
{
    const std::vector<StaffOutcomeCase> cases = {
        {"single", [](PlayerMatchRecord* r) { r->Single(); }, {BatterStat::PlateAppearances, BatterStat::Singles}, {PitcherStat::BattersFaced, PitcherStat::HitsAllowed}},
        {"double", [](PlayerMatchRecord* r) { r->Double(); }, {BatterStat::PlateAppearances, BatterStat::Doubles}, {PitcherStat::BattersFaced, PitcherStat::HitsAllowed}},
        {"triple", [](PlayerMatchRecord* r) { r->Triple(); }, {BatterStat::PlateAppearances, BatterStat::Triples}, {PitcherStat::BattersFaced, PitcherStat::HitsAllowed}},
        {"home run", [](PlayerMatchRecord* r) { r->HomeRun(); }, {BatterStat::PlateAppearances, BatterStat::HomeRuns}, {PitcherStat::BattersFaced, PitcherStat::HomeRunsAllowed, PitcherStat::HitsAllowed}},
        {"walk", [](PlayerMatchRecord* r) { r->Walk(); }, {BatterStat::PlateAppearances, BatterStat::Walks}, {PitcherStat::BattersFaced, PitcherStat::Walks}},
        {"hit by pitch", [](PlayerMatchRecord* r) { r->HitByPitch(); }, {BatterStat::PlateAppearances, BatterStat::HitByPitch}, {PitcherStat::BattersFaced, PitcherStat::HitBatters}},
        {"sacrifice", [](PlayerMatchRecord* r) { r->Sacrifice(); }, {BatterStat::PlateAppearances, BatterStat::Sacrifices}, {PitcherStat::BattersFaced, PitcherStat::SacrificesAllowed, PitcherStat::Outs}},
        {"strikeout", [](PlayerMatchRecord* r) { r->Strikeout(); }, {BatterStat::PlateAppearances, BatterStat::Strikeouts}, {PitcherStat::BattersFaced, PitcherStat::Strikeouts, PitcherStat::Outs}},
        {"batted out", [](PlayerMatchRecord* r) { r->BattedOut(); }, {BatterStat::PlateAppearances}, {PitcherStat::BattersFaced, PitcherStat::Outs}},
        {"reached on error", [](PlayerMatchRecord* r) { r->ReachedOnError(); }, {BatterStat::PlateAppearances}, {PitcherStat::BattersFaced}},
        {"plate appearance", [](PlayerMatchRecord* r) { r->PlateAppearance(); }, {BatterStat::PlateAppearances}, {PitcherStat::BattersFaced}},
        {"steal", [](PlayerMatchRecord* r) { r->StealAttempt(true); }, {BatterStat::StealAttempts, BatterStat::Steals}, {}},
        {"caught stealing", [](PlayerMatchRecord* r) { r->StealAttempt(false); }, {BatterStat::StealAttempts}, {}},
        {"run", [](PlayerMatchRecord* r) { r->Run(); }, {BatterStat::Runs}, {PitcherStat::EarnedRuns}},
        {"runs batted in", [](PlayerMatchRecord* r) { r->RunsBattedIn(1); }, {BatterStat::RunsBattedIn}, {}},
        {"fielding error", [](PlayerMatchRecord* r) { r->Error(1, false); }, {BatterStat::Errors}, {}},
    };
    for (const StaffOutcomeCase& c : cases)
    {
        PlayerMatchRecord* batter = Game::MatchNew<PlayerMatchRecord>(1, 11, 7, 70);
        PlayerMatchRecord* pitcher = Game::MatchNew<PlayerMatchRecord>(2, 22, 8, 80);
        batter->m_Faced = pitcher;
        c.apply(batter);
        for (BatterStat stat : c.batting)
            EXPECT_EQ(1, batter->GetBatting(stat)) << c.name << " batting counter " << static_cast<int>(stat);
        for (PitcherStat stat : c.pitching)
            EXPECT_EQ(1, pitcher->GetPitching(stat)) << c.name << " pitching counter " << static_cast<int>(stat);
        EXPECT_EQ(static_cast<int32_t>(c.batting.size()), StaffBattingSum(batter)) << c.name << ": no other batting counter";
        EXPECT_EQ(static_cast<int32_t>(c.pitching.size()), StaffPitchingSum(pitcher)) << c.name << ": no other pitching counter";
        EXPECT_EQ(0, StaffPitchingSum(batter)) << c.name;
    }
}

TEST(PlayerMatchRecord, ARunnerWhoReachedOnAnErrorScoresUnearned)
{
    PlayerMatchRecord* batter = Game::MatchNew<PlayerMatchRecord>(1, 11, 7, 70);
    PlayerMatchRecord* pitcher = Game::MatchNew<PlayerMatchRecord>(2, 22, 8, 80);
    batter->m_Faced = pitcher;
    batter->ReachedOnError();
    EXPECT_TRUE(batter->get_IsMarked());
    batter->Run();
    EXPECT_EQ(1, batter->GetBatting(BatterStat::Runs));
    EXPECT_EQ(0, pitcher->GetPitching(PitcherStat::EarnedRuns));
}

TEST(PlayerMatchRecord, OutcomesWithoutAPitcherFacedCountForTheBatterOnly)
{
    PlayerMatchRecord* batter = Game::MatchNew<PlayerMatchRecord>(1, 11, 7, 70);
    batter->HomeRun();
    EXPECT_EQ(1, batter->GetBatting(BatterStat::HomeRuns));
}

TEST(PlayerMatchRecord, PitcherOwnOutsErrorsAndAppearance)
{
    PlayerMatchRecord* pitcher = Game::MatchNew<PlayerMatchRecord>(2, 22, 8, 80);
    EXPECT_FALSE(pitcher->HasPitched());
    pitcher->StartPitching(2);
    EXPECT_EQ(2, pitcher->get_PitcherOrder());
    EXPECT_EQ(1, pitcher->GetPitching(PitcherStat::Games));
    pitcher->PitcherOut();
    pitcher->Error(2, true);
    EXPECT_EQ(1, pitcher->GetPitching(PitcherStat::Outs));
    EXPECT_EQ(2, pitcher->GetPitching(PitcherStat::Errors));
    EXPECT_EQ(0, pitcher->GetBatting(BatterStat::Errors));
    pitcher->StartBatting(4, 2);
    EXPECT_EQ(4, pitcher->get_BattingSlot());
    EXPECT_EQ(2, pitcher->get_Appearance());
    pitcher->Clear();
    EXPECT_FALSE(pitcher->HasPitched());
    EXPECT_EQ(0, StaffPitchingSum(pitcher));
}

TEST(PitchingStaff, InitTakesTheSideMarksAndMakesARecordPerPlayer)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    Game::ScoreTotals* totals = ScriptNew<Game::ScoreTotals>();
    staff->Init(StaffTeam(101, true), totals);
    EXPECT_EQ(1, staff->m_SideMark);
    EXPECT_EQ(7, staff->m_TeamKey);
    EXPECT_EQ(70, staff->m_TeamId);
    EXPECT_EQ(totals, staff->m_Totals);
    EXPECT_EQ(10, ScriptListCount(staff->m_Records));
    EXPECT_EQ(7, staff->Find(105)->m_TeamKey);
    EXPECT_EQ(nullptr, staff->Find(0));
    EXPECT_EQ(nullptr, staff->Find(999));
}

TEST(PitchingStaff, ReInitRegistersTheBattingOrderAndTheStarter)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    Game::MatchTeam* team = StaffTeam(101, false);
    staff->Init(team, ScriptNew<Game::ScoreTotals>());
    staff->Find(103)->AddBatting(BatterStat::Runs, 2);
    staff->ReInit(team);
    EXPECT_EQ(0, staff->Find(103)->GetBatting(BatterStat::Runs)) << "records start cleared";
    EXPECT_EQ(2, staff->Find(103)->get_BattingSlot());
    EXPECT_EQ(1, staff->Find(103)->get_Appearance());
    EXPECT_EQ(1, staff->Count());
    EXPECT_EQ(staff->Find(121), staff->ByOrder(1));
    EXPECT_EQ(nullptr, staff->ByOrder(2));
    EXPECT_EQ(nullptr, staff->ByOrder(0));
}

TEST(PitchingStaff, CountIsTheHighestPitchingOrder)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    staff->Ensure(1, 1)->StartPitching(1);
    staff->Ensure(2, 2)->StartPitching(3);
    staff->Ensure(3, 3)->StartPitching(2);
    EXPECT_EQ(3, staff->Count());
    EXPECT_EQ(2, staff->ByOrder(3)->m_PlayerId);
    EXPECT_TRUE(staff->Contains(staff->Find(3)));
    EXPECT_FALSE(staff->Contains(Game::MatchNew<PlayerMatchRecord>(3, 3, 0, 0)));
}

TEST(PitchingStaff, ACopyIsIndependent)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    staff->Init(StaffTeam(101, true), Game::MatchNew<Game::ScoreTotals>(3, 5, 1, 2));
    staff->Find(121)->StartPitching(1);
    Game::PitchingStaff* copy = staff->Copy();
    staff->Find(121)->PitcherOut();
    staff->m_Totals->IncreaseRuns(1);
    EXPECT_EQ(0, copy->Find(121)->GetPitching(PitcherStat::Outs));
    EXPECT_EQ(1, copy->Count());
    EXPECT_EQ(3, copy->m_Totals->m_Runs);
    EXPECT_EQ(1, copy->m_SideMark);
}

TEST(PitchingStaff, EndOfMatchGivesCompleteGamesAndQualityStarts)
{
    Game::PitchingStaff* alone = ScriptNew<Game::PitchingStaff>();
    PlayerMatchRecord* starter = alone->Ensure(1, 1);
    starter->StartPitching(1);
    starter->AddPitching(PitcherStat::Outs, 27);
    starter->AddPitching(PitcherStat::EarnedRuns, 4);
    alone->EndOfMatch();
    EXPECT_EQ(1, starter->GetPitching(PitcherStat::CompleteGames));
    EXPECT_EQ(0, starter->GetPitching(PitcherStat::QualityStarts)) << "4 earned runs";

    Game::PitchingStaff* relieved = ScriptNew<Game::PitchingStaff>();
    PlayerMatchRecord* first = relieved->Ensure(1, 1);
    first->StartPitching(1);
    first->AddPitching(PitcherStat::Outs, 18);
    relieved->Ensure(2, 2)->StartPitching(2);
    relieved->EndOfMatch();
    EXPECT_EQ(0, first->GetPitching(PitcherStat::CompleteGames));
    EXPECT_EQ(1, first->GetPitching(PitcherStat::QualityStarts));
}

TEST(PitchingStaff, ReleaseDropsEverything)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    Game::MatchTeam* team = StaffTeam(101, true);
    staff->Init(team, ScriptNew<Game::ScoreTotals>());
    PlayerMatchRecord* record = staff->Find(101);
    record->AddBatting(BatterStat::Runs, 1);
    staff->Release();
    EXPECT_EQ(nullptr, staff->m_Records);
    EXPECT_EQ(nullptr, staff->m_Totals);
    EXPECT_EQ(0, staff->m_SideMark);
    EXPECT_EQ(0, record->GetBatting(BatterStat::Runs));
    EXPECT_EQ(0, staff->Count());
}
