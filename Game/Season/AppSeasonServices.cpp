#include "Game/Season/AppSeasonServices.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void BracketGameRow::Construct(int32_t round, int32_t index, int32_t seatA, int32_t seatB)
{
    ScriptingObject::Construct();
    m_Round = round;
    m_Index = index;
    m_SeatA = seatA;
    m_SeatB = seatB;
}

int32_t AppSettings::GetValue(int32_t index)
{
    if (s_Values == nullptr || index < 0 || index >= s_Values->Length())
        return 0;
    return (*s_Values)[index];
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BracketGameRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BracketGameRow");
NUVEX_SCRIPT_FIELD(Game::BracketGameRow, m_Round);
NUVEX_SCRIPT_FIELD(Game::BracketGameRow, m_Index);
NUVEX_SCRIPT_FIELD(Game::BracketGameRow, m_SeatA);
NUVEX_SCRIPT_FIELD(Game::BracketGameRow, m_SeatB);
NUVEX_SCRIPT_METHOD_AS(Game::BracketGameRow, ".ctor",
                       static_cast<void (Game::BracketGameRow::*)(int32_t, int32_t, int32_t, int32_t)>(&Game::BracketGameRow::Construct));
NUVEX_SCRIPT_LIST(Game::BracketGameRow*);
NUVEX_SCRIPT_CLASS(Game::BracketTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BracketTable");
NUVEX_SCRIPT_STATIC_FIELD(Game::BracketTable, s_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::BracketTable, get_Rows);
NUVEX_SCRIPT_METHOD(Game::BracketTable, SetRows);
NUVEX_SCRIPT_CLASS(Game::AppSettings, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AppSettings");
NUVEX_SCRIPT_STATIC_FIELD(Game::AppSettings, s_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::AppSettings, GetValue);
NUVEX_SCRIPT_METHOD(Game::AppSettings, SetValues);
NUVEX_SCRIPT_CLASS(Game::AppSeason, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AppSeason");
NUVEX_SCRIPT_STATIC_FIELD(Game::AppSeason, s_UserRosterStore, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::AppSeason, GetUserRosterStore);
NUVEX_SCRIPT_METHOD(Game::AppSeason, SetUserRosterStore);
