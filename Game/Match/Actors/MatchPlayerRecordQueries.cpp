// MatchPlayer's reads of its stored record and of its match statistics
// (the player's field state).
#include "Game/Data/LocalizedText.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
ScriptingStringPtr MatchPlayer::GetName() { return ScriptNotNull(m_Record)->get_Name(); }

int32_t MatchPlayer::GetPersonId() { return m_Record != nullptr ? m_Record->get_PersonId() : 0; }

int32_t MatchPlayer::GetRowCodeValue() { return m_Record != nullptr ? LocalizedText::GetRowValue(m_Record->get_RowCode()) : 0; }

int32_t MatchPlayer::GetConditionValue() { return ScriptNotNull(m_Record)->get_Condition(); }

ScriptingObject* MatchPlayer::GetRecordDetail() { return m_Record != nullptr ? m_Record->m_Extra : nullptr; }

BatterStatLine* MatchPlayer::GetFieldBattingLine() { return m_Stats != nullptr ? m_Stats->m_Batting : nullptr; }

PitcherStatLine* MatchPlayer::GetFieldPitchingLine() { return m_Stats != nullptr ? m_Stats->m_Pitching : nullptr; }

PlayerMatchStats* MatchPlayer::GetFieldFacedStats() { return m_Stats != nullptr ? m_Stats->m_Faced : nullptr; }

PitchingStaff* MatchPlayer::GetFieldStaff() { return m_Stats != nullptr ? m_Stats->m_Team : nullptr; }

bool MatchPlayer::IsFieldLineupPending() { return m_Stats != nullptr && m_Stats->m_LineupPending; }
}  // namespace Game

NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_AuxValue);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_FatigueMark);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, GetName);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, GetPersonId);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, GetRowCodeValue);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, GetConditionValue);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, GetRecordDetail);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, get_AuxValue);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, set_AuxValue);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, get_FatigueMark);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, set_FatigueMark);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, get_FieldState);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, GetFieldBattingLine);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, GetFieldPitchingLine);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, GetFieldFacedStats);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, GetFieldStaff);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, IsFieldLineupPending);
