#pragma once
// MatchAnnouncer: the scripted presentation between and around plays. For
// a numbered line it picks, by weight, one entry of the line table whose
// conditions hold now and plays the entry's rows: a camera cut to a named
// view with a target, and actions of the pitcher, catcher, batter or a
// fielder. An entry may name the line that follows; the announcer plays it
// by itself once the entry's duration has passed, and the idle line 71
// otherwise (line 0 stops the automatic plays).
//
// Draws run over max(total weight, 100), so weights act as percentages:
// candidates weighing 40 in all play something 40 times in 100. Random
// numbers come from the script API's generator. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class AnnouncerRow;
class MatchPlayer;

// The announcer's shortcuts to the current match (each fails on a missing
// controller with the script runtime's null-reference fault).
class MatchShortcuts : public ScriptingObject
{
public:
    static class MatchController* get_Controller();
    static class DefenseGroup* get_Defense();
    static class MatchCameraDirector* get_Camera();
    static class MatchBall* get_Ball();
    static class MatchState* get_State();
};

class MatchAnnouncer : public ScriptingObject
{
public:
    static constexpr int32_t kIdleLine = 71;
    // The line value that means "no next line".
    static constexpr int32_t kNoNextLine = 71;
    // The view value that means "no camera cut chosen yet".
    static constexpr int32_t kNoView = 165;
    static constexpr int32_t kDrawFloor = 100;
    static constexpr int32_t kMoundVisit = 2;

    // Seconds since the last automatic play.
    float m_Elapsed;
    // The duration of the last played entry (the length of the current line).
    float m_Interval;
    // The line to play automatically: 71 idle, 0 none.
    int32_t m_NextLine;

    void Construct();
    void Reset();
    virtual void Update();
    // Plays a line; the chosen entry's duration, or 0 when nothing played.
    // position: the field position for actor codes 14 and 15.
    virtual float Play(int32_t line, int32_t position);
    float PlayRows(ScriptingListOf<AnnouncerRow*>* rows, int32_t position);

    static bool CheckCondition(int32_t kind, int32_t threshold);
    // 11 pitcher, 12 catcher, 13 batter, 14 and 15 the player at position;
    // any other code none.
    static MatchPlayer* ActorByCode(int32_t code, int32_t position);
    static void PlayAction(int32_t code, int32_t position, ScriptingStringPtr name, int32_t minimum, int32_t maximum);

    float get_Elapsed() { return m_Elapsed; }
    float get_Interval() { return m_Interval; }
    int32_t get_NextLine() { return m_NextLine; }
    void set_NextLine(int32_t line) { m_NextLine = line; }

private:
    bool RowPasses(AnnouncerRow* row, int32_t lead, int32_t difference);
};
}  // namespace Game
