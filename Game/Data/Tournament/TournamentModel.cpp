#include "Game/Data/Tournament/TournamentModel.h"
#include <cstdio>
#include <string>
#include "Game/Data/Tournament/TournamentExtra.h"
#include "Game/Data/Tournament/TournamentClubRef.h"
#include "Game/Data/Tournament/TournamentEntry.h"
#include "Game/Data/Tournament/TournamentGroups.h"
#include "Game/Data/Tournament/TournamentInfo.h"
#include "Game/Data/Tournament/TournamentPairing.h"
#include "Game/Data/Tournament/TournamentTableRows.h"
#include "Game/Data/TournamentRewardTable.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
void TournamentModelBase::Init()
{
    m_OwnEntry = nullptr;
    m_ClubRef = ScriptNew<TournamentClubRef>();
    m_AuxObject = ScriptNew<ScriptingObject>();
    m_Current = ScriptNew<TournamentInfo>();
    m_InfoList = TournamentInfoList::Create(0);
    m_Entries = TournamentEntryList::Create(0);
    m_TaggedEntries = TournamentEntryList::Create(0);
    m_Groups = ScriptNew<TournamentGroupList>();
}

void TournamentModelBase::Release()
{
    m_AuxObject = nullptr;
    m_OwnEntry = nullptr;
    m_ClubRef = nullptr;
    m_TaggedEntries = nullptr;
    m_Groups = nullptr;
    m_InfoList = nullptr;
    m_Entries = nullptr;
}

void TournamentModelBase::ClearLists()
{
    if (m_ClubRef != nullptr)
        m_ClubRef->Clear();
    if (m_InfoList != nullptr)
        m_InfoList->Clear();
    if (m_Entries != nullptr)
        m_Entries->Clear();
    if (m_TaggedEntries != nullptr)
        m_TaggedEntries->Clear();
    if (m_Groups != nullptr)
        m_Groups->ClearAll();
}

void TournamentModelBase::Clear()
{
    m_MatchKey = 0;
    m_IsJoined = false;
    ClearLists();
}

void TournamentModelBase::SetJoinState(int32_t id, int32_t code)
{
    ScriptNotNull(m_Current)->m_TournamentId = id;
    m_JoinCode = code;
}

bool TournamentModelBase::SetJoinValue(int32_t id)
{
    ScriptNotNull(m_Current)->m_TournamentId = id;
    m_IsJoined = id > 0;
    return m_IsJoined;
}

void TournamentModelBase::SetClub(int32_t clubId, ScriptingObject* extra)
{
    ScriptNotNull(m_ClubRef)->SetId(clubId);
    m_ClubRef->m_Attached = extra;
}

void TournamentModelBase::AddEntry(TournamentEntry* entry)
{
    if (entry == nullptr)
        return;
    entry->m_ListTag = 0;
    ScriptNotNull(m_Entries)->Add(entry);
    if (entry->IsMine())
        m_OwnEntry = entry;
}

void TournamentModelBase::AddTaggedEntry(TournamentEntry* entry)
{
    if (entry == nullptr)
        return;
    entry->m_ListTag = 1;
    ScriptNotNull(m_TaggedEntries)->Add(entry);
    if (entry->IsMine())
        m_OwnEntry = entry;
}

void TournamentModelBase::AddPairing(TournamentPairing* pairing)
{
    if (pairing == nullptr)
        return;
    TournamentGroup* group = ScriptNotNull(m_Groups)->Find(pairing->m_GroupKey);
    if (group == nullptr)
    {
        group = TournamentGroup::Create(pairing->m_GroupKey);
        m_Groups->AddGroup(group);
    }
    group->AppendPairing(pairing);
}

bool TournamentModelBase::RefreshPhase()
{
    if (!get_IsRunning())
        return false;
    const int32_t phase = m_Current->ComputePhase();
    if (phase == m_LastPhase)
        return false;
    m_LastPhase = phase;
    ScriptNotNull(m_Groups)->ApplyPhase(phase);
    return true;
}

bool TournamentModelBase::OwnsPairing(TournamentPairing* pairing)
{
    return m_OwnEntry != nullptr && pairing != nullptr && (pairing->m_SlotA == m_OwnEntry->m_Slot || pairing->m_SlotB == m_OwnEntry->m_Slot);
}

int32_t TournamentModelBase::get_JoinedId()
{
    return ScriptNotNull(m_Current)->m_TournamentId;
}

void TournamentModelBase::set_JoinedId(int32_t id)
{
    ScriptNotNull(m_Current)->m_TournamentId = id;
}

int32_t TournamentModelBase::get_ParticipantCount()
{
    return m_IsJoined ? ScriptNotNull(m_Entries)->Count() : ScriptNotNull(m_Current)->m_ParticipantCount;
}

int32_t TournamentModelBase::get_RuleValue()
{
    TournamentRuleRow* row = ScriptNotNull(m_Current)->m_RuleRow;
    return row != nullptr ? row->ValueB : -1;
}

int32_t TournamentModelBase::get_CurrentRound()
{
    return ScriptNotNull(m_Current)->m_Round;
}

int32_t TournamentModelBase::get_TeamsInRound()
{
    return ScriptNotNull(m_Current)->get_TeamsInRound();
}

bool TournamentModelBase::get_IsRunning()
{
    return ScriptNotNull(m_Current)->get_IsRunning();
}

bool TournamentModelBase::get_IsFinished()
{
    return ScriptNotNull(m_Current)->get_IsFinished();
}

int32_t TournamentModelBase::get_RewardTotal()
{
    // A 32-bit product, as the screens show it (wrapping, not trapping).
    const uint32_t product = static_cast<uint32_t>(get_ParticipantCount()) * static_cast<uint32_t>(m_Current->get_RewardPerParticipant());
    return static_cast<int32_t>(product);
}

void TournamentModel::Init()
{
    TournamentModelBase::Init();
    m_Match = MakeMatch(kMatchMode, kMatchSubMode);
}

void TournamentModel::Release()
{
    TournamentModelBase::Release();
}

void TournamentModel::ClearLists()
{
    TournamentModelBase::ClearLists();
}

namespace
{
// The demonstration texts; the format texts take their numbers in order.
constexpr const char* kTournamentDemoName = "Demo Cup %d";
constexpr const char* kTournamentDemoText1 = "Try a tournament before you enter one.";
constexpr const char* kTournamentDemoText2 = "Demonstration tournaments are not played against other users.";
constexpr const char* kTournamentDemoCountText1 = "%d teams are looking at tournaments now";
constexpr const char* kTournamentDemoCountText2 = "%d teams entered this week";
constexpr const char* kTournamentDemoText5 = "The winner takes the trophy.";
constexpr const char* kTournamentDemoText6 = "Rounds are played one after the other.";
constexpr const char* kTournamentDemoExtraText = "Prize %d, bonus %d";
constexpr const char* kTournamentDemoOwnText = "Won %d, lost %d, drawn %d";
constexpr const char* kTournamentDemoOwnText2 = "Best round %d";
constexpr const char* kTournamentDemoOwnText3 = "Rounds reached %d";

ScriptingStringPtr TournamentDemoFormat(const char* format, int32_t a, int32_t b = 0, int32_t c = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a, b, c);
    return ScriptingStringNew(text);
}

int32_t TournamentDemoValue(TournamentValues* values, int32_t index)
{
    switch (index)
    {
    case 0: return values->m_Value1;
    case 1: return values->m_Value2;
    case 2: return values->m_Value3;
    default: return values->m_Value4;
    }
}
}  // namespace

void TournamentDemoModel::Init()
{
    TournamentModelBase::Init();
    m_Match = MakeMatch(TournamentModel::kMatchMode, kMatchSubMode);
    m_InfoList = BuildDemoInfoList();
}

TournamentInfoList* TournamentDemoModel::BuildDemoInfoList()
{
    TournamentInfoList* list = TournamentInfoList::Create(kDemoCount);
    for (int32_t i = 0; i < kDemoCount; ++i)
    {
        TournamentInfo* info = ScriptNew<TournamentInfo>();
        info->m_KindValue = 0;
        info->StartEndTimer((i + 1) * kWeekSeconds);
        list->Add(info);
        TournamentTitle* title = ScriptNew<TournamentTitle>();
        title->Name = TournamentDemoFormat(kTournamentDemoName, i);
        list->GetAt(i)->SetTitle(title);
        info->m_State = i == 0 ? 3 : TournamentInfo::kStateAnnounced;
    }
    return list;
}

ScriptingStringPtr TournamentDemoModel::GetDemoText1() { return ScriptingStringNew(kTournamentDemoText1); }
ScriptingStringPtr TournamentDemoModel::GetDemoText2() { return ScriptingStringNew(kTournamentDemoText2); }

ScriptingStringPtr TournamentDemoModel::GetDemoCountText1()
{
    return TournamentDemoFormat(kTournamentDemoCountText1, NuvexEngine::Random::Range(kCountLow, kCountHigh));
}

ScriptingStringPtr TournamentDemoModel::GetDemoCountText2()
{
    return TournamentDemoFormat(kTournamentDemoCountText2, NuvexEngine::Random::Range(kCountLow, kCountHigh));
}

ScriptingStringPtr TournamentDemoModel::GetDemoText5(TournamentInfo*) { return ScriptingStringNew(kTournamentDemoText5); }
ScriptingStringPtr TournamentDemoModel::GetDemoText6(TournamentInfo*) { return ScriptingStringNew(kTournamentDemoText6); }

ScriptingStringPtr TournamentDemoModel::GetDemoExtraText(TournamentInfo* info)
{
    if (info == nullptr || info->m_Extra == nullptr)
        return ScriptingStringNew("");
    return TournamentDemoFormat(kTournamentDemoExtraText, info->m_Extra->m_Value2, info->m_Extra->m_Value3);
}

ScriptingStringPtr TournamentDemoModel::GetDemoOwnText(TournamentInfo*)
{
    if (m_OwnEntry == nullptr || m_OwnEntry->m_Attachment == nullptr)
        return ScriptingStringNew("");
    TournamentValues* values = m_OwnEntry->m_Attachment;
    return TournamentDemoFormat(kTournamentDemoOwnText, TournamentDemoValue(values, 0), TournamentDemoValue(values, 1), TournamentDemoValue(values, 2));
}

ScriptingStringPtr TournamentDemoModel::GetDemoOwnText2(TournamentInfo*)
{
    if (m_OwnEntry == nullptr || m_OwnEntry->m_Attachment == nullptr)
        return ScriptingStringNew("");
    return TournamentDemoFormat(kTournamentDemoOwnText2, TournamentDemoValue(m_OwnEntry->m_Attachment, 3));
}

ScriptingStringPtr TournamentDemoModel::GetDemoOwnText3()
{
    if (m_OwnEntry == nullptr || m_OwnEntry->m_Attachment == nullptr)
        return ScriptingStringNew("");
    return TournamentDemoFormat(kTournamentDemoOwnText3, TournamentDemoValue(m_OwnEntry->m_Attachment, 3));
}

void TournamentTitleHolder::Construct()
{
    ScriptingObject::Construct();
    m_Title = ScriptNew<TournamentTitle>();
}

void TournamentHub::Construct()
{
    Singleton<TournamentHub>::Construct();
    m_FirstModel = ScriptNew<TournamentModel>();
    m_FirstModel->Init();
    m_SecondModel = ScriptNew<TournamentDemoModel>();
    m_SecondModel->Init();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TournamentModelBase, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentModelBase");
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_MatchKey, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_IsJoined, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_JoinCode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_CurrentPairing, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_LastPhase, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_AuxObject, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_OwnEntry, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_ClubRef, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_Attached, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_InfoList, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_TaggedEntries, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_Groups, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentModelBase, m_Match, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TournamentModelBase, Init);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TournamentModelBase, Release);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TournamentModelBase, ClearLists);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, Clear);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, SetJoinState);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, SetJoinValue);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, SetClub);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, AddEntry);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, AddTaggedEntry);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, AddPairing);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, RefreshPhase);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, get_JoinedId);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, set_JoinedId);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, get_ParticipantCount);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, get_RuleValue);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, get_CurrentRound);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, get_TeamsInRound);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, get_IsRunning);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, get_IsFinished);
NUVEX_SCRIPT_METHOD(Game::TournamentModelBase, get_RewardTotal);
NUVEX_SCRIPT_CLASS(Game::TournamentModel, Game::TournamentModelBase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentModel");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TournamentModel, Init);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TournamentModel, Release);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TournamentModel, ClearLists);

NUVEX_GAME_SINGLETON(Game::TournamentHub);
NUVEX_SCRIPT_CLASS(Game::TournamentHub, Game::Singleton<Game::TournamentHub>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentHub");
NUVEX_SCRIPT_FIELD(Game::TournamentHub, m_FirstModel, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentHub, m_SecondModel, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TournamentHub, get_FirstModel);
NUVEX_SCRIPT_METHOD(Game::TournamentHub, get_SecondModel);
NUVEX_SCRIPT_CLASS(Game::TournamentDemoModel, Game::TournamentModelBase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentDemoModel");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TournamentDemoModel, Init);
NUVEX_SCRIPT_METHOD(Game::TournamentDemoModel, BuildDemoInfoList);
NUVEX_SCRIPT_METHOD(Game::TournamentDemoModel, RefreshDemo);
NUVEX_SCRIPT_METHOD(Game::TournamentDemoModel, GetDemoText1);
NUVEX_SCRIPT_METHOD(Game::TournamentDemoModel, GetDemoText2);
NUVEX_SCRIPT_METHOD(Game::TournamentDemoModel, GetDemoCountText1);
NUVEX_SCRIPT_METHOD(Game::TournamentDemoModel, GetDemoCountText2);
NUVEX_SCRIPT_METHOD(Game::TournamentDemoModel, GetDemoText5);
NUVEX_SCRIPT_METHOD(Game::TournamentDemoModel, GetDemoText6);
NUVEX_SCRIPT_METHOD(Game::TournamentDemoModel, GetDemoExtraText);
NUVEX_SCRIPT_METHOD(Game::TournamentDemoModel, GetDemoOwnText);
NUVEX_SCRIPT_METHOD(Game::TournamentDemoModel, GetDemoOwnText2);
NUVEX_SCRIPT_METHOD(Game::TournamentDemoModel, GetDemoOwnText3);
NUVEX_SCRIPT_CLASS(Game::TournamentTitleHolder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentTitleHolder");
NUVEX_SCRIPT_FIELD(Game::TournamentTitleHolder, m_Title, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TournamentTitleHolder, get_Title);
