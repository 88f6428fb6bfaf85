#pragma once
// PlayerAppearance: what the player model is dressed from, built by the
// player record when it binds its row: the instance and player ids, the row
// code, the position code, the back number and a copy of the 22 look
// values. It needs the look row: Create answers null without one.
//
// Seam: the row code is meant to pass through the screens' row-value
// mapping; until that lands it is kept as the row holds it.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerRecord;

class PlayerAppearance : public ScriptingObject
{
public:
    int32_t m_InstanceId;
    int32_t m_PlayerId;
    int32_t m_RowCode;
    int32_t m_Position;
    int32_t m_BackNumber;
    ScriptingArrayOf<float>* m_LookValues;

    // Null when the record is null or has no look row.
    static PlayerAppearance* Create(PlayerRecord* record);

    int32_t get_InstanceId() { return m_InstanceId; }
    int32_t get_PlayerId() { return m_PlayerId; }
    int32_t get_RowCode() { return m_RowCode; }
    int32_t get_Position() { return m_Position; }
    int32_t get_BackNumber() { return m_BackNumber; }
    ScriptingArrayOf<float>* get_LookValues() { return m_LookValues; }
};
}  // namespace Game
