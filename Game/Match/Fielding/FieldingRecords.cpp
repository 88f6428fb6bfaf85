#include "Game/Match/Fielding/FieldingRecords.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void FieldBall::Construct(int32_t id)
{
    ScriptingObject::Construct();
    m_Id = id;
}

void FieldBall::Trigger(int32_t event, int32_t value)
{
    m_LastEvent = event;
    m_LastEventValue = value;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FieldBall, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldBall");
NUVEX_SCRIPT_CLASS(Game::ThrowRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThrowRecord");
NUVEX_SCRIPT_FIELD(Game::ThrowRecord, m_Ball);
NUVEX_SCRIPT_FIELD(Game::ThrowRecord, m_SecondBall);
NUVEX_SCRIPT_CLASS(Game::ThrowContext, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThrowContext");
NUVEX_SCRIPT_CLASS(Game::CatchRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CatchRecord");
NUVEX_SCRIPT_FIELD(Game::CatchRecord, m_Ball);
NUVEX_SCRIPT_CLASS(Game::FielderTarget, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FielderTarget");
NUVEX_SCRIPT_FIELD(Game::FielderTarget, m_Ball);
