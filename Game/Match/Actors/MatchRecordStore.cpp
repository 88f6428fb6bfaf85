#include "Game/Match/Actors/MatchRecordStore.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>
#include "Game/Core/GameLog.h"
#include "Game/Match/Actors/MatchRecordText.h"
#include "ScriptApi/Core/Application.h"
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

void MatchRecordStoreReport(const std::string& text)
{
    GameLog::Warning(ScriptingStringNew(text.c_str()));
}

bool MatchRecordStoreNameIsPlain(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!plain)
            return false;
    }
    return true;
}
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
std::string MatchRecordStore::DataFolder()
{
    if (s_DataFolder != nullptr)
    {
        ScriptingStringPtr folder = s_DataFolder();
        return folder != nullptr ? ScriptingStringToUtf8(folder) : std::string();
    }
    // A host without the binding has no data folder.
    try
    {
        ScriptingStringPtr folder = NuvexEngine::Application::get_dataPath();
        return folder != nullptr ? ScriptingStringToUtf8(folder) : std::string();
    }
    catch (...)
    {
        return std::string();
    }
}

std::string MatchRecordStore::RecordRoot()
{
    const std::string data = DataFolder();
    if (data.empty())
        return std::string();
    return data + kRelativeFolder + kRootFolderName;
}

bool MatchRecordStore::IsFileKey(const std::string& key)
{
    const std::string::size_type slash = key.find('/');
    if (slash == std::string::npos)
        return false;
    return MatchRecordStoreNameIsPlain(key.substr(0, slash)) && MatchRecordStoreNameIsPlain(key.substr(slash + 1));
}

bool MatchRecordStore::DebugRecordDump(MatchRecord* record, ScriptingStringPtr key)
{
    ScriptNotNull(record);
    const std::string name = key != nullptr ? ScriptingStringToUtf8(key) : std::string();
    if (!IsFileKey(name))
    {
        MatchRecordStoreReport("Match record not filed: the key \"" + name + "\" is not a folder and a file name");
        return false;
    }
    const std::string root = RecordRoot();
    if (root.empty())
    {
        MatchRecordStoreReport("Match record not filed: no data folder");
        return false;
    }
    const std::filesystem::path file = std::filesystem::path(root) / name;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
    {
        MatchRecordStoreReport("Match record not filed: " + file.parent_path().string() + ": " + error.message());
        return false;
    }
    const std::string text = MatchRecordText::Write(record);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out)
    {
        MatchRecordStoreReport("Match record not filed: " + file.string() + " cannot be written");
        return false;
    }
    return true;
}

void MatchRecordStore::Construct()
{
    ScriptingObject::Construct();
    m_Records = ScriptNew<RecordMap>();
    m_Companion = nullptr;
    LoadAll();
}

int32_t MatchRecordStore::get_Count()
{
    return m_Records->get_Count();
}

void MatchRecordStore::Add(ScriptingStringPtr key)
{
    ScriptNotNull(key);
    if (m_Records->ContainsKey(key))
        return;
    MatchRecord* record = ScriptNew<MatchRecord>();
    record->CopyFrom(get_Current());
    m_Records->Add(key, record);
    get_Current()->Reset();
    DebugRecordDump(record, key);
    LoadAll();
}

MatchRecord* MatchRecordStore::TryGet(ScriptingStringPtr key)
{
    MatchRecord* record = nullptr;
    if (key != nullptr && m_Records->TryGetValue(key, record))
        return record;
    GameLog::Warning(ScriptingStringNew(("No match record under " + (key != nullptr ? ScriptingStringToUtf8(key) : std::string())).c_str()));
    return nullptr;
}

void MatchRecordStore::LoadAll()
{
    m_Records->Clear();
    const std::string root = RecordRoot();
    if (root.empty())
        return;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
        return;
    // Sorted, so the records load in the same order on every host.
    std::vector<std::filesystem::path> folders;
    for (std::filesystem::directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error))
            folders.push_back(it->path());
    std::sort(folders.begin(), folders.end());
    for (const std::filesystem::path& folder : folders)
    {
        std::vector<std::filesystem::path> files;
        std::error_code listError;
        for (std::filesystem::directory_iterator it(folder, listError), end; !listError && it != end; it.increment(listError))
            if (it->is_regular_file(listError))
                files.push_back(it->path());
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& file : files)
        {
            const std::string name = folder.filename().string() + "/" + file.filename().string();
            ScriptingStringPtr key = ScriptingStringNew(name.c_str());
            if (m_Records->ContainsKey(key))
                continue;
            std::ifstream in(file, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::string readError;
            MatchRecord* record = ScriptNew<MatchRecord>();
            if (!in.good() && !in.eof())
            {
                MatchRecordStoreReport("Match record skipped: " + file.string() + " cannot be read");
                continue;
            }
            if (!MatchRecordText::Read(text.data(), text.size(), record, readError))
            {
                MatchRecordStoreReport("Match record skipped: " + file.string() + ": " + readError);
                continue;
            }
            m_Records->Add(key, record);
        }
    }
}

MatchRecordHolder* MatchRecordHolder::Create()
{
    // The store's current record starts empty with the new holder.
    MatchRecordStore::s_Current = ScriptNew<MatchRecord>();
    MatchRecordHolder* holder = ScriptNew<MatchRecordHolder>();
    holder->m_Store = ScriptNew<MatchRecordStore>();
    holder->m_Companion = ScriptNew<MatchSessionCompanion>();
    holder->m_Note = ScriptNew<MatchRecordNote>();
    s_Instance = holder;
    return holder;
}

MatchRecordStore* MatchRecordHolder::get_Store()
{
    if (s_Instance == nullptr)
        Create();
    return s_Instance->m_Store;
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
NUVEX_SCRIPT_DICTIONARY(ScriptingStringPtr, Game::MatchRecord*);
NUVEX_SCRIPT_FIELD(Game::MatchRecordStore, m_Records);
NUVEX_SCRIPT_FIELD(Game::MatchRecordStore, m_Companion);
NUVEX_SCRIPT_METHOD(Game::MatchRecordStore, Add);
NUVEX_SCRIPT_METHOD(Game::MatchRecordStore, TryGet);
NUVEX_SCRIPT_METHOD(Game::MatchRecordStore, LoadAll);
NUVEX_SCRIPT_CLASS(Game::MatchSessionCompanion, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchSessionCompanion");
NUVEX_SCRIPT_CLASS(Game::MatchRecordNote, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRecordNote");
NUVEX_SCRIPT_CLASS(Game::MatchRecordHolder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRecordHolder");
NUVEX_SCRIPT_FIELD(Game::MatchRecordHolder, m_Store);
NUVEX_SCRIPT_FIELD(Game::MatchRecordHolder, m_Companion);
NUVEX_SCRIPT_FIELD(Game::MatchRecordHolder, m_Note);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchRecordHolder, s_Instance, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MatchRecordHolder, Create);
