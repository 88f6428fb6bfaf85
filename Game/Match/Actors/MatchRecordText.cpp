#include "Game/Match/Actors/MatchRecordText.h"
#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>
#include "Game/Match/Actors/MatchRecordStore.h"
#include "Game/Match/Actors/PlayRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
namespace
{
// The smallest number of lines a play takes (its four value lines and its
// runner count line); a runner takes one line, a path point six values.
constexpr size_t kRecordTextPlayLines = 5;
constexpr size_t kRecordTextPointValues = 6;
constexpr int32_t kRecordTextSides = 2;

class RecordTextWriter
{
public:
    std::string text;

    void Int(int32_t value)
    {
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        text.append(buffer, result.ptr);
        text += ',';
    }
    void Flag(uint8_t value) { Int(value != 0 ? 1 : 0); }
    void Float(float value)
    {
        // Shortest form that reads back to the same float; never a locale's
        // decimal comma.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        text.append(buffer, result.ptr);
        text += ',';
    }
    void Vector2(NuvexEngine::Vector2 value)
    {
        Float(value.x);
        Float(value.y);
    }
    void Vector3(NuvexEngine::Vector3 value)
    {
        Float(value.x);
        Float(value.y);
        Float(value.z);
    }
    void EndLine() { text += '\n'; }
};

void RecordTextWriteMap(RecordTextWriter& out, PlayerRecordEntryMap* map)
{
    out.Int(map->get_Count());
    out.EndLine();
    map->ForEach([&out](int32_t, PlayerRecordEntry* entry) {
        out.Int(entry->m_PlayerId);
        out.Int(entry->m_ValueA);
        out.Int(entry->m_ValueB);
        out.EndLine();
    });
}

void RecordTextWriteRunner(RecordTextWriter& out, RunnerRecord* runner)
{
    out.Int(runner->m_PlayerId);
    out.Int(runner->m_Slot);
    out.Float(runner->m_Lead);
    out.Float(runner->m_SecondValue);
    out.Flag(runner->m_StealFlag);
    out.Float(runner->m_StealValue);
    out.Int(runner->m_Value);
    const int32_t points = ScriptListCount(runner->m_Points);
    out.Int(points);
    for (int32_t i = 0; i < points; ++i)
    {
        PathPoint* point = ScriptListGet(runner->m_Points, i);
        out.Int(point->m_Kind);
        out.Vector3(point->m_Position);
        out.Int(point->m_ValueA);
        out.Int(point->m_ValueB);
    }
    out.EndLine();
}

void RecordTextWritePlay(RecordTextWriter& out, PlayRecord* play)
{
    out.Int(play->m_Sequence);
    out.Int(play->m_ResultCode);
    out.EndLine();
    PlaySituation* situation = play->m_Situation;
    out.Int(situation->m_Half);
    out.Int(situation->m_Inning);
    out.Int(situation->m_Strikes);
    out.Int(situation->m_Balls);
    out.Int(situation->m_Outs);
    out.Int(situation->m_BatterIndex);
    out.EndLine();
    PitchRecord* pitch = play->m_Pitch;
    out.Int(pitch->m_BatterId);
    out.Int(pitch->m_PitchValueA);
    out.Int(pitch->m_PitchValueB);
    out.Flag(pitch->m_PitchFlag);
    out.Vector2(pitch->m_PitchPoint);
    out.Vector3(pitch->m_BallPoint);
    out.Float(pitch->m_PitchFloat1);
    out.Float(pitch->m_PitchFloat2);
    out.Float(pitch->m_PitchFloat3);
    out.EndLine();
    PitcherRecord* pitcher = play->m_Pitcher;
    out.Int(pitcher->m_PitcherId);
    out.Int(pitcher->m_PitcherValue);
    out.Int(pitcher->m_StateA);
    out.Int(pitcher->m_StateB);
    out.Int(pitcher->m_PairA);
    out.Int(pitcher->m_PairB);
    out.Int(pitcher->m_StateC);
    out.EndLine();
    ScriptingArrayOf<RunnerRecord*>* runners = play->m_Runners->m_Entries;
    int32_t filed = 0;
    for (int32_t i = 0; i < runners->Length(); ++i)
        filed += (*runners)[i]->get_IsSet() ? 1 : 0;
    out.Int(filed);
    out.EndLine();
    for (int32_t i = 0; i < runners->Length(); ++i)
        if ((*runners)[i]->get_IsSet())
            RecordTextWriteRunner(out, (*runners)[i]);
}

// The lines of the text, each cut into its values (the empty text after the
// last "," is not a value).
class RecordTextReader
{
public:
    RecordTextReader(const char* data, size_t size, std::string& error) : m_Text(data, size), m_Error(error)
    {
        for (char c : m_Text)
            m_LineCount += c == '\n' ? 1 : 0;
        if (!m_Text.empty() && m_Text.back() != '\n')
            ++m_LineCount;
    }

    // The lines not read yet.
    size_t LinesLeft() const { return m_LineCount - static_cast<size_t>(m_LineNumber); }

    // The next line's values; false at the end of the text.
    bool NextLine()
    {
        m_Values.clear();
        m_Next = 0;
        if (m_Position >= m_Text.size())
            return Fail("the text ends early");
        ++m_LineNumber;
        size_t end = m_Text.find('\n', m_Position);
        if (end == std::string_view::npos)
            end = m_Text.size();
        std::string_view line = m_Text.substr(m_Position, end - m_Position);
        m_Position = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        while (!line.empty())
        {
            const size_t comma = line.find(',');
            if (comma == std::string_view::npos)
            {
                m_Values.push_back(line);
                break;
            }
            m_Values.push_back(line.substr(0, comma));
            line.remove_prefix(comma + 1);
        }
        return true;
    }

    size_t ValuesLeft() const { return m_Values.size() - m_Next; }

    bool Int(int32_t& value)
    {
        std::string_view text;
        if (!Take(text))
            return false;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size())
            return Fail("a value is not a whole number");
        return true;
    }
    bool Flag(uint8_t& value)
    {
        int32_t number = 0;
        if (!Int(number))
            return false;
        value = number == 1 ? 1 : 0;
        return true;
    }
    bool Float(float& value)
    {
        std::string_view text;
        if (!Take(text))
            return false;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size())
            return Fail("a value is not a number");
        return true;
    }
    bool Vector2(NuvexEngine::Vector2& value) { return Float(value.x) && Float(value.y); }
    bool Vector3(NuvexEngine::Vector3& value) { return Float(value.x) && Float(value.y) && Float(value.z); }
    // A count alone on its line, at least 0 and at most `limit`.
    bool CountLine(int32_t& count, size_t limit)
    {
        if (!NextLine() || !Int(count))
            return false;
        if (count < 0 || static_cast<size_t>(count) > limit)
            return Fail("a count is out of range");
        return true;
    }

    bool Fail(const char* what)
    {
        m_Error = std::string(what) + " (line " + std::to_string(m_LineNumber) + ")";
        return false;
    }

private:
    bool Take(std::string_view& text)
    {
        if (m_Next >= m_Values.size())
            return Fail("a line has too few values");
        text = m_Values[m_Next++];
        return true;
    }

    std::string_view m_Text;
    std::string& m_Error;
    size_t m_Position = 0;
    int32_t m_LineNumber = 0;
    size_t m_LineCount = 0;
    std::vector<std::string_view> m_Values;
    size_t m_Next = 0;
};

bool RecordTextReadMap(RecordTextReader& in, TeamRecordData* side, bool firstMap)
{
    int32_t count = 0;
    if (!in.CountLine(count, in.LinesLeft()))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t id = 0, a = 0, b = 0;
        if (!in.NextLine() || !in.Int(id) || !in.Int(a) || !in.Int(b))
            return false;
        PlayerRecordEntry* entry = ScriptNew<PlayerRecordEntry>();
        entry->Construct(id, a, b);
        side->Add(firstMap, entry);
    }
    return true;
}

bool RecordTextReadRunner(RecordTextReader& in, PlayRecord* play)
{
    RunnerRecord* runner = ScriptNew<RunnerRecord>();
    if (!in.NextLine() || !in.Int(runner->m_PlayerId) || !in.Int(runner->m_Slot) || !in.Float(runner->m_Lead) ||
        !in.Float(runner->m_SecondValue) || !in.Flag(runner->m_StealFlag) || !in.Float(runner->m_StealValue) ||
        !in.Int(runner->m_Value))
        return false;
    if (runner->m_Slot < 0 || runner->m_Slot >= RunnerRecordSet::kSlots)
        return in.Fail("a runner slot is out of range");
    int32_t points = 0;
    if (!in.Int(points))
        return false;
    if (points < 0 || static_cast<size_t>(points) > in.ValuesLeft() / kRecordTextPointValues)
        return in.Fail("a count is out of range");
    for (int32_t i = 0; i < points; ++i)
    {
        PathPoint* point = ScriptNew<PathPoint>();
        if (!in.Int(point->m_Kind) || !in.Vector3(point->m_Position) || !in.Int(point->m_ValueA) || !in.Int(point->m_ValueB))
            return false;
        runner->AddPoint(point);
    }
    // A second runner of the same slot replaces the first, points and all.
    RunnerRecord* entry = (*play->m_Runners->m_Entries)[runner->m_Slot];
    entry->Reset();
    play->m_Runners->Set(runner, true);
    return true;
}

bool RecordTextReadPlay(RecordTextReader& in, PlayRecord* play)
{
    if (!in.NextLine() || !in.Int(play->m_Sequence) || !in.Int(play->m_ResultCode))
        return false;
    PlaySituation* situation = play->m_Situation;
    if (!in.NextLine() || !in.Int(situation->m_Half) || !in.Int(situation->m_Inning) || !in.Int(situation->m_Strikes) ||
        !in.Int(situation->m_Balls) || !in.Int(situation->m_Outs) || !in.Int(situation->m_BatterIndex))
        return false;
    PitchRecord* pitch = play->m_Pitch;
    if (!in.NextLine() || !in.Int(pitch->m_BatterId) || !in.Int(pitch->m_PitchValueA) || !in.Int(pitch->m_PitchValueB) ||
        !in.Flag(pitch->m_PitchFlag) || !in.Vector2(pitch->m_PitchPoint) || !in.Vector3(pitch->m_BallPoint) ||
        !in.Float(pitch->m_PitchFloat1) || !in.Float(pitch->m_PitchFloat2) || !in.Float(pitch->m_PitchFloat3))
        return false;
    PitcherRecord* pitcher = play->m_Pitcher;
    if (!in.NextLine() || !in.Int(pitcher->m_PitcherId) || !in.Int(pitcher->m_PitcherValue) || !in.Int(pitcher->m_StateA) ||
        !in.Int(pitcher->m_StateB) || !in.Int(pitcher->m_PairA) || !in.Int(pitcher->m_PairB) || !in.Int(pitcher->m_StateC))
        return false;
    int32_t runners = 0;
    const size_t limit = std::min<size_t>(RunnerRecordSet::kSlots, in.LinesLeft());
    if (!in.CountLine(runners, limit))
        return false;
    for (int32_t i = 0; i < runners; ++i)
        if (!RecordTextReadRunner(in, play))
            return false;
    return true;
}
}  // namespace

std::string MatchRecordText::Write(MatchRecord* record)
{
    RecordTextWriter out;
    MatchRecordHeader* header = ScriptNotNull(record)->m_Header;
    for (int32_t i = 0; i < MatchRecordHeader::kValueCount; ++i)
        out.Int((*header->m_Values)[i]);
    out.Flag(header->m_FlagA);
    out.Flag(header->m_FlagB);
    out.EndLine();
    for (int32_t s = 0; s < kRecordTextSides; ++s)
    {
        TeamRecordData* side = (*record->m_Sides)[s];
        out.Int(side->m_TeamId);
        out.Flag(side->m_FirstSide);
        out.Flag(side->m_SideFlag);
        out.Int(side->m_ValueA);
        out.Int(side->m_ValueB);
        out.Int(side->m_ValueC);
        out.EndLine();
        RecordTextWriteMap(out, side->m_FirstMap);
        RecordTextWriteMap(out, side->m_SecondMap);
    }
    const int32_t plays = record->get_PlayCount();
    out.Int(plays);
    out.EndLine();
    for (int32_t i = 0; i < plays; ++i)
        RecordTextWritePlay(out, record->GetPlay(i));
    return out.text;
}

bool MatchRecordText::Read(const char* data, size_t size, MatchRecord* into, std::string& error)
{
    ScriptNotNull(into);
    RecordTextReader in(data, size, error);
    MatchRecordHeader* header = into->m_Header;
    if (!in.NextLine())
        return false;
    for (int32_t i = 0; i < MatchRecordHeader::kValueCount; ++i)
        if (!in.Int((*header->m_Values)[i]))
            return false;
    if (!in.Flag(header->m_FlagA) || !in.Flag(header->m_FlagB))
        return false;
    for (int32_t s = 0; s < kRecordTextSides; ++s)
    {
        TeamRecordData* side = (*into->m_Sides)[s];
        if (!in.NextLine() || !in.Int(side->m_TeamId) || !in.Flag(side->m_FirstSide) || !in.Flag(side->m_SideFlag) ||
            !in.Int(side->m_ValueA) || !in.Int(side->m_ValueB) || !in.Int(side->m_ValueC))
            return false;
        if (!RecordTextReadMap(in, side, true) || !RecordTextReadMap(in, side, false))
            return false;
    }
    int32_t plays = 0;
    if (!in.CountLine(plays, in.LinesLeft() / kRecordTextPlayLines))
        return false;
    for (int32_t i = 0; i < plays; ++i)
    {
        PlayRecord* play = ScriptNew<PlayRecord>();
        if (!RecordTextReadPlay(in, play))
            return false;
        into->AddPlay(play);
    }
    return true;
}
}  // namespace Game
