#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Actors/MatchActors.h"

namespace Game
{
void ScoreTotals::Construct(ScoreTotals* source)
{
    ScriptingObject::Construct();
    ScriptNotNull(source);
    m_Runs = source->m_Runs;
    m_Hits = source->m_Hits;
    m_Errors = source->m_Errors;
    m_WalksAndHitBatters = source->m_WalksAndHitBatters;
}

void ScoreTotals::Construct(int32_t runs, int32_t hits, int32_t errors, int32_t walksAndHitBatters)
{
    ScriptingObject::Construct();
    m_Runs = runs;
    m_Hits = hits;
    m_Errors = errors;
    m_WalksAndHitBatters = walksAndHitBatters;
}

void ScoreTotals::ClearCounts()
{
    m_Hits = 0;
    m_Errors = 0;
    m_WalksAndHitBatters = 0;
}

void SubstitutionPair::Construct(int32_t playerOutId, int32_t playerInId)
{
    ScriptingObject::Construct();
    m_PlayerOutId = playerOutId;
    m_PlayerInId = playerInId;
}

void SubstitutionRecord::Construct(MatchPlayer* playerIn, MatchPlayer* playerOut, int32_t kind)
{
    ScriptingObject::Construct();
    m_PlayerIn = playerIn;
    m_PlayerOut = playerOut;
    m_Kind = kind;
}

int32_t SubstitutionRecord::PitcherFirstKey(SubstitutionRecord* record)
{
    if (ScriptNotNull(ScriptNotNull(record)->m_PlayerIn)->get_Position() == 1)
        return -1;
    return record->m_Kind == 1 ? -1 : 1;
}

int32_t SubstitutionRecord::BatterFirstKey(SubstitutionRecord* record)
{
    return ScriptNotNull(ScriptNotNull(record)->m_PlayerIn)->get_Position() == 10 ? -1 : 1;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ScoreTotals, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ScoreTotals");
NUVEX_SCRIPT_FIELD(Game::ScoreTotals, m_Runs);
NUVEX_SCRIPT_FIELD(Game::ScoreTotals, m_Hits);
NUVEX_SCRIPT_FIELD(Game::ScoreTotals, m_Errors);
NUVEX_SCRIPT_FIELD(Game::ScoreTotals, m_WalksAndHitBatters);
NUVEX_SCRIPT_METHOD(Game::ScoreTotals, ClearCounts);
NUVEX_SCRIPT_CLASS(Game::SubstitutionPair, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SubstitutionPair");
NUVEX_SCRIPT_FIELD(Game::SubstitutionPair, m_PlayerOutId);
NUVEX_SCRIPT_FIELD(Game::SubstitutionPair, m_PlayerInId);
NUVEX_SCRIPT_CLASS(Game::SubstitutionRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SubstitutionRecord");
NUVEX_SCRIPT_FIELD(Game::SubstitutionRecord, m_PlayerIn);
NUVEX_SCRIPT_FIELD(Game::SubstitutionRecord, m_PlayerOut);
NUVEX_SCRIPT_FIELD(Game::SubstitutionRecord, m_Kind);
NUVEX_SCRIPT_METHOD(Game::SubstitutionRecord, PitcherFirstKey);
NUVEX_SCRIPT_METHOD(Game::SubstitutionRecord, BatterFirstKey);
