#pragma once
// MatchContext: the static home of the current match: its description, its
// controller, the run gate that holds it until it may run, and the relay.
// StartMatch builds the controller from a MatchInfo, Tick and FixedTick step
// it, EndMatch ends it and clears everything. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

class ScriptingDelegate;

namespace Game
{
class MatchInfo;
class MatchController;
class MatchState;
class MatchRunGate;
class MatchNetRelay;
class PlayViewFactory;
class PlayResultProcessor;
class MatchTeam;
class MatchPlayer;

class MatchContext : public ScriptingObject
{
public:
    static inline MatchInfo* s_Info = nullptr;
    static inline MatchController* s_Controller = nullptr;
    static inline MatchRunGate* s_RunGate = nullptr;
    static inline MatchNetRelay* s_Relay = nullptr;
    // The at-bat simulation of the running match, or null.
    static inline PlayResultProcessor* s_Simulator = nullptr;
    // The situation-hook functions, each made once for the whole run.
    static inline ScriptingArrayOf<ScriptingDelegate*>* s_SituationHooks = nullptr;

    static MatchInfo* get_Info() { return s_Info; }
    static MatchController* get_Controller() { return s_Controller; }
    static MatchState* get_State();
    static MatchRunGate* GetRunGate() { return s_RunGate; }
    // Installs a new run gate of a kind (1 the default kind), started when asked.
    static MatchRunGate* InstallRunGate(int32_t kind, bool start);
    static MatchNetRelay* get_Relay() { return s_Relay; }
    // The sides at bat and in the field of the current half, and the player
    // at a field position (1 to 9 the fielders, 10 the batter, 11 to 13 the
    // runners on first to third; null when none) as the controller's
    // defence group places them. They need a running match.
    static MatchTeam* GetBattingTeam();
    static MatchTeam* GetFieldingTeam();
    static MatchPlayer* GetPlayerAtPosition(int32_t position);

    // Stores the info, creates the controller, its relay and the run gate (a
    // default one when none is given) and sets the controller up; false when
    // the set-up fails. A quick match (one resolved without the stadium)
    // then gets its at-bat simulation (CreateSimulator (0, false)), which
    // the caller runs to the end (get_Simulator, RunToEnd).
    static bool StartMatch(MatchInfo* info, MatchRunGate* gate, bool quick);
    // A new processor of the mode (0 or 2 the full simulation) bound to the
    // current controller; StartLive when asked. Kept until EndMatch.
    static PlayResultProcessor* CreateSimulator(int32_t mode, bool startLive);
    static PlayResultProcessor* get_Simulator() { return s_Simulator; }
    static void EndMatch();
    static void Tick();
    static void FixedTick();
    // Play may begin: the view factory goes into the controller's view slot,
    // the play mode becomes the info's kind, auto play follows the kind, and
    // the situation callbacks are configured.
    static void BeginPlay(PlayViewFactory* factory);
    static void ConfigureSituationCallbacks();
    // The mode-view event of the match actions; its reset variant in the
    // online kinds.
    static void ApplyModeView();
};
}  // namespace Game
