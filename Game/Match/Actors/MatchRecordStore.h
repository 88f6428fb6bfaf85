#pragma once
// MatchRecordStore: the match records of the running process, holding the
// play recorder. WriteDump hands the recorder's text to the installed dump
// writer under a name; without one the dump goes nowhere (the answer is
// false), as on a device without a debug folder.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayRecorder;

class MatchRecordStore : public ScriptingObject
{
public:
    static inline PlayRecorder* s_Recorder = nullptr;
    // The last name a dump was asked for.
    static inline ScriptingStringPtr s_LastDumpName = nullptr;

    // The recorder, created on first use.
    static PlayRecorder* get_Recorder();
    static void set_Recorder(PlayRecorder* recorder) { s_Recorder = recorder; }

    using DumpWriter = bool (*)(ScriptingStringPtr name, ScriptingStringPtr text);
    static inline DumpWriter s_Writer = nullptr;
    static void SetDumpWriter(DumpWriter writer) { s_Writer = writer; }
    // True when a writer took the dump.
    static bool WriteDump(ScriptingStringPtr name);
};
}  // namespace Game
