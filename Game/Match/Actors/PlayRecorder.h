#pragma once
// PlayRecorder: the record of a match's plays, one PlayRecord per play with
// the play's result code. The play result sets the code of the current
// record (a later code of the same play replaces an earlier one); code 0
// makes the recorder compute its default code from the play's situation.
// EndPlay closes the current record; the next code opens a new one.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class PlayRecord : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Sequence)
    NUVEX_MATCH_PROPERTY(int32_t, Inning)
    NUVEX_MATCH_PROPERTY(int32_t, Half)
    NUVEX_MATCH_PROPERTY(int32_t, SituationCode)
    // 0: not set yet.
    NUVEX_MATCH_PROPERTY(int32_t, ResultCode)
};

class PlayRecorder : public ScriptingObject
{
public:
    // Default codes lie above every explicit result code: the base plus the
    // play's situation code.
    static constexpr int32_t kDefaultCodeBase = 100;

    NUVEX_MATCH_PROPERTY(ScriptingListOf<PlayRecord*>*, Plays)
    NUVEX_MATCH_PROPERTY(PlayRecord*, Current)

    void Construct();
    // Whether the current play's record has a result code.
    bool HasResultCode();
    // Sets the current play's code, opening its record when needed (with the
    // current match's inning, half and situation code); 0 computes the
    // default code.
    void SetResultCode(int32_t code);
    // The default code of the current play: kDefaultCodeBase + situation code.
    int32_t ComputeDefaultCode();
    // Closes the current play's record.
    void EndPlay() { m_Current = nullptr; }
    void Clear();
    int32_t get_Count();
    PlayRecord* GetAt(int32_t index);
    // One line per play: sequence, inning, half, situation and result code.
    ScriptingStringPtr ToText();

private:
    PlayRecord* OpenCurrent();
};
}  // namespace Game
