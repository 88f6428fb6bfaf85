#include "Game/Data/LocalizedText.h"
#include <cmath>
#include <cstdint>
#include "Game/Data/ClubTable.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/TextTables.h"

namespace
{
Game::LocalizedTextSlotQuery g_LocalizedTextLanguage = nullptr;
Game::LocalizedTextSlotQuery g_LocalizedTextExtraSet = nullptr;

int32_t LocalizedTextSlot(Game::LocalizedTextSlotQuery query)
{
    return query != nullptr ? query() : 0;
}

bool LocalizedTextHasText(ScriptingStringPtr text)
{
    return text != nullptr && ScriptingStringLength(text) > 0;
}

bool LocalizedTextSlotValid(int32_t slot)
{
    return slot >= 0 && slot < Game::TextEntry::kSlotCount;
}
}  // namespace

namespace Game
{
void SetLocalizedTextSlotQueries(LocalizedTextSlotQuery language, LocalizedTextSlotQuery extraSet)
{
    g_LocalizedTextLanguage = language;
    g_LocalizedTextExtraSet = extraSet;
}

ScriptingStringPtr LocalizedText::Get(int32_t id)
{
    return Lookup(id, LocalizedTextSlot(g_LocalizedTextLanguage));
}

ScriptingStringPtr LocalizedText::Lookup(int32_t id, int32_t slot)
{
    if (!LocalizedTextSlotValid(slot))
        return Digits(id);
    ScriptingStringPtr text = GameTextTable::GetText(id, slot);
    if (!LocalizedTextHasText(text))
        text = BaseTextTable::GetText(id, slot);
    if (!LocalizedTextHasText(text))
        text = Digits(id);
    return text;
}

ScriptingStringPtr LocalizedText::GetExtra(int32_t id)
{
    const int32_t slot = LocalizedTextSlot(g_LocalizedTextExtraSet);
    if (!LocalizedTextSlotValid(slot))
        return Digits(id);
    ScriptingStringPtr text = ExtraTextTable::GetText(id, slot);
    return text != nullptr ? text : Digits(id);
}

ScriptingStringPtr LocalizedText::Format(int32_t id, ScriptingObjectArray* args)
{
    return ScriptStringFormat(Get(id), args);
}

int32_t LocalizedText::RoundToInt(double value)
{
    const double rounded = std::round(value);
    // What the processor's truncating conversion answers out of range.
    if (!(rounded >= -2147483648.0 && rounded < 2147483648.0))
        return INT32_MIN;
    return static_cast<int32_t>(rounded);
}

ScriptingStringPtr LocalizedText::Digits(int32_t id)
{
    return ScriptObjectToString(ScriptBox(id));
}

ScriptingStringPtr LocalizedText::GetTeamName(int32_t teamId)
{
    TeamRow* row = TeamTable::GetRow(teamId);
    ClubRow* club = row != nullptr ? ClubTable::GetRow(row->m_ClubId) : nullptr;
    return club != nullptr ? Get(club->m_NameTextId) : ScriptingStringNew("");
}

int32_t LocalizedText::GetRowValue(int32_t key)
{
    return s_RowValueLookup != nullptr ? s_RowValueLookup(key) : 0;
}

namespace
{
// Main ability a owns the sub-abilities 2a and 2a + 1; 20 is the fielder's
// play at his position.
const char* const kLocalizedTextSubAbilityNames[LocalizedText::kSubAbilityCount] = {
    "Contact", "Batting eye", "Power",    "Pull power", "Speed",         "Stealing",    "Fielding",
    "Range",   "Arm",         "Accuracy", "Catching",   "Clutch",        "Velocity",    "Fastball life",
    "Control", "Command",     "Stamina",  "Recovery",   "Breaking ball", "Movement",    "Position play"};
}  // namespace

ScriptingStringPtr LocalizedText::GetSubAbilityName(int32_t index)
{
    if (index < 0 || index >= kSubAbilityCount)
        return ScriptingStringNew("");
    return ScriptingStringNew(kLocalizedTextSubAbilityNames[index]);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LocalizedText, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LocalizedText", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::LocalizedText, Get);
NUVEX_SCRIPT_METHOD(Game::LocalizedText, GetRowValue);
NUVEX_SCRIPT_METHOD(Game::LocalizedText, Lookup);
NUVEX_SCRIPT_METHOD(Game::LocalizedText, GetExtra);
NUVEX_SCRIPT_METHOD(Game::LocalizedText, Format);
NUVEX_SCRIPT_METHOD(Game::LocalizedText, Digits);
NUVEX_SCRIPT_METHOD(Game::LocalizedText, GetTeamName);
NUVEX_SCRIPT_METHOD(Game::LocalizedText, RoundToInt);
NUVEX_SCRIPT_METHOD(Game::LocalizedText, GetSubAbilityName);
