#pragma once
// SubstitutionBook: the controller's pending substitution list. A list is
// begun for one side (the batting side or the fielding side), filled with
// (incoming id, outgoing id) pairs, each kept as a SubstitutionPair, and
// taken when finished. A pair is refused when the book is not open, when
// either id is not a player (0 or below) or when a player would replace
// himself; a chain (A for B, then C for A) is a list like any other. Taking
// an empty list or one never begun is refused.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class SubstitutionBook : public ScriptingObject
{
public:
    ScriptingListOf<ScriptingObject*>* m_Pairs;
    bool m_BattingSide;
    bool m_Open;

    // Starts a new list for the batting side (true) or the fielding side.
    virtual void Begin(bool battingSide);
    virtual bool Add(int32_t inId, int32_t outId);
    // The finished list (its pairs in booking order); the book is closed.
    virtual bool TakeList(ScriptingListOf<ScriptingObject*>*& list);
    virtual void Clear();
};
}  // namespace Game
