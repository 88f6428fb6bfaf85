#include "Game/Match/Actors/SprayChart.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kSprayEntryCapacity = 64;
}  // namespace

void SpraySide::Construct()
{
    ScriptingObject::Construct();
    m_Counters = ScriptNewArray<int32_t>(kCounterCount);
    m_Entries = ScriptListNew<SprayEntry*>(kSprayEntryCapacity);
}

int32_t SpraySide::GetCounter(int32_t index)
{
    if (index < 0 || index >= kCounterCount)
        return 0;
    return (*m_Counters)[index];
}

void SprayChart::Construct()
{
    ScriptingObject::Construct();
    m_Away = ScriptNew<SpraySide>();
    m_Home = ScriptNew<SpraySide>();
}

SpraySide* SprayChart::GetSide(int32_t side)
{
    if (side == 0)
        return m_Away;
    if (side == 1)
        return m_Home;
    return nullptr;
}

void SprayChart::Record(int32_t side, int32_t hand, int32_t zone, int32_t count, bool hit, int32_t extra)
{
    SpraySide* target = GetSide(side);
    if (target == nullptr)
        return;
    SprayEntry* entry = ScriptNew<SprayEntry>();
    entry->m_Hand = hand;
    entry->m_Zone = zone;
    entry->m_Count = count;
    entry->m_Hit = hit;
    entry->m_Extra = extra;
    ScriptListAdd(target->m_Entries, entry);
    ++(*target->m_Counters)[SpraySide::kBattedBalls];
    ++(*target->m_Counters)[hit ? SpraySide::kHits : SpraySide::kOuts];
}

SprayChart* SprayChart::Copy()
{
    SprayChart* copy = ScriptNew<SprayChart>();
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t index = SpraySide::kBattedBalls; index <= SpraySide::kOuts; ++index)
            (*copy->GetSide(side)->m_Counters)[index] = GetSide(side)->GetCounter(index);
    return copy;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SprayEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SprayEntry");
NUVEX_SCRIPT_CLASS(Game::SpraySide, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SpraySide");
NUVEX_SCRIPT_FIELD(Game::SpraySide, m_Counters);
NUVEX_SCRIPT_LIST(Game::SprayEntry*);
NUVEX_SCRIPT_FIELD(Game::SpraySide, m_Entries);
NUVEX_SCRIPT_CLASS(Game::SprayChart, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SprayChart");
NUVEX_SCRIPT_FIELD(Game::SprayChart, m_Away);
NUVEX_SCRIPT_FIELD(Game::SprayChart, m_Home);
NUVEX_SCRIPT_METHOD(Game::SprayChart, Record);
NUVEX_SCRIPT_METHOD(Game::SprayChart, Copy);
