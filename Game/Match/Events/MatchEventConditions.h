#pragma once
// The conditions of the voice reactions: whether a reaction row may be said
// in the match situation at hand. The director gathers the situation into
// MatchEventFacts once per event; each row's condition kind and parameter
// are then tested against it. Plain C++, main thread.
#include <cstdint>

namespace Game
{
struct MatchEventFacts
{
    int32_t variantId = 0;           // the match rules' variant id
    bool userBatting = false;        // the user's side is at bat
    bool awayIsUser = false;         // the away side is the user's
    int32_t halfRuns = 0;            // runs of the batting side this half-inning
    int32_t inning = 0;
    int32_t half = 0;                // 0 top, 1 bottom
    int32_t homeScore = 0;
    int32_t awayScore = 0;
    int32_t outs = 0;
    int32_t balls = 0;
    int32_t strikes = 0;
    bool runnerOn[3] = {false, false, false};  // fielding positions 11, 12, 13
    int32_t runnerCount = 0;         // runners on first to third
    int32_t flaggedRunners = 0;      // of them, those whose mover flag is set
    int32_t situationCode = 0;
    bool situationFlag = false;      // the state's own situation flag
    int32_t stepValue = 4;           // its reset value
    int32_t playType = 5;            // 5: cleared
    int32_t subCode = 0;
    bool baseFlag[3] = {false, false, false};   // first, second, third
    float hitAngle = 0.0f;           // horizontal direction, degrees, 0 to centre
    float launchAngle = 0.0f;        // degrees
    float hitSpeed = 0.0f;
    float hitDistance = 0.0f;
    int32_t ballState = 0;           // 2: in play
    bool firstSegmentFlag = false;   // the flag of the ball trajectory's first segment
    // The director's own values.
    int32_t triggerValue = 0;
    int32_t presentationType = 0;
    int32_t presentationSubType = 0;
    bool directorFlag = false;       // set from a received match message
};

class MatchEventConditions
{
public:
    // A short batted ball (kind 20) and a deep one (kinds 18, 20).
    static constexpr float kShortHitDistance = 70.0f;
    static constexpr float kDeepHitDistance = 90.0f;

    // How many times a row of this kind and parameter joins the candidate
    // list: 0 when its condition fails, 1 when it holds, 2 for a kind-10
    // row matching both ways.
    static int32_t Matches(int32_t kind, int32_t param, const MatchEventFacts& facts);
    static bool Holds(int32_t kind, int32_t param, const MatchEventFacts& facts) { return Matches(kind, param, facts) > 0; }
};
}  // namespace Game
