#include "Game/Data/OwnedItem.h"
#include "Game/Data/ExpireTimer.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void OwnedItem::Construct()
{
    ScriptingObject::Construct();
    m_Timer = ScriptNew<ExpireTimer>();
}

void OwnedItem::Init(int32_t id, bool active, bool timeLimited, int32_t value, int32_t seconds)
{
    m_Id = id;
    Setup(active, timeLimited, value, seconds);
}

void OwnedItem::Setup(bool active, bool timeLimited, int32_t value, int32_t seconds)
{
    m_IsActive = active;
    m_IsTimeLimited = timeLimited;
    m_Value = value;
    m_LimitSeconds = seconds;
    if (active && timeLimited)
        m_Timer->Start(seconds);
}

bool OwnedItem::IsExpired()
{
    return m_IsTimeLimited && m_IsActive && m_Timer->IsExpired();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::OwnedItem, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OwnedItem");
NUVEX_SCRIPT_FIELD(Game::OwnedItem, m_Id, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::OwnedItem, m_IsActive, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::OwnedItem, m_IsTimeLimited, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::OwnedItem, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::OwnedItem, m_LimitSeconds, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::OwnedItem, m_Timer, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::OwnedItem, m_IsSelectable, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::OwnedItem, m_IsSelected, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::OwnedItem, get_Id);
NUVEX_SCRIPT_METHOD(Game::OwnedItem, get_IsActive);
NUVEX_SCRIPT_METHOD(Game::OwnedItem, get_IsTimeLimited);
NUVEX_SCRIPT_METHOD(Game::OwnedItem, get_Value);
NUVEX_SCRIPT_METHOD(Game::OwnedItem, get_LimitSeconds);
NUVEX_SCRIPT_METHOD(Game::OwnedItem, get_Timer);
NUVEX_SCRIPT_METHOD(Game::OwnedItem, get_IsSelectable);
NUVEX_SCRIPT_METHOD(Game::OwnedItem, get_IsSelected);
NUVEX_SCRIPT_METHOD(Game::OwnedItem, Init);
NUVEX_SCRIPT_METHOD(Game::OwnedItem, Setup);
NUVEX_SCRIPT_METHOD(Game::OwnedItem, SetSelected);
NUVEX_SCRIPT_METHOD(Game::OwnedItem, IsExpired);
