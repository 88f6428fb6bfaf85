#pragma once
// MatchViewState: what the in-match view logic keeps between frames: two
// flags copied from the match state and whether a user-controlled side
// exists (true until the view logic says otherwise); its static helpers
// give that logic short access to the running match's controller and
// teams. Main thread only.
//
// BoolQuery: the callback type that takes nothing and answers a bool
// (match-actor code, the view logic and the debug tools make them; the
// controller invokes a stored one and ignores the answer).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"

namespace Game
{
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

    // The running match's controller (null without one).
    static MatchController* GetController();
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
