#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Data/Players/StatLines.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
int32_t RecordBlocksCompareInt(int32_t a, int32_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}
}  // namespace

void MatchTriple::Construct(int32_t first, int32_t second, int32_t third)
{
    ScriptingObject::Construct();
    m_First = first;
    m_Second = second;
    m_Third = third;
}

int32_t MatchTriple::Compare(MatchTriple* a, MatchTriple* b)
{
    if (const int32_t first = RecordBlocksCompareInt(a->m_First, b->m_First))
        return first;
    if (const int32_t second = RecordBlocksCompareInt(a->m_Second, b->m_Second))
        return second;
    return RecordBlocksCompareInt(a->m_Third, b->m_Third);
}

void MatchItemState::Construct(int32_t id, int32_t value1, int32_t value2)
{
    ScriptingObject::Construct();
    m_Id = id;
    m_Value1 = value1;
    m_Value2 = value2;
}

void PlayerTally::Construct(int32_t playerId, int32_t value, uint16_t tallyA, uint16_t tallyB)
{
    ScriptingObject::Construct();
    m_PlayerId = playerId;
    m_Value = value;
    m_TallyA = tallyA;
    m_TallyB = tallyB;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchPairing, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchPairing");
NUVEX_SCRIPT_LIST(Game::MatchPairing*);
NUVEX_SCRIPT_CLASS(Game::MatchTriple, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchTriple");
NUVEX_SCRIPT_LIST(Game::MatchTriple*);
NUVEX_SCRIPT_CLASS(Game::MatchItemState, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchItemState");
NUVEX_SCRIPT_LIST(Game::MatchItemState*);
NUVEX_SCRIPT_CLASS(Game::PlayerTally, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerTally");
NUVEX_SCRIPT_LIST(Game::PlayerTally*);
// The stat lines of a kept match side (MatchEntrySide::m_StatLines).
NUVEX_SCRIPT_LIST(Game::StatLineBase*);
