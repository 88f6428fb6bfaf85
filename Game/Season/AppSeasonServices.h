#pragma once
// What the season's knockout event reads of the application layer, in
// their least form until that layer is built: the bracket table (the games
// of a knockout bracket), the settings array and the application season's
// user roster store. Their owners fill them; until then they answer
// nothing (no rows, 0, no store).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class PlayerStore;

// One game of a knockout bracket: its round, its index in the round and
// the seats of its two sides.
class BracketGameRow : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Round)
    NUVEX_MATCH_PROPERTY(int32_t, Index)
    NUVEX_MATCH_PROPERTY(int32_t, SeatA)
    NUVEX_MATCH_PROPERTY(int32_t, SeatB)

    using ScriptingObject::Construct;
    void Construct(int32_t round, int32_t index, int32_t seatA, int32_t seatB);
};

class BracketTable : public ScriptingObject
{
public:
    static inline ScriptingListOf<BracketGameRow*>* s_Rows = nullptr;

    // Null when not loaded.
    static ScriptingListOf<BracketGameRow*>* get_Rows() { return s_Rows; }
    static void SetRows(ScriptingListOf<BracketGameRow*>* rows) { s_Rows = rows; }
};

class AppSettings : public ScriptingObject
{
public:
    // The knockout games' side value.
    static constexpr int32_t kKnockoutSideValue = 19;

    static inline ScriptingArrayOf<int32_t>* s_Values = nullptr;

    // The value at the index; 0 without values or outside them.
    static int32_t GetValue(int32_t index);
    static void SetValues(ScriptingArrayOf<int32_t>* values) { s_Values = values; }
};

class AppSeason : public ScriptingObject
{
public:
    static inline PlayerStore* s_UserRosterStore = nullptr;

    // The roster store of the user's club in the application's season; null
    // when there is none.
    static PlayerStore* GetUserRosterStore() { return s_UserRosterStore; }
    static void SetUserRosterStore(PlayerStore* store) { s_UserRosterStore = store; }
};
}  // namespace Game
