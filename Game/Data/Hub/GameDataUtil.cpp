#include "Game/Data/Hub/GameDataUtil.h"
#include <climits>
#include <string>
#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/ClubTable.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/ExpBoostTable.h"
#include "Game/Data/GrowthItemTable.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/IntConstantTable.h"
#include "Game/Data/LeagueTierTable.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/PartIconTables.h"
#include "Game/Data/SeasonScheduleTables.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/SlotItemTable.h"
#include "Game/Data/TeamTable.h"
#include "Game/UI/DialogAnswer.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/RewardSlotView.h"
#include "Game/UI/UIHelper.h"
#include "Game/UI/UiAssets.h"
#include "Game/UI/UiWidgets.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
ScriptingStringPtr GameDataUtilEmpty() { return ScriptingStringNew(""); }

// Days since 1970-01-01 of a calendar day, and back (proleptic Gregorian).
int64_t GameDataUtilDaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int32_t GameDataUtilCivilFromDays(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return static_cast<int32_t>(y * 10000 + m * 100 + d);
}

bool GameDataUtilIsCalendarDay(int32_t year, int32_t month, int32_t day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    static const int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Count dates, each 7 * (i + 1) days away in the direction's sign.
ScriptingArrayOf<int32_t>* GameDataUtilWeekSteps(int32_t date, int32_t count, int32_t direction)
{
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    GameDataUtil::SplitDate(date, year, month, day);
    if (!GameDataUtilIsCalendarDay(year, month, day))
        ScriptingRaiseException(ScriptingCreateArgumentException("%d is no calendar day (yyyymmdd)", date));
    ScriptingArrayOf<int32_t>* dates = ScriptNewArray<int32_t>(count > 0 ? count : 0);
    const int64_t base = GameDataUtilDaysFromCivil(year, month, day);
    for (int32_t i = 0; i < count; ++i)
        (*dates)[i] = GameDataUtilCivilFromDays(base + static_cast<int64_t>(direction) * 7 * (i + 1));
    return dates;
}
}  // namespace

// ---- Hub shortcuts ----

DataHub* GameDataUtil::GetHub() { return DataHub::get_Instance(); }

SeasonHolder* GameDataUtil::GetSeasons()
{
    DataHub* hub = GetHub();
    return hub != nullptr ? hub->get_Seasons() : nullptr;
}

SeasonState* GameDataUtil::GetCurrentSeason()
{
    SeasonHolder* seasons = GetSeasons();
    return seasons != nullptr ? seasons->get_Season() : nullptr;
}

ScriptingObject* GameDataUtil::GetSeasonTeams()
{
    SeasonHolder* seasons = GetSeasons();
    return seasons != nullptr ? seasons->GetGames() : nullptr;
}

ScriptingObject* GameDataUtil::GetCurrentSeasonGame()
{
    SeasonHolder* seasons = GetSeasons();
    return seasons != nullptr ? seasons->GetCurrentGame() : nullptr;
}

ClubRow* GameDataUtil::GetClubRowOfTeam(int32_t teamId)
{
    TeamRow* team = TeamTable::GetRow(teamId);
    if (team == nullptr || team->m_ClubId == 0)
        return nullptr;
    return ClubTable::GetRow(team->m_ClubId);
}

int32_t GameDataUtil::GetTeamGroupValue(int32_t teamId) { return TeamTable::GetGroupValue(teamId); }

ScriptingListOf<RegularScheduleRow*>* GameDataUtil::GetRegularScheduleRows(int32_t seasonTypeId)
{
    return RegularScheduleTable::GetRows(seasonTypeId);
}

ScriptingListOf<SettingsRow*>* GameDataUtil::GetSettingsRows(int32_t key) { return SettingsRowTable::GetRows(key); }

ScriptingListOf<SeriesPairingRow*>* GameDataUtil::GetSeriesPairingRows(int32_t seriesKey) { return SeriesPairingTable::GetRows(seriesKey); }

// ---- Code maps ----

int32_t GameDataUtil::GetReverseGrade(int32_t code) { return code >= 3 && code <= 7 ? 8 - code : 0; }

int32_t GameDataUtil::GetGradeTextId(int32_t code)
{
    switch (code)
    {
    case 1:
    case 2: return 900901;
    case 3: return 900903;
    case 4: return 900904;
    case 5: return 900905;
    case 6: return 900906;
    case 7: return 900902;
    default: return 0;
    }
}

ScriptingStringPtr GameDataUtil::GetGradeText(int32_t code) { return LocalizedText::Get(GetGradeTextId(code)); }

int32_t GameDataUtil::GetRankingStatCode(int32_t index)
{
    static const int32_t kCodes[] = {118, 117, 107, 115, 108, 109, 119, 120, 203, 205, 221, 217, 211, 219, 222};
    return index >= 11 && index <= 25 ? kCodes[index - 11] : 0;
}

int32_t GameDataUtil::RemapKind(int32_t kind)
{
    switch (kind)
    {
    case 0: return 1;
    case 2: return 3;
    case 3: return 0;
    default: return 2;
    }
}

ScriptingStringPtr GameDataUtil::GetTypeText(int32_t type)
{
    if (type >= 1 && type <= 3)
        return LocalizedText::Get(kTypeTextFirst + type - 1);
    return ScriptingStringNew(kUnknownTypeText);
}

ScriptingListOf<int32_t>* GameDataUtil::GetOptionGroup(int32_t code)
{
    ScriptingListOf<int32_t>* group = ScriptListNew<int32_t>(5);
    auto fill = [group](std::initializer_list<int32_t> codes) {
        for (int32_t c : codes)
            ScriptListAdd(group, c);
    };
    if (code >= 5 && code <= 8)
        fill({5, 6, 7, 8});
    else if (code >= 10 && code <= 14)
        fill({10, 12, 14, 11, 13});
    else if (code >= 16 && code <= 19)
        fill({16, 17, 18, 19});
    return group;
}

// ---- Ladder tiers ----

ScriptingStringPtr GameDataUtil::GetTierName(int32_t kind, int32_t level)
{
    LeagueTierRow* row = LeagueTierTable::Get(kind, level);
    return row != nullptr ? LocalizedText::Get(row->m_NameTextId) : GameDataUtilEmpty();
}

ScriptingStringPtr GameDataUtil::GetTierSpriteName(int32_t kind, int32_t level)
{
    LeagueTierRow* row = LeagueTierTable::Get(kind, level);
    return row != nullptr && row->m_SpriteName != nullptr ? row->m_SpriteName : GameDataUtilEmpty();
}

ScriptingStringPtr GameDataUtil::GetTierNameOf(MatchStoreEntry* group)
{
    return GetTierName(ScriptNotNull(group)->m_Number, ScriptNotNull(group->m_Grade)->m_Level);
}

ScriptingStringPtr GameDataUtil::GetTierSpriteNameOf(MatchStoreEntry* group)
{
    return GetTierSpriteName(ScriptNotNull(group)->m_Number, ScriptNotNull(group->m_Grade)->m_Level);
}

bool GameDataUtil::SetTierIcon(int32_t kind, int32_t level, Image* image)
{
    LeagueTierRow* row = LeagueTierTable::Get(kind, level);
    if (row == nullptr || image == nullptr)
        return false;
    UIHelper::TrySetAtlasSprite(image, UiAssets::LoadSpriteSet(), row->m_SpriteName);
    return true;
}

bool GameDataUtil::SetTierName(int32_t kind, int32_t level, Text* text)
{
    ScriptingStringPtr name = GetTierName(kind, level);
    if (name == nullptr || ScriptingStringLength(name) == 0)
        return false;
    UIHelper::SetTextSafe(text, name);
    return true;
}

bool GameDataUtil::SetTierIconAndLabel(int32_t kind, int32_t level, Image* image, Text* text)
{
    if (!SetTierIcon(kind, level, image))
        return false;
    UIHelper::SetTextSafe(text, LeagueTierTable::Get(kind, level)->m_Label);
    return true;
}

bool GameDataUtil::SetTierIconOf(MatchStoreEntry* group, Image* image)
{
    return SetTierIcon(ScriptNotNull(group)->m_Number, ScriptNotNull(group->m_Grade)->m_Level, image);
}

bool GameDataUtil::SetTierNameOf(MatchStoreEntry* group, Text* text)
{
    return SetTierName(ScriptNotNull(group)->m_Number, ScriptNotNull(group->m_Grade)->m_Level, text);
}

bool GameDataUtil::SetTierIconAndLabelOf(MatchStoreEntry* group, Image* image, Text* text)
{
    return SetTierIconAndLabel(ScriptNotNull(group)->m_Number, ScriptNotNull(group->m_Grade)->m_Level, image, text);
}

// ---- Model-part and option icons ----

namespace
{
PartIconRow* GameDataUtilPartIconRow(int32_t id)
{
    ModelPartRow* part = ModelPartTable::Get(id);
    return part != nullptr ? PartIconTable::Get(part->m_Id) : nullptr;
}
}  // namespace

ScriptingStringPtr GameDataUtil::GetPartSpriteName(int32_t id)
{
    PartIconRow* icon = GameDataUtilPartIconRow(id);
    return icon != nullptr && icon->m_SpriteName != nullptr ? icon->m_SpriteName : GameDataUtilEmpty();
}

void GameDataUtil::GetPartIcon(int32_t id, SpriteAtlas*& spriteSet, ScriptingStringPtr& spriteName)
{
    spriteSet = nullptr;
    spriteName = GameDataUtilEmpty();
    PartIconRow* icon = GameDataUtilPartIconRow(id);
    if (icon == nullptr)
        return;
    spriteSet = UiAssets::LoadSpriteSetB();
    if (icon->m_SpriteName != nullptr)
        spriteName = icon->m_SpriteName;
}

void GameDataUtil::PreloadPartIcon(int32_t id)
{
    if (GameDataUtilPartIconRow(id) != nullptr)
        UiAssets::LoadSpriteSetB();
}

bool GameDataUtil::SetOptionIcon(Image* image, int32_t code)
{
    if (image == nullptr || code == kOptionWithoutIcon)
        return false;
    OptionIconRow* row = OptionIconTable::Get(code);
    if (row == nullptr)
        return false;
    return UIHelper::TrySetAtlasSprite(image, UiAssets::LoadSpriteSetB(), row->m_SpriteName);
}

// ---- Spawning ----

RewardSlotView* GameDataUtil::SpawnItem(int32_t id, UiTransform* parent)
{
    // A missing prefab leaves nothing to instantiate: no slot rather than
    // an error in the middle of a list being filled.
    RewardSlotView* prefab = UiAssets::LoadPanelPrefabC();
    if (prefab == nullptr)
        return nullptr;
    RewardSlotView* item = prefab->Instantiate();
    UiTransform* transform = item->get_rectTransform();
    if (parent != nullptr)
        transform->SetParent(parent, true);
    transform->SetLocalScale(1.0f, 1.0f, 1.0f);
    transform->SetAnchoredPosition(0.0f, 0.0f);
    item->Setup(id);
    return item;
}

// ---- Growth items ----

int32_t GameDataUtil::GetItemPointsFor(int32_t needed, int32_t percent)
{
    // The boost list's own rounding: halves to the even neighbour, and a
    // product past the 32-bit range held at its top rather than converted.
    return ExpBoostTable::GetBoostAmount(needed, percent);
}

int64_t GameDataUtil::GetAmountMillions(int64_t amount) { return amount > 0 ? amount / 1000000 : 0; }

bool GameDataUtil::CanAfford(int64_t cost)
{
    return UserInfo::get_Instance()->GetCurrency(kGrowthCurrency) - cost > 0;
}

GrowthItemRow* GameDataUtil::GetGrowthItemRow(int32_t kind, PlayerSlotEntry* entry)
{
    if (entry == nullptr || entry->m_Value <= 0 || SlotItemTable::Get(entry->m_Value) == nullptr)
        return nullptr;
    const int32_t bonus = entry->GetBonusValue();
    // The level after the item's; a bonus value at the top has none.
    if (bonus == INT32_MAX)
        return nullptr;
    return GrowthItemTable::Get(kind, bonus + 1);
}

int32_t GameDataUtil::GetGrowthItemCost(int32_t kind, PlayerSlotEntry* entry)
{
    GrowthItemRow* row = GetGrowthItemRow(kind, entry);
    return row != nullptr ? row->m_Cost : 0;
}

int64_t GameDataUtil::GetGrowthItemCostMillions(int32_t kind, PlayerSlotEntry* entry)
{
    GrowthItemRow* row = GetGrowthItemRow(kind, entry);
    return row != nullptr ? GetAmountMillions(row->m_Amount) : 0;
}

bool GameDataUtil::IsFreeItem(int32_t itemId)
{
    if (itemId <= 0)
        return false;
    SlotItemRow* row = SlotItemTable::Get(itemId);
    return row != nullptr && row->m_Cost <= 0;
}

bool GameDataUtil::CanAffordGrowthItem(int32_t kind, PlayerSlotEntry* entry)
{
    return CanAfford(GetGrowthItemCost(kind, entry));
}

int32_t GameDataUtil::GetItemPoints(PlayerRecord* player, ExpBoostRow* row)
{
    if (player == nullptr || row == nullptr)
        return 0;
    PlayerProgress* progress = player->get_Progress();
    if (progress == nullptr || progress->m_State == nullptr)
        return 0;
    return GetItemPointsFor(progress->m_State->GetNeeded(), row->m_Percent);
}

float GameDataUtil::GetFractionAfterItem(PlayerRecord* player, ExpBoostRow* row)
{
    if (player == nullptr || row == nullptr)
        return 0.0f;
    PlayerProgress* progress = player->get_Progress();
    if (progress == nullptr || progress->m_State == nullptr)
        return 0.0f;
    PlayerGrowthState* state = progress->m_State;
    // Points near the 32-bit top plus the boost's would wrap: held at the top.
    const int64_t points = static_cast<int64_t>(state->m_Points) + GetItemPoints(player, row);
    return state->GetPointsFraction(points > INT32_MAX ? INT32_MAX : static_cast<int32_t>(points));
}

// ---- Market watch list ----

bool GameDataUtil::IsWatched(int32_t playerId)
{
    DataHub* hub = GetHub();
    ListingStore* listings = hub != nullptr ? hub->get_Listings() : nullptr;
    if (listings == nullptr || listings->m_InterestIds == nullptr)
        return false;
    for (int32_t i = 0; i < ScriptListCount(listings->m_InterestIds); ++i)
        if (ScriptListGet(listings->m_InterestIds, i) == playerId)
            return true;
    return false;
}

void GameDataUtil::ConfirmWatch(PlayerRecord* player, DialogAnswer* remove, DialogAnswer* add)
{
    const int32_t playerId = ScriptNotNull(player)->get_Id();
    if (IsWatched(playerId))
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
        args->Begin()[0] = reinterpret_cast<ScriptingObject*>(player->get_Name());
        WatchRemoveAnswer* answer = ScriptNew<WatchRemoveAnswer>();
        answer->m_Remove = remove;
        answer->m_PlayerId = playerId;
        DialogAnswer* close = static_cast<DialogAnswer*>(ScriptingDelegateCreate(
            ScriptingClassOf<DialogAnswer>(), answer, ScriptingFindMethodByName(ScriptingClassOf<WatchRemoveAnswer>(), "OnAnswer")));
        GameUi().ShowMessagePopupAnswered(2, LocalizedText::Format(kWatchedText, args), LocalizedText::Get(kWatchedText - 1), close);
        return;
    }
    const int32_t capacity = IntConstantTable::Get(kWatchCapacitySlot);
    ListingStore* listings = GetHub() != nullptr ? GetHub()->get_Listings() : nullptr;
    const int32_t count = listings != nullptr && listings->m_InterestIds != nullptr ? ScriptListCount(listings->m_InterestIds) : 0;
    if (capacity >= count + 1)
    {
        if (add != nullptr)
            add->Invoke(playerId);
        return;
    }
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(capacity);
    GameUi().ShowMessagePopup(0, LocalizedText::Format(kWatchFullText, args), LocalizedText::Get(kWatchFullText - 1));
}

void WatchRemoveAnswer::Construct()
{
    ScriptingObject::Construct();
    m_Remove = nullptr;
    m_PlayerId = 0;
}

void WatchRemoveAnswer::OnAnswer(int32_t result)
{
    if (result == 1 && m_Remove != nullptr)
        m_Remove->Invoke(m_PlayerId);
}

// ---- Dates ----

void GameDataUtil::SplitDate(int32_t date, int32_t& year, int32_t& month, int32_t& day)
{
    const std::string text = std::to_string(date);
    year = 0;
    month = 0;
    day = 0;
    if (text.size() < 8)
        return;
    year = std::stoi(text.substr(0, 4));
    month = std::stoi(text.substr(4, 2));
    day = std::stoi(text.substr(6, 2));
}

ScriptingArrayOf<int32_t>* GameDataUtil::GetWeeksBefore(int32_t date, int32_t count) { return GameDataUtilWeekSteps(date, count, -1); }

ScriptingArrayOf<int32_t>* GameDataUtil::GetWeeksAfter(int32_t date, int32_t count) { return GameDataUtilWeekSteps(date, count, 1); }

// ---- Texts ----

ScriptingStringPtr GameDataUtil::ComposeConditionText(int32_t itemId)
{
    ItemBoostRow* boost = ItemBoostTable::Get(itemId);
    if (boost == nullptr || boost->m_Pairs == nullptr)
        return LocalizedText::Get(kNoConditionText);
    ScriptingStringPtr text = GameDataUtilEmpty();
    auto join = [&text](const char* format, ScriptingStringPtr part) {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
        args->Begin()[0] = reinterpret_cast<ScriptingObject*>(text);
        args->Begin()[1] = reinterpret_cast<ScriptingObject*>(part);
        text = ScriptStringFormat(format, args);
    };
    for (int32_t i = 0; i < ScriptListCount(boost->m_Pairs); ++i)
    {
        ItemBoostPair* pair = ScriptListGet(boost->m_Pairs, i);
        SlotConditionRow* condition = pair != nullptr ? SlotConditionTable::Find(pair->m_ConditionId) : nullptr;
        if (condition == nullptr)
            continue;
        join(i > 0 && pair->m_EffectId > 0 ? kConditionJoinNext : kConditionJoinFirst, LocalizedText::Get(condition->m_TextId));
        // An effect row without a text (its optional column) adds nothing.
        AbilityBonusRow* effect = AbilityBonusTable::Find(pair->m_EffectId);
        if (effect != nullptr && effect->m_TextId != 0)
            join(kConditionJoinEffect, LocalizedText::Get(effect->m_TextId));
    }
    if (ScriptingStringLength(text) == 0)
        return LocalizedText::Get(kNoConditionText);
    return text;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::GameDataUtil, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GameDataUtil");
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetHub);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetSeasons);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetSeasonTeams);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetCurrentSeasonGame);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetClubRowOfTeam);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetTeamGroupValue);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, AlwaysZero);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetRegularScheduleRows);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetSettingsRows);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetSeriesPairingRows);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetReverseGrade);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetGradeText);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetRankingStatCode);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, RemapKind);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetTypeText);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetOptionGroup);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetTierName);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetTierSpriteName);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetTierNameOf);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetTierSpriteNameOf);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, SetTierIcon);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, SetTierName);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, SetTierIconAndLabel);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, SetTierIconOf);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, SetTierNameOf);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, SetTierIconAndLabelOf);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetPartSpriteName);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetPartIcon);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, PreloadPartIcon);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, SetOptionIcon);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, SpawnItem);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, CanAfford);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetGrowthItemRow);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetGrowthItemCost);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetGrowthItemCostMillions);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, IsFreeItem);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, CanAffordGrowthItem);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetItemPoints);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetFractionAfterItem);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, IsWatched);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, ConfirmWatch);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetWeeksBefore);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, GetWeeksAfter);
NUVEX_SCRIPT_METHOD(Game::GameDataUtil, ComposeConditionText);
NUVEX_SCRIPT_CLASS(Game::WatchRemoveAnswer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "WatchRemoveAnswer");
NUVEX_SCRIPT_FIELD(Game::WatchRemoveAnswer, m_Remove, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::WatchRemoveAnswer, m_PlayerId, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::WatchRemoveAnswer, OnAnswer);
