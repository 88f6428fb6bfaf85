#pragma once
// Test support (included by tests only): a fielder unit's live motion
// timeline as one line of text, for comparing what a planner laid out.
#include <string>
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Fielding/MotionActions.h"
#include "Game/Match/Fielding/MoveTurnActions.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"

namespace MotionTimelineTesting
{
using FieldUnitTesting::Num;
using Game::MotionAction;

inline std::string TimelineName(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : "";
}

// The unit's live timeline as text, in list order: cue(Name[,Param=v]@t),
// run/move(start-end>x,z), watch(start-end) when asked,
// turn(start+duration[h]>x,z) with h for the
// handed (relative) turn, tip(start) for turn-in-place. Cancelled actions
// and stopped moves are left out.
inline std::string Timeline(Game::FielderMotion* unit, bool withWatch = false)
{
    std::string text;
    for (int32_t i = 0; i < unit->m_Actions->m_Size; ++i)
    {
        MotionAction* action = ScriptListGet(unit->m_Actions, i);
        if (action->m_Done)
            continue;
        switch (action->m_Kind)
        {
            case MotionAction::kCue:
            {
                auto* cue = static_cast<Game::CueAction*>(action);
                text += "cue(" + TimelineName(cue->m_CueName);
                if (cue->m_ParameterName1 != nullptr)
                    text += "," + TimelineName(cue->m_ParameterName1) + "=" + std::to_string(cue->m_ParameterValue1);
                text += "@" + Num(cue->m_FireTime) + ") ";
                break;
            }
            case MotionAction::kMove:
            {
                auto* move = static_cast<Game::MoveAction*>(action);
                if (move->m_Stopped)
                    break;
                text += std::string(move->m_Accelerating ? "run(" : "move(") + Num(move->m_StartTime) + "-" + Num(move->m_EndTime) + ">" +
                        Num(move->m_EndPoint.x) + "," + Num(move->m_EndPoint.z) + ") ";
                break;
            }
            case MotionAction::kTurn:
            {
                auto* turn = static_cast<Game::TurnAction*>(action);
                text += "turn(" + Num(turn->m_StartTime) + "+" + Num(turn->m_EndTime) + (turn->m_Handed ? "h" : "") + ">" + Num(turn->m_ToPoint.x) +
                        "," + Num(turn->m_ToPoint.z) + ") ";
                break;
            }
            case MotionAction::kTurnInPlace:
                text += "tip(" + Num(static_cast<Game::TurnInPlaceAction*>(action)->m_StartTime) + ") ";
                break;
            case MotionAction::kWatchWindow:
                if (withWatch)
                {
                    auto* watch = static_cast<Game::WatchWindowAction*>(action);
                    text += "watch(" + Num(watch->m_StartTime) + "-" + Num(watch->m_EndTime) + ") ";
                    break;
                }
                text += "other ";
                break;
            default: text += "other "; break;
        }
    }
    return text;
}
}  // namespace MotionTimelineTesting
