#include "Game/Match/Actors/Tournament.h"
#include <algorithm>
#include "Game/Core/GameLog.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/LineupSlot.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
void TournamentLog(const char* format, int32_t round, int32_t index)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(round);
    args->Begin()[1] = ScriptBox(index);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}

int32_t TournamentPowerOfTwo(int32_t rounds)
{
    return rounds <= 0 ? 1 : (1 << std::min(rounds, 20));
}
}  // namespace

void TournamentState::Construct(int32_t rounds)
{
    ScriptingObject::Construct();
    m_Rounds = rounds;
    m_Status = 0;
    m_Round = 1;
}

void TournamentState::Load(int32_t status, int32_t roundIndex, bool flag, int32_t value)
{
    m_Status = status;
    m_Round = roundIndex + 1;
    m_Flag = flag;
    m_Value = value;
}

void TournamentEntrant::Construct(PlayerRecord* record, int32_t seed, int32_t teamId, bool isUser)
{
    ScriptingObject::Construct();
    m_Record = record;
    m_Seed = seed;
    m_TeamId = teamId;
    m_IsUser = isUser;
    if (record != nullptr)
        record->SetFormValue(2);
}

void TournamentEntrant::Accumulate(int32_t score, int32_t countA, int32_t countB, float value)
{
    m_Score += score;
    m_BestValue = std::max(m_BestValue, value);
    m_TotalCount += countA;
    m_BestCount = std::max(m_BestCount, countB);
}

void TournamentEntrant::SetTotals(int32_t score, int32_t totalCount, int32_t bestCount, float value)
{
    m_Score = score;
    m_BestValue = value;
    m_TotalCount = totalCount;
    m_BestCount = std::max(m_BestCount, bestCount);
}

int32_t TournamentEntrant::get_PlayerId()
{
    return m_Record != nullptr ? m_Record->get_Id() : 0;
}

int32_t TournamentEntrant::get_InstanceId()
{
    return m_Record != nullptr ? m_Record->get_InstanceId() : 0;
}

void TournamentSlot::Construct(TournamentEntrant* entrant)
{
    ScriptingObject::Construct();
    m_Entrant = entrant;
    m_MaxCountA = ScriptNotNull(entrant)->m_TotalCount;
    m_TimeLeft = kTime;
}

void TournamentSlot::Record(int32_t score, int32_t countA, int32_t countB, float value)
{
    m_Score = score;
    m_LastValue = value;
    m_BestValue = std::max(m_BestValue, value);
    m_CountB = countB;
    m_MaxCountB = std::max(m_MaxCountB, countB);
    m_CountA = countA;
    m_MaxCountA = std::max(m_MaxCountA, countA);
}

void TournamentSlot::Add(int32_t score, int32_t countA, int32_t countB, float value)
{
    m_Score += score;
    m_LastValue = value;
    m_BestValue = std::max(m_BestValue, value);
    m_CountB += countB;
    m_MaxCountB = std::max(m_MaxCountB, m_CountB);
    m_CountA += countA;
    m_MaxCountA = std::max(m_MaxCountA, m_CountA);
}

int32_t TournamentSlot::GetTotalScore()
{
    const int32_t entrantScore = ScriptNotNull(m_Entrant)->m_Score;
    return m_Finished ? entrantScore : m_Score + entrantScore;
}

void TournamentSlot::Reset()
{
    m_Tries = 0;
    m_Score = 0;
    m_BestValue = 0.0f;
    m_LastValue = 0.0f;
    m_Margin = 0;
    m_TimeLeft = kTime;
    m_Finished = false;
}

void TournamentSlot::SetTriesAndBest(int32_t tries, float best)
{
    m_Tries = tries;
    m_BestValue = best;
}

void TournamentSlot::SetTimes(float timeLeft, float timeMark)
{
    m_TimeLeft = timeLeft;
    m_TimeMark = timeMark;
}

void TournamentSlot::Finish(int32_t round, int32_t margin)
{
    m_Margin = margin;
    m_TimeLeft = 0.0f;
    ScriptNotNull(m_Entrant)->Accumulate(m_Score, m_CountA, m_MaxCountB, m_BestValue);
    m_Finished = true;
    if (margin >= 1)
        m_Entrant->m_LastRoundWon = round;
}

void TournamentMatchup::Construct(int32_t round, int32_t index, int32_t feedA, int32_t feedB)
{
    ScriptingObject::Construct();
    m_Round = round;
    m_Index = index;
    m_FeedA = feedA;
    m_FeedB = feedB;
}

TournamentSlot* TournamentMatchup::MakeSlot(TournamentEntrant* entrant)
{
    if (entrant == nullptr)
    {
        TournamentLog("Tournament: no entrant for round {0} matchup {1}", m_Round, m_Index);
        return nullptr;
    }
    if (entrant->m_IsUser)
        m_HasUser = true;
    return MatchNew<TournamentSlot>(entrant);
}

TournamentSlot* TournamentMatchup::SetSlotA(TournamentEntrant* entrant)
{
    TournamentSlot* slot = MakeSlot(entrant);
    if (slot != nullptr)
        m_SlotA = slot;
    return slot;
}

TournamentSlot* TournamentMatchup::SetSlotB(TournamentEntrant* entrant)
{
    TournamentSlot* slot = MakeSlot(entrant);
    if (slot != nullptr)
        m_SlotB = slot;
    return slot;
}

TournamentSlot* TournamentMatchup::GetWinner()
{
    if (HasBothSlots())
    {
        if (m_SlotA->m_Margin > 0)
            return m_SlotA;
        if (m_SlotB->m_Margin > 0)
            return m_SlotB;
    }
    TournamentLog("Tournament: round {0} matchup {1} has no winner", m_Round, m_Index);
    return nullptr;
}

TournamentSlot* TournamentMatchup::GetUserSlot()
{
    if (HasBothSlots() && m_HasUser)
    {
        if (m_SlotA->IsUser())
            return m_SlotA;
        if (m_SlotB->IsUser())
            return m_SlotB;
    }
    TournamentLog("Tournament: round {0} matchup {1} has no user slot", m_Round, m_Index);
    return nullptr;
}

TournamentSlot* TournamentMatchup::GetOpponentSlot()
{
    if (HasBothSlots() && m_HasUser)
    {
        if (!m_SlotA->IsUser())
            return m_SlotA;
        if (!m_SlotB->IsUser())
            return m_SlotB;
    }
    TournamentLog("Tournament: round {0} matchup {1} has no opponent slot", m_Round, m_Index);
    return nullptr;
}

bool TournamentMatchup::Resolve()
{
    if (!HasBothSlots())
    {
        TournamentLog("Tournament: round {0} matchup {1} lacks a slot", m_Round, m_Index);
        return false;
    }
    const int32_t a = m_SlotA->m_Score;
    const int32_t b = m_SlotB->m_Score;
    m_Played = true;
    m_SlotA->Finish(m_Round, a - b);
    m_SlotB->Finish(m_Round, b - a);
    return a != b;
}

void TournamentMatchupList::Construct(int32_t rounds)
{
    ScriptingObject::Construct();
    m_Rounds = rounds;
    m_Items = ScriptListNew<TournamentMatchup*>(TournamentPowerOfTwo(rounds) - 1);
}

TournamentMatchup* TournamentMatchupList::Add(int32_t round, int32_t index, int32_t feedA, int32_t feedB)
{
    if (TournamentMatchup* existing = Find(round, index))
    {
        TournamentLog("Tournament: round {0} already has matchup {1}", round, index);
        return existing;
    }
    TournamentMatchup* matchup = MatchNew<TournamentMatchup>(round, index, feedA, feedB);
    ScriptListAdd(m_Items, matchup);
    return matchup;
}

TournamentMatchup* TournamentMatchupList::Find(int32_t round, int32_t index)
{
    for (int32_t i = 0; i < ScriptListCount(m_Items); ++i)
    {
        TournamentMatchup* matchup = ScriptListGet(m_Items, i);
        if (matchup->m_Round == round && matchup->m_Index == index)
            return matchup;
    }
    return nullptr;
}

TournamentMatchup* TournamentMatchupList::FindByEntrants(int32_t round, int32_t seedA, int32_t seedB)
{
    for (int32_t i = 0; i < ScriptListCount(m_Items); ++i)
    {
        TournamentMatchup* matchup = ScriptListGet(m_Items, i);
        if (matchup->m_Round == round && matchup->HasBothSlots() && matchup->m_SlotA->GetSeed() == seedA && matchup->m_SlotB->GetSeed() == seedB)
            return matchup;
    }
    return nullptr;
}

ScriptingListOf<TournamentMatchup*>* TournamentMatchupList::GetRound(int32_t round, bool excludeUser)
{
    ScriptingListOf<TournamentMatchup*>* list = ScriptListNew<TournamentMatchup*>(TournamentPowerOfTwo(m_Rounds - 1));
    for (int32_t i = 0; i < ScriptListCount(m_Items); ++i)
    {
        TournamentMatchup* matchup = ScriptListGet(m_Items, i);
        if (matchup->m_Round == round && !(excludeUser && matchup->m_HasUser))
            ScriptListAdd(list, matchup);
    }
    return list;
}

bool TournamentMatchupList::IsRoundComplete(int32_t round)
{
    for (int32_t i = 0; i < ScriptListCount(m_Items); ++i)
    {
        TournamentMatchup* matchup = ScriptListGet(m_Items, i);
        if (matchup->m_Round == round && !matchup->m_Played)
            return false;
    }
    return true;
}

bool TournamentMatchupList::PlaceEntrant(TournamentEntrant* entrant)
{
    ScriptNotNull(entrant);
    for (int32_t i = 0; i < ScriptListCount(m_Items); ++i)
    {
        TournamentMatchup* matchup = ScriptListGet(m_Items, i);
        if (matchup->m_Round != 1)
            continue;
        if (matchup->m_FeedA == entrant->m_Seed)
            return matchup->SetSlotA(entrant) != nullptr;
        if (matchup->m_FeedB == entrant->m_Seed)
            return matchup->SetSlotB(entrant) != nullptr;
    }
    return false;
}

bool TournamentMatchupList::AdvanceWinner(TournamentMatchup* matchup)
{
    TournamentSlot* winner = ScriptNotNull(matchup)->GetWinner();
    if (winner == nullptr)
        return false;
    for (int32_t i = 0; i < ScriptListCount(m_Items); ++i)
    {
        TournamentMatchup* next = ScriptListGet(m_Items, i);
        if (next->m_Round != matchup->m_Round + 1)
            continue;
        if (next->m_FeedA == matchup->m_Index)
        {
            next->SetSlotA(winner->m_Entrant);
            return true;
        }
        if (next->m_FeedB == matchup->m_Index)
        {
            next->SetSlotB(winner->m_Entrant);
            return true;
        }
    }
    TournamentLog("Tournament: no matchup after round {0} takes the winner of matchup {1}", matchup->m_Round, matchup->m_Index);
    return false;
}

bool TournamentMatchupList::ResolveRound(int32_t round)
{
    for (int32_t i = 0; i < ScriptListCount(m_Items); ++i)
    {
        TournamentMatchup* matchup = ScriptListGet(m_Items, i);
        if (matchup->m_Round == round && !matchup->Resolve())
            return false;
    }
    if (m_Rounds < round + 1)
        return true;
    for (int32_t i = 0; i < ScriptListCount(m_Items); ++i)
    {
        TournamentMatchup* next = ScriptListGet(m_Items, i);
        if (next->m_Round != round + 1)
            continue;
        TournamentSlot* a = next->SetSlotA(GetWinnerEntrant(round, next->m_FeedA));
        TournamentSlot* b = next->SetSlotB(GetWinnerEntrant(round, next->m_FeedB));
        if (a == nullptr || b == nullptr)
            return false;
    }
    return true;
}

TournamentEntrant* TournamentMatchupList::GetWinnerEntrant(int32_t round, int32_t index)
{
    TournamentMatchup* matchup = Find(round, index);
    if (matchup == nullptr)
    {
        TournamentLog("Tournament: round {0} has no matchup {1}", round, index);
        return nullptr;
    }
    TournamentSlot* winner = matchup->GetWinner();
    return winner != nullptr ? winner->m_Entrant : nullptr;
}

void TournamentEntrantList::Construct(int32_t capacity)
{
    ScriptingObject::Construct();
    m_Items = ScriptListNew<TournamentEntrant*>(capacity);
}

TournamentEntrant* TournamentEntrantList::Add(TournamentEntrant* entrant)
{
    ScriptListAdd(m_Items, ScriptNotNull(entrant));
    return entrant;
}

TournamentEntrant* TournamentEntrantList::FindBySeed(int32_t seed)
{
    for (int32_t i = 0; i < ScriptListCount(m_Items); ++i)
    {
        TournamentEntrant* entrant = ScriptListGet(m_Items, i);
        if (entrant->m_Seed == seed)
            return entrant;
    }
    return nullptr;
}

TournamentEntrant* TournamentEntrantList::FindByInstanceId(int32_t instanceId)
{
    for (int32_t i = 0; i < ScriptListCount(m_Items); ++i)
    {
        TournamentEntrant* entrant = ScriptListGet(m_Items, i);
        if (entrant->get_InstanceId() == instanceId)
            return entrant;
    }
    return nullptr;
}

int32_t TournamentEntrantList::GetUserPlayerId()
{
    TournamentEntrant* user = FindUser();
    return user != nullptr ? user->get_PlayerId() : -1;
}

TournamentEntrant* TournamentEntrantList::FindUser()
{
    for (int32_t i = 0; i < ScriptListCount(m_Items); ++i)
    {
        TournamentEntrant* entrant = ScriptListGet(m_Items, i);
        if (entrant->m_IsUser)
            return entrant;
    }
    return nullptr;
}

int32_t TournamentEntrantList::get_Count()
{
    return ScriptListCount(m_Items);
}

void Tournament::Construct(int32_t rounds)
{
    ScriptingObject::Construct();
    m_State = MatchNew<TournamentState>(rounds);
    m_Matchups = MatchNew<TournamentMatchupList>(rounds);
    m_Entrants = MatchNew<TournamentEntrantList>(TournamentPowerOfTwo(rounds));
}

bool Tournament::IsRoundComplete()
{
    return ScriptNotNull(m_Matchups)->IsRoundComplete(get_RoundNumber());
}

TournamentMatchup* Tournament::GetUserMatchup(int32_t round)
{
    ScriptingListOf<TournamentMatchup*>* items = ScriptNotNull(m_Matchups)->m_Items;
    for (int32_t i = 0; i < ScriptListCount(items); ++i)
    {
        TournamentMatchup* matchup = ScriptListGet(items, i);
        if (matchup->m_Round == round && matchup->m_HasUser)
            return matchup;
    }
    return nullptr;
}

TournamentMatchup* Tournament::GetCurrentUserMatchup()
{
    return GetUserMatchup(get_RoundNumber());
}
ScriptingListOf<TournamentMatchup*>* Tournament::GetOpenMatchups()
{
    ScriptingListOf<TournamentMatchup*>* open = ScriptNotNull(m_Matchups)->GetRound(get_RoundNumber(), true);
    return ScriptListCount(open) != 0 ? open : nullptr;
}

int32_t Tournament::GetDisplayRound()
{
    TournamentState* state = ScriptNotNull(m_State);
    if (state->m_Rounds < state->m_Round)
        return state->m_Rounds;
    return state->m_Status == 2 || state->m_Flag ? state->m_Round : state->m_Round - 1;
}

bool Tournament::PlaceOpponentInLineup(MatchController* controller, int32_t round)
{
    MatchTeam* home = controller != nullptr ? controller->m_HomeTeam : nullptr;
    if (home == nullptr)
        return false;
    TournamentMatchup* matchup = GetUserMatchup(round);
    if (matchup == nullptr)
    {
        TournamentLog("Tournament: round {0} has no matchup of the user", round, 0);
        return false;
    }
    TournamentSlot* opponent = matchup->GetOpponentSlot();
    if (opponent == nullptr)
        return false;
    PlayerRecord* record = ScriptNotNull(opponent->m_Entrant)->m_Record;
    if (record == nullptr)
    {
        TournamentLog("Tournament: round {0} matchup {1} has an opponent without a player", matchup->m_Round, matchup->m_Index);
        return false;
    }

    // The opponent's own place when he is listed, else the leadoff's.
    ScriptingArrayOf<MatchPlayer*>* order = ScriptNotNull(home->m_BattingOrder);
    const int32_t playerId = record->get_Id();
    int32_t index = -1;
    bool found = false;
    for (int32_t i = 0; i < order->Length() && index < 0; ++i)
        if (MatchPlayer* listed = (*order)[i]; listed != nullptr && listed->m_PlayerId == playerId)
        {
            index = i;
            found = true;
        }
    for (int32_t i = 0; i < order->Length() && index < 0; ++i)
        if (MatchPlayer* listed = (*order)[i]; listed != nullptr && ScriptNotNull(listed->m_Lineup)->m_OrderIndex == 0)
            index = i;
    if (index < 0)
        return true;

    MatchPlayer* replaced = (*order)[index];
    LineupSlot* kept = ScriptNotNull(replaced->m_Lineup);
    const int32_t batterPosition = kept->m_FieldPosition;
    const int32_t battingOrder = found ? kept->m_OrderIndex : 0;
    MatchPlayer* newcomer = MatchPlayer::New(record, false);
    (*order)[index] = newcomer;
    newcomer->m_Lineup->m_OrderIndex = battingOrder;
    newcomer->m_Lineup->m_FieldPosition = record->get_Position();
    ScriptNotNull(home->m_Positions)->Set(batterPosition, newcomer);
    return true;
}

int32_t MatchupRoundComparer::Order(TournamentMatchup* a, TournamentMatchup* b)
{
    const int32_t roundA = ScriptNotNull(a)->m_Round;
    const int32_t roundB = ScriptNotNull(b)->m_Round;
    return roundA > roundB ? 1 : (roundA < roundB ? -1 : 0);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TournamentState, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentState");
NUVEX_SCRIPT_FIELD(Game::TournamentState, m_Rounds);
NUVEX_SCRIPT_FIELD(Game::TournamentState, m_Status);
NUVEX_SCRIPT_FIELD(Game::TournamentState, m_Round);
NUVEX_SCRIPT_FIELD(Game::TournamentState, m_Flag);
NUVEX_SCRIPT_FIELD(Game::TournamentState, m_Value);
NUVEX_SCRIPT_FIELD(Game::TournamentState, m_Ratio);
NUVEX_SCRIPT_METHOD_AS(Game::TournamentState, ".ctor", static_cast<void (Game::TournamentState::*)(int32_t)>(&Game::TournamentState::Construct));
NUVEX_SCRIPT_METHOD(Game::TournamentState, get_RoundIndex);
NUVEX_SCRIPT_METHOD(Game::TournamentState, set_RoundIndex);
NUVEX_SCRIPT_METHOD(Game::TournamentState, IsStatus0);
NUVEX_SCRIPT_METHOD(Game::TournamentState, IsStatus1);
NUVEX_SCRIPT_METHOD(Game::TournamentState, IsStatus2);
NUVEX_SCRIPT_METHOD(Game::TournamentState, Load);

NUVEX_SCRIPT_CLASS(Game::TournamentEntrant, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentEntrant");
NUVEX_SCRIPT_FIELD(Game::TournamentEntrant, m_Record);
NUVEX_SCRIPT_FIELD(Game::TournamentEntrant, m_Seed);
NUVEX_SCRIPT_FIELD(Game::TournamentEntrant, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::TournamentEntrant, m_IsUser);
NUVEX_SCRIPT_FIELD(Game::TournamentEntrant, m_LastRoundWon);
NUVEX_SCRIPT_FIELD(Game::TournamentEntrant, m_Score);
NUVEX_SCRIPT_FIELD(Game::TournamentEntrant, m_BestValue);
NUVEX_SCRIPT_FIELD(Game::TournamentEntrant, m_BestCount);
NUVEX_SCRIPT_FIELD(Game::TournamentEntrant, m_TotalCount);
NUVEX_SCRIPT_METHOD_AS(Game::TournamentEntrant, ".ctor",
                       static_cast<void (Game::TournamentEntrant::*)(Game::PlayerRecord*, int32_t, int32_t, bool)>(&Game::TournamentEntrant::Construct));
NUVEX_SCRIPT_METHOD(Game::TournamentEntrant, Accumulate);
NUVEX_SCRIPT_METHOD(Game::TournamentEntrant, SetTotals);
NUVEX_SCRIPT_METHOD(Game::TournamentEntrant, SetLastRoundWon);
NUVEX_SCRIPT_METHOD(Game::TournamentEntrant, get_PlayerId);
NUVEX_SCRIPT_METHOD(Game::TournamentEntrant, get_InstanceId);
NUVEX_SCRIPT_LIST(Game::TournamentEntrant*);

NUVEX_SCRIPT_CLASS(Game::TournamentSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentSlot");
NUVEX_SCRIPT_FIELD(Game::TournamentSlot, m_Entrant);
NUVEX_SCRIPT_FIELD(Game::TournamentSlot, m_Tries);
NUVEX_SCRIPT_FIELD(Game::TournamentSlot, m_Score);
NUVEX_SCRIPT_FIELD(Game::TournamentSlot, m_BestValue);
NUVEX_SCRIPT_FIELD(Game::TournamentSlot, m_LastValue);
NUVEX_SCRIPT_FIELD(Game::TournamentSlot, m_CountA);
NUVEX_SCRIPT_FIELD(Game::TournamentSlot, m_MaxCountA);
NUVEX_SCRIPT_FIELD(Game::TournamentSlot, m_MaxCountB);
NUVEX_SCRIPT_FIELD(Game::TournamentSlot, m_CountB);
NUVEX_SCRIPT_FIELD(Game::TournamentSlot, m_Margin);
NUVEX_SCRIPT_FIELD(Game::TournamentSlot, m_TimeLeft);
NUVEX_SCRIPT_FIELD(Game::TournamentSlot, m_TimeMark);
NUVEX_SCRIPT_FIELD(Game::TournamentSlot, m_Finished);
NUVEX_SCRIPT_METHOD_AS(Game::TournamentSlot, ".ctor",
                       static_cast<void (Game::TournamentSlot::*)(Game::TournamentEntrant*)>(&Game::TournamentSlot::Construct));
NUVEX_SCRIPT_METHOD(Game::TournamentSlot, Record);
NUVEX_SCRIPT_METHOD(Game::TournamentSlot, Add);
NUVEX_SCRIPT_METHOD(Game::TournamentSlot, Finish);
NUVEX_SCRIPT_METHOD(Game::TournamentSlot, GetTotalScore);
NUVEX_SCRIPT_METHOD(Game::TournamentSlot, Reset);
NUVEX_SCRIPT_METHOD(Game::TournamentSlot, SetTriesAndBest);
NUVEX_SCRIPT_METHOD(Game::TournamentSlot, SetTimes);
NUVEX_SCRIPT_METHOD(Game::TournamentSlot, IsUser);
NUVEX_SCRIPT_METHOD(Game::TournamentSlot, GetSeed);

NUVEX_SCRIPT_CLASS(Game::TournamentMatchup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentMatchup");
NUVEX_SCRIPT_FIELD(Game::TournamentMatchup, m_Round);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchup, m_Index);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchup, m_FeedA);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchup, m_FeedB);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchup, m_Done);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchup, m_Played);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchup, m_HasUser);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchup, m_SlotA);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchup, m_SlotB);
NUVEX_SCRIPT_METHOD_AS(Game::TournamentMatchup, ".ctor",
                       static_cast<void (Game::TournamentMatchup::*)(int32_t, int32_t, int32_t, int32_t)>(&Game::TournamentMatchup::Construct));
NUVEX_SCRIPT_METHOD(Game::TournamentMatchup, SetDone);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchup, SetSlotA);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchup, SetSlotB);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchup, HasBothSlots);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchup, IsTie);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchup, GetWinner);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchup, GetUserSlot);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchup, GetOpponentSlot);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchup, Resolve);
NUVEX_SCRIPT_LIST(Game::TournamentMatchup*);

NUVEX_SCRIPT_CLASS(Game::TournamentMatchupList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentMatchupList");
NUVEX_SCRIPT_FIELD(Game::TournamentMatchupList, m_Rounds);
NUVEX_SCRIPT_FIELD(Game::TournamentMatchupList, m_Items);
NUVEX_SCRIPT_METHOD_AS(Game::TournamentMatchupList, ".ctor",
                       static_cast<void (Game::TournamentMatchupList::*)(int32_t)>(&Game::TournamentMatchupList::Construct));
NUVEX_SCRIPT_METHOD(Game::TournamentMatchupList, Add);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchupList, Find);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchupList, FindByEntrants);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchupList, AdvanceWinner);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchupList, GetRound);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchupList, IsRoundComplete);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchupList, PlaceEntrant);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchupList, ResolveRound);
NUVEX_SCRIPT_METHOD(Game::TournamentMatchupList, GetWinnerEntrant);

NUVEX_SCRIPT_CLASS(Game::TournamentEntrantList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentEntrantList");
NUVEX_SCRIPT_FIELD(Game::TournamentEntrantList, m_Items);
NUVEX_SCRIPT_METHOD_AS(Game::TournamentEntrantList, ".ctor",
                       static_cast<void (Game::TournamentEntrantList::*)(int32_t)>(&Game::TournamentEntrantList::Construct));
NUVEX_SCRIPT_METHOD(Game::TournamentEntrantList, Add);
NUVEX_SCRIPT_METHOD(Game::TournamentEntrantList, FindBySeed);
NUVEX_SCRIPT_METHOD(Game::TournamentEntrantList, FindUser);
NUVEX_SCRIPT_METHOD(Game::TournamentEntrantList, FindByInstanceId);
NUVEX_SCRIPT_METHOD(Game::TournamentEntrantList, GetUserPlayerId);
NUVEX_SCRIPT_METHOD(Game::TournamentEntrantList, get_Count);

NUVEX_SCRIPT_CLASS(Game::Tournament, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Tournament");
NUVEX_SCRIPT_FIELD(Game::Tournament, m_State);
NUVEX_SCRIPT_FIELD(Game::Tournament, m_Matchups);
NUVEX_SCRIPT_FIELD(Game::Tournament, m_Entrants);
NUVEX_SCRIPT_METHOD_AS(Game::Tournament, ".ctor", static_cast<void (Game::Tournament::*)(int32_t)>(&Game::Tournament::Construct));
NUVEX_SCRIPT_METHOD(Game::Tournament, get_Rounds);
NUVEX_SCRIPT_METHOD(Game::Tournament, get_RoundNumber);
NUVEX_SCRIPT_METHOD(Game::Tournament, get_RoundIndex);
NUVEX_SCRIPT_METHOD(Game::Tournament, IsRoundComplete);
NUVEX_SCRIPT_METHOD(Game::Tournament, GetUserMatchup);
NUVEX_SCRIPT_METHOD(Game::Tournament, GetCurrentUserMatchup);
NUVEX_SCRIPT_METHOD(Game::Tournament, GetOpenMatchups);
NUVEX_SCRIPT_METHOD(Game::Tournament, GetDisplayRound);
NUVEX_SCRIPT_METHOD(Game::Tournament, PlaceOpponentInLineup);

NUVEX_SCRIPT_CLASS(Game::MatchupRoundComparer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchupRoundComparer");
NUVEX_SCRIPT_METHOD(Game::MatchupRoundComparer, Compare);
