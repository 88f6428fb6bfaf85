#include "Game/Match/Ball/PitchLocationRecord.h"
#include <charconv>
#include <string_view>
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Mathf.h"

namespace
{
using NuvexEngine::Vector3;

// The lines of a text, one at a time; the '\r's before '\n' are dropped
// (a name cannot end in one: it would not survive a save).
class PitchPathLineReader
{
public:
    PitchPathLineReader(const char* text, size_t length) : m_Text(text), m_Length(length)
    {
        for (size_t i = 0; i < length; ++i)
        {
            if (text[i] == '\n')
                ++m_Total;
        }
        if (length > 0 && text[length - 1] != '\n')
            ++m_Total;
    }

    bool Next(std::string_view& line)
    {
        if (m_Position >= m_Length)
            return false;
        size_t end = m_Position;
        while (end < m_Length && m_Text[end] != '\n')
            ++end;
        line = std::string_view(m_Text + m_Position, end - m_Position);
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_Position = end + 1;
        ++m_LineNumber;
        return true;
    }
    // Lines not yet read (an unterminated last line counts).
    size_t LinesLeft() const { return m_Total - static_cast<size_t>(m_LineNumber); }
    int LineNumber() const { return m_LineNumber; }

private:
    const char* m_Text;
    size_t m_Length;
    size_t m_Position = 0;
    int m_LineNumber = 0;
    size_t m_Total = 0;
};

std::string_view PitchPathTrim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool PitchPathParseInt(std::string_view text, int32_t& value)
{
    text = PitchPathTrim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool PitchPathParseFloat(std::string_view text, float& value)
{
    text = PitchPathTrim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool PitchPathFail(std::string& error, int line, const char* what)
{
    error = "line " + std::to_string(line) + ": " + what;
    return false;
}

void PitchPathWriteFloat(std::string& out, float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
    out += '\n';
}
}  // namespace

namespace Game
{
float PitchLocationRecord::GetEndParam(float blend)
{
    return NuvexEngine::Mathf::Lerp(m_EndParamB, m_EndParamA, blend);
}

void PitchPathRecordComponent::CopyFrom(PitchLocationRecord* record)
{
    PitchLocationRecord* from = ScriptNotNull(record);
    m_Id = from->m_Id;
    m_Name = from->m_Name;
    m_Count = from->m_Count;
    m_PointsA = from->m_PointsA;
    m_PointsB = from->m_PointsB;
    m_EndParamA = from->m_EndParamA;
    m_EndParamB = from->m_EndParamB;
    m_RangeLow = from->m_RangeLow;
    m_RangeHigh = from->m_RangeHigh;
    m_TimeFactor = from->m_TimeFactor;
}

namespace PitchPathText
{
bool Parse(const char* text, size_t length, ScriptingListOf<PitchLocationRecord*>* target, std::string& error)
{
    PitchPathLineReader reader(text, length);
    std::string_view line;
    int32_t format = 0;
    int32_t count = 0;
    if (!reader.Next(line) || !PitchPathParseInt(line, format))
        return PitchPathFail(error, reader.LineNumber() + (line.empty() ? 1 : 0), "no format number");
    if (!reader.Next(line) || !PitchPathParseInt(line, count) || count < 0)
        return PitchPathFail(error, reader.LineNumber(), "no record count");
    for (int32_t r = 0; r < count; ++r)
    {
        // A record takes at least 8 lines: a count the text cannot hold
        // ends here, keeping the records before it.
        if (reader.LinesLeft() < 8)
            return PitchPathFail(error, reader.LineNumber(), "more records than lines");
        int32_t id = 0;
        int32_t n = 0;
        if (!reader.Next(line) || !PitchPathParseInt(line, id))
            return PitchPathFail(error, reader.LineNumber(), "no record id");
        if (!reader.Next(line))
            return PitchPathFail(error, reader.LineNumber() + 1, "no record name");
        ScriptingStringPtr name = ScriptingStringNew(std::string(line).c_str());
        if (!reader.Next(line) || !PitchPathParseInt(line, n) || n < 0)
            return PitchPathFail(error, reader.LineNumber(), "no point count");
        const size_t left = reader.LinesLeft();
        if (left < 5 || static_cast<size_t>(n) > (left - 5) / 6)
            return PitchPathFail(error, reader.LineNumber(), "more points than lines");
        auto* record = ScriptNew<PitchLocationRecord>();
        record->m_Id = id;
        record->m_Name = name;
        record->m_Count = n;
        record->m_PointsA = ScriptNewArray<Vector3>(n);
        record->m_PointsB = ScriptNewArray<Vector3>(n);
        ScriptingArrayOf<Vector3>* variants[2] = {record->m_PointsA, record->m_PointsB};
        for (ScriptingArrayOf<Vector3>* points : variants)
        {
            for (int32_t i = 0; i < n; ++i)
            {
                float xyz[3];
                for (float& value : xyz)
                {
                    if (!reader.Next(line) || !PitchPathParseFloat(line, value))
                        return PitchPathFail(error, reader.LineNumber(), "not a coordinate");
                }
                points->Begin()[i] = Vector3(xyz[0], xyz[1], xyz[2]);
            }
        }
        float* scalars[5] = {&record->m_EndParamA, &record->m_EndParamB, &record->m_RangeLow, &record->m_RangeHigh, &record->m_TimeFactor};
        for (float* value : scalars)
        {
            if (!reader.Next(line) || !PitchPathParseFloat(line, *value))
                return PitchPathFail(error, reader.LineNumber(), "not a number");
        }
        ScriptListAdd(target, record);
    }
    return true;
}

std::string Write(ScriptingListOf<PitchLocationRecord*>* records)
{
    std::string out;
    const int32_t count = ScriptListCount(records);
    out += std::to_string(kFormatNumber) + "\n" + std::to_string(count) + "\n";
    for (int32_t r = 0; r < count; ++r)
    {
        PitchLocationRecord* record = ScriptListGet(records, r);
        out += std::to_string(record->m_Id) + "\n";
        out += (record->m_Name != nullptr ? ScriptingStringToUtf8(record->m_Name) : std::string()) + "\n";
        const int32_t n = record->m_Count;
        out += std::to_string(n) + "\n";
        for (ScriptingArrayOf<Vector3>* points : {record->m_PointsA, record->m_PointsB})
        {
            for (int32_t i = 0; i < n; ++i)
            {
                const Vector3 p = (*ScriptNotNull(points))[i];
                PitchPathWriteFloat(out, p.x);
                PitchPathWriteFloat(out, p.y);
                PitchPathWriteFloat(out, p.z);
            }
        }
        for (float value : {record->m_EndParamA, record->m_EndParamB, record->m_RangeLow, record->m_RangeHigh, record->m_TimeFactor})
            PitchPathWriteFloat(out, value);
    }
    return out;
}
}  // namespace PitchPathText
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PitchLocationRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchLocationRecord");
NUVEX_SCRIPT_FIELD(Game::PitchLocationRecord, m_Name);
NUVEX_SCRIPT_FIELD(Game::PitchLocationRecord, m_PointsA);
NUVEX_SCRIPT_FIELD(Game::PitchLocationRecord, m_PointsB);
NUVEX_SCRIPT_METHOD(Game::PitchLocationRecord, GetEndParam);
NUVEX_SCRIPT_CLASS(Game::PitchPathRecordComponent, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchPathRecordComponent");
NUVEX_SCRIPT_FIELD(Game::PitchPathRecordComponent, m_Name);
NUVEX_SCRIPT_FIELD(Game::PitchPathRecordComponent, m_PointsA);
NUVEX_SCRIPT_FIELD(Game::PitchPathRecordComponent, m_PointsB);
NUVEX_SCRIPT_METHOD(Game::PitchPathRecordComponent, CopyFrom);
NUVEX_SCRIPT_LIST(Game::PitchLocationRecord*);
