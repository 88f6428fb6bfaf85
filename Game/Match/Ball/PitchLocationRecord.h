#pragma once
// PitchLocationRecord: one recorded pitch type, the path a pitch follows:
// two variants of a point list (A at blend 1, B at blend 0) that the match
// ball blends into a spline, the spline parameter at which each variant
// reaches the plate, a range the AI interpolates with a rating and the
// factor of the pitch's travel time.
//
// The text form, shared by the table and the editing set (one value a line,
// decimals with '.'): a format number, N, then per record its Id, Name (the
// whole line), n, 3n coordinates of PointsA, 3n of PointsB, EndParamA,
// EndParamB, RangeLow, RangeHigh and TimeFactor: 3 + 6n + 5 lines.
#include <cstdint>
#include <string>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class PitchLocationRecord : public ScriptingObject
{
public:
    int32_t m_Id;
    ScriptingStringPtr m_Name;
    int32_t m_Count;
    ScriptingArrayOf<NuvexEngine::Vector3>* m_PointsA;
    ScriptingArrayOf<NuvexEngine::Vector3>* m_PointsB;
    float m_EndParamA;
    float m_EndParamB;
    float m_RangeLow;
    float m_RangeHigh;
    float m_TimeFactor;

    // Lerp(EndParamB, EndParamA, blend), blend clamped to 0..1.
    float GetEndParam(float blend);
};

// A scene component with a record's ten fields.
class PitchPathRecordComponent : public NuvexEngine::CodeBehaviour
{
public:
    int32_t m_Id;
    ScriptingStringPtr m_Name;
    int32_t m_Count;
    ScriptingArrayOf<NuvexEngine::Vector3>* m_PointsA;
    ScriptingArrayOf<NuvexEngine::Vector3>* m_PointsB;
    float m_EndParamA;
    float m_EndParamB;
    float m_RangeLow;
    float m_RangeHigh;
    float m_TimeFactor;

    // Copies the ten fields; the point arrays are shared.
    void CopyFrom(PitchLocationRecord* record);
};

namespace PitchPathText
{
// The format number written on line 1 (read and ignored).
constexpr int32_t kFormatNumber = 1;

// Appends the records of `text` to `target`. False at the first line that
// is missing or not a number (error says which, by line number), or a
// count larger than the lines left; the records parsed before it stay.
// Anything after the last record is ignored.
bool Parse(const char* text, size_t length, ScriptingListOf<PitchLocationRecord*>* target, std::string& error);
// The whole set in the same format.
std::string Write(ScriptingListOf<PitchLocationRecord*>* records);
}  // namespace PitchPathText
}  // namespace Game
