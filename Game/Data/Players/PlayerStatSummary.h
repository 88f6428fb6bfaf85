#pragma once
// PlayerStatSummary: a player's 22 stat figures as the screens show them:
// 0 to 9 batting, 10 to 21 pitching (11 the innings pitched in decimal
// innings), with the player's ids, position and back number. Made from a
// player record, it copies the positive figures of the player's stat row
// (PlayerStatTable); a missing row leaves every figure at 0.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerRecord;

class PlayerStatSummary : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 22;
    static constexpr int32_t kInningsIndex = 11;

    int32_t m_InstanceId;
    int32_t m_PlayerId;
    int32_t m_NameValue;
    uint8_t m_Position;
    uint8_t m_Flag;
    int32_t m_BackNumber;
    ScriptingArrayOf<float>* m_Values;

    // The three ids, every figure 0.
    void Construct(int32_t instanceId, int32_t playerId, int32_t nameValue);
    // The record's ids, name value (LocalizedText.GetRowValue of its row
    // code), position and back number, and the positive figures of its stat
    // row.
    void Construct(PlayerRecord* record);
    using ScriptingObject::Construct;
    static PlayerStatSummary* New(int32_t instanceId, int32_t playerId, int32_t nameValue);
    static PlayerStatSummary* FromRecord(PlayerRecord* record);

    int32_t get_InstanceId() { return m_InstanceId; }
    void set_InstanceId(int32_t value) { m_InstanceId = value; }
    int32_t get_PlayerId() { return m_PlayerId; }
    void set_PlayerId(int32_t value) { m_PlayerId = value; }
    int32_t get_NameValue() { return m_NameValue; }
    void set_NameValue(int32_t value) { m_NameValue = value; }
    uint8_t get_Position() { return m_Position; }
    void set_Position(uint8_t value) { m_Position = value; }
    uint8_t get_Flag() { return m_Flag; }
    void set_Flag(uint8_t value) { m_Flag = value; }
    int32_t get_BackNumber() { return m_BackNumber; }
    void set_BackNumber(int32_t value) { m_BackNumber = value; }
    ScriptingArrayOf<float>* get_Values() { return m_Values; }
    void set_Values(ScriptingArrayOf<float>* value) { m_Values = value; }
    // Always 3.
    int32_t get_Kind() { return 3; }
    bool get_HasFlag() { return m_Flag != 0; }
    // Position 10, 11 or 12.
    bool get_IsPitcher() { return m_Position >= 10 && m_Position <= 12; }

    // The figure; an index outside 0..21 raises the runtime's index error.
    float GetValue(int32_t index) { return (*m_Values)[index]; }
    // 0 for an index above 21.
    float GetValueOrZero(int32_t index);
    // Ignored for an index above 21.
    void SetValue(int32_t index, float value);
    // Written only when the value is above 0.
    void SetValueIfPositive(int32_t index, float value);
    void ClearValues();
    void SetPositionAndNumber(uint8_t position, int32_t backNumber);
    // Sets the flag and logs the player id with it.
    void SetFlagLogged(uint8_t flag);
    float GetInningsPitched() { return GetValue(kInningsIndex); }
    // The innings text of figure 11: its outs are the integer part of
    // (figure * 3, widened to double) + 0.01, so 6.3333 gives 19 outs.
    ScriptingStringPtr GetInningsText();
    // Every field into `other`.
    void CopyTo(PlayerStatSummary* other);
    PlayerStatSummary* Clone();
};
}  // namespace Game
