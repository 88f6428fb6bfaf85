#include "Game/Data/Tournament/TournamentPairing.h"

namespace Game
{
int32_t TournamentPairing::GetLoser()
{
    if (m_Winner < 1)
        return 0;
    return m_Winner == m_SlotA ? m_SlotB : m_SlotA;
}

void TournamentPairing::Clear()
{
    m_GroupKey = 0;
    m_PairingId = 0;
    m_State = 0;
    m_SlotA = 0;
    m_SlotB = 0;
    m_ScoreA = 0;
    m_ScoreB = 0;
    m_Winner = 0;
}

void TournamentPairing::CopyFrom(TournamentPairing* source)
{
    if (source == nullptr)
        return;
    m_GroupKey = source->m_GroupKey;
    m_PairingId = source->m_PairingId;
    m_State = source->m_State;
    m_Phase = source->m_Phase;
    m_SlotA = source->m_SlotA;
    m_SlotB = source->m_SlotB;
    m_ScoreA = source->m_ScoreA;
    m_ScoreB = source->m_ScoreB;
    m_IsOwn = source->m_IsOwn;
    m_Winner = source->m_Winner;
}

void TournamentPairing::SetResult(int32_t winner, int32_t scoreA, int32_t scoreB)
{
    m_Winner = winner;
    m_ScoreA = scoreA;
    m_ScoreB = scoreB;
    m_State = kStateFinished;
}

void TournamentPairing::SetResultDetail(int32_t kind, int32_t extraA, int32_t extraB)
{
    m_ResultKind = kind;
    m_ExtraA = extraA;
    m_ExtraB = extraB;
}

int32_t TournamentPairing::GetResultTextId(bool sideB)
{
    if (m_ResultKind < 1 || m_ResultKind > kResultKindExtraOnly)
        return 0;
    if (m_ResultKind == kResultKindExtraOnly && (sideB ? m_ExtraB : m_ExtraA) <= 0)
        return 0;
    return kResultKindFirstTextId + m_ResultKind - 1;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TournamentPairing, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentPairing");
NUVEX_SCRIPT_FIELD(Game::TournamentPairing, m_GroupKey, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentPairing, m_PairingId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentPairing, m_State, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentPairing, m_Phase, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentPairing, m_SlotA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentPairing, m_SlotB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentPairing, m_ScoreA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentPairing, m_ScoreB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentPairing, m_Winner, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentPairing, m_ResultKind, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentPairing, m_ExtraA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentPairing, m_ExtraB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentPairing, m_IsOwn, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, get_GroupKey);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, set_GroupKey);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, get_PairingId);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, set_PairingId);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, get_State);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, set_State);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, get_Phase);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, set_Phase);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, get_SlotA);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, set_SlotA);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, get_SlotB);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, set_SlotB);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, get_ScoreA);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, set_ScoreA);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, get_ScoreB);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, set_ScoreB);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, get_Winner);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, set_Winner);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, get_ResultKind);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, set_ResultKind);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, get_ExtraA);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, set_ExtraA);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, get_ExtraB);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, set_ExtraB);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, get_IsOwn);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, set_IsOwn);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, IsFinished);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, GetLoser);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, Clear);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, CopyFrom);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, SetResult);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, SetResultDetail);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, SetPhase);
NUVEX_SCRIPT_METHOD(Game::TournamentPairing, GetResultTextId);
NUVEX_SCRIPT_LIST(Game::TournamentPairing*);
