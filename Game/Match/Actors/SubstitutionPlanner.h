#pragma once
// SubstitutionPlanner: the CPU's substitution choices of one match, made
// with the controller. It only proposes; the controller and the play result
// carry the changes out. Until the rule-driven planner lands it proposes
// nothing: every pick answers null (tests put scripted planners in its
// place through the controller's object factory).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchController;
class MatchPlayer;

class SubstitutionPlanner : public ScriptingObject
{
public:
    MatchController* m_Controller;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    MatchController* get_Controller() { return m_Controller; }
    void set_Controller(MatchController* controller) { m_Controller = controller; }

    // A relief pitcher for the fielding team by the relief rules, and by the
    // fixed rule (used when the match's extra flag is set); null for none.
    virtual MatchPlayer* PickReliefByRules() { return nullptr; }
    virtual MatchPlayer* PickReliefSimple() { return nullptr; }
    // A pinch hitter for the batting team's current batter, or null.
    virtual MatchPlayer* PickPinchHitter() { return nullptr; }
    // A pinch runner and the runner he replaces (leaving), or null.
    virtual MatchPlayer* PickPinchRunner(MatchPlayer*& leaving)
    {
        leaving = nullptr;
        return nullptr;
    }
    // A defensive replacement and the fielder he replaces (leaving), or null.
    virtual MatchPlayer* PickDefensiveSub(MatchPlayer*& leaving)
    {
        leaving = nullptr;
        return nullptr;
    }
};
}  // namespace Game
