#include "Game/Missions/RecordStore.h"
#include <algorithm>
#include <vector>
#include "Game/Core/GameLog.h"
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/ItemAmount.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Missions/MissionGroup.h"
#include "Game/Missions/MissionReplies.h"
#include "Game/Missions/TableMission.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// The texts of the claim reply's popups: nothing granted, the items granted.
constexpr int32_t kRecordStoreNothingGrantedText = 990808;
constexpr int32_t kRecordStoreItemsGrantedText = 990809;

// The state tests, made on first use and kept for the run.
Game::TableMissionPredicate* g_RecordStoreIsClaimable = nullptr;
Game::TableMissionPredicate* g_RecordStoreIsRewarded = nullptr;

Game::TableMissionPredicate* RecordStorePredicate(Game::TableMissionPredicate*& slot, const char* method)
{
    if (slot == nullptr)
    {
        ScriptingMethodPtr test = ScriptingFindMethod(ScriptingClassOf<Game::RecordStore>(), method, 1);
        slot = static_cast<Game::TableMissionPredicate*>(
            ScriptingDelegateCreate(ScriptingClassOf<Game::TableMissionPredicate>(), nullptr, test));
    }
    return slot;
}

int32_t RecordStoreCountIf(ScriptingListOf<Game::TableMission*>* missions, Game::ProgressState state)
{
    int32_t count = 0;
    for (int32_t i = 0; i < missions->m_Size; ++i)
        if (ScriptNotNull(ScriptListGet(missions, i))->GetState() == state)
            ++count;
    return count;
}

// The child of `mission` that holds the step of the chain, or null.
Game::TableMission* RecordStoreFindChild(Game::TableMission* mission, int32_t chainId, int32_t step)
{
    ScriptingListOf<Game::TableMission*>* steps = mission->m_Steps;
    for (int32_t i = 0; steps != nullptr && i < steps->m_Size; ++i)
        if (Game::TableMission* child = ScriptListGet(steps, i); child != nullptr && child->MatchesStep(chainId, step))
            return child;
    return nullptr;
}

void RecordStoreLogMissingStep(int32_t chainId, int32_t step)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(chainId);
    args->Begin()[1] = ScriptBox(step);
    Game::GameLog::ErrorFormat(ScriptingStringNew("RecordStore: chain {0} has no mission of its next step {1}; the claimed step is rewarded"),
                               args);
}
}  // namespace

namespace Game
{
void RecordStore::Init()
{
    if (m_Records != nullptr)
        ScriptListClear(m_Records);
    m_Records = ScriptListNew<TableMission*>(0);
    m_Groups = ScriptListNew<MissionGroup*>(0);
    // The rows stay referenced by the table while they are sorted.
    ScriptingListOf<BoardGroupRow*>* groups = BoardGroupTable::GetGroups();
    std::vector<BoardGroupRow*> rows(groups->m_Size > 0 ? groups->m_Items->Begin() : nullptr,
                                     groups->m_Size > 0 ? groups->m_Items->Begin() + groups->m_Size : nullptr);
    std::stable_sort(rows.begin(), rows.end(), [](BoardGroupRow* a, BoardGroupRow* b) { return GroupOrderKey(a) < GroupOrderKey(b); });
    // Each mission joins this book, the one being built, whichever book
    // the tracker holds meanwhile.
    for (BoardGroupRow* row : rows)
        ScriptListAdd(m_Groups, MissionGroup::New(row, this));
}

void RecordStore::Clear()
{
    if (m_Groups != nullptr)
        ScriptListClear(m_Groups);
}

void RecordStore::AddMission(TableMission* mission)
{
    if (m_Records == nullptr)
        m_Records = ScriptListNew<TableMission*>(0);
    ScriptListAdd(m_Records, mission);
}

TableMission* RecordStore::FindMission(int32_t chainId, int32_t step)
{
    for (int32_t i = 0; m_Records != nullptr && i < m_Records->m_Size; ++i)
        if (TableMission* mission = ScriptListGet(m_Records, i); mission != nullptr && mission->MatchesStep(chainId, step))
            return mission;
    return nullptr;
}

TableMission* RecordStore::FindCurrent(int32_t chainId, int32_t step, bool clamp)
{
    if (clamp)
        step = std::min(step, BoardMissionTable::LastStep(chainId));
    return FindMission(chainId, step);
}

void RecordStore::ApplyProgress(ScriptingListOf<MissionStateRecord*>* records)
{
    if (records == nullptr)
        return;
    for (int32_t i = 0; i < records->m_Size; ++i)
    {
        MissionStateRecord* record = ScriptListGet(records, i);
        if (record == nullptr)
            continue;
        // The mission that now holds the step after the last claimed one,
        // or the last step of a finished chain.
        TableMission* mission = FindCurrent(record->m_ChainId, static_cast<int32_t>(static_cast<uint32_t>(record->m_Step) + 1u), true);
        if (mission == nullptr)
            continue;
        TableMission* listed = mission->m_Parent;
        if (listed == nullptr)
        {
            mission->SetCurrent(record->m_Progress);
            continue;
        }
        BoardMissionRow* shown = listed->m_Row;
        listed->SetRow(mission->m_Row);
        mission->SetRow(shown);
        listed->SetCurrent(record->m_Progress);
        if (BoardMissionTable::LastStep(record->m_ChainId) <= record->m_Step)
            listed->Close();
        ScriptingListOf<TableMission*>* steps = listed->SortSteps();
        for (int32_t s = 0; steps != nullptr && s < steps->m_Size; ++s)
            if (TableMission* child = ScriptListGet(steps, s); ScriptNotNull(child)->m_Step < listed->m_Step)
                child->Close();
    }
}

void RecordStore::ApplyClaims(MissionClaimReply* reply)
{
    if (reply == nullptr)
        return;
    ScriptingListOf<MissionClaimResult*>* claims = reply->m_Claims;
    for (int32_t i = 0; claims != nullptr && i < claims->m_Size; ++i)
    {
        MissionClaimResult* claim = ScriptListGet(claims, i);
        if (claim == nullptr)
            continue;
        TableMission* mission = FindMission(claim->m_ChainId, claim->m_Step);
        if (mission == nullptr)
            continue;
        if (BoardMissionTable::IsLastStep(claim->m_ChainId, claim->m_Step))
        {
            mission->Close();
            continue;
        }
        const int32_t nextStep = static_cast<int32_t>(static_cast<uint32_t>(claim->m_Step) + 1u);
        TableMission* next = RecordStoreFindChild(mission, claim->m_ChainId, nextStep);
        if (next == nullptr)
        {
            RecordStoreLogMissingStep(claim->m_ChainId, nextStep);
            mission->Close();
            continue;
        }
        BoardMissionRow* claimed = mission->m_Row;
        const int64_t current = mission->m_Current;
        mission->SetRow(next->m_Row);
        next->SetRow(claimed);
        next->Close();
        mission->SetCurrent(current);
    }

    ScriptingListOf<ItemAmount*>* items = ScriptListNew<ItemAmount*>(0);
    ScriptingListOf<MissionClaimGrant*>* grants = reply->m_Grants;
    for (int32_t i = 0; grants != nullptr && i < grants->m_Size; ++i)
        if (MissionClaimGrant* grant = ScriptListGet(grants, i); grant != nullptr && grant->m_Amount > 0)
            ScriptListAdd(items, ItemAmount::New(grant->m_ItemId, grant->m_Amount));
    if (items->m_Size == 0)
        GameUi().ShowMessage(0, LocalizedText::Get(kRecordStoreNothingGrantedText));
    else
        GameUi().ShowItems(items, LocalizedText::Get(kRecordStoreItemsGrantedText));
}

ScriptingListOf<TableMission*>* RecordStore::Collect(TableMissionPredicate* predicate)
{
    if (m_Groups == nullptr)
        return nullptr;
    ScriptingListOf<TableMission*>* found = ScriptListNew<TableMission*>(0);
    for (int32_t g = 0; g < m_Groups->m_Size; ++g)
    {
        ScriptingListOf<MissionSubGroup*>* subGroups = ScriptNotNull(ScriptListGet(m_Groups, g))->m_SubGroups;
        for (int32_t s = 0; s < subGroups->m_Size; ++s)
        {
            ScriptingListOf<TableMission*>* missions = ScriptNotNull(ScriptListGet(subGroups, s))->m_Missions;
            for (int32_t m = 0; m < missions->m_Size; ++m)
                if (TableMission* mission = ScriptListGet(missions, m); ScriptNotNull(predicate)->Invoke(mission))
                    ScriptListAdd(found, mission);
        }
    }
    return found;
}

ScriptingListOf<TableMission*>* RecordStore::ListAll()
{
    ScriptingListOf<TableMission*>* all = ScriptListNew<TableMission*>(0);
    for (int32_t g = 0; m_Groups != nullptr && g < m_Groups->m_Size; ++g)
    {
        ScriptingListOf<MissionSubGroup*>* subGroups = ScriptNotNull(ScriptListGet(m_Groups, g))->m_SubGroups;
        for (int32_t s = 0; s < subGroups->m_Size; ++s)
        {
            ScriptingListOf<TableMission*>* missions = ScriptNotNull(ScriptListGet(subGroups, s))->m_Missions;
            for (int32_t m = 0; m < missions->m_Size; ++m)
                ScriptListAdd(all, ScriptListGet(missions, m));
        }
    }
    return all;
}

void RecordStore::GetCounts(int32_t& total, int32_t& claimable, int32_t& rewarded)
{
    if (m_Records == nullptr)
    {
        total = claimable = rewarded = -1;
        return;
    }
    total = m_Records->m_Size;
    claimable = RecordStoreCountIf(m_Records, ProgressState::ReadyToClaim);
    rewarded = RecordStoreCountIf(m_Records, ProgressState::Closed);
}

TableMissionPredicate* RecordStore::get_IsClaimable()
{
    return RecordStorePredicate(g_RecordStoreIsClaimable, "TestClaimable");
}

TableMissionPredicate* RecordStore::get_IsRewarded()
{
    return RecordStorePredicate(g_RecordStoreIsRewarded, "TestRewarded");
}

bool RecordStore::TestClaimable(ScriptingObject* mission)
{
    return ScriptNotNull(static_cast<TableMission*>(mission))->GetState() == ProgressState::ReadyToClaim;
}

bool RecordStore::TestRewarded(ScriptingObject* mission)
{
    return ScriptNotNull(static_cast<TableMission*>(mission))->GetState() == ProgressState::Closed;
}

int32_t RecordStore::GroupOrderKey(BoardGroupRow* row)
{
    return ScriptNotNull(row)->m_Order;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RecordStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RecordStore");
NUVEX_SCRIPT_FIELD(Game::RecordStore, m_Groups);
NUVEX_SCRIPT_FIELD(Game::RecordStore, m_Records);
NUVEX_SCRIPT_METHOD(Game::RecordStore, get_Missions);
NUVEX_SCRIPT_METHOD(Game::RecordStore, set_Missions);
NUVEX_SCRIPT_METHOD(Game::RecordStore, get_Groups);
NUVEX_SCRIPT_METHOD(Game::RecordStore, set_Groups);
NUVEX_SCRIPT_METHOD(Game::RecordStore, Init);
NUVEX_SCRIPT_METHOD(Game::RecordStore, Clear);
NUVEX_SCRIPT_METHOD(Game::RecordStore, AddMission);
NUVEX_SCRIPT_METHOD(Game::RecordStore, FindMission);
NUVEX_SCRIPT_METHOD(Game::RecordStore, FindCurrent);
NUVEX_SCRIPT_METHOD(Game::RecordStore, ApplyProgress);
NUVEX_SCRIPT_METHOD(Game::RecordStore, ApplyClaims);
NUVEX_SCRIPT_METHOD(Game::RecordStore, Collect);
NUVEX_SCRIPT_METHOD(Game::RecordStore, ListAll);
NUVEX_SCRIPT_METHOD(Game::RecordStore, GetCounts);
NUVEX_SCRIPT_METHOD(Game::RecordStore, get_IsClaimable);
NUVEX_SCRIPT_METHOD(Game::RecordStore, get_IsRewarded);
NUVEX_SCRIPT_METHOD(Game::RecordStore, TestClaimable);
NUVEX_SCRIPT_METHOD(Game::RecordStore, TestRewarded);
NUVEX_SCRIPT_METHOD(Game::RecordStore, GroupOrderKey);
