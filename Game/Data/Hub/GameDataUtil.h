#pragma once
// GameDataUtil: the small game-data operations that screens and reply
// handlers share: shortcuts into the data hub and its season, code-to-text
// and code-to-code maps, the ladder tiers' display names, growth-item
// arithmetic, the market watch list's confirmation and date steps in the
// eight-digit yyyymmdd form. Static, main thread only, no state of its own.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class ClubRow;
class DataHub;
class DialogAnswer;
class ExpBoostRow;
class GrowthItemRow;
class Image;
class MatchStoreEntry;
class PlayerRecord;
class PlayerSlotEntry;
class RegularScheduleRow;
class SeriesPairingRow;
class SettingsRow;
class RewardSlotView;
class SpriteAtlas;
class Text;
class UiTransform;
class SeasonHolder;
class SeasonState;

class GameDataUtil : public ScriptingObject
{
public:
    // The text ids of the grade names and the type names.
    static constexpr int32_t kGradeTextFirst = 900901;
    static constexpr int32_t kTypeTextFirst = 930109;
    // The watch-list popups: already watched (formatted with the name) and
    // full (formatted with the capacity); the second text of each popup is
    // the text one id below.
    static constexpr int32_t kWatchedText = 930424;
    static constexpr int32_t kWatchFullText = 930426;
    // The integer setting that holds the watch list's capacity.
    static constexpr int32_t kWatchCapacitySlot = 14;
    // The currency that buys growth items.
    static constexpr int32_t kGrowthCurrency = 7;
    // The placeholder of a type without a text.
    static constexpr const char* kUnknownTypeText = "-";
    // The condition text of an item without conditions.
    static constexpr int32_t kNoConditionText = 930535;
    // The condition text's joins ({0} the text so far, {1} the new part):
    // a condition after the first that carries an effect, any other
    // condition, and the effect's text after its condition.
    static constexpr const char* kConditionJoinNext = "{0}\n{1}";
    static constexpr const char* kConditionJoinFirst = "{0}{1}";
    static constexpr const char* kConditionJoinEffect = "{0}: {1}";

    // ---- Hub shortcuts ----
    static DataHub* GetHub();
    static SeasonHolder* GetSeasons();
    // The holder's season state; null without hub, holder or state.
    static SeasonState* GetCurrentSeason();
    // That season's club and game directory; null without a season.
    static ScriptingObject* GetSeasonTeams();
    // The season's current game (the user team's club entry), or null.
    static ScriptingObject* GetCurrentSeasonGame();
    // The club row of the team's club; null without team row or for club 0.
    static ClubRow* GetClubRowOfTeam(int32_t teamId);
    // Team row, its club row, the club group row of the club's group: that
    // row's value; 0 when any step finds nothing.
    static int32_t GetTeamGroupValue(int32_t teamId);
    static int32_t AlwaysZero() { return 0; }
    // Forwards to the season schedule tables' row lists (null when the
    // table has no rows of the key).
    static ScriptingListOf<RegularScheduleRow*>* GetRegularScheduleRows(int32_t seasonTypeId);
    static ScriptingListOf<SettingsRow*>* GetSettingsRows(int32_t key);
    static ScriptingListOf<SeriesPairingRow*>* GetSeriesPairingRows(int32_t seriesKey);

    // ---- Code maps ----
    // 8 minus the code for codes 3 to 7; 0 for every other code.
    static int32_t GetReverseGrade(int32_t code);
    // The text id of a grade code (0 for an unknown code) and its text.
    static int32_t GetGradeTextId(int32_t code);
    static ScriptingStringPtr GetGradeText(int32_t code);
    // The leader-list stat code of a ranking index 11 to 25; 0 otherwise.
    static int32_t GetRankingStatCode(int32_t index);
    // 0 -> 1, 2 -> 3, 3 -> 0, anything else -> 2.
    static int32_t RemapKind(int32_t kind);
    // Types 1 to 3 have a text (930109 to 930111); others the placeholder.
    static ScriptingStringPtr GetTypeText(int32_t type);
    // A new list of the codes of the option group the code belongs to;
    // empty for 9, 15 and codes outside 5..19.
    static ScriptingListOf<int32_t>* GetOptionGroup(int32_t code);

    // ---- Ladder tiers ----
    // The tier row's name text and sprite name; the empty string without a
    // row (or without a sprite name).
    static ScriptingStringPtr GetTierName(int32_t kind, int32_t level);
    static ScriptingStringPtr GetTierSpriteName(int32_t kind, int32_t level);
    // The same for a ladder: its kind and its grade's level.
    static ScriptingStringPtr GetTierNameOf(MatchStoreEntry* group);
    static ScriptingStringPtr GetTierSpriteNameOf(MatchStoreEntry* group);
    // The image gets the tier row's sprite from the shared sprite set: true.
    // No row, or no image, answers false and changes nothing.
    static bool SetTierIcon(int32_t kind, int32_t level, Image* image);
    // The text gets the tier's name: true. An empty name (no row) answers
    // false and leaves the text.
    static bool SetTierName(int32_t kind, int32_t level, Text* text);
    // As SetTierIcon, and the text gets the row's label (a plain string).
    static bool SetTierIconAndLabel(int32_t kind, int32_t level, Image* image, Text* text);
    // The same for a ladder: its kind and its grade's level.
    static bool SetTierIconOf(MatchStoreEntry* group, Image* image);
    static bool SetTierNameOf(MatchStoreEntry* group, Text* text);
    static bool SetTierIconAndLabelOf(MatchStoreEntry* group, Image* image, Text* text);

    // ---- Model-part and option icons ----
    // The option code whose icon is never set.
    static constexpr int32_t kOptionWithoutIcon = 5;
    // The icon sprite name of the model part (its part-icon row); empty
    // when either row is missing.
    static ScriptingStringPtr GetPartSpriteName(int32_t id);
    // With both rows: the model-part sprite set and the sprite name; else
    // null and the empty string.
    static void GetPartIcon(int32_t id, SpriteAtlas*& spriteSet, ScriptingStringPtr& spriteName);
    // With both rows, loads the model-part sprite set (and drops it).
    static void PreloadPartIcon(int32_t id);
    // The image gets the option code's icon from the model-part sprite set:
    // true. A null image, code 5 or a code without an icon row changes
    // nothing and answers false (as does a sprite the set lacks).
    static bool SetOptionIcon(Image* image, int32_t code);

    // ---- Spawning ----
    // A new reward slot view from the reward slot prefab, under the parent
    // when one is given (world position kept), at local scale (1, 1, 1) and
    // anchored at (0, 0), set up for the id. Null when the prefab is
    // missing.
    static RewardSlotView* SpawnItem(int32_t id, UiTransform* parent);

    // ---- Growth items ----
    // The points a boost of the percent gives toward needed points: needed
    // times percent / 100, rounded to the nearest integer with halves to the
    // even one; 0 when needed or percent is 0 or less.
    static int32_t GetItemPointsFor(int32_t needed, int32_t percent);
    // A 64-bit amount in whole millions (integer division); 0 for 0 or less.
    static int64_t GetAmountMillions(int64_t amount);
    // Whether the growth currency minus the cost stays above 0 (equal is not
    // enough).
    static bool CanAfford(int64_t cost);
    // The growth-item row of the kind at the level after the slot's item
    // (its slot-item row's bonus value plus 1); null for a null or empty
    // slot or an item without a slot-item row.
    static GrowthItemRow* GetGrowthItemRow(int32_t kind, PlayerSlotEntry* entry);
    // That row's cost; 0 without a row.
    static int32_t GetGrowthItemCost(int32_t kind, PlayerSlotEntry* entry);
    // That row's amount in whole millions; 0 without a row.
    static int64_t GetGrowthItemCostMillions(int32_t kind, PlayerSlotEntry* entry);
    // An id above 0 whose slot-item row costs 0 or less.
    static bool IsFreeItem(int32_t itemId);
    static bool CanAffordGrowthItem(int32_t kind, PlayerSlotEntry* entry);
    // The growth points a boost row gives the player: its percent of the
    // points the player needs at the current level, rounded halves to even;
    // 0 without player, progress or row, or when nothing is needed.
    static int32_t GetItemPoints(PlayerRecord* player, ExpBoostRow* row);
    // The player's growth fraction once the boost's points are added; 0
    // without player, progress or row.
    static float GetFractionAfterItem(PlayerRecord* player, ExpBoostRow* row);

    // ---- Market watch list ----
    static bool IsWatched(int32_t playerId);
    // A watched player: the popup of type 2 asks (text 930424 with the
    // name); its result 1 hands the player id to the remove callback. Else
    // with room on the list (capacity at least count + 1) the add callback
    // gets the id and nothing shows; a full list shows the popup of type 0
    // (text 930426 with the capacity). Null callbacks are skipped.
    static void ConfirmWatch(PlayerRecord* player, DialogAnswer* remove, DialogAnswer* add);

    // ---- Dates (yyyymmdd) ----
    // Year, month and day of the date's decimal digits; all 0 for a date of
    // fewer than 8 digits.
    static void SplitDate(int32_t date, int32_t& year, int32_t& month, int32_t& day);
    // Count dates 7, 14, ... days before (after) the date. A date that is no
    // calendar day raises the argument error; a count of 0 or less gives an
    // empty array.
    static ScriptingArrayOf<int32_t>* GetWeeksBefore(int32_t date, int32_t count);
    static ScriptingArrayOf<int32_t>* GetWeeksAfter(int32_t date, int32_t count);

    // ---- Texts ----
    // The item's boost conditions, each condition's name followed by its
    // effect's text, joined in the boost row's order; text 930535 for an
    // item without a boost row or when no condition of it has a row.
    static ScriptingStringPtr ComposeConditionText(int32_t itemId);
};

// The popup answer of ConfirmWatch: result 1 removes the player.
class WatchRemoveAnswer : public ScriptingObject
{
public:
    DialogAnswer* m_Remove;
    int32_t m_PlayerId;

    void Construct();
    void OnAnswer(int32_t result);
};
}  // namespace Game
