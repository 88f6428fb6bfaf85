#include <gtest/gtest.h>
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/StreakRecord.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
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

TEST(PitchingStaff, InitStoresTheStatsItMakesInTheRuntimePlayers)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    Game::MatchTeam* team = StaffTeam(101, false);
    staff->Init(team, ScriptNew<Game::ScoreTotals>());
    for (int32_t slot = 0; slot < 9; ++slot)
    {
        Game::MatchPlayer* player = (*team->m_BattingOrder)[slot];
        EXPECT_EQ(staff->Find(101 + slot), player->m_Stats) << slot;
    }
    EXPECT_EQ(staff->Find(121), team->GetPitcher()->m_Stats);
    staff->Init(team, ScriptNew<Game::ScoreTotals>());
    EXPECT_EQ(10, ScriptListCount(staff->m_Records)) << "a second Init adds nobody twice";
    EXPECT_EQ(staff->Find(121), team->GetPitcher()->m_Stats);
}

TEST(PitchingStaff, InitGivesTheBullpenItsStatsToo)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    Game::MatchTeam* team = StaffTeam(101, false);
    team->m_PitchingStaff = ScriptNewArray<Game::MatchPlayer*>(11);
    (*team->m_PitchingStaff)[0] = team->GetPitcher();
    Game::MatchPlayer* reliever = StaffPlayer(131);
    (*team->m_PitchingStaff)[4] = reliever;
    staff->Init(team, ScriptNew<Game::ScoreTotals>());
    EXPECT_EQ(11, ScriptListCount(staff->m_Records)) << "the starter once, the reliever added";
    ASSERT_NE(nullptr, reliever->m_Stats);
    EXPECT_EQ(staff->Find(131), reliever->m_Stats);
    EXPECT_TRUE(reliever->m_Stats->get_LineupPending()) << "he has not pitched yet";
}

TEST(PitchingStaff, InitTakesAPlayersOwnStatsInPlaceOfTheEntryOfHisId)
{
    Game::MatchTeam* team = StaffTeam(101, false);
    // The roster lists player 104 too: his entry made from the roster gives
    // way to the runtime player's own stats, in the same place.
    Game::PlayerRecord* listed = ScriptNew<Game::PlayerRecord>();
    listed->m_Row = ScriptNew<Game::PlayerRow>();
    listed->m_Row->m_Id = 104;
    listed->m_InstanceId = 5104;
    team->m_Info->m_Roster = ScriptNewArray<Game::PlayerRecord*>(1);
    (*team->m_Info->m_Roster)[0] = listed;
    Game::MatchPlayer* player = (*team->m_BattingOrder)[3];
    Game::PlayerMatchStats* own = ScriptNew<Game::PlayerMatchStats>();
    player->m_Stats = own;
    Game::MatchPlayer* pitcher = team->GetPitcher();
    Game::PlayerMatchStats* pitcherOwn = Game::MatchNew<Game::PlayerMatchStats>(9121, 121, 0, 0);
    pitcher->m_Stats = pitcherOwn;

    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    staff->Init(team, ScriptNew<Game::ScoreTotals>());
    EXPECT_EQ(own, player->m_Stats);
    EXPECT_EQ(own, staff->Find(104));
    EXPECT_EQ(own, ScriptListGet(staff->m_Records, 0)) << "in the roster entry's place";
    EXPECT_EQ(10, ScriptListCount(staff->m_Records));
    EXPECT_EQ(104, own->m_PlayerId) << "stats without ids take the player's";
    EXPECT_EQ(7, own->m_TeamKey);
    ASSERT_NE(nullptr, own->m_Batting);
    EXPECT_EQ(70, own->m_Batting->m_TeamId);
    EXPECT_EQ(pitcherOwn, staff->Find(121));
    EXPECT_EQ(9121, pitcherOwn->m_InstanceId) << "ids already there stay";
    EXPECT_EQ(70, pitcherOwn->m_Pitching->m_TeamId);

    staff->ReInit(team);
    EXPECT_EQ(3, own->get_BattingSlot()) << "the staff registers the player's own stats";
    EXPECT_EQ(1, pitcherOwn->get_PitcherOrder());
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
    EXPECT_FALSE(staff->Contains(Game::MatchNew<Game::PlayerMatchStats>(3, 3, 0, 0)));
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
    Game::PlayerMatchStats* starter = alone->Ensure(1, 1);
    starter->StartPitching(1);
    starter->AddPitching(Game::PitcherStat::Outs, 27);
    starter->AddPitching(Game::PitcherStat::EarnedRuns, 4);
    alone->EndOfMatch();
    EXPECT_EQ(1, starter->GetPitching(Game::PitcherStat::CompleteGames));
    EXPECT_EQ(0, starter->GetPitching(Game::PitcherStat::QualityStarts)) << "4 earned runs";

    Game::PitchingStaff* relieved = ScriptNew<Game::PitchingStaff>();
    Game::PlayerMatchStats* first = relieved->Ensure(1, 1);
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
    Game::PlayerMatchStats* record = staff->Find(101);
    record->AddBatting(Game::BatterStat::Runs, 1);
    staff->Release();
    EXPECT_EQ(nullptr, staff->m_Records);
    EXPECT_EQ(nullptr, staff->m_Totals);
    EXPECT_EQ(0, staff->m_SideMark);
    EXPECT_EQ(0, record->GetBatting(Game::BatterStat::Runs));
    EXPECT_EQ(0, staff->Count());
}

TEST(PitchingStaff, APlayerInBothTheOrderAndTheStaffGetsOneEntry)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    Game::MatchTeam* team = StaffTeam(101, true);
    team->m_PitchingStaff = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kPitchingStaffSize);
    Game::MatchPlayer* twoWay = (*team->m_BattingOrder)[4];
    (*team->m_PitchingStaff)[0] = twoWay;
    (*team->m_PitchingStaff)[1] = StaffPlayer(131);
    staff->Init(team, ScriptNew<Game::ScoreTotals>());
    EXPECT_EQ(11, ScriptListCount(staff->m_Records)) << "nine batters, the pitcher and one reliever";
    EXPECT_EQ(twoWay->m_Stats, staff->Find(105));
    EXPECT_EQ(0, staff->m_SaveRequirement);
    EXPECT_NE(nullptr, staff->Find(131)->m_Streaks) << "the user's side keeps streaks";
    EXPECT_EQ(staff, staff->Find(131)->m_Team);
    Game::PitchingStaff* cpu = ScriptNew<Game::PitchingStaff>();
    cpu->Init(StaffTeam(301, false), ScriptNew<Game::ScoreTotals>());
    EXPECT_EQ(nullptr, cpu->Find(305)->m_Streaks);
}

TEST(PitchingStaff, RegisterStartersLeavesTheReservesOut)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    Game::MatchTeam* team = StaffTeam(101, false);
    (*team->m_BattingOrder)[10] = StaffPlayer(140);
    staff->Init(team, ScriptNew<Game::ScoreTotals>());
    staff->RegisterStarters(team);
    EXPECT_TRUE(staff->Find(109)->IsInGame());
    EXPECT_EQ(8, staff->Find(109)->get_BattingSlot());
    EXPECT_EQ(1, staff->Find(109)->GetBatting(Game::BatterStat::Games));
    EXPECT_FALSE(staff->Find(140)->IsInGame()) << "a bench player (index 10) has no lineup slot";
    EXPECT_TRUE(staff->Find(140)->get_LineupPending());
    EXPECT_EQ(1, staff->Find(121)->get_PitcherOrder());
}

TEST(PitchingStaff, NewGameClearsTheTotalsAndRecountCountsHitBatsmenAndPitchersErrors)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    Game::MatchTeam* team = StaffTeam(101, false);
    staff->Init(team, Game::MatchNew<Game::ScoreTotals>(3, 5, 1, 2));
    staff->ReInit(team);
    EXPECT_EQ(0, staff->m_Totals->m_Hits);
    EXPECT_EQ(0, staff->m_Totals->m_Errors);
    EXPECT_EQ(0, staff->m_Totals->m_WalksAndHitBatters);
    EXPECT_EQ(3, staff->m_Totals->m_Runs) << "the runs are the scoreboard's";

    staff->Find(101)->Single();
    staff->Find(102)->HitByPitch();
    staff->Find(103)->Walk();
    staff->Find(104)->Error(1, false);
    staff->Find(121)->Error(2, true);
    Game::PlayerMatchStats* bench = staff->Ensure(150, 150);
    bench->AddBatting(Game::BatterStat::Singles, 1);   // never in the lineup: not counted
    staff->m_Totals->ClearCounts();
    staff->RecountTotals();
    EXPECT_EQ(1, staff->m_Totals->m_Hits);
    EXPECT_EQ(2, staff->m_Totals->m_WalksAndHitBatters) << "a hit batter counts as a walk";
    EXPECT_EQ(3, staff->m_Totals->m_Errors) << "the pitcher's errors count too";

    staff->m_Totals = nullptr;
    staff->RecountTotals();
    staff->AddHits(1);
    staff->AddWalks(1);
    staff->AddErrors(1);
}

TEST(PitchingStaff, TheSlotQueriesFollowTheAppearances)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    Game::MatchTeam* team = StaffTeam(101, false);
    staff->Init(team, ScriptNew<Game::ScoreTotals>());
    staff->ReInit(team);
    EXPECT_EQ(1, staff->MaxOrderInSlot(3));
    EXPECT_EQ(0, staff->MaxOrderInSlot(12)) << "a slot nobody played";
    Game::PlayerMatchStats* pinch = staff->Ensure(160, 160);
    pinch->TakeLineupFrom(staff->Find(104));
    EXPECT_EQ(2, staff->MaxOrderInSlot(3)) << "after one pinch hitter";
    EXPECT_EQ(pinch, staff->FindBatter(3, 2));
    EXPECT_EQ(staff->Find(104), staff->FindBatter(3, 1));
    EXPECT_EQ(nullptr, staff->FindBatter(3, 3));
    EXPECT_EQ(pinch, staff->FindByInstanceId(160));
    EXPECT_EQ(nullptr, staff->FindByInstanceId(999));
}

TEST(PitchingStaff, EndOfMatchWithoutAStarterStillClosesEveryGame)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    staff->m_SideMark = 1;
    Game::PlayerMatchStats* batter = staff->Ensure(1, 1);
    batter->StartBatting(0, 1);
    batter->AddBatting(Game::BatterStat::HomeRuns, 1);
    Game::PlayerMatchStats* reliever = staff->Ensure(2, 2);
    reliever->StartPitching(2);
    staff->EndOfMatch();
    EXPECT_EQ(1, batter->GetStreak(1).get_Current()) << "closed without a pitcher of order 1";
    EXPECT_EQ(0, reliever->GetPitching(Game::PitcherStat::CompleteGames));

    Game::PitchingStaff* shutout = ScriptNew<Game::PitchingStaff>();
    shutout->m_SideMark = 1;
    Game::PlayerMatchStats* starter = shutout->Ensure(3, 3);
    starter->StartPitching(1);
    starter->AddPitching(Game::PitcherStat::Outs, 27);
    shutout->EndOfMatch();
    EXPECT_EQ(1, starter->GetPitching(Game::PitcherStat::QualityStarts));
    EXPECT_EQ(1, starter->GetPitching(Game::PitcherStat::CompleteGames));
    EXPECT_EQ(1, starter->GetPitching(Game::PitcherStat::Shutouts)) << "a complete game without an earned run";
    EXPECT_EQ(1, starter->GetStreak(7).get_Current()) << "his quality start counts for the streak of the same close";
}

TEST(PitchingStaff, TheSheetHoldsCopiesOfWhoPlayed)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    Game::MatchTeam* team = StaffTeam(101, true);
    staff->Init(team, ScriptNew<Game::ScoreTotals>());
    staff->ReInit(team);
    staff->Find(101)->SetStreak(0, true);
    Game::TeamStatSheet* sheet = staff->BuildSheet();
    EXPECT_EQ(7, sheet->m_SheetKey);
    EXPECT_EQ(70, sheet->m_TeamKey);
    EXPECT_EQ(9, ScriptListCount(sheet->m_Batters));
    EXPECT_EQ(1, ScriptListCount(sheet->m_Pitchers));
    ASSERT_NE(nullptr, sheet->m_Extras) << "the user's sheet has the streak list";
    EXPECT_EQ(10, ScriptListCount(sheet->m_Extras)) << "every player in the game";
    EXPECT_NE(staff->Find(101)->m_Batting, sheet->FindBatter(101));
    EXPECT_EQ(static_cast<int32_t>(Game::StreakCounter(1, 1).m_Value), sheet->FindExtra(101)->Get(0)) << "streak 0 at (1, 1)";
    staff->Find(101)->Single();
    EXPECT_EQ(0, sheet->FindBatter(101)->GetStat(static_cast<int32_t>(Game::BatterStat::Singles))) << "a copy";

    Game::PitchingStaff* cpu = ScriptNew<Game::PitchingStaff>();
    Game::MatchTeam* cpuTeam = StaffTeam(301, false);
    cpu->Init(cpuTeam, ScriptNew<Game::ScoreTotals>());
    cpu->ReInit(cpuTeam);
    EXPECT_EQ(nullptr, cpu->BuildSheet()->m_Extras);
}

TEST(PitchingStaff, AnEntryMadeForAPlayerCarriesHisRecordsInstanceId)
{
    Game::PitchingStaff* staff = ScriptNew<Game::PitchingStaff>();
    Game::MatchTeam* team = StaffTeam(101, false);
    Game::PlayerRecord* record = ScriptNew<Game::PlayerRecord>();
    record->set_InstanceId(555);
    (*team->m_BattingOrder)[2]->m_Record = record;
    staff->Init(team, ScriptNew<Game::ScoreTotals>());
    EXPECT_EQ(555, staff->Find(103)->m_InstanceId) << "the id the side's change reports carry";
    EXPECT_EQ(staff->Find(103), staff->FindByInstanceId(555));
    EXPECT_EQ(record->get_Position(), staff->Find(103)->m_Batting->get_PositionCode());
    EXPECT_EQ(104, staff->Find(104)->m_InstanceId) << "without a record the player id stands in";
}
