#include "Game/Match/Actors/SubstitutionBook.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kSubstitutionBookCapacity = 4;
}  // namespace

void SubstitutionBook::Begin(bool battingSide)
{
    m_Pairs = ScriptListNew<ScriptingObject*>(kSubstitutionBookCapacity);
    m_BattingSide = battingSide;
    m_Open = true;
}

bool SubstitutionBook::Add(int32_t inId, int32_t outId)
{
    if (!m_Open || inId <= 0 || outId <= 0 || inId == outId)
        return false;
    ScriptListAdd(m_Pairs, static_cast<ScriptingObject*>(MatchNew<SubstitutionPair>(outId, inId)));
    return true;
}

bool SubstitutionBook::TakeList(ScriptingListOf<ScriptingObject*>*& list)
{
    list = nullptr;
    if (!m_Open || ScriptListCount(m_Pairs) == 0)
        return false;
    list = m_Pairs;
    m_Pairs = nullptr;
    m_Open = false;
    return true;
}

void SubstitutionBook::Clear()
{
    m_Pairs = nullptr;
    m_Open = false;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SubstitutionBook, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SubstitutionBook");
NUVEX_SCRIPT_FIELD(Game::SubstitutionBook, m_Pairs);
NUVEX_SCRIPT_FIELD(Game::SubstitutionBook, m_BattingSide);
NUVEX_SCRIPT_FIELD(Game::SubstitutionBook, m_Open);
