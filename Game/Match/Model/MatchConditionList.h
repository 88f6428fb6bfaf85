#pragma once
// MatchConditionList: the in-match conditions one match tracks, in the order
// they were added, and the done flag the result screens set once they have
// settled them. Every MatchInfo makes one; the play flow has all of them
// judged as the match goes on (EvaluateAll), the result and mission screens
// ask which succeeded.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchCondition;

class MatchConditionList : public ScriptingObject
{
public:
    ScriptingListOf<MatchCondition*>* m_Items;
    int32_t m_Done;

    void Construct();

    ScriptingListOf<MatchCondition*>* get_Items() { return m_Items; }
    void set_Items(ScriptingListOf<MatchCondition*>* items) { m_Items = items; }
    int32_t get_Done() { return m_Done; }
    void set_Done(int32_t done) { m_Done = done; }

    bool HasAny();
    int32_t Count();
    // The first condition with the id, or null.
    MatchCondition* FindById(int32_t id);
    // A null condition is ignored.
    void Add(MatchCondition* condition);
    // Id -1 empties the list (true); otherwise removes the condition FindById
    // finds (true), or nothing (false).
    bool Remove(int32_t id);
    // Every condition in order judges the value (only open ones change). The
    // context is not read: the conditions reach the match themselves.
    void EvaluateAll(ScriptingObject* context, int32_t value);
    void NotifyAll(int32_t value);
    // Every condition back to open.
    void ReopenAll();
    // Every open condition given up.
    void GiveUpAll();
    void MarkDone() { m_Done = 1; }
    // True when every condition is closed (0) or succeeded (2); true when
    // empty.
    bool AllClosed();
    int32_t CountSucceeded();
    // A new list of the succeeded conditions.
    ScriptingListOf<MatchCondition*>* ListSucceeded();
    // The mission result screen's report: the ids of the succeeded
    // conditions in list order to the game server (9000), sent only when
    // at least one succeeded; whether it was sent.
    bool ReportSucceeded();
    // A new list of the mission conditions that have their record, of
    // record kind 2 (secondKind true) or 1 (false).
    ScriptingListOf<MatchCondition*>* ListMissionsOfKind(bool secondKind);
};
}  // namespace Game
