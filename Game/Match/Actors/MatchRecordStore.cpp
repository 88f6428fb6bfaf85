#include "Game/Match/Actors/MatchRecordStore.h"
#include <string>
#include "Game/Match/Actors/PlayRecord.h"
#include "Game/Match/Actors/PlayRecorder.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
namespace
{
constexpr int32_t kMatchRecordPlayCapacity = 128;
constexpr int32_t kMatchRecordSides = 2;
}  // namespace

void MatchRecord::Construct()
{
    ScriptingObject::Construct();
    m_Header = ScriptNew<MatchRecordHeader>();
    m_Header->Reset();
    m_Sides = ScriptNewArray<TeamRecordData*>(kMatchRecordSides);
    for (int32_t side = 0; side < kMatchRecordSides; ++side)
        (*m_Sides)[side] = ScriptNew<TeamRecordData>();
    m_Plays = ScriptListNew<PlayRecord*>(kMatchRecordPlayCapacity);
}

void MatchRecord::Reset()
{
    m_Header->Reset();
    for (int32_t side = 0; side < kMatchRecordSides; ++side)
        (*m_Sides)[side]->Reset();
    ScriptListClear(m_Plays);
}

void MatchRecord::CopyFrom(MatchRecord* other)
{
    ScriptNotNull(other);
    m_Header->CopyFrom(other->m_Header);
    for (int32_t side = 0; side < kMatchRecordSides; ++side)
        (*m_Sides)[side]->CopyFrom((*other->m_Sides)[side]);
    ScriptListClear(m_Plays);
    for (int32_t i = 0; i < ScriptListCount(other->m_Plays); ++i)
    {
        PlayRecord* copy = ScriptNew<PlayRecord>();
        copy->CopyFrom(ScriptListGet(other->m_Plays, i));
        ScriptListAdd(m_Plays, copy);
    }
}

void MatchRecord::AddPlay(PlayRecord* play)
{
    ScriptListAdd(m_Plays, ScriptNotNull(play));
}

int32_t MatchRecord::get_PlayCount()
{
    return ScriptListCount(m_Plays);
}

PlayRecord* MatchRecord::GetPlay(int32_t index)
{
    if (index < 0 || index >= get_PlayCount())
        return nullptr;
    return ScriptListGet(m_Plays, index);
}

ScriptingStringPtr MatchRecord::ToText()
{
    std::string text;
    for (int32_t i = 0; i < get_PlayCount(); ++i)
    {
        PlayRecord* play = ScriptListGet(m_Plays, i);
        PlaySituation* situation = play->m_Situation;
        const int32_t values[] = {play->m_Sequence, play->m_ResultCode, situation->m_Half, situation->m_Inning,
                                  situation->m_Strikes, situation->m_Balls, situation->m_Outs, situation->m_BatterIndex};
        for (size_t v = 0; v < sizeof(values) / sizeof(values[0]); ++v)
        {
            if (v != 0)
                text += ',';
            text += std::to_string(values[v]);
        }
        text += "\n";
    }
    return ScriptingStringNew(text.c_str());
}

PlayRecorder* MatchRecordStore::get_Recorder()
{
    if (s_Recorder == nullptr)
        s_Recorder = ScriptNew<PlayRecorder>();
    return s_Recorder;
}

MatchRecord* MatchRecordStore::get_Current()
{
    if (s_Current == nullptr)
        s_Current = ScriptNew<MatchRecord>();
    return s_Current;
}

void MatchRecordStore::SetCurrent(MatchRecord* record)
{
    MatchRecord* current = get_Current();
    current->Reset();
    current->CopyFrom(ScriptNotNull(record));
}

bool MatchRecordStore::WriteDump(ScriptingStringPtr name)
{
    s_LastDumpName = name;
    if (s_Writer == nullptr)
        return false;
    return s_Writer(name, get_Current()->ToText());
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRecord");
NUVEX_SCRIPT_FIELD(Game::MatchRecord, m_Header);
NUVEX_SCRIPT_FIELD(Game::MatchRecord, m_Sides);
NUVEX_SCRIPT_FIELD(Game::MatchRecord, m_Plays);
NUVEX_SCRIPT_CLASS(Game::MatchRecordStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRecordStore");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchRecordStore, s_Recorder, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchRecordStore, s_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchRecordStore, s_LastDumpName, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MatchRecordStore, get_Recorder);
NUVEX_SCRIPT_METHOD(Game::MatchRecordStore, get_Current);
NUVEX_SCRIPT_METHOD(Game::MatchRecordStore, WriteDump);
