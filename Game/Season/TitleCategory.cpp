#include "Game/Season/TitleCategory.h"
#include "Game/Data/Players/StatLines.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void TitleRankEntry::Construct(int32_t code, StatLineBase* line, int32_t rank, bool userTeam)
{
    ScriptingObject::Construct();
    m_Code = code;
    m_Line = line;
    m_Rank = rank;
    m_UserTeam = userTeam;
}

int32_t TitleRankEntry::GetPlayerInstanceId()
{
    return ScriptNotNull(m_Line)->get_InstanceId();
}

int32_t TitleRankEntry::GetTeamId()
{
    return ScriptNotNull(m_Line)->get_TeamId();
}

int32_t TitleRankEntry::CompareEntries(TitleRankEntry* a, TitleRankEntry* b)
{
    if (a->m_Rank != b->m_Rank)
        return a->m_Rank < b->m_Rank ? -1 : 1;
    if (a->m_UserTeam != b->m_UserTeam)
        return a->m_UserTeam ? -1 : 1;
    return 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TitleRankEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TitleRankEntry");
NUVEX_SCRIPT_FIELD(Game::TitleRankEntry, m_Code);
NUVEX_SCRIPT_FIELD(Game::TitleRankEntry, m_Line);
NUVEX_SCRIPT_FIELD(Game::TitleRankEntry, m_Rank);
NUVEX_SCRIPT_FIELD(Game::TitleRankEntry, m_UserTeam);
NUVEX_SCRIPT_METHOD_AS(Game::TitleRankEntry, ".ctor",
                       static_cast<void (Game::TitleRankEntry::*)(int32_t, Game::StatLineBase*, int32_t, bool)>(&Game::TitleRankEntry::Construct));
NUVEX_SCRIPT_METHOD(Game::TitleRankEntry, get_Code);
NUVEX_SCRIPT_METHOD(Game::TitleRankEntry, get_Line);
NUVEX_SCRIPT_METHOD(Game::TitleRankEntry, get_Rank);
NUVEX_SCRIPT_METHOD(Game::TitleRankEntry, get_UserTeam);
NUVEX_SCRIPT_METHOD(Game::TitleRankEntry, GetPlayerInstanceId);
NUVEX_SCRIPT_METHOD(Game::TitleRankEntry, GetTeamId);
NUVEX_SCRIPT_METHOD(Game::TitleRankEntry, CompareEntries);
NUVEX_SCRIPT_LIST(Game::TitleRankEntry*);

NUVEX_SCRIPT_CLASS(Game::TitleCategoryDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TitleCategory`1",
                   kScriptingClassGenericDefinition);

// The two instances the leaders use: over batter lines and over pitcher lines.
#define NUVEX_TITLE_CATEGORY_INSTANCE(L) \
    NUVEX_SCRIPT_CLASS(Game::TitleCategory<L>, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TitleCategory`1", \
                       kScriptingClassGenericInstance); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::TitleCategory<L>, Game::TitleCategoryDefinition, L*); \
    NUVEX_SCRIPT_FIELD(Game::TitleCategory<L>, m_Code); \
    NUVEX_SCRIPT_FIELD(Game::TitleCategory<L>, m_Entries); \
    NUVEX_SCRIPT_FIELD(Game::TitleCategory<L>, m_QualifiedOnly); \
    NUVEX_SCRIPT_METHOD(Game::TitleCategory<L>, get_Code); \
    NUVEX_SCRIPT_METHOD(Game::TitleCategory<L>, get_QualifiedOnly); \
    NUVEX_SCRIPT_METHOD(Game::TitleCategory<L>, get_Entries); \
    NUVEX_SCRIPT_METHOD(Game::TitleCategory<L>, get_Count); \
    NUVEX_SCRIPT_METHOD(Game::TitleCategory<L>, Add); \
    NUVEX_SCRIPT_METHOD(Game::TitleCategory<L>, Clear); \
    NUVEX_SCRIPT_METHOD(Game::TitleCategory<L>, GetAt); \
    NUVEX_SCRIPT_METHOD(Game::TitleCategory<L>, GetFirst); \
    NUVEX_SCRIPT_METHOD(Game::TitleCategory<L>, SortEntries)

NUVEX_TITLE_CATEGORY_INSTANCE(Game::BatterStatLine);
NUVEX_TITLE_CATEGORY_INSTANCE(Game::PitcherStatLine);
NUVEX_SCRIPT_LIST(Game::TitleCategory<Game::BatterStatLine>*);
NUVEX_SCRIPT_LIST(Game::TitleCategory<Game::PitcherStatLine>*);
