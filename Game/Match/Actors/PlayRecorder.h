#pragma once
// PlayRecorder: fills one PlayRecord per play of the current match and
// submits a copy of it to the match record store's current match record.
// The play modes call it at fixed moments: CaptureSituation as the at-bat
// starts (the record reset, then the situation, batter, pitcher and
// runners), CaptureSteals and CapturePitcher as the pitch starts,
// CapturePitch as it ends, SetResult from the play result, Submit when the
// play is over. Everything is read from the current match
// (MatchContext::get_Controller and its MatchState); a submitted copy never
// changes afterwards.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Actors/PlayRecord.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class MatchRecord;

class PlayRecorder : public ScriptingObject
{
public:
    // The result code of a pitch the match state marks for the record.
    static constexpr int32_t kRecordedPitchCode = 29;
    // The default result codes of situation codes 1 (second flag clear or
    // set) and 2.
    static constexpr int32_t kSituation1Code = 31;
    static constexpr int32_t kSituation1SecondFlagCode = 30;
    static constexpr int32_t kSituation2Code = 32;

    // The record of the play in progress (made with the recorder).
    NUVEX_MATCH_PROPERTY(PlayRecord*, Current)

    void Construct();

    void CaptureSituation();
    void CapturePitcher();
    void CapturePitch();
    void CaptureSteals();
    // A path point of kind 0 where the player at a field position stands
    // now, with two values, into the path of runner slot (position - 10);
    // nothing when nobody is at the position.
    void AddRunnerPoint(int32_t position, int32_t a, int32_t b);
    // Whether the play's record has a result code (anything but 0).
    bool HasResultCode();
    // The play's result code; 0 takes the situation's default code.
    void SetResultCode(int32_t code);
    // A copy of the play's record appended to the store's current match
    // record.
    void Submit();
    // The default code of the current match's situation code: 1 gives 31
    // (30 with the second flag set), 2 gives 32, anything else 0.
    static int32_t ComputeDefaultCode();
};
}  // namespace Game
