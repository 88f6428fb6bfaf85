#include "Game/Match/Ball/PitchPathRecordSet.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// A file name that stays inside the save folder: not empty, not absolute,
// no "..", back-slash or NUL.
bool PitchPathSetSafeName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    std::filesystem::path path(name);
    for (const auto& part : path)
    {
        if (part == "..")
            return false;
    }
    return true;
}

// String.Equals(a, b): ordinal, null equal only to null.
bool PitchPathSetSameName(ScriptingStringPtr a, ScriptingStringPtr b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    const int length = ScriptingStringLength(a);
    if (length != ScriptingStringLength(b))
        return false;
    const char16_t* x = ScriptingStringChars(a);
    const char16_t* y = ScriptingStringChars(b);
    for (int i = 0; i < length; ++i)
    {
        if (x[i] != y[i])
            return false;
    }
    return true;
}

void PitchPathSetLog(const std::string& text)
{
    Game::GameLog::Error(ScriptingStringNew(("PitchPathRecordSet: " + text).c_str()));
}
}  // namespace

namespace Game
{
void PitchPathRecordSet::Construct()
{
    ScriptingObject::Construct();
    m_Records = ScriptListNew<PitchLocationRecord*>(0);
    m_NextId = kFirstId;
}

void PitchPathRecordSet::Construct(ScriptingArrayOf<uint8_t>* asset)
{
    Construct();
    Load(asset);
}

bool PitchPathRecordSet::Load(ScriptingArrayOf<uint8_t>* asset)
{
    ScriptListClear(m_Records);
    if (asset == nullptr)
    {
        PitchPathSetLog("no asset to load");
        return false;
    }
    std::string error;
    const bool parsed = PitchPathText::Parse(reinterpret_cast<const char*>(asset->Begin()), static_cast<size_t>(asset->Length()), m_Records, error);
    const int32_t count = ScriptListCount(m_Records);
    if (count > 0)
        m_NextId = ScriptListGet(m_Records, count - 1)->m_Id;
    ++m_NextId;
    if (!parsed)
        PitchPathSetLog(error);
    return parsed;
}

PitchLocationRecord* PitchPathRecordSet::Add(ScriptingStringPtr name, int32_t n, ScriptingArrayOf<NuvexEngine::Vector3>* pointsA,
                                             ScriptingArrayOf<NuvexEngine::Vector3>* pointsB, float endParamA, float endParamB, float rangeLow,
                                             float rangeHigh, float timeFactor)
{
    if (n < 0 || pointsA == nullptr || pointsB == nullptr || pointsA->Length() < n || pointsB->Length() < n)
    {
        PitchPathSetLog("fewer points than the count");
        return nullptr;
    }
    auto* record = ScriptNew<PitchLocationRecord>();
    record->m_Id = AllocateId();
    record->m_Name = name;
    record->m_Count = n;
    record->m_PointsA = ScriptNewArray<NuvexEngine::Vector3>(n);
    record->m_PointsB = ScriptNewArray<NuvexEngine::Vector3>(n);
    for (int32_t i = 0; i < n; ++i)
    {
        record->m_PointsA->Begin()[i] = pointsA->Begin()[i];
        record->m_PointsB->Begin()[i] = pointsB->Begin()[i];
    }
    record->m_EndParamA = endParamA;
    record->m_EndParamB = endParamB;
    record->m_RangeLow = rangeLow;
    record->m_RangeHigh = rangeHigh;
    record->m_TimeFactor = timeFactor;
    ScriptListAdd(m_Records, record);
    return record;
}

PitchLocationRecord* PitchPathRecordSet::AddEmpty(ScriptingStringPtr name)
{
    auto* record = ScriptNew<PitchLocationRecord>();
    record->m_Id = AllocateId();
    record->m_Name = name;
    record->m_PointsA = ScriptNewArray<NuvexEngine::Vector3>(0);
    record->m_PointsB = ScriptNewArray<NuvexEngine::Vector3>(0);
    ScriptListAdd(m_Records, record);
    return record;
}

void PitchPathRecordSet::RemoveByName(ScriptingStringPtr name)
{
    const int32_t count = ScriptListCount(m_Records);
    for (int32_t i = 0; i < count; ++i)
    {
        if (PitchPathSetSameName(ScriptListGet(m_Records, i)->m_Name, name))
        {
            ScriptListRemoveAt(m_Records, i);
            break;
        }
    }
    m_Cursor = 0;
}

void PitchPathRecordSet::Clear()
{
    ScriptListClear(m_Records);
}

bool PitchPathRecordSet::Save(ScriptingStringPtr fileName)
{
    const std::string name = fileName != nullptr ? ScriptingStringToUtf8(fileName) : std::string();
    if (!PitchPathSetSafeName(name))
    {
        PitchPathSetLog("refused file name \"" + name + "\"");
        return false;
    }
    const std::filesystem::path target = std::filesystem::path(s_SaveFolder) / name;
    const std::filesystem::path temporary = target.string() + ".tmp";
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    const std::string text = PitchPathText::Write(m_Records);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out)
        {
            std::filesystem::remove(temporary, ec);
            PitchPathSetLog("cannot write " + target.string());
            return false;
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec)
    {
        std::filesystem::remove(temporary, ec);
        PitchPathSetLog("cannot replace " + target.string());
        return false;
    }
    return true;
}

PitchLocationRecord* PitchPathRecordSet::First()
{
    m_Cursor = 0;
    return Current();
}

PitchLocationRecord* PitchPathRecordSet::Current()
{
    const int32_t count = ScriptListCount(m_Records);
    if (count == 0)
        ScriptingRaiseException(ScriptingCreateArgumentException("The pitch path set is empty."));
    if (m_Cursor < 0 || m_Cursor >= count)
        m_Cursor = 0;
    return ScriptListGet(m_Records, m_Cursor);
}

PitchLocationRecord* PitchPathRecordSet::Previous()
{
    const int32_t count = ScriptListCount(m_Records);
    if (count == 0)
        ScriptingRaiseException(ScriptingCreateArgumentException("The pitch path set is empty."));
    m_Cursor = m_Cursor - 1 < 0 ? count - 1 : m_Cursor - 1;
    return Current();
}

PitchLocationRecord* PitchPathRecordSet::Next()
{
    const int32_t count = ScriptListCount(m_Records);
    if (count == 0)
        ScriptingRaiseException(ScriptingCreateArgumentException("The pitch path set is empty."));
    m_Cursor = m_Cursor + 1 >= count ? 0 : m_Cursor + 1;
    return Current();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PitchPathRecordSet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchPathRecordSet");
NUVEX_SCRIPT_FIELD(Game::PitchPathRecordSet, m_Records, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PitchPathRecordSet, Load);
NUVEX_SCRIPT_METHOD(Game::PitchPathRecordSet, AllocateId);
NUVEX_SCRIPT_METHOD(Game::PitchPathRecordSet, AddEmpty);
NUVEX_SCRIPT_METHOD(Game::PitchPathRecordSet, RemoveByName);
NUVEX_SCRIPT_METHOD(Game::PitchPathRecordSet, Clear);
NUVEX_SCRIPT_METHOD(Game::PitchPathRecordSet, Save);
NUVEX_SCRIPT_METHOD(Game::PitchPathRecordSet, First);
NUVEX_SCRIPT_METHOD(Game::PitchPathRecordSet, Current);
NUVEX_SCRIPT_METHOD(Game::PitchPathRecordSet, Previous);
NUVEX_SCRIPT_METHOD(Game::PitchPathRecordSet, Next);
