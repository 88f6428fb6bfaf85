#include "Game/Missions/MissionBook.h"
#include <algorithm>
#include <vector>
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/SmallDataTables.h"
#include "Game/Missions/MissionTracker.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
// A cleared book has no list: it holds no entry.
int32_t MissionBookCount(ScriptingListOf<MissionBookEntry*>* entries)
{
    return entries != nullptr ? ScriptListCount(entries) : 0;
}
}  // namespace

void MissionStage::Construct()
{
    ScriptingObject::Construct();
    m_RewardKind = 0;
    m_RewardAmount0 = 0;
    m_RewardAmount1 = 0;
    m_RewardAmount2 = 0;
    m_Index = 0;
    m_Timer = ScriptNew<ExpireTimer>();
}

void MissionStage::Start(int32_t seconds, int32_t index)
{
    m_Timer->Start(seconds);
    m_Index = index;
}

void MissionBookEntry::Construct()
{
    ScriptingObject::Construct();
    m_State = 0;
    m_Row = nullptr;
    m_Rewards = nullptr;
    m_Target = 0;
    m_Progress = 0;
    m_MissionId = 0;
    m_Claimed = 0;
}

void MissionBookEntry::Construct(int32_t missionId, int32_t rowId, int32_t progress, int32_t target, int32_t claimed)
{
    Construct();
    m_Row = EightColumnTable::GetRow(rowId);
    m_MissionId = missionId;
    m_Target = target;
    m_Progress = progress < target ? progress : target;
    m_Claimed = claimed;
    RefreshState();
    LoadRewards();
}

MissionBookEntry* MissionBookEntry::New(int32_t missionId, int32_t rowId, int32_t progress, int32_t target, int32_t claimed)
{
    MissionBookEntry* entry = ScriptNew<MissionBookEntry>();
    entry->Construct(missionId, rowId, progress, target, claimed);
    return entry;
}

void MissionBookEntry::RefreshState()
{
    if (m_Claimed != 0)
        m_State = kStateClaimed;
    else if (m_Progress < m_Target)
        m_State = kStateInProgress;
    else
        m_State = kStateComplete;
}

bool MissionBookEntry::IsClaimable()
{
    return m_Progress >= m_Target && m_Claimed != 1;
}

int32_t MissionBookEntry::Percent()
{
    if (m_Target <= 0 || m_Progress > m_Target)
        return -1;
    const float ratio = static_cast<float>(m_Progress) / static_cast<float>(m_Target) * 100.0f;
    return static_cast<int32_t>(ratio);
}

int32_t MissionBookEntry::RewardCount()
{
    return m_Rewards != nullptr ? ScriptListCount(m_Rewards->m_Items) : -1;
}

void MissionBookEntry::LoadRewards()
{
    if (m_Row == nullptr)
        return;
    // The table's own set stays whole: the entry keeps a copy without the
    // lines of amount 0.
    ScriptingObject* found = nullptr;
    if (!MissionRewardTable::get_Instance()->m_Sets->TryGetValue(m_MissionId, found) || found == nullptr)
    {
        m_Rewards = nullptr;
        return;
    }
    MissionRewardSet* source = static_cast<MissionRewardSet*>(found);
    MissionRewardSet* rewards = ScriptNew<MissionRewardSet>();
    rewards->m_Id = source->m_Id;
    const int32_t count = ScriptListCount(source->m_Items);
    for (int32_t i = 0; i < count; ++i)
    {
        MissionRewardItem* item = ScriptListGet(source->m_Items, i);
        if (item != nullptr && item->m_Amount != 0)
            ScriptListAdd(rewards->m_Items, item);
    }
    m_Rewards = rewards;
}

void MissionBook::Init()
{
    m_Entries = ScriptListNew<MissionBookEntry*>(0);
    if (m_Stage == nullptr)
        m_Stage = ScriptNew<MissionStage>();
}

void MissionBook::Clear()
{
    if (m_Entries != nullptr)
        ScriptListClear(m_Entries);
    m_Entries = nullptr;
}

void MissionBook::Restart(int32_t seconds, int32_t index)
{
    if (m_Entries != nullptr)
        ScriptListClear(m_Entries);
    if (m_Stage == nullptr)
        m_Stage = ScriptNew<MissionStage>();
    m_Stage->Start(seconds, index);
}

void MissionBook::AddEntry(int32_t missionId, int32_t rowId, int32_t progress, int32_t target, int32_t claimed)
{
    MissionBook* book = MissionTracker::get_Instance()->get_TrackStore();
    if (book == nullptr || book->m_Entries == nullptr)
        return;
    ScriptListAdd(book->m_Entries, MissionBookEntry::New(missionId, rowId, progress, target, claimed));
}

MissionBookEntry* MissionBook::FindById(int32_t missionId)
{
    const int32_t count = MissionBookCount(m_Entries);
    for (int32_t i = 0; i < count; ++i)
    {
        MissionBookEntry* entry = ScriptListGet(m_Entries, i);
        if (entry != nullptr && entry->m_MissionId == missionId)
            return entry;
    }
    return nullptr;
}

ScriptingListOf<int32_t>* MissionBook::GetClaimableIds()
{
    ScriptingListOf<int32_t>* ids = ScriptListNew<int32_t>(0);
    const int32_t count = MissionBookCount(m_Entries);
    for (int32_t i = 0; i < count; ++i)
    {
        MissionBookEntry* entry = ScriptListGet(m_Entries, i);
        if (entry != nullptr && entry->m_Row != nullptr && entry->m_State == MissionBookEntry::kStateComplete)
            ScriptListAdd(ids, entry->m_MissionId);
    }
    return ids;
}
MissionBookEntry* MissionBook::FindByRowId(int32_t rowId)
{
    const int32_t count = MissionBookCount(m_Entries);
    for (int32_t i = 0; i < count; ++i)
    {
        MissionBookEntry* entry = ScriptListGet(m_Entries, i);
        if (entry != nullptr && entry->m_Row != nullptr && entry->m_Row->m_Id == rowId)
            return entry;
    }
    return nullptr;
}

void MissionBook::Refresh()
{
    AdvanceStage();
    RefreshStates();
}

void MissionBook::AdvanceStage()
{
    if (!HasNextStage())
        return;
    LevelStepRow* row = LevelStepTable::GetRow(m_Stage->m_Index + 1);
    m_Stage->m_RewardAmount0 = 0;
    m_Stage->m_RewardAmount1 = 0;
    if (row == nullptr)
        return;
    m_Stage->m_RewardKind = row->m_Value2;
    if (row->m_Value2 == 1)
        m_Stage->m_RewardAmount1 = row->m_Value1;
    else if (row->m_Value2 == 0)
        m_Stage->m_RewardAmount0 = row->m_Value1;
}

void MissionBook::RefreshStates()
{
    const int32_t count = MissionBookCount(m_Entries);
    for (int32_t i = 0; i < count; ++i)
        if (MissionBookEntry* entry = ScriptListGet(m_Entries, i))
            entry->RefreshState();
}

ScriptingListOf<MissionBookEntry*>* MissionBook::GetVisibleEntries()
{
    std::vector<MissionBookEntry*> entries;
    const int32_t count = MissionBookCount(m_Entries);
    for (int32_t i = 0; i < count; ++i)
        entries.push_back(ScriptListGet(m_Entries, i));
    // Null entries sort last; entries of one state keep their list order.
    std::stable_sort(entries.begin(), entries.end(), [](MissionBookEntry* a, MissionBookEntry* b) {
        if (a == nullptr || b == nullptr)
            return a != nullptr && b == nullptr;
        return a->m_State < b->m_State;
    });
    ScriptingListOf<MissionBookEntry*>* visible = ScriptListNew<MissionBookEntry*>(count);
    for (MissionBookEntry* entry : entries)
        ScriptListAdd(visible, entry);
    return visible;
}

bool MissionBook::HasClaimable()
{
    const int32_t count = MissionBookCount(m_Entries);
    for (int32_t i = 0; i < count; ++i)
    {
        MissionBookEntry* entry = ScriptListGet(m_Entries, i);
        if (entry != nullptr && entry->IsClaimable())
            return true;
    }
    return false;
}

bool MissionBook::IsStageOver()
{
    return m_Stage != nullptr && m_Stage->m_Timer->IsExpired();
}

void MissionBook::SetStageIndex(int32_t index)
{
    if (m_Stage != nullptr)
        m_Stage->m_Index = index;
}

void MissionBook::CopyRewards(int32_t count, ScriptingArrayOf<MissionRewardSet*>* sets)
{
    const int32_t entries = MissionBookCount(m_Entries);
    if (sets == nullptr || count < entries || count > sets->Length())
        return;
    for (int32_t i = 0; i < entries; ++i)
        if (MissionBookEntry* entry = ScriptListGet(m_Entries, i))
            entry->m_Rewards = sets->Begin()[i];
}

int32_t MissionBook::FirstPartCount()
{
    const int32_t count = LevelStepTable::get_Instance()->get_NonPositiveCount();
    return count < 0 ? -1 : count;
}

int32_t MissionBook::SecondPartCount()
{
    const int32_t count = LevelStepTable::get_Instance()->get_PositiveCount();
    return count < 0 ? -1 : count;
}

int32_t MissionBook::StageCount()
{
    const int64_t total = static_cast<int64_t>(FirstPartCount()) + SecondPartCount();
    return total < 0 ? -1 : static_cast<int32_t>(total > INT32_MAX ? INT32_MAX : total);
}

int32_t MissionBook::StagesLeft()
{
    return m_Stage != nullptr ? StageCount() - m_Stage->m_Index : -1;
}

int32_t MissionBook::StagesLeftInPart()
{
    if (m_Stage == nullptr)
        return -1;
    const int32_t first = FirstPartCount();
    return (m_Stage->m_Index < first ? first : StageCount()) - m_Stage->m_Index;
}

bool MissionBook::IsInFirstPart()
{
    return m_Stage != nullptr && m_Stage->m_Index < FirstPartCount();
}

bool MissionBook::HasNextStage()
{
    return m_Stage != nullptr && m_Stage->m_Index < StageCount();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MissionStage, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionStage");
NUVEX_SCRIPT_FIELD(Game::MissionStage, m_RewardKind);
NUVEX_SCRIPT_FIELD(Game::MissionStage, m_RewardAmount0);
NUVEX_SCRIPT_FIELD(Game::MissionStage, m_RewardAmount1);
NUVEX_SCRIPT_FIELD(Game::MissionStage, m_RewardAmount2);
NUVEX_SCRIPT_FIELD(Game::MissionStage, m_Index);
NUVEX_SCRIPT_FIELD(Game::MissionStage, m_Timer);
NUVEX_SCRIPT_METHOD(Game::MissionStage, Start);
NUVEX_SCRIPT_METHOD(Game::MissionStage, get_RewardKind);
NUVEX_SCRIPT_METHOD(Game::MissionStage, set_RewardKind);
NUVEX_SCRIPT_METHOD(Game::MissionStage, get_RewardAmount0);
NUVEX_SCRIPT_METHOD(Game::MissionStage, set_RewardAmount0);
NUVEX_SCRIPT_METHOD(Game::MissionStage, get_RewardAmount1);
NUVEX_SCRIPT_METHOD(Game::MissionStage, set_RewardAmount1);
NUVEX_SCRIPT_METHOD(Game::MissionStage, get_RewardAmount2);
NUVEX_SCRIPT_METHOD(Game::MissionStage, set_RewardAmount2);
NUVEX_SCRIPT_METHOD(Game::MissionStage, set_Timer);
NUVEX_SCRIPT_METHOD(Game::MissionStage, get_Index);
NUVEX_SCRIPT_METHOD(Game::MissionStage, set_Index);
NUVEX_SCRIPT_METHOD(Game::MissionStage, get_Timer);
NUVEX_SCRIPT_CLASS(Game::MissionBookEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionBookEntry");
NUVEX_SCRIPT_FIELD(Game::MissionBookEntry, m_State);
NUVEX_SCRIPT_FIELD(Game::MissionBookEntry, m_Row);
NUVEX_SCRIPT_FIELD(Game::MissionBookEntry, m_Rewards);
NUVEX_SCRIPT_FIELD(Game::MissionBookEntry, m_Target);
NUVEX_SCRIPT_FIELD(Game::MissionBookEntry, m_Progress);
NUVEX_SCRIPT_FIELD(Game::MissionBookEntry, m_MissionId);
NUVEX_SCRIPT_FIELD(Game::MissionBookEntry, m_Claimed);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, RefreshState);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, IsClaimable);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, Percent);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, RewardCount);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, LoadRewards);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, get_State);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, set_State);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, get_Row);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, set_Row);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, get_Rewards);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, set_Rewards);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, get_Target);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, set_Target);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, get_Progress);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, set_Progress);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, get_MissionId);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, set_MissionId);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, get_Claimed);
NUVEX_SCRIPT_METHOD(Game::MissionBookEntry, set_Claimed);
NUVEX_SCRIPT_LIST(Game::MissionBookEntry*);
NUVEX_SCRIPT_LIST(Game::MissionRewardSet*);
NUVEX_SCRIPT_CLASS(Game::MissionBook, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionBook");
NUVEX_SCRIPT_FIELD(Game::MissionBook, m_Stage);
NUVEX_SCRIPT_FIELD(Game::MissionBook, m_Entries);
NUVEX_SCRIPT_METHOD(Game::MissionBook, Init);
NUVEX_SCRIPT_METHOD(Game::MissionBook, Clear);
NUVEX_SCRIPT_METHOD(Game::MissionBook, Restart);
NUVEX_SCRIPT_METHOD(Game::MissionBook, AddEntry);
NUVEX_SCRIPT_METHOD(Game::MissionBook, FindById);
NUVEX_SCRIPT_METHOD(Game::MissionBook, GetClaimableIds);
NUVEX_SCRIPT_METHOD(Game::MissionBook, FindByRowId);
NUVEX_SCRIPT_METHOD(Game::MissionBook, Refresh);
NUVEX_SCRIPT_METHOD(Game::MissionBook, AdvanceStage);
NUVEX_SCRIPT_METHOD(Game::MissionBook, RefreshStates);
NUVEX_SCRIPT_METHOD(Game::MissionBook, GetVisibleEntries);
NUVEX_SCRIPT_METHOD(Game::MissionBook, HasClaimable);
NUVEX_SCRIPT_METHOD(Game::MissionBook, IsStageOver);
NUVEX_SCRIPT_METHOD(Game::MissionBook, SetStageIndex);
NUVEX_SCRIPT_METHOD(Game::MissionBook, CopyRewards);
NUVEX_SCRIPT_METHOD(Game::MissionBook, FirstPartCount);
NUVEX_SCRIPT_METHOD(Game::MissionBook, SecondPartCount);
NUVEX_SCRIPT_METHOD(Game::MissionBook, StageCount);
NUVEX_SCRIPT_METHOD(Game::MissionBook, StagesLeft);
NUVEX_SCRIPT_METHOD(Game::MissionBook, StagesLeftInPart);
NUVEX_SCRIPT_METHOD(Game::MissionBook, IsInFirstPart);
NUVEX_SCRIPT_METHOD(Game::MissionBook, HasNextStage);
NUVEX_SCRIPT_METHOD(Game::MissionBook, get_Stage);
NUVEX_SCRIPT_METHOD(Game::MissionBook, set_Stage);
NUVEX_SCRIPT_METHOD(Game::MissionBook, get_Entries);
NUVEX_SCRIPT_METHOD(Game::MissionBook, set_Entries);
