#pragma once
// MatchSummaryWriter: writes the summary of a finished online match into
// the packet of its message (10087). The summary's record layout belongs to
// the owner of the match summary, which installs its record writer; until
// one is installed nothing is written and the message goes with an empty
// payload.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PacketWriter;

class MatchSummaryWriter : public ScriptingObject
{
public:
    using RecordWriter = void (*)(PacketWriter* writer, ScriptingObject* summary);

    // Writes the summary's record into the packet (nothing without a
    // writer, a packet or a summary).
    static void Write(PacketWriter* writer, ScriptingObject* summary);
    // Installs the summary's record writer; null removes it.
    static void SetRecordWriter(RecordWriter recordWriter);

private:
    static inline RecordWriter s_RecordWriter = nullptr;
};
}  // namespace Game
