#include "Game/Net/ClubProfileRecords.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/UserProfile.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void ClubProfileEntry::Construct()
{
    ScriptingObject::Construct();
    m_ProfileValueA = 0;
    m_ProfileValueB = 0;
    m_ProfileValueC = 0;
    m_ProfileValueD = 0;
    m_ProfileValueE = 0;
    m_ProfileValueF = 0;
}

void ClubProfileView::Construct()
{
    ScriptingObject::Construct();
    m_Profile = ScriptNew<UserProfile>();
    m_Players = ScriptNew<PlayerStore>();
    m_KindThreeEntry = nullptr;
    m_KindFourEntry = nullptr;
    m_ByteValue = 0;
    m_Value1 = 0;
    m_PairValue = 0;
    m_PairByte = 0;
    m_Value2 = 0;
    m_Value3 = 0;
    m_Value4 = 0;
    m_Value5 = 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ClubProfileEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ClubProfileEntry");
NUVEX_SCRIPT_FIELD(Game::ClubProfileEntry, m_ProfileValueA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileEntry, m_ProfileValueB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileEntry, m_ProfileValueC, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileEntry, m_ProfileValueD, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileEntry, m_ProfileValueE, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileEntry, m_ProfileValueF, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::ClubProfileView, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ClubProfileView");
NUVEX_SCRIPT_FIELD(Game::ClubProfileView, m_Profile, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileView, m_Players, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileView, m_KindThreeEntry, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileView, m_KindFourEntry, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileView, m_ByteValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileView, m_Value1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileView, m_PairValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileView, m_PairByte, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileView, m_Value2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileView, m_Value3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileView, m_Value4, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubProfileView, m_Value5, kScriptingFieldPrivate);
