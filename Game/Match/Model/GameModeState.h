#pragma once
// GameModeState: which kind of game the player is in (the game mode, 1 to
// 8), its finer sub type (10 the match store's match, 11 the season's match,
// ...) and the match description that belongs to the mode. Screens and reply
// parsers set it when the player enters a mode; match code reads it instead
// of knowing where each mode keeps its match. Static, main thread only.
//
// This is the least the match code asks of it: the three fields with their
// accessors. Choosing the mode's match from its store when the mode is set
// belongs to the application flow, which fills it in.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchInfo;

class GameModeState : public ScriptingObject
{
public:
    static inline int32_t s_Mode = 0;
    static inline int32_t s_SubType = 0;
    // Not owned: it belongs to the store it was taken from.
    static inline MatchInfo* s_MatchInfo = nullptr;

    static int32_t get_Mode() { return s_Mode; }
    static void set_Mode(int32_t mode) { s_Mode = mode; }
    static int32_t get_SubType() { return s_SubType; }
    static void set_SubType(int32_t subType) { s_SubType = subType; }
    static MatchInfo* get_MatchInfo() { return s_MatchInfo; }
    static void set_MatchInfo(MatchInfo* info) { s_MatchInfo = info; }
    // Stores the mode, the sub type and the match as given.
    static void SetWithMatchInfo(MatchInfo* info, int32_t mode, int32_t subType)
    {
        s_Mode = mode;
        s_SubType = subType;
        s_MatchInfo = info;
    }
};
}  // namespace Game
