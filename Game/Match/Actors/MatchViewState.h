#pragma once
// MatchViewState: what the in-match view logic keeps between frames: the
// two player snapshots it shows (each a LineupEditEntry: a player and a copy
// of his lineup slot; present when it holds a player), two flags copied
// from the match state and whether a user-controlled side exists (true
// until the view logic says otherwise); its static helpers give that logic
// short access to the running match's controller, its snapshot list and
// its teams. Main thread only.
//
// BoolQuery: the callback type that takes nothing and answers a bool
// (match-actor code, the view logic and the debug tools make them; the
// controller invokes a stored one and ignores the answer).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptDelegate.h"

namespace Game
{
class LineupEditEntry;
class MatchController;
class MatchTeam;

class BoolQuery : public ScriptingDelegate
{
public:
    // Every target in order; the last one's answer (false for none).
    bool Invoke();
};

class MatchViewState : public ScriptingObject
{
public:
    LineupEditEntry* m_First;
    LineupEditEntry* m_Second;
    bool m_FlagA;
    bool m_FlagB;
    bool m_HasUserTeam;

    // HasUserTeam true.
    void Construct();

    bool get_FlagA() { return m_FlagA; }
    void set_FlagA(bool value) { m_FlagA = value; }
    bool get_FlagB() { return m_FlagB; }
    void set_FlagB(bool value) { m_FlagB = value; }
    bool get_HasUserTeam() { return m_HasUserTeam; }
    void set_HasUserTeam(bool value) { m_HasUserTeam = value; }
    // False whenever FlagA is set; else FlagB.
    bool IsSecondMode() { return !m_FlagA && m_FlagB; }
    LineupEditEntry* get_First() { return m_First; }
    void set_First(LineupEditEntry* value) { m_First = value; }
    LineupEditEntry* get_Second() { return m_Second; }
    void set_Second(LineupEditEntry* value) { m_Second = value; }
    // The snapshot exists and holds a player.
    bool HasFirst();
    bool HasSecond();
    bool HasBoth() { return HasFirst() && HasSecond(); }
    // First = the first entry of the controller's snapshot list, Second =
    // none; an empty list raises the runtime's index error.
    void TakeFirstSnapshot();

    // The running match's controller (null without one).
    static MatchController* GetController();
    // The controller's snapshot list (needs a running match).
    static ScriptingListOf<LineupEditEntry*>* GetSnapshotList();
    // The controller's sides at bat and in the field; they need a running
    // match (the runtime's null-reference error without one).
    static MatchTeam* GetBattingTeam();
    static MatchTeam* GetFieldingTeam();
    // The side at bat is the user's.
    static bool IsBattingTeamUser();
    // The side at bat when it is the user's, else the side in the field.
    static MatchTeam* GetUserTeam();
};
}  // namespace Game
