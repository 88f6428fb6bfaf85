#include "Game/UI/GameUi.h"
#include "Game/Data/ItemAmount.h"
#include "Game/Data/ItemEntry.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
IGameUi* g_GameUiInstalled = nullptr;

// Holds a script object (any class derived from ScriptingObject alone, so
// at the same address) in the handle, dropping the one held before.
void GameUiKeep(uint32_t& handle, const void* object)
{
    if (handle != kScriptingGCHandleNone)
        ScriptingGCHandleFree(handle);
    handle = object != nullptr ? ScriptingGCHandleNew(static_cast<ScriptingObjectPtr>(const_cast<void*>(object)), false) : kScriptingGCHandleNone;
}

// A text as recorded: empty for none.
std::string GameUiText(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string();
}

std::string GameUiNumber(float value)
{
    std::string text = std::to_string(value);
    // "0.500000" -> "0.5", "0.000000" -> "0"
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}
}  // namespace

void RecordingGameUi::ShowMessage(int32_t type, ScriptingStringPtr text)
{
    m_Calls.push_back("ShowMessage " + std::to_string(type) + " " + (text != nullptr ? ScriptingStringToUtf8(text) : std::string()));
}

void RecordingGameUi::ForceHideWaitIndicator()
{
    m_Calls.push_back("ForceHideWaitIndicator");
    m_WaitCount = 0;
}

void RecordingGameUi::ShowWaitIndicator(bool show, ScriptingStringPtr text)
{
    m_Calls.push_back(std::string("WaitIndicator ") + (show ? "1" : "0") + " " + ScriptingStringToUtf8(text));
    m_WaitCount += show ? 1 : -1;
}

void RecordingGameUi::ShowMessagePopup(int32_t type, ScriptingStringPtr first, ScriptingStringPtr second)
{
    m_Calls.push_back("MessagePopup " + std::to_string(type) + " " + ScriptingStringToUtf8(first) + " | " + ScriptingStringToUtf8(second));
}

void RecordingGameUi::ShowMessagePopupAnswered(int32_t type, ScriptingStringPtr first, ScriptingStringPtr second, DialogAnswer* close)
{
    ShowMessagePopup(type, first, second);
    m_NoticeSubject = nullptr;
    m_NoticeCallback = close;
    GameUiKeep(m_Kept[0], close);
}

void RecordingGameUi::ShowText(int32_t kind, int32_t textId, float seconds)
{
    m_Calls.push_back("ShowText " + std::to_string(kind) + " " + std::to_string(textId) + " " + GameUiNumber(seconds));
}

bool RecordingGameUi::IsHolderScreenPresent(int32_t slot)
{
    m_Calls.push_back("HolderScreenPresent " + std::to_string(slot));
    return false;
}

void RecordingGameUi::CloseHolderScreen(int32_t slot)
{
    m_Calls.push_back("CloseHolderScreen " + std::to_string(slot));
}

void RecordingGameUi::HideHolderScreen(int32_t slot)
{
    m_Calls.push_back("HideHolderScreen " + std::to_string(slot));
}

bool RecordingGameUi::IsSystemDialogOpen()
{
    m_Calls.push_back("SystemDialogOpen");
    return false;
}

void RecordingGameUi::RefreshTopBar()
{
    m_Calls.push_back("RefreshTopBar");
}

bool RecordingGameUi::IsScreenOpen(int32_t slot)
{
    m_Calls.push_back("ScreenOpen " + std::to_string(slot));
    return false;
}

void RecordingGameUi::RefreshPlayerScreen(int32_t mode)
{
    m_Calls.push_back("RefreshPlayerScreen " + std::to_string(mode));
}

void RecordingGameUi::RefreshLobbyPage(int32_t key)
{
    m_Calls.push_back("RefreshLobbyPage " + std::to_string(key));
}

void RecordingGameUi::OpenGradeNotice(int32_t mode, int32_t points)
{
    m_Calls.push_back("GradeNotice " + std::to_string(kGradeNoticeSlot) + " " + std::to_string(kGradeNoticeSortOrder) + " " +
                      std::to_string(mode) + " " + std::to_string(points));
}

void RecordingGameUi::ShowChoicePopup(ScriptingStringPtr userName, ScriptingStringPtr groupName, ChoiceCallback* callback)
{
    const std::string user = userName != nullptr ? ScriptingStringToUtf8(userName) : "";
    const std::string group = groupName != nullptr ? ScriptingStringToUtf8(groupName) : "";
    m_Calls.push_back("ChoicePopup " + user + " | " + group);
    s_LastChoice = callback;
}

void RecordingGameUi::CloseAllNonPersistent()
{
    m_Calls.push_back("CloseAllNonPersistent");
}

void RecordingGameUi::OpenDebugScreen(bool shown)
{
    m_Calls.push_back(shown ? "DebugScreen 1" : "DebugScreen 0");
}

void RecordingGameUi::ShowUserListScreen()
{
    m_Calls.push_back("UserListShow");
}

void RecordingGameUi::RefreshUserListScreen()
{
    m_Calls.push_back("UserListRefresh");
}

void RecordingGameUi::RefreshUserListTab(int32_t slot)
{
    m_Calls.push_back("UserListTab " + std::to_string(slot));
}

void RecordingGameUi::OpenSessionScreen(DialogAnswer* answer)
{
    m_Calls.push_back("SessionScreen 18 950");
    m_NoticeSubject = nullptr;
    m_NoticeCallback = answer;
    GameUiKeep(m_Kept[0], answer);
}

void RecordingGameUi::ShowInvitationNotice(ScriptingStringPtr text, DialogAnswer* answer)
{
    m_Calls.push_back("InvitationNotice " + GameUiText(text));
    m_NoticeSubject = nullptr;
    m_NoticeCallback = answer;
    GameUiKeep(m_Kept[0], answer);
}

void RecordingGameUi::CloseSystemDialog()
{
    m_Calls.push_back("CloseSystemDialog");
}

void RecordingGameUi::HideMessagePopup(bool normalClose)
{
    m_Calls.push_back(normalClose ? "HideMessagePopup 1" : "HideMessagePopup 0");
}

void RecordingGameUi::ShowChoice(int32_t kind, ScriptingStringPtr first, ScriptingStringPtr second, ScriptingStringPtr third, int32_t valueA,
                                 int32_t valueB, DialogAnswer* answer)
{
    m_Calls.push_back("Choice " + std::to_string(kind) + " " + GameUiText(first) + " | " + GameUiText(second) + " | " + GameUiText(third) + " "
                      + std::to_string(valueA) + " " + std::to_string(valueB));
    m_NoticeSubject = nullptr;
    m_NoticeCallback = answer;
    GameUiKeep(m_Kept[0], answer);
}

void RecordingGameUi::HideChoicePopup()
{
    m_Calls.push_back("HideChoicePopup");
}

void RecordingGameUi::OpenSessionResults(ScriptingDateTime date)
{
    m_Calls.push_back("SessionResults " + std::to_string(date.ticks));
}

void RecordingGameUi::OpenProfileScreen(ProfileModel*, int32_t sortOrder, bool active)
{
    m_Calls.push_back("ProfileScreen 10 " + std::to_string(sortOrder) + (active ? " 1" : " 0"));
}

void RecordingGameUi::ActivateHolderScreen(int32_t slot)
{
    m_Calls.push_back("ActivateHolderScreen " + std::to_string(slot));
}

void RecordingGameUi::RefreshProfileSubPanel()
{
    m_Calls.push_back("RefreshProfileSubPanel");
}

void RecordingGameUi::RefreshBadgeViews()
{
    m_Calls.push_back("RefreshBadgeViews");
}

void RecordingGameUi::ShowBadgeTotal(ScriptingStringPtr text)
{
    m_Calls.push_back("BadgeTotal " + GameUiText(text));
}

ScriptingObject* RecordingGameUi::GetScreenModel(int32_t slot)
{
    for (const auto& [held, handle] : m_ScreenModels)
        if (held == slot && handle != kScriptingGCHandleNone)
            return static_cast<ScriptingObject*>(ScriptingGCHandleGetTarget(handle));
    return nullptr;
}

void RecordingGameUi::SetScreenModel(int32_t slot, ScriptingObject* model)
{
    for (auto& [held, handle] : m_ScreenModels)
        if (held == slot)
        {
            GameUiKeep(handle, model);
            return;
        }
    uint32_t handle = kScriptingGCHandleNone;
    GameUiKeep(handle, model);
    m_ScreenModels.emplace_back(slot, handle);
}

void RecordingGameUi::RefreshScreenModel(int32_t slot, ScriptingObject* /*model*/)
{
    m_Calls.push_back("RefreshScreenModel " + std::to_string(slot));
}

void RecordingGameUi::RefreshPlayerSlotScreen(PlayerRecord* player)
{
    m_Calls.push_back("PlayerSlotScreen");
    m_SlotPlayer = player;
}

void RecordingGameUi::RefreshPlayerSlotScreenEmpty()
{
    m_Calls.push_back("PlayerSlotScreenEmpty");
}

void RecordingGameUi::ShowAcquisition(ScriptingListOf<PlayerRecord*>* players)
{
    m_Calls.push_back("Acquisition " + std::to_string(players != nullptr ? players->m_Size : 0));
}

void RecordingGameUi::SetAcquisitionState(int32_t state)
{
    m_Calls.push_back("AcquisitionState " + std::to_string(state));
}

void RecordingGameUi::OpenTeamView(TeamViewModel* /*model*/)
{
    m_Calls.push_back("TeamView " + std::to_string(kTeamViewSlot) + " " + std::to_string(kTeamViewSortOrder));
}

void RecordingGameUi::RefreshSlot91Screen()
{
    m_Calls.push_back("Slot91Refresh");
}

void RecordingGameUi::OpenDetailScreen(DetailModel* /*model*/)
{
    m_Calls.push_back("DetailScreen " + std::to_string(kDetailScreenSlot) + " " + std::to_string(kDetailScreenSortOrder));
}

bool RecordingGameUi::HolderBackKey()
{
    m_Calls.push_back("HolderBackKey");
    return false;
}

void RecordingGameUi::CloseHolderScreens() { m_Calls.push_back("CloseHolderScreens"); }

void RecordingGameUi::BackAll() { m_Calls.push_back("BackAll"); }

void RecordingGameUi::OpenScreen(int32_t kind, int32_t first, int32_t second)
{
    m_Calls.push_back("OpenScreen " + std::to_string(kind) + " " + std::to_string(first) + " " + std::to_string(second));
}

void RecordingGameUi::StopMusic() { m_Calls.push_back("StopMusic"); }

void RecordingGameUi::ResumeMusicIfSilent() { m_Calls.push_back("ResumeMusicIfSilent"); }

void RecordingGameUi::PlayEffect(int32_t id, bool restart, float fadeIn, float delay)
{
    m_Calls.push_back("PlayEffect " + std::to_string(id) + " " + (restart ? "1" : "0") + " " + GameUiNumber(fadeIn) + " " + GameUiNumber(delay));
}

void RecordingGameUi::StopEffect(int32_t id, float fadeTime)
{
    m_Calls.push_back("StopEffect " + std::to_string(id) + " " + GameUiNumber(fadeTime));
}

void RecordingGameUi::StopAllEffects() { m_Calls.push_back("StopAllEffects"); }

void RecordingGameUi::ShowItems(ScriptingListOf<ItemAmount*>* items, ScriptingStringPtr text)
{
    std::string shown;
    for (int32_t i = 0; items != nullptr && i < items->m_Size; ++i)
    {
        ItemAmount* item = ScriptListGet(items, i);
        shown += (i > 0 ? "," : "") + (item != nullptr ? std::to_string(item->m_ItemId) + "x" + std::to_string(item->m_Amount) : std::string("null"));
    }
    m_Calls.push_back("ShowItems " + shown + " " + (text != nullptr ? ScriptingStringToUtf8(text) : std::string()));
}

void RecordingGameUi::ShowRewards(ScriptingListOf<ItemEntry*>* items, ScriptingStringPtr text, int64_t amount0, int64_t amount1, int64_t amount2)
{
    std::string shown;
    for (int32_t i = 0; items != nullptr && i < items->m_Size; ++i)
    {
        ItemEntry* item = ScriptListGet(items, i);
        shown += (i > 0 ? "," : "") + (item != nullptr ? std::to_string(item->m_ItemId) + "x" + std::to_string(item->m_Amount) : std::string("null"));
    }
    m_Calls.push_back("ShowRewards " + shown + " " + (text != nullptr ? ScriptingStringToUtf8(text) : std::string()) + " " + std::to_string(amount0) +
                      " " + std::to_string(amount1) + " " + std::to_string(amount2));
}

void RecordingGameUi::OpenMissionHub(int32_t tab)
{
    m_Calls.push_back("MissionHub " + std::to_string(kMissionHubSlot) + " " + std::to_string(kMissionHubSortOrder) + " " + std::to_string(tab));
}

void RecordingGameUi::RefreshMissionHub() { m_Calls.push_back("RefreshMissionHub"); }

void RecordingGameUi::SetMissionHubEntry(TableMission* mission)
{
    m_Calls.push_back("MissionHubEntry");
    m_HubEntry = mission;
    GameUiKeep(m_Kept[1], mission);
}

void RecordingGameUi::RefreshMissionPanel() { m_Calls.push_back("RefreshMissionPanel"); }

void RecordingGameUi::UpdateMissionPanel() { m_Calls.push_back("UpdateMissionPanel"); }

void RecordingGameUi::MarkMissionPanel() { m_Calls.push_back("MarkMissionPanel"); }

void RecordingGameUi::ShowMissionDone(MissionBookEntry* entry, DialogAnswer* callback)
{
    m_Calls.push_back("MissionDone");
    m_NoticeSubject = entry;
    m_NoticeCallback = callback;
    GameUiKeep(m_Kept[0], callback);
}

void RecordingGameUi::ShowEntryNotice(TableMission* mission, DialogAnswer* callback)
{
    m_Calls.push_back("EntryNotice");
    m_NoticeSubject = mission;
    m_NoticeCallback = callback;
    GameUiKeep(m_Kept[0], callback);
}

void RecordingGameUi::ShowMissionNotice(MissionRow* row, DialogAnswer* callback)
{
    m_Calls.push_back("MissionNotice");
    m_NoticeSubject = row;
    m_NoticeCallback = callback;
    GameUiKeep(m_Kept[0], callback);
}

void RecordingGameUi::HideSystemDialog() { m_Calls.push_back("HideSystemDialog"); }

MissionResultModel* RecordingGameUi::GetMissionResultModel()
{
    m_Calls.push_back("MissionResultModel");
    return nullptr;
}

void RecordingGameUi::OpenMissionResult(MissionResultModel* model, ScriptingSystemAction* close)
{
    m_Calls.push_back("MissionResult " + std::to_string(kMissionResultSlot));
    m_ResultModel = model;
    m_ResultClose = close;
    GameUiKeep(m_Kept[2], model);
    GameUiKeep(m_Kept[3], close);
}

RecordingGameUi& DefaultGameUi()
{
    static RecordingGameUi s_Recorder;
    return s_Recorder;
}

IGameUi& GameUi()
{
    return g_GameUiInstalled != nullptr ? *g_GameUiInstalled : DefaultGameUi();
}

void SetGameUi(IGameUi* ui)
{
    g_GameUiInstalled = ui;
}
}  // namespace Game
