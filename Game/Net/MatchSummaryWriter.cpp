#include "Game/Net/MatchSummaryWriter.h"
#include "Game/Net/PacketWriter.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void MatchSummaryWriter::Write(PacketWriter* writer, ScriptingObject* summary)
{
    if (s_RecordWriter != nullptr && writer != nullptr && summary != nullptr)
        s_RecordWriter(writer, summary);
}

void MatchSummaryWriter::SetRecordWriter(RecordWriter recordWriter)
{
    s_RecordWriter = recordWriter;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchSummaryWriter, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchSummaryWriter",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::MatchSummaryWriter, Write);
