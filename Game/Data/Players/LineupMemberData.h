#pragma once
// LineupMemberData: one member of a lineup as the match set-up hands it
// around: the player's instance and player ids and the stat bonuses the
// member carries, per bonus kind an array of 21 values (kinds: 0 event
// boost, 2 item boost, 3 direct values, 4 slot-item bonuses).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
class PlayerRecord;

class LineupMemberData : public ScriptingObject
{
public:
    static constexpr int32_t kBonusCount = 21;

    int32_t m_InstanceId;
    int32_t m_PlayerId;
    int32_t m_Position;  // the lineup position (a pitcher's or a fielder's)
    int32_t m_Order;     // the pitcher slot or the batting order; -1 none
    // Kind to its 21 values; a kind's array is made on its first bonus.
    ScriptingDictionaryOf<int32_t, ScriptingArrayOf<int32_t>*>* m_Bonuses;

    void Construct();

    // A new player record of the member in its lineup place (null when the
    // player table has no row for the player id).
    PlayerRecord* BuildPlayer();
    // Index 0 to 20 only; the value's low 8 bits are stored or added.
    void SetBonus(int32_t kind, int32_t index, int32_t value);
    void AddBonus(int32_t kind, int32_t index, int32_t value);
    // The kind's value at the index; 0 when the kind has no array yet.
    int32_t GetBonus(int32_t kind, int32_t index);
    bool HasBonusKind(int32_t kind);

private:
    ScriptingArrayOf<int32_t>* BonusArray(int32_t kind);
};
}  // namespace Game
