#pragma once
// MatchRecordStore: the match records of the running process. It holds the
// play recorder and the current match record, whose plays the recorder's
// Submit appends and whose play count numbers the next play. WriteDump hands
// the current record's text to the installed dump writer under a name;
// without one the dump goes nowhere (the answer is false), as on a device
// without a debug folder.
//
// MatchRecord: one match as it is recorded: a header, the two sides and the
// plays in play order.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class PlayRecorder;
class PlayRecord;
class MatchRecordHeader;
class TeamRecordData;

class MatchRecord : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(MatchRecordHeader*, Header)
    // Side 0 and side 1.
    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<TeamRecordData*>*, Sides)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PlayRecord*>*, Plays)

    void Construct();
    // Header and sides back to their reset values, no plays.
    void Reset();
    // The other's header and sides copied, its plays replaced by copies.
    void CopyFrom(MatchRecord* other);
    // Appends the play as it is (the recorder hands in its own copy).
    void AddPlay(PlayRecord* play);
    int32_t get_PlayCount();
    PlayRecord* GetPlay(int32_t index);
    // One line per play: sequence, result code, then half, inning,
    // strikes, balls, outs and batting-order index.
    ScriptingStringPtr ToText();
};

class MatchRecordStore : public ScriptingObject
{
public:
    static inline PlayRecorder* s_Recorder = nullptr;
    static inline MatchRecord* s_Current = nullptr;
    // The last name a dump was asked for.
    static inline ScriptingStringPtr s_LastDumpName = nullptr;

    // The recorder, created on first use.
    static PlayRecorder* get_Recorder();
    static void set_Recorder(PlayRecorder* recorder) { s_Recorder = recorder; }
    // The current match record, created on first use.
    static MatchRecord* get_Current();
    // The current record emptied, then the given one copied into it.
    static void SetCurrent(MatchRecord* record);

    using DumpWriter = bool (*)(ScriptingStringPtr name, ScriptingStringPtr text);
    static inline DumpWriter s_Writer = nullptr;
    static void SetDumpWriter(DumpWriter writer) { s_Writer = writer; }
    // True when a writer took the dump.
    static bool WriteDump(ScriptingStringPtr name);
};
}  // namespace Game
