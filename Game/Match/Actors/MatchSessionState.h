#pragma once
// MatchSessionState: the session of matches the user is playing. The match
// reads its current record's flag and mode values (the starter threshold of
// the pitching decisions). The session owner fills the record; a new state
// holds an empty one, so that a match always has a record to read.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class MatchSessionRecord : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, FlagValue)
    NUVEX_MATCH_PROPERTY(int32_t, ModeValue)
};

class MatchSessionState : public Singleton<MatchSessionState>
{
public:
    NUVEX_MATCH_PROPERTY(MatchSessionRecord*, Current)

    void Construct();
};
}  // namespace Game
