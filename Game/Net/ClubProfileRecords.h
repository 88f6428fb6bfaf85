#pragma once
// The club of another user as its profile reply (7733) shows it: the
// user's profile (id, login value, name), the club's players in a store of
// their own (never the signed-in user's), the ranked summaries of the two
// ranked modes and a few values in the reply's own numbering. Made by the
// parser only from a successful reply. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerStore;
class UserProfile;

// A ranked summary of the profile: six values in declaration order A to F
// (the reply carries them in the order B, D, C, A, E, -, F).
class ClubProfileEntry : public ScriptingObject
{
public:
    int32_t m_ProfileValueA;
    int32_t m_ProfileValueB;
    int32_t m_ProfileValueC;
    int32_t m_ProfileValueD;
    int32_t m_ProfileValueE;
    int32_t m_ProfileValueF;

    void Construct();
};

class ClubProfileView : public ScriptingObject
{
public:
    UserProfile* m_Profile;
    PlayerStore* m_Players;
    ClubProfileEntry* m_KindThreeEntry;  // null without one
    ClubProfileEntry* m_KindFourEntry;   // null without one
    int32_t m_ByteValue;
    int32_t m_Value1;
    int32_t m_PairValue;
    int32_t m_PairByte;
    int32_t m_Value2;
    int32_t m_Value3;
    int32_t m_Value4;
    int32_t m_Value5;

    // A new profile and a new empty store; no entries; values 0.
    void Construct();
};
}  // namespace Game
