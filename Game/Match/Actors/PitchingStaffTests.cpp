#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{

struct StaffOutcomeCase
{
    const char* name;
    std::function<void(Game::PlayerMatchRecord*)> apply;
    std::vector<Game::BatterStat> batting;
    std::vector<Game::PitcherStat> pitching;
};

int32_t StaffBattingSum(Game::PlayerMatchRecord* record)
{
    int32_t sum = 0;
    for (int32_t i = 0; i < 18; ++i)
        sum += record->m_Batting->GetStat(i);
    return sum;
}

int32_t StaffPitchingSum(Game::PlayerMatchRecord* record)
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
    team->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
    for (int32_t slot = 0; slot < 9; ++slot)
        (*team->m_BattingOrder)[slot] = StaffPlayer(firstId + slot);
    team->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>>();
    team->m_Positions->Set(1, StaffPlayer(firstId + 20));
    return team;
}
}  // namespace

TEST(PlayerMatchRecord, EveryOutcomeAddsItsBatterAndPitcherCounters)
{
    const std::vector<StaffOutcomeCase> cases = {
        {"single", [](Game::PlayerMatchRecord* r) { r->Single(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::Singles}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HitsAllowed}},
        {"double", [](Game::PlayerMatchRecord* r) { r->Double(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::Doubles}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HitsAllowed}},
        {"triple", [](Game::PlayerMatchRecord* r) { r->Triple(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::Triples}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HitsAllowed}},
        {"home run", [](Game::PlayerMatchRecord* r) { r->HomeRun(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::HomeRuns}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HomeRunsAllowed, Game::PitcherStat::HitsAllowed}},
        {"walk", [](Game::PlayerMatchRecord* r) { r->Walk(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::Walks}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::Walks}},
        {"hit by pitch", [](Game::PlayerMatchRecord* r) { r->HitByPitch(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::HitByPitch}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::HitBatters}},
        {"sacrifice", [](Game::PlayerMatchRecord* r) { r->Sacrifice(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::Sacrifices}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::SacrificesAllowed, Game::PitcherStat::Outs}},
        {"strikeout", [](Game::PlayerMatchRecord* r) { r->Strikeout(); }, {Game::BatterStat::PlateAppearances, Game::BatterStat::Strikeouts}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::Strikeouts, Game::PitcherStat::Outs}},
        {"batted out", [](Game::PlayerMatchRecord* r) { r->BattedOut(); }, {Game::BatterStat::PlateAppearances}, {Game::PitcherStat::BattersFaced, Game::PitcherStat::Outs}},
        {"reached on error", [](Game::PlayerMatchRecord* r) { r->ReachedOnError(); }, {Game::BatterStat::PlateAppearances}, {Game::PitcherStat::BattersFaced}},
        {"plate appearance", [](Game::PlayerMatchRecord* r) { r->PlateAppearance(); }, {Game::BatterStat::PlateAppearances}, {Game::PitcherStat::BattersFaced}},
        {"steal", [](Game::PlayerMatchRecord* r) { r->StealAttempt(true); }, {Game::BatterStat::StealAttempts, Game::BatterStat::Steals}, {}},
        {"caught stealing", [](Game::PlayerMatchRecord* r) { r->StealAttempt(false); }, {Game::BatterStat::StealAttempts}, {}},
        {"run", [](Game::PlayerMatchRecord* r) { r->Run(); }, {Game::BatterStat::Runs}, {Game::PitcherStat::EarnedRuns}},
        {"runs batted in", [](Game::PlayerMatchRecord* r) { r->RunsBattedIn(1); }, {Game::BatterStat::RunsBattedIn}, {}},
        {"fielding error", [](Game::PlayerMatchRecord* r) { r->Error(1, false); }, {Game::BatterStat::Errors}, {}},
    };
    for (const StaffOutcomeCase& c : cases)
    {
        Game::PlayerMatchRecord* batter = Game::MatchNew<Game::PlayerMatchRecord>(1, 11, 7, 70);
        Game::PlayerMatchRecord* pitcher = Game::MatchNew<Game::PlayerMatchRecord>(2, 22, 8, 80);
        batter->m_Faced = pitcher;
        c.apply(batter);
        for (Game::BatterStat stat : c.batting)
            EXPECT_EQ(1, batter->GetBatting(stat)) << c.name << " batting counter " << static_cast<int>(stat);
        for (Game::PitcherStat stat : c.pitching)
            EXPECT_EQ(1, pitcher->GetPitching(stat)) << c.name << " pitching counter " << static_cast<int>(stat);
        EXPECT_EQ(static_cast<int32_t>(c.batting.size()), StaffBattingSum(batter)) << c.name << ": no other batting counter";
        EXPECT_EQ(static_cast<int32_t>(c.pitching.size()), StaffPitchingSum(pitcher)) << c.name << ": no other pitching counter";
        EXPECT_EQ(0, StaffPitchingSum(batter)) << c.name;
    }
}

TEST(PlayerMatchRecord, ARunnerWhoReachedOnAnErrorScoresUnearned)
{
    Game::PlayerMatchRecord* batter = Game::MatchNew<Game::PlayerMatchRecord>(1, 11, 7, 70);
    Game::PlayerMatchRecord* pitcher = Game::MatchNew<Game::PlayerMatchRecord>(2, 22, 8, 80);
    batter->m_Faced = pitcher;
    batter->ReachedOnError();
    EXPECT_TRUE(batter->get_IsMarked());
    batter->Run();
    EXPECT_EQ(1, batter->GetBatting(Game::BatterStat::Runs));
    EXPECT_EQ(0, pitcher->GetPitching(Game::PitcherStat::EarnedRuns));
}

TEST(PlayerMatchRecord, OutcomesWithoutAPitcherFacedCountForTheBatterOnly)
{
    Game::PlayerMatchRecord* batter = Game::MatchNew<Game::PlayerMatchRecord>(1, 11, 7, 70);
    batter->HomeRun();
    EXPECT_EQ(1, batter->GetBatting(Game::BatterStat::HomeRuns));
}

TEST(PlayerMatchRecord, PitcherOwnOutsErrorsAndAppearance)
{
    Game::PlayerMatchRecord* pitcher = Game::MatchNew<Game::PlayerMatchRecord>(2, 22, 8, 80);
    EXPECT_FALSE(pitcher->HasPitched());
    pitcher->StartPitching(2);
    EXPECT_EQ(2, pitcher->get_PitcherOrder());
    EXPECT_EQ(1, pitcher->GetPitching(Game::PitcherStat::Games));
    pitcher->PitcherOut();
    pitcher->Error(2, true);
    EXPECT_EQ(1, pitcher->GetPitching(Game::PitcherStat::Outs));
    EXPECT_EQ(2, pitcher->GetPitching(Game::PitcherStat::Errors));
    EXPECT_EQ(0, pitcher->GetBatting(Game::BatterStat::Errors));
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
    staff->Find(103)->AddBatting(Game::BatterStat::Runs, 2);
    staff->ReInit(team);
    EXPECT_EQ(0, staff->Find(103)->GetBatting(Game::BatterStat::Runs)) << "records start cleared";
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
    EXPECT_FALSE(staff->Contains(Game::MatchNew<Game::PlayerMatchRecord>(3, 3, 0, 0)));
}

TEST(PitchingStaff, ACopyIsIndependent)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    staff->Init(StaffTeam(101, true), Game::MatchNew<Game::ScoreTotals>(3, 5, 1, 2));
    staff->Find(121)->StartPitching(1);
    Game::PitchingStaff* copy = staff->Copy();
    staff->Find(121)->PitcherOut();
    staff->m_Totals->IncreaseRuns(1);
    EXPECT_EQ(0, copy->Find(121)->GetPitching(Game::PitcherStat::Outs));
    EXPECT_EQ(1, copy->Count());
    EXPECT_EQ(3, copy->m_Totals->m_Runs);
    EXPECT_EQ(1, copy->m_SideMark);
}

TEST(PitchingStaff, EndOfMatchGivesCompleteGamesAndQualityStarts)
{
    Game::PitchingStaff* alone = ScriptNew<Game::PitchingStaff>();
    Game::PlayerMatchRecord* starter = alone->Ensure(1, 1);
    starter->StartPitching(1);
    starter->AddPitching(Game::PitcherStat::Outs, 27);
    starter->AddPitching(Game::PitcherStat::EarnedRuns, 4);
    alone->EndOfMatch();
    EXPECT_EQ(1, starter->GetPitching(Game::PitcherStat::CompleteGames));
    EXPECT_EQ(0, starter->GetPitching(Game::PitcherStat::QualityStarts)) << "4 earned runs";

    Game::PitchingStaff* relieved = ScriptNew<Game::PitchingStaff>();
    Game::PlayerMatchRecord* first = relieved->Ensure(1, 1);
    first->StartPitching(1);
    first->AddPitching(Game::PitcherStat::Outs, 18);
    relieved->Ensure(2, 2)->StartPitching(2);
    relieved->EndOfMatch();
    EXPECT_EQ(0, first->GetPitching(Game::PitcherStat::CompleteGames));
    EXPECT_EQ(1, first->GetPitching(Game::PitcherStat::QualityStarts));
}

TEST(PitchingStaff, ReleaseDropsEverything)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    Game::MatchTeam* team = StaffTeam(101, true);
    staff->Init(team, ScriptNew<Game::ScoreTotals>());
    Game::PlayerMatchRecord* record = staff->Find(101);
    record->AddBatting(Game::BatterStat::Runs, 1);
    staff->Release();
    EXPECT_EQ(nullptr, staff->m_Records);
    EXPECT_EQ(nullptr, staff->m_Totals);
    EXPECT_EQ(0, staff->m_SideMark);
    EXPECT_EQ(0, record->GetBatting(Game::BatterStat::Runs));
    EXPECT_EQ(0, staff->Count());
}
