#include "Game/Match/Actors/MatchRecordStore.h"
#include "Game/Match/Actors/PlayRecorder.h"

namespace Game
{
PlayRecorder* MatchRecordStore::get_Recorder()
{
    if (s_Recorder == nullptr)
        s_Recorder = ScriptNew<PlayRecorder>();
    return s_Recorder;
}

bool MatchRecordStore::WriteDump(ScriptingStringPtr name)
{
    s_LastDumpName = name;
    if (s_Writer == nullptr)
        return false;
    return s_Writer(name, get_Recorder()->ToText());
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchRecordStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRecordStore");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchRecordStore, s_Recorder, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchRecordStore, s_LastDumpName, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MatchRecordStore, get_Recorder);
NUVEX_SCRIPT_METHOD(Game::MatchRecordStore, WriteDump);
