#include "Game/Data/Tournament/TournamentExtra.h"

namespace Game
{
void TournamentValues::Construct(int32_t value1, int32_t value2, int32_t value3)
{
    ScriptingObject::Construct();
    m_Value1 = value1;
    m_Value2 = value2;
    m_Value3 = value3;
    m_Value4 = 0;
}

TournamentValues* TournamentValues::Create(int32_t value1, int32_t value2, int32_t value3)
{
    TournamentValues* values = ScriptNew<TournamentValues>();
    values->Construct(value1, value2, value3);
    return values;
}

void TournamentExtra::Construct()
{
    ScriptingObject::Construct();
    m_Values = TournamentValues::Create(0, 0, 0);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TournamentValues, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentValues");
NUVEX_SCRIPT_FIELD(Game::TournamentValues, m_Value1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentValues, m_Value2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentValues, m_Value3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentValues, m_Value4, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::TournamentValues, static_cast<void (Game::TournamentValues::*)(int32_t, int32_t, int32_t)>(&Game::TournamentValues::Construct));
NUVEX_SCRIPT_METHOD(Game::TournamentValues, get_Value1);
NUVEX_SCRIPT_METHOD(Game::TournamentValues, set_Value1);
NUVEX_SCRIPT_METHOD(Game::TournamentValues, get_Value2);
NUVEX_SCRIPT_METHOD(Game::TournamentValues, set_Value2);
NUVEX_SCRIPT_METHOD(Game::TournamentValues, get_Value3);
NUVEX_SCRIPT_METHOD(Game::TournamentValues, set_Value3);
NUVEX_SCRIPT_METHOD(Game::TournamentValues, get_Value4);
NUVEX_SCRIPT_METHOD(Game::TournamentValues, set_Value4);

NUVEX_SCRIPT_CLASS(Game::TournamentExtra, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentExtra");
NUVEX_SCRIPT_FIELD(Game::TournamentExtra, m_Value1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentExtra, m_Value2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentExtra, m_Value3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentExtra, m_Link, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentExtra, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TournamentExtra, get_Value1);
NUVEX_SCRIPT_METHOD(Game::TournamentExtra, set_Value1);
NUVEX_SCRIPT_METHOD(Game::TournamentExtra, get_Value2);
NUVEX_SCRIPT_METHOD(Game::TournamentExtra, set_Value2);
NUVEX_SCRIPT_METHOD(Game::TournamentExtra, get_Value3);
NUVEX_SCRIPT_METHOD(Game::TournamentExtra, set_Value3);
NUVEX_SCRIPT_METHOD(Game::TournamentExtra, get_Link);
NUVEX_SCRIPT_METHOD(Game::TournamentExtra, set_Link);
NUVEX_SCRIPT_METHOD(Game::TournamentExtra, get_Values);
