#pragma once
// LocalizedText: a text id turned into the text shown, through the text
// tables. The main chain asks GameTextTable in the current language's
// slot, then BaseTextTable when that gives no text or an empty one, and
// last shows the id's decimal digits, so a missing text is visible but
// never breaks a screen. The second text set (ExtraTextTable, in a slot of
// its own setting) has no fallback table: an id it does not hold at all
// answers the empty text (the table's miss), and only an unset slot of an
// entry it holds falls to the digits.
//
// A language slot outside 0..4 finds no text in any table: the digits.
//
// Seam: the two slots are settings of the game options (the language is
// option 23); until the options land, SetLocalizedTextSlotQueries installs
// where they come from, and with none installed both are slot 0.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace Game
{
using LocalizedTextSlotQuery = int32_t (*)();
// Null for either keeps slot 0.
void SetLocalizedTextSlotQueries(LocalizedTextSlotQuery language, LocalizedTextSlotQuery extraSet);

class LocalizedText : public ScriptingObject
{
public:
    // The text of the id in the current language; never null.
    static ScriptingStringPtr Get(int32_t id);
    // The main chain for an explicit slot.
    static ScriptingStringPtr Lookup(int32_t id, int32_t slot);
    // The text of the id in the second text set.
    static ScriptingStringPtr GetExtra(int32_t id);
    // Get's text formatted with the arguments (String.Format); a missing
    // text formats its digits, which drop the arguments.
    static ScriptingStringPtr Format(int32_t id, ScriptingObjectArray* args);
    // The id as decimal digits (a negative id keeps its minus sign).
    static ScriptingStringPtr Digits(int32_t id);
    // The team's display name: the name text of its club (TeamTable, then
    // ClubTable); the empty text for a team or club without row.
    static ScriptingStringPtr GetTeamName(int32_t teamId);
    // Rounds to a whole number, halves away from zero, then truncates to
    // int32; a value outside the int32 range (or NaN) gives int32's minimum.
    static int32_t RoundToInt(double value);

    // The first integer of the key's row in its text table; 0 when the key
    // has none. The rows come through the lookup their table installs (none
    // until that table lands: every key answers 0).
    using RowValueLookup = int32_t (*)(int32_t key);
    static inline RowValueLookup s_RowValueLookup = nullptr;
    static int32_t GetRowValue(int32_t key);

    // The server's display value (the login's user data sets it), which the
    // display functions pass on to player records; -1 until set.
    static inline int32_t s_ServerDisplayValue = -1;

    // The fixed name of a sub-ability (index 0 to 20; the empty text for
    // any other index), as the result lines and ability rows label them.
    static constexpr int32_t kSubAbilityCount = 21;
    static ScriptingStringPtr GetSubAbilityName(int32_t index);
};
}  // namespace Game
