// ResponseHandlers' mission replies (8001 to 8015): they keep the mission
// book, the tracked missions and the board's book in step with the server
// and tell the user about progress through the mission hub (holder slot
// 17), the mission panel, the system dialog's notices, the reward popup
// and the mission result popup (holder slot 22).
#include <cstdint>
#include <vector>
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/MissionTables.h"
#include "Game/Missions/MissionBook.h"
#include "Game/Missions/MissionReplies.h"
#include "Game/Missions/MissionResultModel.h"
#include "Game/Missions/MissionText.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/Missions/RecordStore.h"
#include "Game/Missions/TableMission.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/DialogAnswer.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
// The 8007 notice's callback: it holds the mission it was shown for.
class MissionEntryNotice : public ScriptingObject
{
public:
    TableMission* m_Entry;

    // Answer 0: the hub on tab 2, the mission handed to that tab's page, the
    // dialog hidden; any other answer nothing.
    void OnAnswer(int32_t answer)
    {
        if (answer != 0)
            return;
        GameUi().OpenMissionHub(2);
        GameUi().SetMissionHubEntry(m_Entry);
        GameUi().HideSystemDialog();
    }
};

namespace
{
void MissionRepliesFailure(ResultCode code)
{
    if (!code.IsSuccess())
        ResponseHandlers::ShowFailurePopup(code);
}

void MissionRepliesRefreshHubIfOpen()
{
    if (GameUi().IsScreenOpen(kMissionHubSlot))
        GameUi().RefreshMissionHub();
}

MissionBook* MissionRepliesBook()
{
    return MissionTracker::get_Instance()->get_TrackStore();
}

template<class TDelegate>
TDelegate* MissionRepliesCallback(ScriptingObject* target, ScriptingClassPtr owner, const char* method)
{
    return static_cast<TDelegate*>(ScriptingDelegateCreate(ScriptingClassOf<TDelegate>(), target, ScriptingFindMethodByName(owner, method)));
}

// An amount of -1 has no slot in the reward popup.
int64_t MissionRepliesSlotAmount(int64_t sum)
{
    return sum > 0 ? sum : -1;
}
}  // namespace

// ---------------------------------------------------------------------------
// The cached callbacks
// ---------------------------------------------------------------------------

DialogAnswer* ResponseHandlers::GetMissionDoneAnswer()
{
    if (m_MissionDoneAnswer == nullptr)
        m_MissionDoneAnswer = MissionRepliesCallback<DialogAnswer>(nullptr, ScriptingClassOf<ResponseHandlers>(), "OnMissionDoneAnswer");
    return m_MissionDoneAnswer;
}

DialogAnswer* ResponseHandlers::GetTrackedNoticeAnswer()
{
    if (m_TrackedNoticeAnswer == nullptr)
        m_TrackedNoticeAnswer = MissionRepliesCallback<DialogAnswer>(nullptr, ScriptingClassOf<ResponseHandlers>(), "OnTrackedNoticeAnswer");
    return m_TrackedNoticeAnswer;
}

ScriptingSystemAction* ResponseHandlers::GetMissionResultClose()
{
    if (m_MissionResultClose == nullptr)
        m_MissionResultClose = MissionRepliesCallback<ScriptingSystemAction>(nullptr, ScriptingClassOf<ResponseHandlers>(), "OnMissionResultClosed");
    return m_MissionResultClose;
}

void ResponseHandlers::OnMissionDoneAnswer(int32_t answer)
{
    if (answer != 0)
        return;
    GameUi().OpenMissionHub(0);
    GameUi().HideSystemDialog();
}

void ResponseHandlers::OnTrackedNoticeAnswer(int32_t answer)
{
    if (answer != 0)
        return;
    if (GameUi().IsScreenOpen(kMissionHubSlot))
        GameUi().RefreshMissionHub();
    else
        GameUi().OpenMissionHub(1);
    GameUi().HideSystemDialog();
}

void ResponseHandlers::OnMissionResultClosed()
{
    GameUi().MarkMissionPanel();
    MissionRepliesRefreshHubIfOpen();
}

// ---------------------------------------------------------------------------
// The mission book (8001 to 8005)
// ---------------------------------------------------------------------------

// The book refilled by the parser: its stage reward and states, then the hub.
void ResponseHandlers::OnReply8001(PacketReader* reader)
{
    if (!ServerProtocol::ParseMissionBoardReply(reader).IsSuccess())
        return;
    if (MissionBook* book = MissionRepliesBook())
        book->Refresh();
    MissionRepliesRefreshHubIfOpen();
}

// The rewards summed by the item that stands for their category (1, 2, 4
// and 9; other items are not counted), the book reloaded, then the reward
// popup (or the text for a claim that took nothing).
void ResponseHandlers::OnReply8003(PacketReader* reader)
{
    ScriptingListOf<MissionRewardSet*>* rewards = nullptr;
    if (!ServerProtocol::ParseClaimMissionsReply(reader, rewards).IsSuccess())
        return;
    GameUi().RefreshTopBar();
    // A category the item table lacks (id 0) counts nothing.
    const int32_t categories[4] = {1, 2, 4, 9};
    int32_t ids[4];
    for (int32_t i = 0; i < 4; ++i)
        ids[i] = ItemTable::FindFirstIdOfCategory(categories[i]);
    int64_t sums[4] = {0, 0, 0, 0};
    for (int32_t i = 0; i < rewards->m_Size; ++i)
    {
        MissionRewardSet* set = ScriptListGet(rewards, i);
        for (int32_t j = 0; set != nullptr && j < set->m_Items->m_Size; ++j)
        {
            MissionRewardItem* item = ScriptListGet(set->m_Items, j);
            for (int32_t k = 0; k < 4; ++k)
                if (ids[k] != 0 && item->m_ItemId == ids[k])
                {
                    sums[k] += item->m_Amount;
                    break;
                }
        }
    }
    ServerProtocol::RequestMissionBoard();
    ScriptingListOf<ItemEntry*>* items = ScriptListNew<ItemEntry*>(0);
    if (sums[3] > 0)
        ScriptListAdd(items, ItemEntry::New(kMissionTicketItemId, sums[3]));
    if (rewards->m_Size == 0)
    {
        GameUi().ShowText(0, kMissionClaimedNothingTextId, 0);
        return;
    }
    GameUi().ShowRewards(items, LocalizedText::Get(kMissionClaimedTextId), MissionRepliesSlotAmount(sums[0]), MissionRepliesSlotAmount(sums[1]),
                         MissionRepliesSlotAmount(sums[2]));
}

void ResponseHandlers::OnReply8005(PacketReader* reader)
{
    const ResultCode code = ServerProtocol::ParseMissionBoardRefreshReply(reader);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    GameUi().RefreshTopBar();
    ServerProtocol::RequestMissionBoard();
}

// ---------------------------------------------------------------------------
// The notices (8006, 8007, 8009)
// ---------------------------------------------------------------------------

// Byte count, an int32 row id each: a mission-done notice per book entry
// with that row (ids the book does not hold show nothing).
void ResponseHandlers::OnReply8006(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    std::vector<int32_t> ids;
    ids.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 4)));
    for (int32_t i = 0; i < count; ++i)
        ids.push_back(reader->ReadInt32());
    MissionBook* book = MissionRepliesBook();
    if (book == nullptr)
        return;
    for (int32_t id : ids)
        if (MissionBookEntry* entry = book->FindByRowId(id))
            GameUi().ShowMissionDone(entry, get_Instance()->GetMissionDoneAnswer());
}

// A flag byte (0: nothing follows), then the chain a and the step c: the
// board book's mission of step c + 1 of chain a gets a notice.
void ResponseHandlers::OnReply8007(PacketReader* reader)
{
    if (reader->ReadByte() == 0)
        return;
    const int32_t chain = reader->ReadByte();
    const int32_t step = reader->ReadByte();
    RecordStore* store = MissionTracker::get_Instance()->get_RecordStore();
    TableMission* mission = store != nullptr ? store->FindMission(chain, step + 1) : nullptr;
    if (mission == nullptr)
        return;
    MissionEntryNotice* closure = ScriptNew<MissionEntryNotice>();
    closure->m_Entry = mission;
    GameUi().ShowEntryNotice(mission, MissionRepliesCallback<DialogAnswer>(closure, ScriptingClassOf<MissionEntryNotice>(), "OnAnswer"));
}

// The tracker updated by the parser; the panel follows; a mission that got
// done gets its notice; the hub is redrawn when open.
void ResponseHandlers::OnReply8009(PacketReader* reader)
{
    int32_t group = 0, key = 0;
    bool done = false;
    ServerProtocol::ParseTrackedMissionNotice(reader, group, key, done);
    GameUi().UpdateMissionPanel();
    if (done)
        GameUi().ShowMissionNotice(MissionTable::FindMission(group, key), get_Instance()->GetTrackedNoticeAnswer());
    MissionRepliesRefreshHubIfOpen();
}

// ---------------------------------------------------------------------------
// The tracked mission's reward (8011)
// ---------------------------------------------------------------------------

void ResponseHandlers::OnReply8011(PacketReader* reader)
{
    TrackedMissionRewardReply* reply = nullptr;
    const ResultCode code = ServerProtocol::ParseTrackedMissionRewardReply(reader, reply);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    GameUi().RefreshTopBar();
    GameUi().RefreshMissionPanel();
    MissionResultModel* model = GameUi().GetMissionResultModel();
    if (model == nullptr)
        model = ScriptNew<MissionResultModel>();
    model->Reset();

    MissionResultSection* first = model->m_First;
    first->SetValues(reply->m_Zero, reply->m_ExperienceGained, reply->m_ExperienceBefore, reply->m_LevelBefore, reply->m_LevelAfter);
    first->m_CaptionId = kMissionResultCaption1;
    first->m_TextId = kMissionResultText1;
    first->Prepare();
    model->DeriveItem();

    MissionResultSection* second = model->m_Second;
    second->m_CaptionId = kMissionResultCaption2;
    second->m_TextId = kMissionResultText2;
    second->m_DisplayMode = 3;

    MissionResultSection* third = model->m_Third;
    if (MissionRow* row = MissionTable::FindMission(reply->m_Group, reply->m_MissionId))
    {
        ScriptingStringPtr stepText = nullptr;
        ScriptingStringPtr description = nullptr;
        MissionText::Texts(row, stepText, description);
        // The step line and the description, one after the other.
        ScriptingObjectArray* joined = ScriptNewArray<ScriptingObject*>(2);
        joined->Begin()[0] = stepText;
        joined->Begin()[1] = description;
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
        args->Begin()[0] = ScriptStringFormat("{0} {1}", joined);
        third->m_Text = LocalizedText::Format(kMissionResultText3, args);
    }
    third->m_CaptionId = kMissionResultCaption3;
    third->m_DisplayValue1 = 3;
    third->m_DisplayValue2 = 3;
    if (reply->m_Reward != nullptr && reply->m_Reward->IsAvailable())
        third->SetItem(reply->m_Reward);

    model->m_OpenFlag = 1;
    GameUi().OpenMissionResult(model, GetMissionResultClose());
    if (GameUi().IsScreenOpen(kProfileScreenSlot))
        Request7024(UserInfo::get_Instance()->get_MyTeamId());
}

// ---------------------------------------------------------------------------
// Achievements (8013, 8015): the board's book
// ---------------------------------------------------------------------------

void ResponseHandlers::OnReply8013(PacketReader* reader)
{
    ScriptingListOf<MissionStateRecord*>* states = nullptr;
    const ResultCode code = ServerProtocol::ParseAchievementsReply(reader, states);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    if (RecordStore* store = MissionTracker::get_Instance()->get_RecordStore())
        store->ApplyProgress(states);
    MissionRepliesRefreshHubIfOpen();
}

void ResponseHandlers::OnReply8015(PacketReader* reader)
{
    MissionClaimReply* reply = nullptr;
    const ResultCode code = ServerProtocol::ParseClaimAchievementsReply(reader, reply);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    if (RecordStore* store = MissionTracker::get_Instance()->get_RecordStore())
        store->ApplyClaims(reply);
    MissionRepliesRefreshHubIfOpen();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MissionEntryNotice, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionEntryNotice");
NUVEX_SCRIPT_FIELD(Game::MissionEntryNotice, m_Entry);
NUVEX_SCRIPT_METHOD(Game::MissionEntryNotice, OnAnswer);
NUVEX_SCRIPT_FIELD(Game::ResponseHandlers, m_MissionDoneAnswer, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ResponseHandlers, m_TrackedNoticeAnswer, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ResponseHandlers, m_MissionResultClose, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, GetMissionDoneAnswer);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, GetTrackedNoticeAnswer);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, GetMissionResultClose);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnMissionDoneAnswer);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnTrackedNoticeAnswer);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnMissionResultClosed);
