#pragma once
// The pitch-type table, in its least form: per pitch type id its break
// direction (0 to 7, one step of 45 degrees each) and its level thresholds
// (up to five bytes, a 0 ends the list), which grade how far a pitch of the
// type breaks. Its text table comes with the match presentation; until then
// its owner fills it (AddRow) and it holds no rows.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class PitchTypeRow : public ScriptingObject
{
public:
    static constexpr int32_t kThresholdCount = 5;

    int32_t m_Id;
    uint8_t m_BreakDirection;
    ScriptingArrayOf<uint8_t>* m_LevelThresholds;
    // The speed range of the kind and the scale its speeds are read in
    // (the computer's flight time); 0 until the table's data holds them.
    float m_MinSpeed;
    float m_MaxSpeed;
    float m_SpeedScale;
};

class PitchTypeTable : public Singleton<PitchTypeTable>
{
public:
    ScriptingListOf<PitchTypeRow*>* m_Rows;

    void Construct();
    // thresholds: its first kThresholdCount bytes are kept (missing ones 0).
    PitchTypeRow* AddRow(int32_t id, uint8_t breakDirection, ScriptingArrayOf<uint8_t>* thresholds);
    void Clear();
    int32_t get_Count() { return m_Rows->m_Size; }
    // The first row of the id; null for an id of 0 or less and a missing id.
    static PitchTypeRow* GetRow(int32_t pitchTypeId);
};
}  // namespace Game
