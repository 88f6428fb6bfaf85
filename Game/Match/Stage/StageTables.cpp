#include "Game/Match/Stage/StageTables.h"
#include <cerrno>
#include <cstdlib>
#include <string>
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
void StageTablesLog(const std::string& text)
{
    GameLog::Error(ScriptingStringNew(text.c_str()));
}
}  // namespace

// --- GameSound's rows --------------------------------------------------------

SoundRow* GameSound::GetSoundRow(int32_t group, int32_t key)
{
    for (int32_t i = 0; s_Rows != nullptr && i < s_Rows->m_Size; ++i)
    {
        SoundRow* row = ScriptListGet(s_Rows, i);
        if (row->m_Group == group && row->m_Key == key)
            return row;
    }
    return nullptr;
}

void GameSound::AddRow(int32_t group, int32_t key, const char* clipName, int32_t volume, bool loop)
{
    if (s_Rows == nullptr)
        s_Rows = ScriptListNew<SoundRow*>(16);
    SoundRow* row = GetSoundRow(group, key);
    if (row == nullptr)
    {
        row = ScriptNew<SoundRow>();
        ScriptListAdd(s_Rows, row);
    }
    row->m_Group = group;
    row->m_Key = key;
    row->m_ClipName = ScriptingStringNew(clipName);
    row->m_Volume = volume;
    row->m_Loop = loop;
}

void GameSound::ClearRows() { s_Rows = nullptr; }

// --- SoundVolumeTable --------------------------------------------------------

int32_t SoundVolumeTable::Get(int32_t key)
{
    for (int32_t i = 0; s_Keys != nullptr && i < s_Keys->m_Size; ++i)
        if (ScriptListGet(s_Keys, i) == key)
            return ScriptListGet(s_Percents, i);
    StageTablesLog("SoundVolumeTable: no volume for category " + std::to_string(key));
    return 0;
}

bool SoundVolumeTable::Add(int32_t key, int32_t percent)
{
    if (s_Keys == nullptr)
    {
        s_Keys = ScriptListNew<int32_t>(4);
        s_Percents = ScriptListNew<int32_t>(4);
    }
    if (ScriptListIndexOf(s_Keys, key) >= 0)
        return false;
    ScriptListAdd(s_Keys, key);
    ScriptListAdd(s_Percents, percent);
    return true;
}

void SoundVolumeTable::Clear()
{
    s_Keys = nullptr;
    s_Percents = nullptr;
}

// --- Camera shots --------------------------------------------------------------

void MultiShotEntry::Construct(ScriptingListOf<CameraShotRow*>* rows)
{
    ScriptingObject::Construct();
    m_Rows = rows;
    m_Row = ScriptListGet(rows, 0);
}

CameraShotRow* MultiShotEntry::GetRow()
{
    return ScriptListGet(m_Rows, NuvexEngine::Random::Range(0, m_Rows->m_Size));
}

void CameraShotTable::Select(int32_t view, int32_t level, ScriptingListOf<CameraShotRow*>* rows)
{
    for (int32_t i = 0; s_Rows != nullptr && i < s_Rows->m_Size; ++i)
    {
        CameraShotRow* row = ScriptListGet(s_Rows, i);
        if (row->m_ViewId == view && row->m_MinLevel <= level)
            ScriptListAdd(rows, row);
    }
}

void CameraShotTable::AddRow(CameraShotRow* row)
{
    if (s_Rows == nullptr)
        s_Rows = ScriptListNew<CameraShotRow*>(64);
    ScriptListAdd(s_Rows, row);
}

void CameraShotTable::Clear() { s_Rows = nullptr; }

float CameraTuning::Get(int32_t index)
{
    if (s_Values == nullptr || index < 0 || index >= s_Values->m_Size)
    {
        StageTablesLog("CameraTuning: no value at index " + std::to_string(index));
        return 0.0f;
    }
    return ScriptListGet(s_Values, index);
}

void CameraTuning::Set(int32_t index, float value)
{
    if (index < 0)
        return;
    if (s_Values == nullptr)
        s_Values = ScriptListNew<float>(20);
    while (s_Values->m_Size <= index)
        ScriptListAdd(s_Values, 0.0f);
    ScriptListSet(s_Values, index, value);
}

void CameraTuning::Clear() { s_Values = nullptr; }

// --- Announcer lines -----------------------------------------------------------

ScriptingListOf<AnnouncerEntry*>* AnnouncerLineTable::GetLine(int32_t lineId)
{
    for (int32_t i = 0; s_Lines != nullptr && i < s_Lines->m_Size; ++i)
    {
        AnnouncerLine* line = ScriptListGet(s_Lines, i);
        if (line->m_LineId == lineId)
            return line->m_Entries;
    }
    return nullptr;
}

void AnnouncerLineTable::AddRow(int32_t lineId, int32_t key, AnnouncerRow* row)
{
    if (s_Lines == nullptr)
        s_Lines = ScriptListNew<AnnouncerLine*>(16);
    ScriptingListOf<AnnouncerEntry*>* entries = GetLine(lineId);
    if (entries == nullptr)
    {
        AnnouncerLine* line = ScriptNew<AnnouncerLine>();
        line->m_LineId = lineId;
        line->m_Entries = entries = ScriptListNew<AnnouncerEntry*>(4);
        ScriptListAdd(s_Lines, line);
    }
    AnnouncerEntry* entry = nullptr;
    for (int32_t i = 0; i < entries->m_Size && entry == nullptr; ++i)
        if (ScriptListGet(entries, i)->m_Key == key)
            entry = ScriptListGet(entries, i);
    if (entry == nullptr)
    {
        entry = ScriptNew<AnnouncerEntry>();
        entry->m_Key = key;
        entry->m_Rows = ScriptListNew<AnnouncerRow*>(2);
        ScriptListAdd(entries, entry);
    }
    ScriptListAdd(entry->m_Rows, row);
}

void AnnouncerLineTable::Clear() { s_Lines = nullptr; }

// --- Presentation names ----------------------------------------------------------

bool PresentationNames::TryParse(PresentationEnum kind, ScriptingStringPtr name, int32_t& value)
{
    if (name == nullptr)
        return false;
    const std::string text = ScriptingStringToUtf8(name);
    const std::string key = std::to_string(static_cast<int32_t>(kind)) + ":" + text;
    for (int32_t i = 0; s_Names != nullptr && i < s_Names->m_Size; ++i)
    {
        if (ScriptingStringToUtf8(ScriptListGet(s_Names, i)) == key)
        {
            value = ScriptListGet(s_Values, i);
            return true;
        }
    }
    // A decimal number names its own value.
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || number < INT32_MIN || number > INT32_MAX)
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

void PresentationNames::Register(PresentationEnum kind, const char* name, int32_t value)
{
    if (s_Names == nullptr)
    {
        s_Names = ScriptListNew<ScriptingStringPtr>(32);
        s_Values = ScriptListNew<int32_t>(32);
    }
    const std::string key = std::to_string(static_cast<int32_t>(kind)) + ":" + name;
    ScriptListAdd(s_Names, ScriptingStringNew(key.c_str()));
    ScriptListAdd(s_Values, value);
}

void PresentationNames::Clear()
{
    s_Names = nullptr;
    s_Values = nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SoundRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SoundRow");
NUVEX_SCRIPT_FIELD(Game::SoundRow, m_ClipName);
NUVEX_SCRIPT_CLASS(Game::GameSound, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GameSound");
NUVEX_SCRIPT_STATIC_FIELD(Game::GameSound, s_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::SoundVolumeTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SoundVolumeTable");
NUVEX_SCRIPT_STATIC_FIELD(Game::SoundVolumeTable, s_Keys, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::SoundVolumeTable, s_Percents, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::CameraShotRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CameraShotRow");
NUVEX_SCRIPT_FIELD(Game::CameraShotRow, m_ClipName);
NUVEX_SCRIPT_CLASS(Game::ShotEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ShotEntry");
NUVEX_SCRIPT_FIELD(Game::ShotEntry, m_Row);
NUVEX_SCRIPT_CLASS(Game::MultiShotEntry, Game::ShotEntry, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MultiShotEntry");
NUVEX_SCRIPT_FIELD(Game::MultiShotEntry, m_Rows);
NUVEX_SCRIPT_CLASS(Game::CameraShotTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CameraShotTable");
NUVEX_SCRIPT_STATIC_FIELD(Game::CameraShotTable, s_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::CameraTuning, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CameraTuning");
NUVEX_SCRIPT_STATIC_FIELD(Game::CameraTuning, s_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::AnnouncerRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AnnouncerRow");
NUVEX_SCRIPT_FIELD(Game::AnnouncerRow, m_ViewName);
NUVEX_SCRIPT_FIELD(Game::AnnouncerRow, m_ActionName);
NUVEX_SCRIPT_FIELD(Game::AnnouncerRow, m_ConditionKinds);
NUVEX_SCRIPT_FIELD(Game::AnnouncerRow, m_ConditionThresholds);
NUVEX_SCRIPT_CLASS(Game::AnnouncerEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AnnouncerEntry");
NUVEX_SCRIPT_FIELD(Game::AnnouncerEntry, m_Rows);
NUVEX_SCRIPT_CLASS(Game::AnnouncerLine, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AnnouncerLine");
NUVEX_SCRIPT_FIELD(Game::AnnouncerLine, m_Entries);
NUVEX_SCRIPT_CLASS(Game::AnnouncerLineTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AnnouncerLineTable");
NUVEX_SCRIPT_STATIC_FIELD(Game::AnnouncerLineTable, s_Lines, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::PresentationNames, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PresentationNames");
NUVEX_SCRIPT_STATIC_FIELD(Game::PresentationNames, s_Names, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::PresentationNames, s_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_LIST(Game::SoundRow*);
NUVEX_SCRIPT_LIST(Game::CameraShotRow*);
NUVEX_SCRIPT_LIST(Game::AnnouncerRow*);
NUVEX_SCRIPT_LIST(Game::AnnouncerEntry*);
NUVEX_SCRIPT_LIST(Game::AnnouncerLine*);
