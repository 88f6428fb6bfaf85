#pragma once
// The game's UI-and-sound seam: what the game's spine (the scene loader,
// the shortcuts, the bootstrap's back key and exception report) asks of the
// message popup, the wait indicator, the main screen holder and the sound
// service. The screens and the sound service install the real answers
// through SetGameUi; until then the default RecordingGameUi records each
// call as a line of text and answers "not open" (no screen took the key).
// Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "Runtime/Scripting/ScriptTime.h"
#include "Runtime/Scripting/ScriptingApi.h"

class ScriptingSystemAction;

namespace Game
{
class DialogAnswer;
class ChoiceCallback;
class ItemAmount;
class ItemEntry;
class MissionBookEntry;
class MissionResultModel;
class MissionRow;
class ProfileModel;
class TableMission;
class PlayerRecord;
class TeamViewModel;
class DetailModel;

// The grade notice screen's place in the main screen holder.
constexpr int32_t kGradeNoticeSlot = 48;
constexpr int32_t kGradeNoticeSortOrder = 920;
// The mission hub screen's and the mission result popup's places.
constexpr int32_t kMissionHubSlot = 17;
constexpr int32_t kMissionHubSortOrder = 950;
constexpr int32_t kMissionResultSlot = 22;
// The team-view screen's place.
constexpr int32_t kTeamViewSlot = 30;
constexpr int32_t kTeamViewSortOrder = 920;
// The catalog entry's detail screen's place.
constexpr int32_t kDetailScreenSlot = 11;
constexpr int32_t kDetailScreenSortOrder = 950;

class IGameUi
{
public:
    virtual ~IGameUi() = default;

    // MessagePopup.ShowMessage (type, text): the shared message popup.
    virtual void ShowMessage(int32_t type, ScriptingStringPtr text) = 0;
    // WaitIndicator.ForceHide: when the indicator exists, its show counter
    // to 0 and hidden.
    virtual void ForceHideWaitIndicator() = 0;
    // The main screen holder's back key: true when the holder exists and
    // its screen took the key (ScreenBase.OnBackKey).
    virtual bool HolderBackKey() = 0;
    // UIRoot.CloseHolderScreens: the main holder closes its screens.
    virtual void CloseHolderScreens() = 0;
    // UIRoot.BackAll: the back key to every active screen of the main holder.
    virtual void BackAll() = 0;
    // Opens the screen of a shortcut kind (17, 91, 10, 12, 25, 26, 27) with
    // its two arguments.
    virtual void OpenScreen(int32_t kind, int32_t first, int32_t second) = 0;
    // GameSound.StopMusic, GameSound.ResumeMusicIfSilent.
    virtual void StopMusic() = 0;
    virtual void ResumeMusicIfSilent() = 0;
    // GameSound.Play: a sound effect by id.
    virtual void PlayEffect(int32_t id, bool restart, float fadeIn, float delay) = 0;
    // GameSound.StopEffect (fade time 0 or less: at once), GameSound.StopAllEffects.
    virtual void StopEffect(int32_t id, float fadeTime) = 0;
    virtual void StopAllEffects() = 0;
    // MessagePopup.ShowItems: the shared popup listing items under a text.
    virtual void ShowItems(ScriptingListOf<ItemAmount*>* items, ScriptingStringPtr text) = 0;
    // WaitIndicator.Show (show, text): show adds one to the indicator's
    // count, hide takes one off; the indicator shows while the count is
    // above 0. A null text shows none.
    virtual void ShowWaitIndicator(bool show, ScriptingStringPtr text) = 0;
    // MessagePopup.Show (type, no callback, first text, second text): the
    // shared message popup with a message and a title.
    virtual void ShowMessagePopup(int32_t type, ScriptingStringPtr first, ScriptingStringPtr second) = 0;
    // MessagePopup.ShowText (kind, text id, seconds): one localized text
    // with the default title.
    virtual void ShowText(int32_t kind, int32_t textId, float seconds) = 0;
    // Whether the main screen holder has a screen in the slot (active or not).
    virtual bool IsHolderScreenPresent(int32_t slot) = 0;
    // The screen of the holder slot runs its close operation (nothing when absent).
    virtual void CloseHolderScreen(int32_t slot) = 0;
    // The screen of the holder slot is hidden (nothing when absent).
    virtual void HideHolderScreen(int32_t slot) = 0;
    // Whether the global system dialog is open.
    virtual bool IsSystemDialogOpen() = 0;
    // UIRoot.RefreshTopBar: the shared top bar (name, currencies, icon).
    virtual void RefreshTopBar() = 0;
    // UIRoot.IsScreenOpen: the holder slot's screen exists and is active.
    virtual bool IsScreenOpen(int32_t slot) = 0;
    // When the current scene's root is the lobby root and its page machine's
    // current key is the key, that page's refresh; nothing otherwise.
    virtual void RefreshLobbyPage(int32_t key) = 0;
    // The grade notice screen (holder slot 48, sort order 920) opened with a
    // ranked mode and its points; it shows the tier those points reach.
    virtual void OpenGradeNotice(int32_t mode, int32_t points) = 0;

    // --- The missions' screens, panel and notices ---------------------------
    // MessagePopup.ShowRewards (kind 0, no callback, default title): the
    // items, the body and the amounts of currency kinds 0 to 2, each in a
    // slot of its own when above 0.
    virtual void ShowRewards(ScriptingListOf<ItemEntry*>* items, ScriptingStringPtr text, int64_t amount0, int64_t amount1, int64_t amount2) = 0;
    // MissionHubScreen.Open: the mission hub (holder slot 17, sort order
    // 950, active) opened on a tab (0 to 2).
    virtual void OpenMissionHub(int32_t tab) = 0;
    // MissionHubScreen.Refresh: the hub redrawn when present.
    virtual void RefreshMissionHub() = 0;
    // The hub's tab-2 page shows a mission of the board's book, when the
    // hub is present and that page is the board's (MissionTabPage.SetEntry).
    virtual void SetMissionHubEntry(TableMission* mission) = 0;
    // MissionPanel.Refresh (hidden when every tracked mission is done, else
    // the first open one), MissionPanel.Update and MissionPanel.MarkAndRefresh;
    // each nothing without the panel.
    virtual void RefreshMissionPanel() = 0;
    virtual void UpdateMissionPanel() = 0;
    virtual void MarkMissionPanel() = 0;
    // The system dialog's notices, each answered through the callback: a
    // mission of the stage's book done, a mission of the board's book, a
    // tracked mission's row.
    virtual void ShowMissionDone(MissionBookEntry* entry, DialogAnswer* callback) = 0;
    virtual void ShowEntryNotice(TableMission* mission, DialogAnswer* callback) = 0;
    virtual void ShowMissionNotice(MissionRow* row, DialogAnswer* callback) = 0;
    // The system dialog hidden (nothing when it is not shown).
    virtual void HideSystemDialog() = 0;
    // MissionResultPopup.Get: the model of the holder-slot-22 popup, null
    // when the popup is absent; MissionResultPopup.Open with the model and
    // the action its close runs.
    virtual MissionResultModel* GetMissionResultModel() = 0;
    virtual void OpenMissionResult(MissionResultModel* model, ScriptingSystemAction* close) = 0;
    // The two-choice popup of an invitation: the inviting user's name, the
    // group's name and the callback that takes the choice.
    virtual void ShowChoicePopup(ScriptingStringPtr userName, ScriptingStringPtr groupName, ChoiceCallback* callback) = 0;
    // The player screen of holder slot 28: its model's mode set (a mode
    // below 0 keeps it) and the screen refreshed with its model's player.
    virtual void RefreshPlayerScreen(int32_t mode) = 0;
    // UIRoot.CloseAllNonPersistent: every open screen not marked persistent
    // is closed.
    virtual void CloseAllNonPersistent() {}
    // The debug screen (screen id 1001) opened with the debug display flag.
    virtual void OpenDebugScreen(bool /*shown*/) {}
    // MessagePopup.Show (type, close callback, first text, second text): the
    // shared popup whose close hands the callback the popup's result. A seam
    // without answers shows the popup alone.
    virtual void ShowMessagePopupAnswered(int32_t type, ScriptingStringPtr first, ScriptingStringPtr second, DialogAnswer* /*close*/)
    {
        ShowMessagePopup(type, first, second);
    }
    // UserListScreen.Show: when the user-list screen (holder slot 25)
    // exists, it is activated with its model (a fresh one when it has none).
    virtual void ShowUserListScreen() {}
    // UserListScreen.Refresh: when the user-list screen exists, its first
    // active tab page is refreshed.
    virtual void RefreshUserListScreen() {}
    // A user-list tab screen (holder slot 26, 27 or 110) refreshed when present.
    virtual void RefreshUserListTab(int32_t /*slot*/) {}

    // --- The match-session invitations --------------------------------------
    // When the current scene's root is the lobby root, its page machine's
    // current key; -1 otherwise.
    virtual int32_t LobbyPageKey() { return -1; }
    // The current state of the scene root's state machine; -1 without one.
    virtual int32_t SceneRootState() { return -1; }
    // The session screen (holder slot 18, sort order 950, active) opened
    // with the callback of its three answers.
    virtual void OpenSessionScreen(DialogAnswer* /*answer*/) {}
    // The system dialog's invitation notice with the invitation's text.
    virtual void ShowInvitationNotice(ScriptingStringPtr /*text*/, DialogAnswer* /*answer*/) {}
    // The system dialog closed through its closing transition: its stored
    // callback, if any, runs with answer 1 first.
    virtual void CloseSystemDialog() { HideSystemDialog(); }
    // The message popup hidden: through its normal close (which runs the
    // popup's close callback) or at once, without the callback.
    virtual void HideMessagePopup(bool /*normalClose*/) {}
    // ChoicePopup.Show: the choice popup of a kind with three texts (null
    // for none), two values and the callback of its answer.
    virtual void ShowChoice(int32_t /*kind*/, ScriptingStringPtr /*first*/, ScriptingStringPtr /*second*/, ScriptingStringPtr /*third*/,
                            int32_t /*valueA*/, int32_t /*valueB*/, DialogAnswer* /*answer*/)
    {
    }
    // The choice popup hidden at once.
    virtual void HideChoicePopup() {}
    // The session results popup (held with the session screens) opened for
    // the results of the period that ends on the date.
    virtual void OpenSessionResults(ScriptingDateTime /*date*/) {}

    // --- The profile screen and the badges ---------------------------------
    // The profile screen (holder slot 10) opened with its model at a sort
    // order, active or not.
    virtual void OpenProfileScreen(ProfileModel* /*model*/, int32_t /*sortOrder*/, bool /*active*/) {}
    // The holder slot's screen made active (nothing when absent).
    virtual void ActivateHolderScreen(int32_t /*slot*/) {}
    // When the profile screen and its sub-panel exist, the sub-panel redrawn.
    virtual void RefreshProfileSubPanel() {}
    // Every registered badge view redrawn; the top bar's badge total shown.
    virtual void RefreshBadgeViews() {}
    virtual void ShowBadgeTotal(ScriptingStringPtr /*text*/) {}

    // --- The player screen and the roster screens ---------------------------
    // The model of the holder slot's screen while that screen is open and
    // has one (28 the player screen, 40 the player pick screen, 69 the form
    // boost screen); null otherwise.
    virtual ScriptingObject* GetScreenModel(int32_t /*slot*/) { return nullptr; }
    // The holder slot's screen redrawn with the model; nothing when it is
    // not open.
    virtual void RefreshScreenModel(int32_t /*slot*/, ScriptingObject* /*model*/) {}
    // The player slot screen (holder slot 52) redrawn for a player, or in
    // its empty state; nothing when it is absent.
    virtual void RefreshPlayerSlotScreen(PlayerRecord* /*player*/) {}
    virtual void RefreshPlayerSlotScreenEmpty() {}
    // --- The acquisition presenter and the team view -------------------------
    // AcquisitionPresenter.Show: the shared presenter (made from its asset on
    // first use and kept across scenes) shows the players the club received.
    virtual void ShowAcquisition(ScriptingListOf<PlayerRecord*>* /*players*/) {}
    // AcquisitionPresenter.SetState: the presenter's state field; nothing
    // when the presenter does not exist.
    virtual void SetAcquisitionState(int32_t /*state*/) {}
    // TeamViewModel.Open: the team-view screen (holder slot 30, sort order
    // 920, active) opened with the model.
    virtual void OpenTeamView(TeamViewModel* /*model*/) {}
    // Slot91Screen.Refresh: when the catalog screen (holder slot 91)
    // exists, it is refreshed when active, else prepared and activated.
    virtual void RefreshSlot91Screen() {}
    // DetailModel.Open: the detail screen (holder slot 11, sort order 950,
    // active) opened with the model.
    virtual void OpenDetailScreen(DetailModel* /*model*/) {}
};

// The headless answer: every call appended to Calls() as one line
// ("ShowMessage 0 <text>", "ForceHideWaitIndicator", "HolderBackKey",
// "CloseHolderScreens", "BackAll", "OpenScreen <kind> <first> <second>",
// "StopMusic", "ResumeMusicIfSilent", "PlayEffect <id> <restart 0|1>
// <fade-in> <delay>", "StopEffect <id> <fade>", "StopAllEffects",
// "ShowItems <id>x<amount>,... <text>", "WaitIndicator <show 0|1> <text>",
// "MessagePopup <type> <first> | <second>", "ShowText <kind> <id> <seconds>",
// "HolderScreenPresent <slot>", "CloseHolderScreen <slot>",
// "HideHolderScreen <slot>", "SystemDialogOpen", "RefreshTopBar",
// "ScreenOpen <slot>", "RefreshLobbyPage <key>", "GradeNotice <slot> <sort>
// <mode> <points>", "ShowRewards <id>x<amount>,... <text> <a0> <a1> <a2>",
// "MissionHub <slot> <sort> <tab>", "RefreshMissionHub", "MissionHubEntry",
// "RefreshMissionPanel", "UpdateMissionPanel", "MarkMissionPanel",
// "MissionDone", "EntryNotice", "MissionNotice", "HideSystemDialog",
// "MissionResultModel", "MissionResult <slot>",
// "ChoicePopup <user> | <group>", "RefreshPlayerScreen <mode>", "CloseAllNonPersistent",
// "DebugScreen <shown 0|1>"; the notices' callbacks and
// the result popup's close action are kept for the tests to answer);
// GetMissionResultModel answers null; HolderBackKey,
// IsHolderScreenPresent, IsSystemDialogOpen and IsScreenOpen answer false. The
// wait indicator's count is kept as the indicator keeps it
// (ForceHideWaitIndicator sets it to 0).
class RecordingGameUi : public IGameUi
{
public:
    void ShowMessage(int32_t type, ScriptingStringPtr text) override;
    void ForceHideWaitIndicator() override;
    bool HolderBackKey() override;
    void CloseHolderScreens() override;
    void BackAll() override;
    void OpenScreen(int32_t kind, int32_t first, int32_t second) override;
    void StopMusic() override;
    void ResumeMusicIfSilent() override;
    void PlayEffect(int32_t id, bool restart, float fadeIn, float delay) override;
    void StopEffect(int32_t id, float fadeTime) override;
    void StopAllEffects() override;
    void ShowItems(ScriptingListOf<ItemAmount*>* items, ScriptingStringPtr text) override;
    void ShowWaitIndicator(bool show, ScriptingStringPtr text) override;
    void ShowMessagePopup(int32_t type, ScriptingStringPtr first, ScriptingStringPtr second) override;
    void ShowText(int32_t kind, int32_t textId, float seconds) override;
    bool IsHolderScreenPresent(int32_t slot) override;
    void CloseHolderScreen(int32_t slot) override;
    void HideHolderScreen(int32_t slot) override;
    bool IsSystemDialogOpen() override;
    void RefreshTopBar() override;
    bool IsScreenOpen(int32_t slot) override;
    void RefreshLobbyPage(int32_t key) override;
    void OpenGradeNotice(int32_t mode, int32_t points) override;
    void ShowRewards(ScriptingListOf<ItemEntry*>* items, ScriptingStringPtr text, int64_t amount0, int64_t amount1, int64_t amount2) override;
    void OpenMissionHub(int32_t tab) override;
    void RefreshMissionHub() override;
    void SetMissionHubEntry(TableMission* mission) override;
    void RefreshMissionPanel() override;
    void UpdateMissionPanel() override;
    void MarkMissionPanel() override;
    void ShowMissionDone(MissionBookEntry* entry, DialogAnswer* callback) override;
    void ShowEntryNotice(TableMission* mission, DialogAnswer* callback) override;
    void ShowMissionNotice(MissionRow* row, DialogAnswer* callback) override;
    void HideSystemDialog() override;
    MissionResultModel* GetMissionResultModel() override;
    void OpenMissionResult(MissionResultModel* model, ScriptingSystemAction* close) override;
    // Recorded as "MessagePopup <type> <first> | <second>"; the close
    // callback is kept as the last notice callback.
    void ShowMessagePopupAnswered(int32_t type, ScriptingStringPtr first, ScriptingStringPtr second, DialogAnswer* close) override;

    // What the last notice, hub entry and result popup were given.
    // The entry, mission or row of the last notice (compared by address).
    const void* LastNoticeSubject() const { return m_NoticeSubject; }
    DialogAnswer* LastNoticeCallback() const { return m_NoticeCallback; }
    TableMission* LastHubEntry() const { return m_HubEntry; }
    MissionResultModel* LastResultModel() const { return m_ResultModel; }
    ScriptingSystemAction* LastResultClose() const { return m_ResultClose; }
    // Records "ChoicePopup <user> | <group>" and keeps the callback
    // (LastChoice, in a static slot the collector scans).
    void ShowChoicePopup(ScriptingStringPtr userName, ScriptingStringPtr groupName, ChoiceCallback* callback) override;
    static inline ChoiceCallback* s_LastChoice = nullptr;
    static ChoiceCallback* LastChoice() { return s_LastChoice; }
    void RefreshPlayerScreen(int32_t mode) override;
    void CloseAllNonPersistent() override;
    void OpenDebugScreen(bool shown) override;
    // Recorded as "UserListShow", "UserListRefresh", "UserListTab <slot>".
    void ShowUserListScreen() override;
    void RefreshUserListScreen() override;
    void RefreshUserListTab(int32_t slot) override;
    // Recorded as "SessionScreen <slot> <sort>", "InvitationNotice <text>",
    // "CloseSystemDialog", "HideMessagePopup <normal 0|1>", "Choice <kind>
    // <first> | <second> | <third> <a> <b>", "HideChoicePopup"; the
    // callbacks are kept as the last notice callback. LobbyPageKey and
    // SceneRootState answer -1 unrecorded.
    void OpenSessionScreen(DialogAnswer* answer) override;
    void ShowInvitationNotice(ScriptingStringPtr text, DialogAnswer* answer) override;
    void CloseSystemDialog() override;
    void HideMessagePopup(bool normalClose) override;
    void ShowChoice(int32_t kind, ScriptingStringPtr first, ScriptingStringPtr second, ScriptingStringPtr third, int32_t valueA, int32_t valueB,
                    DialogAnswer* answer) override;
    void HideChoicePopup() override;
    // Recorded as "SessionResults <date ticks>".
    void OpenSessionResults(ScriptingDateTime date) override;
    // Recorded as "ProfileScreen <slot> <sort> <active 0|1>",
    // "ActivateHolderScreen <slot>", "RefreshProfileSubPanel",
    // "RefreshBadgeViews", "BadgeTotal <text>".
    void OpenProfileScreen(ProfileModel* model, int32_t sortOrder, bool active) override;
    void ActivateHolderScreen(int32_t slot) override;
    void RefreshProfileSubPanel() override;
    void RefreshBadgeViews() override;
    void ShowBadgeTotal(ScriptingStringPtr text) override;
    // GetScreenModel answers, unrecorded, the model SetScreenModel gave the
    // slot (held until replaced; null clears it). Recorded as
    // "RefreshScreenModel <slot>", "PlayerSlotScreen" (the player kept as
    // LastSlotPlayer, compared by address), "PlayerSlotScreenEmpty".
    ScriptingObject* GetScreenModel(int32_t slot) override;
    void RefreshScreenModel(int32_t slot, ScriptingObject* model) override;
    void RefreshPlayerSlotScreen(PlayerRecord* player) override;
    void RefreshPlayerSlotScreenEmpty() override;
    void SetScreenModel(int32_t slot, ScriptingObject* model);
    const PlayerRecord* LastSlotPlayer() const { return m_SlotPlayer; }
    // Recorded as "Acquisition <number of players>",
    // "AcquisitionState <state>", "TeamView <slot> <sort>",
    // "Slot91Refresh", "DetailScreen <slot> <sort>".
    void ShowAcquisition(ScriptingListOf<PlayerRecord*>* players) override;
    void SetAcquisitionState(int32_t state) override;
    void OpenTeamView(TeamViewModel* model) override;
    void RefreshSlot91Screen() override;
    void OpenDetailScreen(DetailModel* model) override;

    std::vector<std::string>& Calls() { return m_Calls; }
    int32_t WaitCount() const { return m_WaitCount; }
    void ResetWaitCount() { m_WaitCount = 0; }

private:
    std::vector<std::string> m_Calls;
    int32_t m_WaitCount = 0;
    const void* m_NoticeSubject = nullptr;
    DialogAnswer* m_NoticeCallback = nullptr;
    TableMission* m_HubEntry = nullptr;
    MissionResultModel* m_ResultModel = nullptr;
    ScriptingSystemAction* m_ResultClose = nullptr;
    // The recorder is no script object: GC handles keep what it hands back
    // (the notice's callback, the hub entry, the popup's model and action).
    uint32_t m_Kept[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    // The screens' models by slot, each held by a GC handle.
    std::vector<std::pair<int32_t, uint32_t>> m_ScreenModels;
    const PlayerRecord* m_SlotPlayer = nullptr;
};

// The installed seam, else the default recorder.
IGameUi& GameUi();
// Null goes back to the default recorder; the seam is not owned.
void SetGameUi(IGameUi* ui);
// The default recorder (tests read and clear its calls).
RecordingGameUi& DefaultGameUi();
}  // namespace Game
