#pragma once
// LeagueModeState: the league mode's state: the set-up the player chose
// (LeagueSetup), the league's season (a SeasonState in mode 3, made by its
// class name: the season library stands above this one), the mode the
// server reports (0 none, 1 just created, 2 entered; modes 1 and 2 set game
// option 42 to 1), the step of the load chain and an active flag. The
// league family's replies fill it. Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class SeasonState;

// The player's league set-up: a choice the client only carries, the season
// type and the team the player manages.
class LeagueSetup : public ScriptingObject
{
public:
    int32_t m_Option;
    int32_t m_SeasonTypeId;
    int32_t m_TeamId;

    void Set(int32_t option, int32_t seasonTypeId, int32_t teamId);
};

class LeagueModeState : public Singleton<LeagueModeState>
{
public:
    static constexpr int32_t kLeagueOption = 42;
    // The league's season state: mode 3, sub-mode 0.
    static constexpr int32_t kSeasonMode = 3;
    // Load chain steps: 0 to 3 the next load, 4 loaded, 5 the season is
    // over, 6 a load reply is being read.
    static constexpr int32_t kLoadedStep = 4;
    static constexpr int32_t kOverStep = 5;
    static constexpr int32_t kBusyStep = 6;

    LeagueSetup* m_Setup;
    ScriptingListOf<ScriptingObject*>* m_Lists;
    // The SeasonState, kept as its script base.
    ScriptingObject* m_Season;
    int32_t m_Mode;
    int32_t m_LoadStep;
    int32_t m_Value;
    bool m_Active;

    // The set-up, the list holder and the season (set up in mode 3); mode 1.
    void Construct();
    void SetMode(int32_t mode);
    int32_t get_Mode() { return m_Mode; }
    // Logs the old and the new value, then stores.
    void SetLoadStep(int32_t step);
    int32_t get_LoadStep() { return m_LoadStep; }
    LeagueSetup* get_Setup() { return m_Setup; }
    // A script class has its one base first, so the addresses agree.
    SeasonState* get_Season() { return reinterpret_cast<SeasonState*>(m_Season); }
    // The season's logged setters of its stage and its day state.
    void SetSeasonStage(int32_t value);
    void SetSeasonDayState(int32_t value);
    // The active flag and the set-up's values cleared, the season reset.
    void Reset();
};
}  // namespace Game
