#include "Game/Net/ResponseHandlers.h"
#include <string>
#include <vector>
#include "Game/Core/GameLog.h"
#include "Game/Data/BadgeStore.h"
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/CategoryCatalog.h"
#include "Game/Data/Hub/ClaimListModel.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/DetailModel.h"
#include "Game/Data/Hub/FormBoostModel.h"
#include "Game/Data/Hub/PlayerPickData.h"
#include "Game/Data/Hub/PlayerPopupModel.h"
#include "Game/Data/Hub/ProfileModel.h"
#include "Game/Data/Hub/TeamViewModel.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/ItemEntryList.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/NoticeQueue.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/SelectableList.h"
#include "Game/Data/SlotItemTable.h"
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Data/UpgradeBook.h"
#include "Game/Data/UserProfile.h"
#include "Game/Missions/MissionReplies.h"
#include "Game/Net/ClaimRecords.h"
#include "Game/Net/ClubProfileRecords.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/RosterRecords.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/UpgradeReplies.h"
#include "Game/UI/DetailChoice.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Debug.h"

namespace Game
{
namespace
{
ScriptingObjectArray* ResponseHandlersNameArgs(uint16_t opcode)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ResponseHandlers::OpcodeName(opcode);
    return args;
}
}  // namespace

ScriptingStringPtr ResponseHandlers::OpcodeName(uint16_t opcode)
{
    return ScriptingStringNew(std::to_string(opcode).c_str());
}

ScriptingObject* ResponseHandlers::Dispatch(uint16_t opcode, PacketReader* reader)
{
    GameLog::InfoFormat(ScriptingStringNew("Reply {0}"), ResponseHandlersNameArgs(opcode));
    switch (opcode)
    {
    case 7003: OnReply7003(reader); return nullptr;
    case 7005: OnReply7005(reader); return nullptr;
    case 7011: OnReply7011(reader); return nullptr;
    case 7013: OnReply7013(reader); return nullptr;
    case 7015: OnReply7015(reader); return nullptr;
    case 7017: OnReply7017(reader); return nullptr;
    case 7019: OnReply7019(reader); return nullptr;
    case 7021: OnReply7021(reader); return nullptr;
    case 7023: OnReply7023(reader); return nullptr;
    case 7025: OnReply7025(reader); return nullptr;
    case 7026: OnReply7026(reader); return nullptr;
    case 7027: OnReply7027(reader); return nullptr;
    case 7029: OnReply7029(reader); return nullptr;
    case 7031: OnReply7031(reader); return nullptr;
    case 7033: OnReply7033(reader); return nullptr;
    case 7035: OnReply7035(reader); return nullptr;
    case 7213: OnReply7213(reader); return nullptr;
    case 7215: OnReply7215(reader); return nullptr;
    case 7216: OnReply7216(reader); return nullptr;
    case 7218: OnReply7218(reader); return nullptr;
    case 7219: OnReply7219(reader); return nullptr;
    case 7221: OnReply7221(reader); return nullptr;
    case 7222: OnReply7222(reader); return nullptr;
    case 7301: OnReply7301(reader); return nullptr;
    case 7303: OnReply7303(reader); return nullptr;
    case 7305: OnReply7305(reader); return nullptr;
    case 7444: OnReply7444(reader); return nullptr;
    case 7446: OnReply7446(reader); return nullptr;
    case 7448: OnReply7448(reader); return nullptr;
    case 7450: OnReply7450(reader); return nullptr;
    case 7452: OnReply7452(reader); return nullptr;
    case 7454: OnReply7454(reader); return nullptr;
    case 7456: OnReply7456(reader); return nullptr;
    case 7458: OnReply7458(reader); return nullptr;
    case 7601: OnReply7601(reader); return nullptr;
    case 7603: OnReply7603(reader); return nullptr;
    case 7605: OnReply7605(reader); return nullptr;
    case 7607: OnReply7607(reader); return nullptr;
    case 7609: return ScriptBox(OnReply7609(reader));
    case 7610: OnReply7610(reader); return nullptr;
    case 7733: OnReply7733(reader); return nullptr;
    case 7741: OnReply7741(reader); return nullptr;
    case 8001: OnReply8001(reader); return nullptr;
    case 8003: OnReply8003(reader); return nullptr;
    case 8005: OnReply8005(reader); return nullptr;
    case 8006: OnReply8006(reader); return nullptr;
    case 8007: OnReply8007(reader); return nullptr;
    case 8009: OnReply8009(reader); return nullptr;
    case 8011: OnReply8011(reader); return nullptr;
    case 8013: OnReply8013(reader); return nullptr;
    case 8015: OnReply8015(reader); return nullptr;
    case 8101: OnReply8101(reader); return nullptr;
    case 8103: OnReply8103(reader); return nullptr;
    case 8105: OnReply8105(reader); return nullptr;
    case 8107: OnReply8107(reader); return nullptr;
    case 8109: OnReply8109(reader); return nullptr;
    case 8111: OnReply8111(reader); return nullptr;
    case 8113: OnReply8113(reader); return nullptr;
    case 8115: OnReply8115(reader); return nullptr;
    case 8117: OnReply8117(reader); return nullptr;
    case 8119: OnReply8119(reader); return nullptr;
    case 8121: OnReply8121(reader); return nullptr;
    case 8123: OnReply8123(reader); return nullptr;
    case 8205: OnReply8205(reader); return nullptr;
    case 8220: OnReply8220(reader); return nullptr;
    case 8301: OnReply8301(reader); return nullptr;
    case 8303: OnReply8303(reader); return nullptr;
    default:
        break;
    }
    return ScriptingStringNew((std::string(kFallbackPrefix) + std::to_string(opcode)).c_str());
}

// ---------------------------------------------------------------------------
// The template
// ---------------------------------------------------------------------------

void ResponseHandlers::ShowFailurePopup(ResultCode code)
{
    GameUi().ShowMessagePopup(0, code.GetMessage(), LocalizedText::Get(kFailureTitleTextId));
}

bool ResponseHandlers::RunTemplate(PacketReader* reader, uint16_t replyOpcode)
{
    const ResultCode code = ServerProtocol::ParseResult(reader, static_cast<uint16_t>(replyOpcode - 1), true, true);
    if (code.IsSuccess())
        return true;
    ShowFailurePopup(code);
    return false;
}

bool ResponseHandlers::RunSilent(PacketReader* reader, uint16_t replyOpcode)
{
    return ServerProtocol::ParseResult(reader, static_cast<uint16_t>(replyOpcode - 1), true, true).IsSuccess();
}

// ---------------------------------------------------------------------------
// Reply handlers
// ---------------------------------------------------------------------------

namespace
{
void ResponseHandlersShowFailureOf(ResultCode code)
{
    if (!code.IsSuccess())
        ResponseHandlers::ShowFailurePopup(code);
}
}  // namespace

// The player replies write into the club's store; the handlers refresh the
// player screens that are open, take released players out of the store and
// report the outcome. A failure pops up.
namespace
{
constexpr int32_t kPlayerScreenSlot = PlayerPopupModel::kScreenSlot;
constexpr int32_t kPlayerSlotScreenSlot = 52;
// The form item (the first item of its category) and the pick screen's
// caption and count texts for it.
constexpr int32_t kFormItemCategory = 52;
constexpr int32_t kFormItemCaptionTextId = 930726;
constexpr int32_t kFormItemCountTextId = 930721;

PlayerRecord* ResponseHandlersFindPlayer(int32_t instanceId)
{
    PlayerStore* store = DataHub::get_Instance()->get_Players();
    return store != nullptr ? store->FindPlayer(instanceId) : nullptr;
}

// The open player screen's model takes the mode (below 0: kept) and the
// screen is redrawn with its player.
void ResponseHandlersRefreshPlayerScreen(int32_t mode)
{
    if (!GameUi().IsScreenOpen(kPlayerScreenSlot))
        return;
    if (mode >= 0)
        PlayerPopupModel::GetOpen()->m_Tab = mode;
    GameUi().RefreshPlayerScreen(mode);
}

// The released players' message: one player, or the first of several and
// how many more; the amount received and the balance before and after.
void ResponseHandlersReleaseMessage(PlayerRecord* player, int32_t count, int32_t oneText, int32_t severalText, int64_t amount, int64_t current)
{
    if (player == nullptr || count < 1)
        return;
    std::vector<ScriptingObject*> args = {ScriptBox(player->get_BackNumber() % 100), player->get_Name()};
    if (count > 1)
        args.push_back(ScriptBox(count - 1));
    args.push_back(ScriptBox(amount));
    args.push_back(ScriptBox(current - amount));
    args.push_back(ScriptBox(current));
    ScriptingObjectArray* boxed = ScriptNewArray<ScriptingObject*>(static_cast<int>(args.size()));
    for (size_t i = 0; i < args.size(); ++i)
        boxed->Begin()[i] = args[i];
    GameUi().ShowMessage(0, LocalizedText::Format(count == 1 ? oneText : severalText, boxed));
}
}  // namespace

void ResponseHandlers::OnReply7444(PacketReader* reader)
{
    const ResultCode code = ServerProtocol::ParseGrantPlayerPointsReply(reader);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    GameUi().RefreshTopBar();
    ResponseHandlersRefreshPlayerScreen(1);
    GameUi().RefreshLobbyPage(16);
}
// Training: the open player screen shows what changed (closing when the
// player is gone), the player slot screen the player, then the outcome
// pops up: the flag's notice, or the change as one line of text.
void ResponseHandlers::OnReply7446(PacketReader* reader)
{
    PlayerTrainReply* reply = nullptr;
    const ResultCode code = ServerProtocol::ParseTrainPlayerReply(reader, reply);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    IGameUi& ui = GameUi();
    ui.RefreshTopBar();
    PlayerRecord* player = ResponseHandlersFindPlayer(reply->m_PlayerId);
    if (ui.IsScreenOpen(kPlayerScreenSlot))
    {
        if (player == nullptr)
        {
            ui.CloseHolderScreen(kPlayerScreenSlot);
            return;
        }
        PlayerPopupModel* model = PlayerPopupModel::GetOpen();
        model->m_Player = player;
        model->m_Tab = 1;
        PlayerPopupResult* result = model->m_Result;
        result->Reset();
        result->m_Kind = reply->m_AbilityIndex;
        result->m_ValueA = reply->m_Result;
        result->m_ValueB = reply->m_ValueBefore;
        result->m_ValueC = reply->m_ValueAfter;
        ui.RefreshPlayerScreen(1);
    }
    if (ui.IsScreenOpen(kPlayerSlotScreenSlot))
    {
        if (player == nullptr)
        {
            ui.RefreshPlayerSlotScreenEmpty();
            return;
        }
        ui.RefreshPlayerSlotScreen(player);
    }
    ui.RefreshLobbyPage(16);
    ui.RefreshLobbyPage(5);
    if (reply->m_Zero != 0)
    {
        ui.ShowMessagePopup(0, LocalizedText::Get(930222), LocalizedText::Get(930221));
        return;
    }
    PlayerPopupResult* shown = ScriptNew<PlayerPopupResult>();
    shown->m_Kind = reply->m_AbilityIndex;
    shown->m_ValueA = reply->m_Result;
    shown->m_ValueB = reply->m_ValueBefore;
    shown->m_ValueC = reply->m_ValueAfter;
    ScriptingStringPtr text = shown->Describe(player);
    ui.ShowMessagePopup(0, text != nullptr ? text : ScriptingStringNew(""), LocalizedText::Get(930220));
}
void ResponseHandlers::OnReply7448(PacketReader* reader)
{
    const ResultCode code = ServerProtocol::ParseUpgradePlayerReply(reader);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    GameUi().RefreshTopBar();
    ResponseHandlersRefreshPlayerScreen(1);
    GameUi().RefreshLobbyPage(16);
    GameUi().RefreshLobbyPage(5);
}
// Released players: the message names the first, then they leave the store.
void ResponseHandlers::OnReply7450(PacketReader* reader)
{
    int32_t amount = 0;
    ScriptingListOf<int32_t>* players = nullptr;
    const ResultCode code = ServerProtocol::ParseReleasePlayersReply(reader, amount, players);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    GameUi().RefreshTopBar();
    const int64_t current = UserInfo::get_Instance()->GetCurrency(6);
    const int32_t count = players != nullptr ? ScriptListCount(players) : 0;
    if (count > 0)
        ResponseHandlersReleaseMessage(ResponseHandlersFindPlayer(ScriptListGet(players, 0)), count, 930333, 930334, amount, current);
    if (PlayerStore* store = DataHub::get_Instance()->get_Players())
        for (int32_t i = 0; i < count; ++i)
            store->RemovePlayer(ScriptListGet(players, i));
    GameUi().RefreshLobbyPage(17);
    GameUi().RefreshLobbyPage(5);
}
// Exchanged players leave the store first; the message names the first
// one removed.
void ResponseHandlers::OnReply7452(PacketReader* reader)
{
    int32_t amount = 0;
    int32_t balance = 0;
    ScriptingListOf<int32_t>* players = nullptr;
    const ResultCode code = ServerProtocol::ParseExchangePlayersReply(reader, amount, balance, players);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    GameUi().RefreshTopBar();
    const int64_t current = UserInfo::get_Instance()->GetCurrency(7);
    const int32_t count = players != nullptr ? ScriptListCount(players) : 0;
    PlayerRecord* first = nullptr;
    if (PlayerStore* store = DataHub::get_Instance()->get_Players())
        for (int32_t i = 0; i < count; ++i)
            if (PlayerRecord* removed = store->RemovePlayer(ScriptListGet(players, i)); first == nullptr)
                first = removed;
    ResponseHandlersReleaseMessage(first, count, 930705, 930706, amount, current);
    GameUi().RefreshLobbyPage(19);
}
// Gear: the slot's item and its bonus named when the server changed it.
void ResponseHandlers::OnReply7454(PacketReader* reader)
{
    GearChangeReply* reply = nullptr;
    const ResultCode code = ServerProtocol::ParseEquipGearReply(reader, reply);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    GameUi().RefreshTopBar();
    PlayerRecord* player = ResponseHandlersFindPlayer(reply->m_PlayerId);
    ResponseHandlersRefreshPlayerScreen(2);
    GameUi().RefreshLobbyPage(18);
    if (!reply->m_Changed)
    {
        GameUi().ShowMessagePopup(0, LocalizedText::Get(930226), LocalizedText::Get(930224));
        return;
    }
    if (player == nullptr || !player->HasProgress())
        return;
    PlayerSlotList* slots = player->get_Progress()->get_Items();
    if (reply->m_GearSlot < 0 || reply->m_GearSlot >= slots->get_Count())
        return;
    PlayerSlotEntry* slot = slots->Get(reply->m_GearSlot);
    SlotItemRow* row = slot->GetRow();
    if (slot->get_IsEmpty() || row == nullptr)
        return;
    const int32_t bonus = slot->GetBonusValue();
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(5);
    args->Begin()[0] = ScriptBox(player->get_BackNumber() % 100);
    args->Begin()[1] = player->get_Name();
    args->Begin()[2] = LocalizedText::Get(row->m_TextId);
    args->Begin()[3] = ScriptingStringNew(std::to_string(bonus - 1).c_str());
    args->Begin()[4] = ScriptingStringNew(std::to_string(bonus).c_str());
    GameUi().ShowMessagePopup(0, LocalizedText::Format(930225, args), LocalizedText::Get(930223));
}
void ResponseHandlers::OnReply7456(PacketReader* reader)
{
    const ResultCode code = ServerProtocol::ParseSetPlayerLockReply(reader);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    ResponseHandlersRefreshPlayerScreen(-1);
}
// Form items used: the player screen redrawn, the form boost screen filled
// again from the store and the items left, and the pick screen loses the
// player just raised and shows the items left.
void ResponseHandlers::OnReply7458(PacketReader* reader)
{
    ScriptingListOf<PlayerRecord*>* players = nullptr;
    const ResultCode code = ServerProtocol::ParseUseFormItemReply(reader, players);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    IGameUi& ui = GameUi();
    ResponseHandlersRefreshPlayerScreen(-1);
    const int32_t formItem = ItemTable::FindFirstIdOfCategory(kFormItemCategory);
    InventorySlot* held = Inventory::get_Instance()->FindByItemId(formItem);
    if (ui.IsScreenOpen(FormBoostModel::kScreenSlot))
    {
        FormBoostModel* model = FormBoostModel::GetOpen();
        model->ClearSelection();
        model->m_ItemId = held != nullptr ? held->get_Uid() : 0;
        model->m_Owned = held != nullptr ? held->get_Count() : 0;
        model->m_Store = DataHub::get_Instance()->get_Players();
        model->m_CellOptions->m_ServerValue = DataHub::get_Instance()->get_TeamId();
        model->m_CellOptions->m_ShowMark = false;
        model->m_CellOptions->m_ShowDetail = false;
        ui.RefreshScreenModel(FormBoostModel::kScreenSlot, model);
    }
    ui.RefreshLobbyPage(5);
    if (!ui.IsScreenOpen(PlayerPickData::kScreenSlot))
        return;
    PlayerPickData* pick = PlayerPickData::GetOpen();
    PlayerRecord* first = players != nullptr && ScriptListCount(players) > 0 ? ScriptListGet(players, 0) : nullptr;
    pick->RemoveCandidate(first != nullptr ? first->get_InstanceId() : 0);
    ItemRow* row = ItemTable::Find(formItem);
    if (row == nullptr && held != nullptr)
        row = held->get_Row();
    if (row != nullptr)
    {
        const int32_t count = held != nullptr ? held->get_Count() : 0;
        ScriptingStringPtr name = row->GetName();
        ScriptingObjectArray* caption = ScriptNewArray<ScriptingObject*>(1);
        caption->Begin()[0] = name;
        ScriptingObjectArray* countArgs = ScriptNewArray<ScriptingObject*>(2);
        countArgs->Begin()[0] = name;
        countArgs->Begin()[1] = ScriptingStringNew(std::to_string(count).c_str());
        pick->m_MaxPicks = count;
        pick->m_HeaderText = LocalizedText::Format(kFormItemCaptionTextId, caption);
        pick->m_NoteText = LocalizedText::Format(kFormItemCountTextId, countArgs);
    }
    if (pick->m_Picked != nullptr)
        ScriptListClear(pick->m_Picked);
    ui.RefreshScreenModel(PlayerPickData::kScreenSlot, pick);
}
// The catalog and item replies: the parser fills the catalog, the
// inventory and the balances; the handler shows the outcome.
void ResponseHandlers::OnReply7601(PacketReader* reader)
{
    const ResultCode code = ServerProtocol::ParseCatalogCategoryReply(reader);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    GameUi().RefreshSlot91Screen();
}
// An entry's detail: the detail screen opens with the entry and the choice
// that claims it.
void ResponseHandlers::OnReply7603(PacketReader* reader)
{
    CatalogEntry* entry = nullptr;
    const ResultCode code = ServerProtocol::ParseCatalogEntryReply(reader, entry);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    if (entry == nullptr)
        return;
    DetailModel* model = DetailModel::Get();
    model->m_Record = entry;
    model->m_Callback = static_cast<DetailChoice*>(ScriptingDelegateCreate(
        ScriptingClassOf<DetailChoice>(), get_Instance(), ScriptingFindMethodByName(ScriptingClassOf<ResponseHandlers>(), "OnCatalogDetailChoice")));
    GameUi().OpenDetailScreen(model);
}
void ResponseHandlers::OnCatalogDetailChoice(int32_t id, int32_t choice)
{
    Request7604(id, static_cast<uint8_t>(choice));
}
// A claim's success: the balances, the detail screen and the profile
// redrawn, then by the code: 203 tells its text, 202 moves the acquisition
// presenter on, any other code but 0 ends; 0 shows the rewards unless the
// reply's flag keeps the popup away.
void ResponseHandlers::OnReply7605(PacketReader* reader)
{
    ItemListRecord* reply = nullptr;
    const ResultCode code = ServerProtocol::ParseClaimCatalogEntryReply(reader, reply);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    // The balances changed, the entry's detail screen is done with and the
    // profile shows the new holdings.
    IGameUi& ui = GameUi();
    ui.RefreshTopBar();
    ui.HideHolderScreen(kCatalogDetailSlot);
    ProfileModel::RefreshScreen();
    if (code.m_Code == kCatalogNoticeCode)
    {
        ui.ShowText(0, kCatalogNoticeTextId, 0.0f);
        return;
    }
    if (code.m_Code == kCatalogFollowUpCode)
    {
        ui.SetAcquisitionState(kAcquisitionFollowUpState);
        return;
    }
    if (code.m_Code != 0 || reply == nullptr || reply->m_Flag)
        return;
    // The currencies have slots of their own: the list keeps the other
    // items, so that no amount shows twice.
    ScriptingListOf<ItemEntry*>* items = ScriptListNew<ItemEntry*>(0);
    for (int32_t i = 0; i < reply->m_Items->Count(); ++i)
        if (ItemEntry* entry = reply->m_Items->Get(i); ItemTable::CurrencyKindOf(entry->get_ItemId()) < 0)
            ScriptListAdd(items, entry);
    auto slot = [](int64_t amount) { return amount > 0 ? amount : int64_t{-1}; };
    ui.ShowRewards(items, LocalizedText::Get(kCatalogRewardTextId), slot(reply->m_Amount0), slot(reply->m_Amount1), slot(reply->m_Amount2));
}
// An item used: the balances and the claim list redrawn, then the item
// named with its count (several) or alone, unless the reply keeps quiet or
// the item table does not know the item.
void ResponseHandlers::OnReply7607(PacketReader* reader)
{
    ItemUseReply* reply = nullptr;
    const ResultCode code = ServerProtocol::ParseUseItemReply(reader, reply);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    IGameUi& ui = GameUi();
    ui.RefreshTopBar();
    if (ClaimListModel::s_OpenModel != nullptr)
        ClaimListModel::Open(ClaimListModel::s_OpenModel);
    if (reply == nullptr || reply->m_ItemId <= 0 || reply->m_Flag)
        return;
    ItemRow* row = ItemTable::Get(reply->m_ItemId);
    if (row == nullptr)
        return;
    const bool several = reply->m_Count > 1;
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(several ? 2 : 1);
    args->Begin()[0] = row->GetName();
    if (several)
        args->Begin()[1] = ScriptBox(reply->m_Count);
    ui.ShowMessage(0, LocalizedText::Format(several ? kItemUsedManyTextId : kItemUsedTextId, args));
}
// Players the server granted: the acquisition presenter shows them, then
// the event hub tells its listeners. An empty list does nothing.
void ResponseHandlers::OnReply7610(PacketReader* reader)
{
    PlayerGrantNotice* notice = nullptr;
    ServerProtocol::ParsePlayerGrantNotice(reader, notice);
    if (notice == nullptr || notice->m_Players->m_Size < 1)
        return;
    GameUi().ShowAcquisition(notice->m_Players);
    if (s_RaiseEvent != nullptr)
        s_RaiseEvent(kPlayersGrantedEvent);
}
// Another user's team: the team-view model reset and filled from the
// reply, then its screen opened; a team without lineup players is only told.
void ResponseHandlers::OnReply7733(PacketReader* reader)
{
    ClubProfileView* view = nullptr;
    const ResultCode code = ServerProtocol::ParseClubProfileReply(reader, view);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    IGameUi& ui = GameUi();
    TeamViewModel* model = TeamViewModel::Get();
    if (view == nullptr || view->m_Players->GetCount(PlayerStore::kMainGroup) < 1)
    {
        ui.ShowText(0, kTeamViewEmptyTextId, 0.0f);
        return;
    }
    model->Reset();
    model->m_User = view->m_Profile;
    model->m_Team->m_TeamId = LocalizedText::GetRowValue(view->m_ByteValue);
    model->m_Team->m_Players = view->m_Players;
    // The reply's six values in its order; the model keeps the fourth and
    // fifth the other way round.
    model->m_Summary1 = view->m_Value1;
    model->m_Summary2 = view->m_PairValue;
    model->m_Summary3 = view->m_Value2;
    model->m_Summary5 = view->m_Value3;
    model->m_Summary4 = view->m_Value4;
    model->m_Summary6 = view->m_Value5;
    model->m_Team->m_FirstFlag = true;
    model->m_Team->m_SecondFlag = false;
    // The two ranked modes' head-to-head lines, each with its win percentage.
    ClubProfileEntry* lines[TeamViewModel::kLineCount] = {view->m_KindThreeEntry, view->m_KindFourEntry};
    for (int32_t i = 0; i < TeamViewModel::kLineCount; ++i)
    {
        ClubProfileEntry* line = lines[i];
        if (line == nullptr)
            continue;
        RatioRecord* ratio = ScriptNew<RatioRecord>();
        ratio->m_Id = line->m_ProfileValueA;
        ratio->m_Count1 = line->m_ProfileValueB;
        ratio->m_Count2 = line->m_ProfileValueC;
        ratio->m_Count3 = line->m_ProfileValueD;
        model->SetLine(i, ratio->m_Id, ratio->m_Count1, ratio->m_Count2, ratio->m_Count3, ratio->get_Rate(), line->m_ProfileValueE, line->m_ProfileValueF);
    }
    ui.OpenTeamView(model);
}
// The player detail panel's ranked lines: the parser hands back the two
// pairs (mode 3, mode 4) whatever the outcome; on success they become the
// open player screen's comparison records and the screen redraws.
void ResponseHandlers::OnReply7741(PacketReader* reader)
{
    ScriptingListOf<RankedStatPair*>* pairs = nullptr;
    const ResultCode code = ServerProtocol::ParsePlayerRankedStatsReply(reader, pairs);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    if (!GameUi().IsScreenOpen(kPlayerScreenSlot))
        return;
    const int32_t count = pairs != nullptr ? pairs->m_Size : 0;
    ScriptingListOf<ScriptingObject*>* records = ScriptListNew<ScriptingObject*>(count);
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(records, static_cast<ScriptingObject*>(ScriptListGet(pairs, i)));
    PlayerPopupModel::GetOpen()->m_CompareRecords = records;
    GameUi().RefreshPlayerScreen(-1);
}
void ResponseHandlers::OnReply8220(PacketReader* reader) { ServerProtocol::ParseGroupInvitation(reader); }
// A confirmed level-up goes into the user's upgrade book (fewer than three
// values raise the index error before the book changes, which the runner
// logs); the upgrade screen redraws.
void ResponseHandlers::OnReply8301(PacketReader* reader)
{
    UpgradeLevelReply* reply = nullptr;
    const ResultCode code = ServerProtocol::ParseUpgradeLevelReply(reader, reply);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    UserInfo::get_Instance()->get_UpgradeBook()->LevelUp(reply->m_EntryId, reply->m_Level, reply->m_Values);
    if (s_RefreshUpgradeScreen != nullptr)
        s_RefreshUpgradeScreen();
    GameUi().RefreshProfileSubPanel();
}

// A purchase stores its amount and reloads the user's book (7022, user 0).
void ResponseHandlers::OnReply8303(PacketReader* reader)
{
    UpgradePurchaseReply* reply = nullptr;
    const ResultCode code = ServerProtocol::ParseUpgradePurchaseReply(reader, reply);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    UserInfo::get_Instance()->SetCurrency(reply->m_AmountKind, reply->m_Amount);
    GameUi().RefreshTopBar();
    ServerProtocol::RequestUpgradeBook(0);
}

// The name check's code goes to the name screen, not to the popup; 7004
// shows no indicator, so its reply hides none.
void ResponseHandlers::OnReply7005(PacketReader* reader)
{
    const ResultCode code = ServerProtocol::ParseNameCheckReply(reader);
    if (s_NameCheckResult != nullptr)
        s_NameCheckResult(code.m_Code);
}

void ResponseHandlers::NameCheckState(uint16_t code, int32_t& state, int32_t& textId)
{
    switch (code)
    {
    case 0: state = 1; textId = 928020; return;
    case 10101: state = 2; textId = 928014; return;
    case 10102: state = 3; textId = 928012; return;
    case 10103: state = 4; textId = 928012; return;
    case 20101: state = 5; textId = 928013; return;
    default: state = 6; textId = 928021; return;
    }
}

// The claim list (holder slot 12). A page appends its entries to the
// model and opens the screen; a claim shows up to three reward items,
// drops the claimed entries and loads more entries while fewer than a page
// are loaded and the server holds more; a discard drops the entries.
void ResponseHandlers::OnReply7301(PacketReader* reader)
{
    ClaimListPage* page = nullptr;
    const ResultCode code = ServerProtocol::Parse7301(reader, page);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    ClaimListModel* model = ClaimListModel::GetOrCreate();
    if (page != nullptr)
    {
        model->m_Total = page->m_Total;
        for (int32_t i = 0; i < page->m_Entries->m_Size; ++i)
        {
            ClaimPageEntry* line = ScriptListGet(page->m_Entries, i);
            ClaimEntry* entry = ScriptNew<ClaimEntry>();
            entry->m_Id = line->m_Id;
            entry->m_Kind = line->m_Kind;
            if (line->m_PlayerId > 0)
                entry->SetPlayer(line->m_ItemId, line->m_PlayerId, line->m_Seconds);
            else if (line->m_ItemId > 0)
                entry->SetItem(line->m_ItemId, line->m_Amount, line->m_Seconds);
            entry->m_Seconds = line->m_Seconds;
            ScriptListAdd(model->m_Entries, entry);
        }
    }
    ClaimListModel::Open(model);
}

void ResponseHandlers::OnReply7303(PacketReader* reader)
{
    ClaimResult* claim = nullptr;
    const ResultCode code = ServerProtocol::Parse7303(reader, claim);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    GameUi().RefreshTopBar();
    if (claim == nullptr)
        return;
    ClaimListModel* model = ClaimListModel::GetOrCreate();
    ScriptingListOf<ItemAmount*>* shown = ScriptListNew<ItemAmount*>(0);
    for (int32_t i = 0; i < claim->m_Items->m_Size && shown->m_Size <= 2; ++i)
    {
        ItemEntry* item = ScriptListGet(claim->m_Items, i);
        ScriptListAdd(shown, static_cast<ItemAmount*>(ItemEntry::New(item->m_ItemId, item->m_Amount)));
    }
    ScriptingStringPtr message = nullptr;
    if (claim->m_UnclaimedIds->m_Size == 0)
        message = LocalizedText::Get(kClaimAllTextId);
    else
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
        args->Begin()[0] = ScriptBox(claim->m_IdCount);
        args->Begin()[1] = ScriptBox(claim->m_ClaimedIds->m_Size);
        message = LocalizedText::Format(kClaimSomeTextId, args);
    }
    if (message != nullptr && ScriptingStringLength(message) != 0)
        GameUi().ShowItems(shown, message);
    model->m_Dirty = true;
    ScriptListClear(model->m_SelectedIds);
    for (int32_t i = 0; i < claim->m_ClaimedIds->m_Size; ++i)
        model->Remove(ScriptListGet(claim->m_ClaimedIds, i));
    const int32_t loaded = model->get_Loaded();
    if (!model->get_IsExhausted() && loaded < ClaimListModel::kPageSize)
    {
        const int32_t wanted = ClaimListModel::kPageSize - loaded;
        Request7300(model->get_NextIndex(), wanted < model->get_Remaining() ? wanted : model->get_Remaining());
        return;
    }
    ClaimListModel::Open(model);
}

void ResponseHandlers::OnReply7305(PacketReader* reader)
{
    DiscardResult* discard = nullptr;
    const ResultCode code = ServerProtocol::Parse7305(reader, discard);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    ClaimListModel* model = ClaimListModel::GetOrCreate();
    if (discard == nullptr || model == nullptr)
        return;
    for (int32_t i = 0; i < discard->m_Ids->m_Size; ++i)
        model->Remove(ScriptListGet(discard->m_Ids, i));
    model->m_Dirty = true;
    ClaimListModel::Open(model);
}

// Reasons 0 and 1 have their texts; any other shows nothing.
void ResponseHandlers::OnReply7003(PacketReader* reader)
{
    uint8_t reason = 0;
    ServerProtocol::ParseSessionNotice(reader, reason);
    if (reason <= 1)
        GameUi().ShowMessagePopup(0, LocalizedText::Get(kSessionNoticeTextIds[reason]), LocalizedText::Get(kFailureTitleTextId));
}

// The profile replies fill the profile screen's model and redraw the
// screen on success; a failure shows nothing.
void ResponseHandlers::OnReply7011(PacketReader* reader)
{
    ProfileModel* model = ProfileModel::GetOrCreate();
    if (ServerProtocol::ParseProfileRankedReply(reader, model->m_ShownId, model->m_ShownValue, model->m_MatchOptions, model->m_ModeStore).IsSuccess())
        ProfileModel::RefreshScreen();
}

void ResponseHandlers::OnReply7013(PacketReader* reader)
{
    if (ServerProtocol::ParseProfileSlotsReply(reader, ProfileModel::GetOrCreate()->m_SlotValues).IsSuccess())
        ProfileModel::RefreshScreen();
}

void ResponseHandlers::OnReply7015(PacketReader* reader)
{
    if (ServerProtocol::ParseProfileSettingsReply(reader, ProfileModel::GetOrCreate()->m_Settings).IsSuccess())
        ProfileModel::RefreshScreen();
}

void ResponseHandlers::OnReply7017(PacketReader* reader)
{
    ProfileModel* model = ProfileModel::GetOrCreate();
    if (ServerProtocol::ParseProfileStatsReply(reader, model->m_Profile, model->m_StatSetA).IsSuccess())
        ProfileModel::RefreshScreen();
}

void ResponseHandlers::OnReply7019(PacketReader* reader)
{
    if (ServerProtocol::ParseProfileStatSetsReply(reader, ProfileModel::GetOrCreate()->m_StatSets).IsSuccess())
        ProfileModel::RefreshScreen();
}

void ResponseHandlers::OnReply7021(PacketReader* reader)
{
    ProfileModel* model = ProfileModel::GetOrCreate();
    if (ServerProtocol::ParseProfileStats2Reply(reader, model->m_Profile, model->m_StatSetB).IsSuccess())
        ProfileModel::RefreshScreen();
}

// The profile itself: redrawn when the screen is active (it installs its
// model while it is), made active when present but inactive, otherwise
// opened inactive with the model.
void ResponseHandlers::OnReply7025(PacketReader* reader)
{
    ProfileModel* model = ProfileModel::GetOrCreate();
    if (!ServerProtocol::ParseProfileInfoReply(reader, model->m_Profile, model->m_Extra, model->m_ModeStore).IsSuccess())
        return;
    IGameUi& ui = GameUi();
    if (ProfileModel::s_OpenModel != nullptr)
        ProfileModel::RefreshScreen();
    else if (ui.IsHolderScreenPresent(kProfileScreenSlot))
        ui.ActivateHolderScreen(kProfileScreenSlot);
    else
        ui.OpenProfileScreen(model, kProfileScreenSortOrder, false);
}

// The snapshot is applied to the user's book, not kept as its own.
void ResponseHandlers::OnReply7023(PacketReader* reader)
{
    UpgradeSnapshot* snapshot = nullptr;
    const ResultCode code = ServerProtocol::ParseUpgradeBookReply(reader, snapshot);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    ServerProtocol::GetUserInfo()->get_UpgradeBook()->Apply(snapshot);
    GameUi().RefreshProfileSubPanel();
}

// The badges stored (the whole list read first), the badge views
// redrawn, then the top bar's badge total.
void ResponseHandlers::OnReply7029(PacketReader* reader)
{
    ServerProtocol::ParseBadgeListNotice(reader);
    IGameUi& ui = GameUi();
    ui.RefreshBadgeViews();
    ui.ShowBadgeTotal(BadgeTotalText(BadgeStore::get_Instance()->GetLitTotal()));
    ui.RefreshTopBar();
}

ScriptingStringPtr ResponseHandlers::BadgeTotalText(int32_t total)
{
    return ScriptingStringNew(total < kBadgeTotalLimit ? std::to_string(total).c_str() : kBadgeTotalFullText);
}

void ResponseHandlers::OnReply7031(PacketReader* reader)
{
    const ResultCode code = ServerProtocol::ParseRenameReply(reader);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    IGameUi& ui = GameUi();
    if (ui.IsHolderScreenPresent(kNameEntryScreenSlot))
        ui.CloseHolderScreen(kNameEntryScreenSlot);
    ui.RefreshTopBar();
    ProfileModel::GetOrCreate()->m_Profile->set_UserName(ServerProtocol::GetUserInfo()->get_UserName());
    ProfileModel::RefreshScreen();
    ui.ShowText(0, kRenamedTextId, 0.0f);
}

void ResponseHandlers::OnReply7033(PacketReader* reader)
{
    if (!ServerProtocol::ParseSelectEmblemReply(reader).IsSuccess())
        return;
    ProfileModel::GetOrCreate()->m_EmblemId = ServerProtocol::GetUserInfo()->get_Emblems()->GetSelectedId();
    ProfileModel::RefreshScreen();
    GameUi().RefreshTopBar();
}

void ResponseHandlers::OnReply7035(PacketReader* reader)
{
    if (!ServerProtocol::ParseSelectIconReply(reader).IsSuccess())
        return;
    ProfileModel::GetOrCreate()->m_IconId = ServerProtocol::GetUserInfo()->get_ProfileIconId();
    ProfileModel::RefreshScreen();
    GameUi().RefreshTopBar();
}

void ResponseHandlers::OnReply7026(PacketReader* reader)
{
    int32_t id = 0;
    ScriptingStringPtr text = nullptr;
    int32_t first = 0;
    int32_t second = 0;
    int64_t value = 0;
    ServerProtocol::ParseServerNotice(reader, id, text, first, second, value);
    NoticeQueue::get_Instance()->Enqueue(ServerNotice::New(id, text, value, first, second));
}

void ResponseHandlers::OnReply7027(PacketReader* reader)
{
    ServerProtocol::ParseTextNotice(reader);
}

void ResponseHandlers::OnReply7213(PacketReader* reader)
{
    int32_t matchId = 0;  // a scratch value, dropped
    ServerProtocol::ParseMatchServerAssignment(reader, matchId);
}

bool ResponseHandlers::OnReply7609(PacketReader* reader)
{
    int32_t uid = 0;
    return ServerProtocol::ParseRemoveItemReply(reader, uid).IsSuccess();
}

// ---------------------------------------------------------------------------
// Fallbacks and session messages
// ---------------------------------------------------------------------------

void ResponseHandlers::OnUnhandledMessage(uint16_t opcode, PacketReader*)
{
    GameLog::WarningFormat(ScriptingStringNew("Unhandled message {0}"), ResponseHandlersNameArgs(opcode));
}

void ResponseHandlers::OnSessionMessage(uint16_t opcode, PacketReader* reader)
{
    if (opcode == kSessionKicked)
    {
        OnSessionKicked(reader);
        return;
    }
    GameLog::InfoFormat(ScriptingStringNew("Session message {0}"), ResponseHandlersNameArgs(opcode));
}

void ResponseHandlers::OnSessionKicked(PacketReader* reader)
{
    reader->ReadByte();
    IGameUi& ui = GameUi();
    if (ui.IsHolderScreenPresent(kGroupScreenSlot))
        ui.CloseHolderScreen(kGroupScreenSlot);
    if (s_ClearLiveTournament != nullptr)
        s_ClearLiveTournament();
    NetSession* session = ServerProtocol::GetNetSession();
    if (session != nullptr && session->IsConnected(kGroupServerSlot))
        session->CloseConnection(kGroupServerSlot);
}

void ResponseHandlers::ParseDateNumber(int32_t value, int32_t& year, int32_t& month, int32_t& day)
{
    year = 0;
    month = 0;
    day = 0;
    const std::string digits = std::to_string(value);
    if (value < 0 || digits.size() < 8)
        return;
    year = std::stoi(digits.substr(0, 4));
    month = std::stoi(digits.substr(4, 2));
    day = std::stoi(digits.substr(digits.size() - 2));
}

bool ResponseHandlers::IsDebugBuild()
{
    return NuvexEngine::Debug::get_isDebugBuild();
}

// ---------------------------------------------------------------------------
// Request operations
// ---------------------------------------------------------------------------

ResultCode ResponseHandlers::Request7004(ScriptingStringPtr name) { return ServerProtocol::RequestNameCheck(name); }
ResultCode ResponseHandlers::Request7010(int32_t value) { return ServerProtocol::RequestProfileRanked(value); }
ResultCode ResponseHandlers::Request7012(int32_t value) { return ServerProtocol::RequestProfileSlots(value); }
ResultCode ResponseHandlers::Request7014(int32_t value) { return ServerProtocol::RequestProfileSettings(value); }
ResultCode ResponseHandlers::Request7016(int32_t value) { return ServerProtocol::RequestProfileStats(value); }
ResultCode ResponseHandlers::Request7018(int32_t value) { return ServerProtocol::RequestProfileStatSets(value); }
ResultCode ResponseHandlers::Request7020(int32_t value) { return ServerProtocol::RequestProfileStats2(value); }
ResultCode ResponseHandlers::Request7022(int32_t value) { return ServerProtocol::RequestUpgradeBook(value); }
ResultCode ResponseHandlers::Request7024(int32_t value) { return ServerProtocol::RequestProfileInfo(value); }
ResultCode ResponseHandlers::Request7028(uint8_t kind) { return ServerProtocol::RequestBadgeSeen(kind); }
ResultCode ResponseHandlers::Request7030(ScriptingStringPtr name) { return ServerProtocol::RequestRename(name); }
ResultCode ResponseHandlers::Request7032(int32_t value) { return ServerProtocol::RequestSelectEmblem(value); }
ResultCode ResponseHandlers::Request7034(int32_t value) { return ServerProtocol::RequestSelectIcon(value); }
ResultCode ResponseHandlers::Request7217() { return ServerProtocol::RequestCancelInvite(); }
ResultCode ResponseHandlers::Request7220(uint8_t answer, uint8_t flag) { return ServerProtocol::RequestAnswerInvite(answer, flag); }
ResultCode ResponseHandlers::Request7300(int32_t start, int32_t count) { return ServerProtocol::RequestRewardBoxPage(start, count); }
ResultCode ResponseHandlers::Request7302(int32_t entryId) { return ServerProtocol::RequestRewardBoxClaim(entryId); }
ResultCode ResponseHandlers::Request7302(ScriptingListOf<int32_t>* entryIds) { return ServerProtocol::RequestRewardBoxClaimMany(entryIds); }
ResultCode ResponseHandlers::Request7304(int32_t entryId) { return ServerProtocol::RequestRewardBoxDelete(entryId); }
ResultCode ResponseHandlers::Request7443(int32_t player, uint8_t value) { return ServerProtocol::RequestGrantPlayerPoints(player, value); }
ResultCode ResponseHandlers::Request7445(int32_t player, uint8_t ability, uint8_t optionA, uint8_t optionB) { return ServerProtocol::RequestTrainPlayer(player, ability, optionA, optionB); }
ResultCode ResponseHandlers::Request7447(int32_t player, uint8_t value) { return ServerProtocol::RequestUpgradePlayer(player, value); }
ResultCode ResponseHandlers::Request7449(ScriptingListOf<int32_t>* players) { return ServerProtocol::RequestReleasePlayers(players); }
ResultCode ResponseHandlers::Request7451(ScriptingListOf<int32_t>* players) { return ServerProtocol::RequestExchangePlayers(players); }
ResultCode ResponseHandlers::Request7453(int32_t player, uint8_t value) { return ServerProtocol::RequestEquipGear(player, value); }
ResultCode ResponseHandlers::Request7455(uint8_t lock, ScriptingListOf<int32_t>* players) { return ServerProtocol::RequestSetPlayerLock(lock, players); }
ResultCode ResponseHandlers::Request7457(int32_t uid, int32_t count, uint8_t option, ScriptingListOf<int32_t>* players) { return ServerProtocol::RequestUseFormItem(uid, count, option, players); }
ResultCode ResponseHandlers::Request7600(uint8_t key) { return ServerProtocol::RequestCatalogCategory(key); }
ResultCode ResponseHandlers::Request7602(int32_t id) { return ServerProtocol::RequestCatalogEntry(id); }
ResultCode ResponseHandlers::Request7604(int32_t id, uint8_t choice) { return ServerProtocol::RequestClaimCatalogEntry(id, choice); }
ResultCode ResponseHandlers::Request7606(int32_t uid, int32_t count) { return ServerProtocol::RequestUseItem(uid, count); }
ResultCode ResponseHandlers::Request7608(int32_t uid) { return ServerProtocol::RequestRemoveItem(uid); }
ResultCode ResponseHandlers::Request7732(int32_t userId) { return ServerProtocol::RequestClubProfile(userId); }
ResultCode ResponseHandlers::Request7740(int32_t player, uint8_t isPitcher) { return ServerProtocol::RequestPlayerRankedStats(player, isPitcher); }
ResultCode ResponseHandlers::Request8010(int32_t missionId) { return ServerProtocol::RequestTrackedMissionReward(missionId); }
ResultCode ResponseHandlers::Request8012() { return ServerProtocol::RequestAchievements(); }
ResultCode ResponseHandlers::Request8014(MissionClaimRequest* claims) { return ServerProtocol::RequestClaimAchievements(claims); }
ResultCode ResponseHandlers::Request8100(uint8_t value) { return ServerProtocol::RequestFriendOverview(value); }
ResultCode ResponseHandlers::Request8102() { return ServerProtocol::RequestFriendList(); }
ResultCode ResponseHandlers::Request8104(ScriptingStringPtr name) { return ServerProtocol::RequestFindUser(name); }
ResultCode ResponseHandlers::Request8106() { return ServerProtocol::RequestReceivedFriendRequests(); }
ResultCode ResponseHandlers::Request8108(int32_t userId, uint8_t key) { return ServerProtocol::RequestAnswerFriendRequest(userId, key); }
ResultCode ResponseHandlers::Request8110(int32_t userId, uint8_t key) { return ServerProtocol::RequestAnswerFriendRequests(userId, key); }
ResultCode ResponseHandlers::Request8110(ScriptingArrayOf<FriendKey>* entries) { return ServerProtocol::RequestAnswerFriendRequestsList(entries); }
ResultCode ResponseHandlers::Request8112() { return ServerProtocol::RequestSentFriendRequests(); }
ResultCode ResponseHandlers::Request8114(int32_t userId, uint8_t key) { return ServerProtocol::RequestSendFriendRequest(userId, key); }
ResultCode ResponseHandlers::Request8116(int32_t userId, uint8_t key) { return ServerProtocol::RequestCancelFriendRequests(userId, key); }
ResultCode ResponseHandlers::Request8116(ScriptingArrayOf<FriendKey>* entries) { return ServerProtocol::RequestCancelFriendRequestsList(entries); }
ResultCode ResponseHandlers::Request8118(int32_t userId, uint8_t key) { return ServerProtocol::Request8118(userId, key); }
ResultCode ResponseHandlers::Request8118(ScriptingArrayOf<FriendKey>* entries) { return ServerProtocol::Request8118List(entries); }
ResultCode ResponseHandlers::Request8120(int32_t userId, uint8_t key) { return ServerProtocol::RequestSendGift(userId, key); }
ResultCode ResponseHandlers::Request8120(ScriptingArrayOf<FriendKey>* entries) { return ServerProtocol::RequestSendGiftList(entries); }
ResultCode ResponseHandlers::Request8122(int32_t userId, uint8_t key) { return ServerProtocol::RequestRemoveFriend(userId, key); }
ResultCode ResponseHandlers::Request8110() { return ServerProtocol::RequestAnswerAllFriendRequests(); }
ResultCode ResponseHandlers::Request8116() { return ServerProtocol::RequestCancelAllFriendRequests(); }
ResultCode ResponseHandlers::Request8118(ScriptingListOf<FriendEntry*>* friends) { return ServerProtocol::Request8118List(friends); }
ResultCode ResponseHandlers::Request8120(ScriptingListOf<FriendEntry*>* friends) { return ServerProtocol::RequestSendGiftList(friends); }
ResultCode ResponseHandlers::Request8300(int32_t a, int32_t b, int32_t c) { return ServerProtocol::RequestUpgradeLevel(a, b, c); }
ResultCode ResponseHandlers::Request8302(int32_t kind) { return ServerProtocol::RequestUpgradePurchase(kind); }
ResultCode ResponseHandlers::Request9000(ScriptingListOf<int32_t>* missionIds) { return ServerProtocol::RequestReportClearedMissions(missionIds); }
ResultCode ResponseHandlers::RequestEmpty(uint16_t opcode) { return ServerProtocol::RequestEmpty(opcode); }

ResultCode ResponseHandlers::Request7214(uint8_t inviteKind, int32_t kindCode, int32_t targetUserId, uint8_t flag)
{
    const int32_t state = ServerProtocol::s_MatchSession.state != nullptr ? ServerProtocol::s_MatchSession.state() : 0;
    if (state == 5 || state == 10 || GameUi().IsSystemDialogOpen())
    {
        GameUi().ShowMessage(0, LocalizedText::Get(kInviteBusyTextId));
        return ResultCode::Ok();
    }
    return ServerProtocol::RequestInvite(inviteKind, kindCode, targetUserId, flag);
}

ResultCode ResponseHandlers::Request8204(int32_t first, int32_t /*second*/)
{
    return ServerProtocol::RequestGroupDetail(first);
}

void ResponseHandlers::ClearLiveTournamentModel()
{
    TournamentHub::Live()->Clear();
}

// ---------------------------------------------------------------------------
// The forwarders
// ---------------------------------------------------------------------------

void ResponseRouting::Forward(uint16_t opcode, PacketReader* reader)
{
    ResponseHandlers::get_Instance()->Dispatch(opcode, reader);
}

void ResponseRouting::ForwardUnhandled(uint16_t opcode, PacketReader* reader)
{
    ResponseHandlers::get_Instance()->OnUnhandledMessage(opcode, reader);
}

void ResponseRouting::ForwardSession(uint16_t opcode, PacketReader* reader)
{
    ResponseHandlers::get_Instance()->OnSessionMessage(opcode, reader);
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::ResponseHandlers);
NUVEX_SCRIPT_CLASS(Game::ResponseHandlers, Game::Singleton<Game::ResponseHandlers>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ResponseHandlers");
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Dispatch);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnUnhandledMessage);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnSessionMessage);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnSessionKicked);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, ParseDateNumber);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, IsDebugBuild);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7214);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8204);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7003);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7005);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7011);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7013);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7015);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7017);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7019);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7021);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7023);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7025);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7029);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7031);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7033);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7035);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7215);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7216);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7218);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7219);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7221);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7222);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7301);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7303);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7305);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7444);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7446);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7448);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7450);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7452);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7454);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7456);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7458);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7601);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnCatalogDetailChoice);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7603);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7605);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7607);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7610);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7733);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7741);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8001);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8003);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8005);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8006);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8007);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8009);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8011);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8013);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8015);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8101);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8103);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8105);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8107);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8109);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8111);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8113);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8115);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8117);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8119);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8121);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8123);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8205);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8220);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8301);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply8303);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7026);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7027);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7213);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnReply7609);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7004);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7010);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7012);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7014);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7016);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7018);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7020);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7022);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7024);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7028);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7030);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7032);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7034);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7217);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7220);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7300);
NUVEX_SCRIPT_METHOD_AS(Game::ResponseHandlers, "Request7302", static_cast<Game::ResultCode (*)(int32_t)>(&Game::ResponseHandlers::Request7302));
NUVEX_SCRIPT_METHOD_AS(Game::ResponseHandlers, "Request7302", static_cast<Game::ResultCode (*)(ScriptingListOf<int32_t>*)>(&Game::ResponseHandlers::Request7302));
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7304);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7443);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7445);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7447);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7449);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7451);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7453);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7455);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7457);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7600);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7602);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7604);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7606);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7608);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7732);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request7740);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8010);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8012);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8014);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8100);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8102);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8104);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8106);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8108);
NUVEX_SCRIPT_METHOD_AS(Game::ResponseHandlers, "Request8110", static_cast<Game::ResultCode (*)(int32_t, uint8_t)>(&Game::ResponseHandlers::Request8110));
NUVEX_SCRIPT_METHOD_AS(Game::ResponseHandlers, "Request8110", static_cast<Game::ResultCode (*)(ScriptingArrayOf<Game::FriendKey>*)>(&Game::ResponseHandlers::Request8110));
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8112);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8114);
NUVEX_SCRIPT_METHOD_AS(Game::ResponseHandlers, "Request8116", static_cast<Game::ResultCode (*)(int32_t, uint8_t)>(&Game::ResponseHandlers::Request8116));
NUVEX_SCRIPT_METHOD_AS(Game::ResponseHandlers, "Request8116", static_cast<Game::ResultCode (*)(ScriptingArrayOf<Game::FriendKey>*)>(&Game::ResponseHandlers::Request8116));
NUVEX_SCRIPT_METHOD_AS(Game::ResponseHandlers, "Request8118", static_cast<Game::ResultCode (*)(int32_t, uint8_t)>(&Game::ResponseHandlers::Request8118));
NUVEX_SCRIPT_METHOD_AS(Game::ResponseHandlers, "Request8118", static_cast<Game::ResultCode (*)(ScriptingArrayOf<Game::FriendKey>*)>(&Game::ResponseHandlers::Request8118));
NUVEX_SCRIPT_METHOD_AS(Game::ResponseHandlers, "Request8120", static_cast<Game::ResultCode (*)(int32_t, uint8_t)>(&Game::ResponseHandlers::Request8120));
NUVEX_SCRIPT_METHOD_AS(Game::ResponseHandlers, "Request8120", static_cast<Game::ResultCode (*)(ScriptingArrayOf<Game::FriendKey>*)>(&Game::ResponseHandlers::Request8120));
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8122);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8300);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request8302);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Request9000);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, RequestEmpty);
NUVEX_SCRIPT_CLASS(Game::ResponseRouting, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ResponseRouting",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::ResponseRouting, Forward);
NUVEX_SCRIPT_METHOD(Game::ResponseRouting, ForwardUnhandled);
NUVEX_SCRIPT_METHOD(Game::ResponseRouting, ForwardSession);
