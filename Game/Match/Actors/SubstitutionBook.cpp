#include "Game/Match/Actors/SubstitutionBook.h"
#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>
#include "Game/Match/Actors/LineupEditEntry.h"
#include "Game/Match/Actors/LineupSlot.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
// The pitcher position a swap between two fielders may not touch.
constexpr int32_t kSubstitutionNoPitcherPosition = 13;

using SubstitutionChanges = std::deque<std::pair<int32_t, int32_t>>;

// The player at a position of a team, or null.
MatchPlayer* SubstitutionPlayerAt(MatchTeam* team, int32_t position)
{
    MatchPlayer* player = nullptr;
    ScriptingDictionaryOf<int32_t, MatchPlayer*>* positions = ScriptNotNull(team)->get_Positions();
    if (positions != nullptr)
        positions->TryGetValue(position, player);
    return player;
}

int32_t SubstitutionIdOf(MatchPlayer* player)
{
    return player != nullptr ? player->get_PlayerId() : 0;
}

// The chain of moves that brought player b to index a of the edited lineup:
// each move found is applied to the live array at once, so that no move is
// counted twice. Answers the index the live player of a went to, or -1 when
// the chain cannot be resolved (then nothing is added at that point).
int32_t SubstitutionResolve(int32_t a, int32_t b, const std::vector<int32_t>& edited, std::vector<int32_t>& live, SubstitutionChanges& changes)
{
    const int32_t count = static_cast<int32_t>(edited.size());
    for (int32_t i = 0; i < count; ++i)
    {
        if (edited[i] == 0 || live[i] == 0)
            return -1;
        if (edited[i] != live[a])
            continue;
        if (live[i] == b)
        {
            changes.emplace_front(b, live[a]);
        }
        else
        {
            const int32_t e = SubstitutionResolve(i, b, edited, live, changes);
            if (e == -1)
                return -1;
            changes.emplace_front(live[e], live[a]);
        }
        std::swap(live[i], live[a]);
        return i;
    }
    return -1;
}
}  // namespace

void SubstitutionBook::Construct()
{
    ScriptingObject::Construct();
    m_BenchPitchers = ScriptListNew<LineupEditEntry*>(0);
    m_BenchBatters = ScriptListNew<LineupEditEntry*>(0);
    m_UsedIds = ScriptListNew<int32_t>(0);
    m_Slots = nullptr;
    m_Open = false;
    m_BattingSide = false;
}

MatchTeam* SubstitutionBook::get_BattingTeam()
{
    return MatchContext::GetBattingTeam();
}

MatchTeam* SubstitutionBook::get_FieldingTeam()
{
    return MatchContext::GetFieldingTeam();
}

MatchPlayer* SubstitutionBook::GetOffenceSlotPlayer(int32_t k)
{
    if (k >= 1 && k <= 3)
        return MatchContext::GetPlayerAtPosition(10 + k);
    if (k == 4)
        return ScriptNotNull(get_BattingTeam())->GetCurrentBatter();
    return nullptr;
}

MatchPlayer* SubstitutionBook::GetDefenceSlotPlayer(int32_t k)
{
    MatchPlayer* player = nullptr;
    if (!ScriptNotNull(ScriptNotNull(get_FieldingTeam())->get_Positions())->TryGetValue(k, player))
    {
        const std::string message = "The given key '" + std::to_string(k) + "' was not present in the dictionary.";
        ScriptingRaiseCorlibException("System.Collections.Generic", "KeyNotFoundException", message.c_str());
    }
    return player;
}

void SubstitutionBook::FillOffenceSlots()
{
    m_Slots = ScriptNewArray<LineupEditEntry*>(kOffenceSlots);
    const int32_t order[kOffenceSlots] = {4, 1, 2, 3};
    for (int32_t i = 0; i < kOffenceSlots; ++i)
        (*m_Slots)[i] = LineupEditEntry::New(GetOffenceSlotPlayer(order[i]));
}

void SubstitutionBook::FillBench(MatchTeam* team, bool withPitchers)
{
    ScriptingListOf<MatchPlayer*>* batters = ScriptNotNull(team)->GetAvailableBatters();
    for (int32_t i = 0; i < ScriptListCount(batters); ++i)
        ScriptListAdd(m_BenchBatters, LineupEditEntry::New(ScriptListGet(batters, i)));
    if (!withPitchers)
        return;
    ScriptingListOf<MatchPlayer*>* pitchers = team->GetAvailablePitchers();
    for (int32_t i = 0; pitchers != nullptr && i < ScriptListCount(pitchers); ++i)
        ScriptListAdd(m_BenchPitchers, LineupEditEntry::New(ScriptListGet(pitchers, i)));
}

void SubstitutionBook::Begin(bool battingSide)
{
    m_BattingSide = battingSide;
    if (battingSide)
    {
        FillOffenceSlots();
        FillBench(get_BattingTeam(), false);
    }
    else
    {
        m_Slots = ScriptNewArray<LineupEditEntry*>(kDefenceSlots);
        for (int32_t i = 0; i < kDefenceSlots; ++i)
            (*m_Slots)[i] = LineupEditEntry::New(GetDefenceSlotPlayer(i + 1));
        FillBench(get_FieldingTeam(), true);
    }
    m_Open = true;
    ScriptListClear(m_UsedIds);
}

void SubstitutionBook::Refresh()
{
    ScriptListClear(m_BenchPitchers);
    ScriptListClear(m_BenchBatters);
    ScriptListClear(m_UsedIds);
    if (m_BattingSide)
    {
        FillOffenceSlots();
        FillBench(get_BattingTeam(), false);
        return;
    }
    for (int32_t i = 0; i < ScriptNotNull(m_Slots)->Length(); ++i)
        ScriptNotNull((*m_Slots)[i])->Capture(GetDefenceSlotPlayer(i + 1));
    FillBench(get_FieldingTeam(), true);
}

void SubstitutionBook::Clear()
{
    if (m_Slots != nullptr)
    {
        for (int32_t i = 0; i < m_Slots->Length(); ++i)
        {
            if (LineupEditEntry* slot = (*m_Slots)[i])
                slot->Clear();
            (*m_Slots)[i] = nullptr;
        }
    }
    m_Slots = nullptr;
    if (m_BenchPitchers != nullptr)
        ScriptListClear(m_BenchPitchers);
    if (m_BenchBatters != nullptr)
        ScriptListClear(m_BenchBatters);
    if (m_UsedIds != nullptr)
        ScriptListClear(m_UsedIds);
    m_Open = false;
}

void SubstitutionBook::Release()
{
    Clear();
    m_BenchPitchers = nullptr;
    m_BenchBatters = nullptr;
    m_UsedIds = nullptr;
}

bool SubstitutionBook::IsUsed(int32_t id)
{
    return ScriptListIndexOf(ScriptNotNull(m_UsedIds), id) >= 0;
}

LineupEditEntry* SubstitutionBook::FindSlot(int32_t id)
{
    ScriptNotNull(m_Slots);
    for (int32_t i = 0; i < m_Slots->Length(); ++i)
        if (LineupEditEntry* slot = (*m_Slots)[i]; slot != nullptr && slot->get_PlayerId() == id)
            return slot;
    return nullptr;
}

LineupEditEntry* SubstitutionBook::FindBench(int32_t id)
{
    const int32_t pitchers = ScriptListCount(m_BenchPitchers);
    const int32_t batters = ScriptListCount(m_BenchBatters);
    for (int32_t i = 0; i < std::max(pitchers, batters); ++i)
    {
        if (i < pitchers && ScriptListGet(m_BenchPitchers, i)->get_PlayerId() == id)
            return ScriptListGet(m_BenchPitchers, i);
        if (i < batters && ScriptListGet(m_BenchBatters, i)->get_PlayerId() == id)
            return ScriptListGet(m_BenchBatters, i);
    }
    return nullptr;
}

bool SubstitutionBook::Add(int32_t idA, int32_t idB)
{
    LineupEditEntry* slotA = FindSlot(idA);
    LineupEditEntry* slotB = FindSlot(idB);
    if (slotB == nullptr)
        return false;
    if (slotA != nullptr)
    {
        // Two fielders change places; each place keeps its batting order.
        if (m_BattingSide || ScriptNotNull(slotB->get_Slot())->m_PitcherRole != kSubstitutionNoPitcherPosition)
            return false;
        LineupEditEntry::SwapKeepOrder(slotA, slotB);
        return true;
    }
    LineupEditEntry* benchA = FindBench(idA);
    if (benchA == nullptr)
        return false;
    // A bench player who was brought in and is now replaced again leaves
    // the used list.
    if (IsUsed(idB))
        ScriptListRemove(m_UsedIds, idB);
    else
        ScriptListAdd(m_UsedIds, idB);
    ScriptListAdd(m_UsedIds, idA);
    LineupEditEntry::SwapKeepPosition(benchA, slotB);
    return true;
}

bool SubstitutionBook::TakeList(ScriptingListOf<ScriptingObject*>*& list)
{
    ScriptNotNull(m_Slots);
    SubstitutionChanges changes;
    if (m_BattingSide)
    {
        const int32_t order[kOffenceSlots] = {4, 1, 2, 3};
        for (int32_t i = 0; i < m_Slots->Length() && i < kOffenceSlots; ++i)
        {
            const int32_t live = SubstitutionIdOf(GetOffenceSlotPlayer(order[i]));
            LineupEditEntry* slot = (*m_Slots)[i];
            if (slot != nullptr && slot->HasPlayer() && slot->get_PlayerId() != live)
                changes.emplace_back(slot->get_PlayerId(), live);
        }
    }
    else
    {
        const int32_t slots = m_Slots->Length();
        const int32_t bench = ScriptListCount(m_BenchBatters);
        std::vector<int32_t> edited(slots + bench, 0);
        std::vector<int32_t> live(slots + bench, 0);
        for (int32_t i = 0; i < slots; ++i)
        {
            LineupEditEntry* slot = (*m_Slots)[i];
            edited[i] = slot != nullptr ? slot->get_PlayerId() : 0;
            live[i] = SubstitutionIdOf(GetDefenceSlotPlayer(i + 1));
        }
        ScriptingListOf<MatchPlayer*>* liveBench = ScriptNotNull(get_FieldingTeam())->GetAvailableBatters();
        for (int32_t i = 0; i < bench; ++i)
        {
            LineupEditEntry* entry = ScriptListGet(m_BenchBatters, i);
            edited[slots + i] = entry != nullptr ? entry->get_PlayerId() : 0;
            live[slots + i] = i < ScriptListCount(liveBench) ? SubstitutionIdOf(ScriptListGet(liveBench, i)) : 0;
        }
        // Index 0 is the pitcher, whose change is taken on its own below.
        for (int32_t i = 1; i < static_cast<int32_t>(edited.size()); ++i)
        {
            if (edited[i] == 0 || live[i] == 0)
                break;
            if (edited[i] != live[i])
                SubstitutionResolve(i, edited[i], edited, live, changes);
        }
        MatchPlayer* pitcher = SubstitutionPlayerAt(get_FieldingTeam(), 1);
        LineupEditEntry* first = (*m_Slots)[0];
        if (pitcher != nullptr && first != nullptr && first->HasPlayer() && first->get_PlayerId() != pitcher->get_PlayerId())
            changes.emplace_front(first->get_PlayerId(), pitcher->get_PlayerId());
    }
    list = ScriptListNew<ScriptingObject*>(static_cast<int32_t>(changes.size()));
    for (const auto& [in, out] : changes)
        ScriptListAdd(list, static_cast<ScriptingObject*>(MatchNew<SubstitutionPair>(out, in)));
    return !changes.empty();
}

bool SubstitutionBook::HasChanges()
{
    if (!m_Open || m_Slots == nullptr)
        return false;
    const int32_t order[kOffenceSlots] = {4, 1, 2, 3};
    for (int32_t i = 0; i < m_Slots->Length(); ++i)
    {
        MatchPlayer* live = nullptr;
        if (m_BattingSide)
            live = i < kOffenceSlots ? GetOffenceSlotPlayer(order[i]) : nullptr;
        else
            live = SubstitutionPlayerAt(get_FieldingTeam(), i + 1);
        if (live == nullptr)
            continue;
        LineupEditEntry* slot = (*m_Slots)[i];
        // A slot that lost its player differs from any live player.
        if (slot == nullptr || !slot->HasPlayer() || LineupEditEntry::Differs(slot, ScriptNotNull(live->get_Lineup())))
            return true;
    }
    return false;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SubstitutionBook, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SubstitutionBook");
NUVEX_SCRIPT_FIELD(Game::SubstitutionBook, m_Slots);
NUVEX_SCRIPT_FIELD(Game::SubstitutionBook, m_BenchPitchers);
NUVEX_SCRIPT_FIELD(Game::SubstitutionBook, m_BenchBatters);
NUVEX_SCRIPT_FIELD(Game::SubstitutionBook, m_UsedIds);
NUVEX_SCRIPT_FIELD(Game::SubstitutionBook, m_BattingSide);
NUVEX_SCRIPT_FIELD(Game::SubstitutionBook, m_Open);
NUVEX_SCRIPT_METHOD(Game::SubstitutionBook, Refresh);
NUVEX_SCRIPT_METHOD(Game::SubstitutionBook, Release);
NUVEX_SCRIPT_METHOD(Game::SubstitutionBook, IsUsed);
NUVEX_SCRIPT_METHOD(Game::SubstitutionBook, HasChanges);
NUVEX_SCRIPT_METHOD(Game::SubstitutionBook, GetOffenceSlotPlayer);
NUVEX_SCRIPT_METHOD(Game::SubstitutionBook, GetDefenceSlotPlayer);
