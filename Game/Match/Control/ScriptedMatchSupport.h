#pragma once
// Whole matches played from a script of plate appearances, for the tests
// and the benchmark of the match flow. What happens on the field (the pitch,
// the swing, the ball in play, the runners) belongs to the play resolution
// and the ball-flight subsystems; here the scripted source plays that role:
// each plate appearance of the script is one token, applied at the pitch
// set-up (state 17) to the match state and to the runner entries of a
// scripted base-running logic. Everything after it is the real flow: the
// play-state machine, the play result and half-inning bodies, the
// scoreboard, the pitching decisions and the play log.
//
// Tokens: K strikeout, W walk, H hit by pitch, 1 2 3 single to triple
// (runners move as far as the batter), R home run over the fence, G ground
// out (forced runners move up), F caught fly (runners hold), S sacrifice fly
// (the runner on third scores), B sacrifice bunt (runners move up; ground
// outs move them up too), D double
// play (the batter and the runner on first out on the play). A half whose
// script runs out strikes the batters out.
//
// ScriptedPlayMode is the test mode class: kind 1, the play flow's default
// bodies, and the transitions the mode classes make (16 -> 17, the plate
// appearance -> 29 or 30 or 28, 28 -> the next batter, the half end or the
// match end, 32 -> 33). With tiebreak runners asked for, it raises the
// state's RuleFlag2 once the regulation innings are over, so that extra
// halves start with runners on first and second.
//
// The clock is the caller's: a test or the benchmark binds the engine's time
// natives with a delta time above every duration (the timing table rows are
// 0), so each timed state moves at its first fixed step. Register the
// classes once per executable with NUVEX_SCRIPTED_MATCH_CLASSES().
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/PlayFlowHandler.h"
#include "Game/Match/Control/PlayResultStates.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace ScriptedMatch
{
constexpr int32_t kRegulationInnings = 9;
constexpr int32_t kBattersPerSide = 9;

// The plate appearances of a match by inning and half.
struct Script
{
    std::map<std::pair<int32_t, int32_t>, std::string> halves;
    // The tokens of one half (inning from 1, half 0 top, 1 bottom).
    void Set(int32_t inning, int32_t half, const std::string& tokens) { halves[{inning, half}] = tokens; }
};

// The script of the running match and where each half stands in it.
struct Source
{
    Script script;
    std::map<std::pair<int32_t, int32_t>, size_t> read;

    // The next token of a half ('K' once its script has run out).
    char Next(int32_t inning, int32_t half)
    {
        const auto key = std::make_pair(inning, half);
        const auto found = script.halves.find(key);
        size_t& at = read[key];
        while (found != script.halves.end() && at < found->second.size())
        {
            const char token = found->second[at++];
            if (token != ' ')
                return token;
        }
        return 'K';
    }
};

inline Source& CurrentSource()
{
    static Source source;
    return source;
}

// The states the scripted mode has entered, in order, while tracing is on.
struct Trace
{
    bool on = false;
    std::string states;
};
inline Trace& CurrentTrace()
{
    static Trace trace;
    return trace;
}

class Player : public Game::MatchPlayer
{
};

// The abilities of a player without a record: every value 0, nothing to
// refresh (the script decides what the players do).
class Abilities : public Game::PlayerAbilities
{
public:
    float GetValue(int32_t) override { return 0.0f; }
    void Refresh() override {}
    // No pitches in any slot.
    int32_t GetSlotKind(int32_t) override { return -1; }
};

// Nine batters (ids side × 100 + 1 to 9) in the first nine places of the
// batting order and a pitcher (side × 100 + 10) in the first staff place;
// the batter at the batter index is up. The players have no records: the
// side's description has no roster.
class Team : public Game::MatchTeam
{
public:
    Game::MatchPlayer* m_ScriptPitcher;

    bool Setup(Game::TeamInfo* info) override
    {
        if (!MatchTeam::Setup(info))
            return false;
        const int32_t side = info->m_Side;
        for (int32_t i = 0; i < kBattersPerSide; ++i)
            (*m_BattingOrder)[i] = NewPlayer(side * 100 + i + 1, i + 1, side);
        m_ScriptPitcher = NewPlayer(side * 100 + 10, 1, side);
        (*m_PitchingStaff)[0] = m_ScriptPitcher;
        m_Positions->Set(1, m_ScriptPitcher);
        m_BatterIndex = 0;
        return true;
    }
    Game::MatchPlayer* GetPitcher() override { return m_ScriptPitcher; }
    void NextBatter() { m_BatterIndex = (m_BatterIndex + 1) % kBattersPerSide; }
    Game::MatchPlayer* FindById(int32_t id)
    {
        for (int32_t i = 0; i < kBattersPerSide; ++i)
        {
            if ((*m_BattingOrder)[i]->m_PlayerId == id)
                return (*m_BattingOrder)[i];
        }
        return nullptr;
    }

private:
    static Game::MatchPlayer* NewPlayer(int32_t id, int32_t position, int32_t side)
    {
        Player* player = ScriptNew<Player>();
        player->m_PlayerId = id;
        player->m_Position = position;
        player->m_Side = static_cast<uint8_t>(side);
        player->m_Abilities = ScriptNew<Abilities>();
        player->m_Mover = ScriptNew<Game::FieldMover>();
        player->m_Mover->m_Player = player;
        return player;
    }
};

// The bases and the runner entries of the current play (entry 0 the
// batter-runner, 1 to 3 the runners who stood on first to third).
class Running : public Game::BaseRunningLogic
{
public:
    Game::MatchPlayer* m_Bases[4];
    Game::FieldMover* m_Entries[4];

    Game::FieldMover* GetRunner(int32_t position) override
    {
        return position >= 10 && position <= 13 ? m_Entries[position - 10] : nullptr;
    }
    int32_t CountRunners(int32_t kind) override
    {
        int32_t count = 0;
        for (int32_t i = kind == 3 ? 0 : 1; i <= 3; ++i)
        {
            Game::FieldMover* entry = m_Entries[i];
            if (entry == nullptr)
                continue;
            if (kind == 0 || (kind == 1 && !entry->m_Out && !entry->m_Scored) || (kind == 2 && entry->m_Out) || (kind == 3 && entry->m_Scored))
                ++count;
        }
        return count;
    }
    // A new pitch: the entries of the last play are gone, the bases stay and
    // their runners take their field positions (the play result reads the
    // start bases from the positions the runners had during the play).
    void Reset(bool) override
    {
        for (Game::FieldMover*& entry : m_Entries)
            entry = nullptr;
        for (int32_t base = 1; base <= 3; ++base)
        {
            if (m_Bases[base] != nullptr)
                m_Bases[base]->m_Position = 10 + base;
        }
    }
    void ClearRunners() override
    {
        for (Game::MatchPlayer*& runner : m_Bases)
            runner = nullptr;
    }
    void PutOnBase(Game::MatchPlayer* player, int32_t base)
    {
        m_Bases[base] = player;
        player->m_Position = 10 + base;
    }
    bool AnyOnBase() { return m_Bases[1] != nullptr || m_Bases[2] != nullptr || m_Bases[3] != nullptr; }

    // The play of a token: fills the entries and the bases, answers the
    // runs scored and the outs made.
    void Play(char token, Game::MatchPlayer* batter, int32_t& runs, int32_t& outs)
    {
        runs = 0;
        outs = 0;
        batter->m_Position = 10;
        Game::FieldMover* batterEntry = Entry(0, batter);
        for (int32_t base = 1; base <= 3; ++base)
        {
            if (m_Bases[base] != nullptr)
                Entry(base, m_Bases[base]);
        }
        Game::MatchPlayer* next[5] = {};
        auto move = [&](int32_t from, int32_t bases, bool forced) {
            Game::FieldMover* entry = m_Entries[from];
            const int32_t to = from + bases;
            entry->m_Forced = forced;
            entry->m_Base = to > 4 ? 4 : to;
            if (to >= 4)
            {
                entry->m_Scored = true;
                ++runs;
            }
            else
                next[to] = entry->m_Player;
        };
        auto hold = [&](int32_t from) {
            if (m_Entries[from] != nullptr)
                move(from, 0, false);
        };
        switch (token)
        {
            case 'K':
                batterEntry->m_Out = true;
                ++outs;
                for (int32_t base = 1; base <= 3; ++base)
                    hold(base);
                break;
            case 'W':
            case 'H':
            {
                // Awarded bases: the batter goes to first without a base
                // reached in the play; forced runners move up.
                next[1] = batter;
                int32_t base = 1;
                while (base <= 3 && m_Entries[base] != nullptr)
                    ++base;
                for (int32_t b = 1; b <= 3; ++b)
                {
                    if (m_Entries[b] != nullptr)
                    {
                        if (b < base)
                            move(b, 1, true);
                        else
                            hold(b);
                    }
                }
                break;
            }
            case '1':
            case '2':
            case '3':
            {
                const int32_t bases = token - '0';
                for (int32_t base = 3; base >= 1; --base)
                {
                    if (m_Entries[base] != nullptr)
                        move(base, bases, false);
                }
                batterEntry->m_Base = bases;
                next[bases] = batter;
                break;
            }
            case 'R':
                for (int32_t base = 1; base <= 3; ++base)
                {
                    if (m_Entries[base] != nullptr)
                        move(base, 4, false);
                }
                batterEntry->m_Scored = true;
                ++runs;
                break;
            case 'G':
            case 'B':
                batterEntry->m_Out = true;
                batterEntry->m_Forced = true;
                ++outs;
                // A productive out: every runner moves up one base.
                for (int32_t base = 3; base >= 1; --base)
                {
                    if (m_Entries[base] != nullptr)
                        move(base, 1, false);
                }
                break;
            case 'F':
                batterEntry->m_Out = true;
                batterEntry->m_Forced = true;
                ++outs;
                for (int32_t base = 1; base <= 3; ++base)
                    hold(base);
                break;
            case 'S':
                batterEntry->m_Out = true;
                batterEntry->m_Forced = true;
                ++outs;
                for (int32_t base = 1; base <= 3; ++base)
                {
                    if (m_Entries[base] != nullptr)
                        move(base, base == 3 ? 1 : 0, false);
                }
                break;
            case 'D':
                batterEntry->m_Out = true;
                batterEntry->m_Forced = true;
                ++outs;
                if (m_Entries[1] != nullptr)
                {
                    m_Entries[1]->m_Out = true;
                    m_Entries[1]->m_Forced = true;
                    m_Entries[1]->m_Base = 1;
                    ++outs;
                }
                for (int32_t base = 2; base <= 3; ++base)
                    hold(base);
                break;
            default:
                break;
        }
        for (int32_t base = 1; base <= 3; ++base)
            m_Bases[base] = next[base];
    }

private:
    Game::FieldMover* Entry(int32_t index, Game::MatchPlayer* player)
    {
        Game::FieldMover* entry = ScriptNotNull(player->m_Mover);
        entry->m_Base = index;
        entry->m_Out = false;
        entry->m_Forced = false;
        entry->m_Scored = false;
        m_Entries[index] = entry;
        return entry;
    }
};

// The defence as far as the flow reaches it: the tiebreak runners are put
// on base by the scripted running logic.
class Defense : public Game::DefenseGroup
{
public:
    void PlaceRunner(int32_t position, int32_t playerId) override
    {
        Game::MatchController* controller = ScriptNotNull(m_Controller);
        Team* batting = static_cast<Team*>(controller->GetBattingTeam());
        Game::MatchPlayer* runner = batting->FindById(playerId);
        if (runner != nullptr && position >= 11 && position <= 13)
            static_cast<Running*>(controller->m_Running)->PutOnBase(runner, position - 10);
    }
    bool IsPlaySettled() override { return true; }
};

class Factory : public Game::MatchObjectFactory
{
public:
    Game::MatchTeam* NewMatchTeam(Game::MatchController* controller) override { return Game::MatchNew<Team>(controller); }
    Game::BaseRunningLogic* NewBaseRunningLogic() override { return ScriptNew<Running>(); }
    Game::DefenseGroup* NewDefenseGroup(Game::MatchController* controller) override { return Game::MatchNew<Defense>(controller); }
};

class ScriptedPlayMode : public Game::PlayFlowHandler
{
public:
    bool m_TiebreakRunners;
    int32_t m_PlateAppearances;

    int32_t GetKind() override { return 1; }

    void EnterState(int32_t state) override
    {
        if (CurrentTrace().on)
            CurrentTrace().states += std::to_string(state) + " ";
        PlayFlowHandler::EnterState(state);
    }

    void Fixed16() override { get_Controller()->ChangeState(17, false); }

    // The plate appearance of the script, where the pitch would be thrown.
    void Fixed17() override
    {
        Game::MatchController* controller = get_Controller();
        Game::MatchState* state = controller->m_State;
        Game::Scoreboard* board = state->m_Scoreboard;
        const char token = CurrentSource().Next(board->m_Inning, board->m_Half);
        Game::MatchPlayer* batter = controller->GetBattingTeam()->GetCurrentBatter();
        int32_t runs = 0;
        int32_t outs = 0;
        static_cast<Running*>(controller->m_Running)->Play(token, batter, runs, outs);
        state->m_SituationCode = SituationOf(token);
        state->m_Contact = state->m_SituationCode >= 6 && state->m_SituationCode <= 12;
        state->m_BuntStance = token == 'B';
        for (int32_t i = 0; i < outs; ++i)
            state->AddOut();
        if (runs > 0)
            state->AddRuns(runs, 2);
        ++m_PlateAppearances;
        controller->ChangeState(runs > 0 ? 29 : outs > 0 ? 30 : 28, false);
    }

    void Fixed29() override { get_Controller()->ChangeState(28, false); }
    void Fixed30() override { get_Controller()->ChangeState(28, false); }

    void Fixed28() override
    {
        Game::MatchController* controller = get_Controller();
        Game::MatchState* state = controller->m_State;
        if (state->IsGameOver())
            controller->ChangeState(35, false);
        else if (state->m_Outs >= 3)
            controller->ChangeState(31, false);
        else
            controller->ChangeState(16, false);
    }

    void Exit28() override
    {
        Game::MatchState* state = get_Controller()->m_State;
        const bool atBatOver = state->m_SituationCode >= 3 && state->m_SituationCode <= 12;
        PlayFlowHandler::Exit28();
        if (atBatOver)
            static_cast<Team*>(get_Controller()->GetBattingTeam())->NextBatter();
    }

    void Fixed32() override
    {
        Game::MatchController* controller = get_Controller();
        Game::MatchState* state = controller->m_State;
        if (m_TiebreakRunners && state->get_Inning() > kRegulationInnings)
            state->m_RuleFlag2 = true;
        controller->ChangeState(33, false);
    }

    static int32_t SituationOf(char token)
    {
        switch (token)
        {
            case 'K': return 5;
            case 'W': return 4;
            case 'H': return 3;
            case 'R': return 12;
            case 'F': case 'S': return 6;
            default: return 10;
        }
    }
};

// Every timed state moves at its first fixed step: rows 1 to 16 of the
// timing table and the field-play constant are 0.
inline void ZeroDurations()
{
    for (int32_t row = 1; row <= 16; ++row)
        Game::PlayTimingTable::SetRow(row, 0);
    Game::GameIntConstants::Set(13, 0);
}

// A match of mode 1 between two computer sides, started through the match
// context with the scripted objects and the scripted mode in its slot, in
// the field set-up (state 3). The rules' innings are the scoreboard's
// maximum (extra innings up to it).
inline Game::MatchController* StartMatch(const Script& script, int32_t maxInnings, bool tiebreakRunners)
{
    CurrentSource() = Source();
    CurrentSource().script = script;
    ZeroDurations();
    Game::MatchInfo* info = Game::MatchNew<Game::MatchInfo>(1, 0);
    for (int32_t side = 0; side <= 1; ++side)
    {
        Game::TeamInfo* team = ScriptNew<Game::TeamInfo>();
        team->m_Side = side;
        team->m_OwnerKey = side + 1;
        team->m_TeamId = 100 + side;
        info->m_Teams->Add(team);
    }
    info->m_Rules->m_InningCount = maxInnings;
    Game::MatchObjectFactory::set_Current(ScriptNew<Factory>());
    const bool started = Game::MatchContext::StartMatch(info, nullptr, false);
    Game::MatchObjectFactory::set_Current(nullptr);
    if (!started)
        return nullptr;
    Game::MatchController* controller = Game::MatchContext::get_Controller();
    Game::MatchContext::GetRunGate()->Start();
    ScriptedPlayMode* mode = ScriptNew<ScriptedPlayMode>();
    mode->m_TiebreakRunners = tiebreakRunners;
    mode->Attach(controller);
    controller->m_ModeSlot->m_Mode = mode;
    controller->m_ModeSlot->m_Kind = 1;
    controller->ChangeState(3, true);
    return controller;
}

// Fixed steps until the final report (state 36) or the step limit; the
// number of steps taken, or -1 when the match did not end.
inline int32_t PlayToEnd(Game::MatchController* controller, int32_t stepLimit)
{
    for (int32_t step = 1; step <= stepLimit; ++step)
    {
        Game::MatchContext::FixedTick();
        if (controller->GetPlayState() == 36)
            return step;
    }
    return -1;
}

inline void EndMatch()
{
    Game::MatchContext::EndMatch();
    Game::PlayState::set_Controller(nullptr);
}
}  // namespace ScriptedMatch

#define NUVEX_SCRIPTED_MATCH_CLASSES() \
    NUVEX_SCRIPT_CLASS(ScriptedMatch::Player, Game::MatchPlayer, NUVEX_GAME_ASSEMBLY, "ScriptedMatch", "Player"); \
    NUVEX_SCRIPT_CLASS(ScriptedMatch::Abilities, Game::PlayerAbilities, NUVEX_GAME_ASSEMBLY, "ScriptedMatch", "Abilities"); \
    NUVEX_SCRIPT_CLASS(ScriptedMatch::Team, Game::MatchTeam, NUVEX_GAME_ASSEMBLY, "ScriptedMatch", "Team"); \
    NUVEX_SCRIPT_CLASS(ScriptedMatch::Running, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "ScriptedMatch", "Running"); \
    NUVEX_SCRIPT_CLASS(ScriptedMatch::Defense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "ScriptedMatch", "Defense"); \
    NUVEX_SCRIPT_CLASS(ScriptedMatch::Factory, Game::MatchObjectFactory, NUVEX_GAME_ASSEMBLY, "ScriptedMatch", "Factory"); \
    NUVEX_SCRIPT_CLASS(ScriptedMatch::ScriptedPlayMode, Game::PlayFlowHandler, NUVEX_GAME_ASSEMBLY, "ScriptedMatch", "ScriptedPlayMode")
