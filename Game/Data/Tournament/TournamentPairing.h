#pragma once
// TournamentPairing: one match slot of a knockout bracket: its round (the
// group key), its number within the round, the two sides' bracket slots,
// the score, the winner and how the result came about. Made by the server
// protocol's pairing reader, changed afterwards by the result push.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class TournamentPairing : public ScriptingObject
{
public:
    // Result kinds 1 to 3 show their text under both scores; kind 4 only
    // under a side whose extra number is above 0.
    static constexpr int32_t kResultKindFirstTextId = 950137;
    static constexpr int32_t kResultKindExtraOnly = 4;
    static constexpr int32_t kStatePlaying = 1;
    static constexpr int32_t kStateFinished = 2;

    int32_t m_GroupKey;
    int32_t m_PairingId;
    int32_t m_State;
    int32_t m_Phase;
    int32_t m_SlotA;
    int32_t m_SlotB;
    int32_t m_ScoreA;
    int32_t m_ScoreB;
    int32_t m_Winner;
    int32_t m_ResultKind;
    int32_t m_ExtraA;
    int32_t m_ExtraB;
    bool m_IsOwn;

    int32_t get_GroupKey() { return m_GroupKey; }
    void set_GroupKey(int32_t value) { m_GroupKey = value; }
    int32_t get_PairingId() { return m_PairingId; }
    void set_PairingId(int32_t value) { m_PairingId = value; }
    int32_t get_State() { return m_State; }
    void set_State(int32_t value) { m_State = value; }
    int32_t get_Phase() { return m_Phase; }
    void set_Phase(int32_t value) { m_Phase = value; }
    int32_t get_SlotA() { return m_SlotA; }
    void set_SlotA(int32_t value) { m_SlotA = value; }
    int32_t get_SlotB() { return m_SlotB; }
    void set_SlotB(int32_t value) { m_SlotB = value; }
    int32_t get_ScoreA() { return m_ScoreA; }
    void set_ScoreA(int32_t value) { m_ScoreA = value; }
    int32_t get_ScoreB() { return m_ScoreB; }
    void set_ScoreB(int32_t value) { m_ScoreB = value; }
    int32_t get_Winner() { return m_Winner; }
    void set_Winner(int32_t value) { m_Winner = value; }
    int32_t get_ResultKind() { return m_ResultKind; }
    void set_ResultKind(int32_t value) { m_ResultKind = value; }
    int32_t get_ExtraA() { return m_ExtraA; }
    void set_ExtraA(int32_t value) { m_ExtraA = value; }
    int32_t get_ExtraB() { return m_ExtraB; }
    void set_ExtraB(int32_t value) { m_ExtraB = value; }
    bool get_IsOwn() { return m_IsOwn; }
    void set_IsOwn(bool value) { m_IsOwn = value; }

    bool IsFinished() { return m_State == kStateFinished; }
    // 0 without a winner (below 1); else the side that is not the winner.
    int32_t GetLoser();
    // Keys, state, slots, scores and winner to 0; phase, result kind,
    // extras and the own flag stay.
    void Clear();
    // Everything but the result kind and the extras; null changes nothing.
    void CopyFrom(TournamentPairing* source);
    // Winner and scores; the pairing is finished.
    void SetResult(int32_t winner, int32_t scoreA, int32_t scoreB);
    void SetResultDetail(int32_t kind, int32_t extraA, int32_t extraB);
    void SetPhase(int32_t phase) { m_Phase = phase; }
    // The result text id under side A (sideB false) or side B, 0 for none.
    int32_t GetResultTextId(bool sideB);
};
}  // namespace Game
