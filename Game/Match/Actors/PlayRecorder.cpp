#include "Game/Match/Actors/PlayRecorder.h"
#include <string>
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
namespace
{
constexpr int32_t kPlayRecorderCapacity = 128;
}  // namespace

void PlayRecorder::Construct()
{
    ScriptingObject::Construct();
    m_Plays = ScriptListNew<PlayRecord*>(kPlayRecorderCapacity);
}

bool PlayRecorder::HasResultCode()
{
    return m_Current != nullptr && m_Current->m_ResultCode != 0;
}

PlayRecord* PlayRecorder::OpenCurrent()
{
    if (m_Current != nullptr)
        return m_Current;
    PlayRecord* record = ScriptNew<PlayRecord>();
    record->m_Sequence = ScriptListCount(m_Plays) + 1;
    if (MatchState* state = MatchContext::get_State())
    {
        record->m_Inning = state->get_Inning();
        record->m_Half = state->get_HalfFlag();
        record->m_SituationCode = state->m_SituationCode;
    }
    ScriptListAdd(m_Plays, record);
    m_Current = record;
    return record;
}

void PlayRecorder::SetResultCode(int32_t code)
{
    PlayRecord* record = OpenCurrent();
    record->m_ResultCode = code != 0 ? code : ComputeDefaultCode();
}

int32_t PlayRecorder::ComputeDefaultCode()
{
    return kDefaultCodeBase + OpenCurrent()->m_SituationCode;
}

void PlayRecorder::Clear()
{
    ScriptListClear(m_Plays);
    m_Current = nullptr;
}

int32_t PlayRecorder::get_Count()
{
    return ScriptListCount(m_Plays);
}

PlayRecord* PlayRecorder::GetAt(int32_t index)
{
    if (index < 0 || index >= get_Count())
        return nullptr;
    return ScriptListGet(m_Plays, index);
}

ScriptingStringPtr PlayRecorder::ToText()
{
    std::string text;
    for (int32_t i = 0; i < get_Count(); ++i)
    {
        PlayRecord* play = ScriptListGet(m_Plays, i);
        text += std::to_string(play->m_Sequence) + "," + std::to_string(play->m_Inning) + "," +
                std::to_string(play->m_Half) + "," + std::to_string(play->m_SituationCode) + "," +
                std::to_string(play->m_ResultCode) + "\n";
    }
    return ScriptingStringNew(text.c_str());
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayRecord");
NUVEX_SCRIPT_FIELD(Game::PlayRecord, m_Sequence);
NUVEX_SCRIPT_FIELD(Game::PlayRecord, m_Inning);
NUVEX_SCRIPT_FIELD(Game::PlayRecord, m_Half);
NUVEX_SCRIPT_FIELD(Game::PlayRecord, m_SituationCode);
NUVEX_SCRIPT_FIELD(Game::PlayRecord, m_ResultCode);
NUVEX_SCRIPT_CLASS(Game::PlayRecorder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayRecorder");
NUVEX_SCRIPT_LIST(Game::PlayRecord*);
NUVEX_SCRIPT_FIELD(Game::PlayRecorder, m_Plays);
NUVEX_SCRIPT_FIELD(Game::PlayRecorder, m_Current);
NUVEX_SCRIPT_METHOD(Game::PlayRecorder, HasResultCode);
NUVEX_SCRIPT_METHOD(Game::PlayRecorder, SetResultCode);
