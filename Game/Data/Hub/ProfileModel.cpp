#include "Game/Data/Hub/ProfileModel.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/UserProfile.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void ProfileStatBookEntry::Construct()
{
    ScriptingObject::Construct();
    m_First = ScriptNewArray<int32_t>(kValues);
    m_Second = ScriptNewArray<int32_t>(kValues);
}

void ProfileStatFixed::Construct()
{
    ScriptingObject::Construct();
    m_Values = ScriptNewArray<int32_t>(3);
}

void ProfileStatBook::Construct()
{
    ScriptingObject::Construct();
    m_Fixed = ScriptNewArray<ProfileStatFixed*>(kFixed);
    for (int32_t i = 0; i < kFixed; ++i)
        m_Fixed->Begin()[i] = ScriptNew<ProfileStatFixed>();
    m_Entries = ScriptListNew<ProfileStatBookEntry*>(0);
}

void ProfileStatBook::Add(bool flagA, bool flagB, ScriptingArrayOf<int32_t>* first, ScriptingArrayOf<int32_t>* second)
{
    ProfileStatBookEntry* entry = nullptr;
    for (int32_t i = 0; i < m_Entries->m_Size && entry == nullptr; ++i)
        if (ProfileStatBookEntry* e = ScriptListGet(m_Entries, i); e->m_FlagA == flagA && e->m_FlagB == flagB)
            entry = e;
    if (entry == nullptr)
    {
        entry = ScriptNew<ProfileStatBookEntry>();
        entry->m_FlagA = flagA;
        entry->m_FlagB = flagB;
        ScriptListAdd(m_Entries, entry);
    }
    for (int32_t i = 0; i < ProfileStatBookEntry::kValues; ++i)
    {
        if (first != nullptr && i < first->Length())
            entry->m_First->Begin()[i] = first->Begin()[i];
        if (second != nullptr && i < second->Length())
            entry->m_Second->Begin()[i] = second->Begin()[i];
    }
}

void ProfileStatSet::Construct()
{
    ScriptingObject::Construct();
    m_Book = ScriptNew<ProfileStatBook>();
    m_Pitching = ScriptNew<PitcherStatLine>();
    m_Batting = ScriptNew<BatterStatLine>();
}

void ProfileModel::Construct()
{
    ScriptingObject::Construct();
    m_Profile = ScriptNew<UserProfile>();
    m_StatSetA = nullptr;
    m_StatSetB = nullptr;
    m_StatSets = ScriptNewArray<ProfileStatSet*>(kStatSets);
    for (int32_t i = 0; i < kStatSets; ++i)
        m_StatSets->Begin()[i] = ScriptNew<ProfileStatSet>();
    m_SlotValues = ScriptNewArray<ProfileSlotValue*>(kSlotValues);
    for (int32_t i = 0; i < kSlotValues; ++i)
        m_SlotValues->Begin()[i] = ScriptNew<ProfileSlotValue>();
    m_ModeStore = ScriptNew<MatchStore>();
    m_MatchOptions = ScriptNew<ProfileMatchOptions>();
    m_Settings = ScriptNew<ProfileSettings>();
    m_Extra = ScriptNew<ProfileExtra>();
    m_Extra->m_FirstKind = 1;
    m_Extra->m_SecondKind = 2;
}

ProfileModel* ProfileModel::GetOrCreate()
{
    return s_OpenModel != nullptr ? s_OpenModel : ScriptNew<ProfileModel>();
}

void ProfileModel::RefreshScreen()
{
    if (s_OpenModel != nullptr && s_RefreshScreen != nullptr)
        s_RefreshScreen();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ProfileStatBookEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProfileStatBookEntry");
NUVEX_SCRIPT_FIELD(Game::ProfileStatBookEntry, m_FlagA);
NUVEX_SCRIPT_FIELD(Game::ProfileStatBookEntry, m_FlagB);
NUVEX_SCRIPT_FIELD(Game::ProfileStatBookEntry, m_First);
NUVEX_SCRIPT_FIELD(Game::ProfileStatBookEntry, m_Second);
NUVEX_SCRIPT_LIST(Game::ProfileStatBookEntry*);
NUVEX_SCRIPT_CLASS(Game::ProfileStatFixed, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProfileStatFixed");
NUVEX_SCRIPT_FIELD(Game::ProfileStatFixed, m_Values);
NUVEX_SCRIPT_CLASS(Game::ProfileStatBook, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProfileStatBook");
NUVEX_SCRIPT_FIELD(Game::ProfileStatBook, m_Fixed);
NUVEX_SCRIPT_FIELD(Game::ProfileStatBook, m_Entries);
NUVEX_SCRIPT_METHOD(Game::ProfileStatBook, Add);
NUVEX_SCRIPT_CLASS(Game::ProfileStatSet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProfileStatSet");
NUVEX_SCRIPT_FIELD(Game::ProfileStatSet, m_Book);
NUVEX_SCRIPT_FIELD(Game::ProfileStatSet, m_Pitching);
NUVEX_SCRIPT_FIELD(Game::ProfileStatSet, m_Batting);
NUVEX_SCRIPT_CLASS(Game::ProfileSlotValue, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProfileSlotValue");
NUVEX_SCRIPT_FIELD(Game::ProfileSlotValue, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::ProfileSlotValue, m_ValueC);
NUVEX_SCRIPT_FIELD(Game::ProfileSlotValue, m_ValueB);
NUVEX_SCRIPT_CLASS(Game::ProfileMatchOptions, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProfileMatchOptions");
NUVEX_SCRIPT_FIELD(Game::ProfileMatchOptions, m_O2);
NUVEX_SCRIPT_FIELD(Game::ProfileMatchOptions, m_O1);
NUVEX_SCRIPT_FIELD(Game::ProfileMatchOptions, m_O4);
NUVEX_SCRIPT_FIELD(Game::ProfileMatchOptions, m_O5);
NUVEX_SCRIPT_FIELD(Game::ProfileMatchOptions, m_O6);
NUVEX_SCRIPT_FIELD(Game::ProfileMatchOptions, m_O8);
NUVEX_SCRIPT_FIELD(Game::ProfileMatchOptions, m_O7);
NUVEX_SCRIPT_FIELD(Game::ProfileMatchOptions, m_O3);
NUVEX_SCRIPT_CLASS(Game::ProfileSettings, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProfileSettings");
NUVEX_SCRIPT_FIELD(Game::ProfileSettings, m_S1);
NUVEX_SCRIPT_FIELD(Game::ProfileSettings, m_S2);
NUVEX_SCRIPT_FIELD(Game::ProfileSettings, m_S4);
NUVEX_SCRIPT_FIELD(Game::ProfileSettings, m_S3);
NUVEX_SCRIPT_FIELD(Game::ProfileSettings, m_S5);
NUVEX_SCRIPT_FIELD(Game::ProfileSettings, m_S6);
NUVEX_SCRIPT_FIELD(Game::ProfileSettings, m_S7);
NUVEX_SCRIPT_FIELD(Game::ProfileSettings, m_S9);
NUVEX_SCRIPT_FIELD(Game::ProfileSettings, m_S8);
NUVEX_SCRIPT_FIELD(Game::ProfileSettings, m_S10);
NUVEX_SCRIPT_FIELD(Game::ProfileSettings, m_S11);
NUVEX_SCRIPT_CLASS(Game::ProfileExtra, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProfileExtra");
NUVEX_SCRIPT_FIELD(Game::ProfileExtra, m_Value);
NUVEX_SCRIPT_FIELD(Game::ProfileExtra, m_FirstKind);
NUVEX_SCRIPT_FIELD(Game::ProfileExtra, m_FirstValue);
NUVEX_SCRIPT_FIELD(Game::ProfileExtra, m_SecondKind);
NUVEX_SCRIPT_FIELD(Game::ProfileExtra, m_SecondValue);
NUVEX_SCRIPT_CLASS(Game::ProfileModel, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProfileModel");
NUVEX_SCRIPT_FIELD(Game::ProfileModel, m_Profile);
NUVEX_SCRIPT_FIELD(Game::ProfileModel, m_StatSetA);
NUVEX_SCRIPT_FIELD(Game::ProfileModel, m_StatSetB);
NUVEX_SCRIPT_FIELD(Game::ProfileModel, m_StatSets);
NUVEX_SCRIPT_FIELD(Game::ProfileModel, m_SlotValues);
NUVEX_SCRIPT_FIELD(Game::ProfileModel, m_ShownId);
NUVEX_SCRIPT_FIELD(Game::ProfileModel, m_ShownValue);
NUVEX_SCRIPT_FIELD(Game::ProfileModel, m_ModeStore);
NUVEX_SCRIPT_FIELD(Game::ProfileModel, m_MatchOptions);
NUVEX_SCRIPT_FIELD(Game::ProfileModel, m_Settings);
NUVEX_SCRIPT_FIELD(Game::ProfileModel, m_Extra);
NUVEX_SCRIPT_FIELD(Game::ProfileModel, m_EmblemId);
NUVEX_SCRIPT_FIELD(Game::ProfileModel, m_IconId);
NUVEX_SCRIPT_METHOD(Game::ProfileModel, GetOrCreate);
NUVEX_SCRIPT_METHOD(Game::ProfileModel, RefreshScreen);
