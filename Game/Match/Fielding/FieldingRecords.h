#pragma once
// The records of the fielding engine that an online match carries to the
// other device, in their least forms: a ball of the play (FieldBall), a
// planned throw and the context of its reception (ThrowRecord,
// ThrowContext), a catch (CatchRecord) and a fielder's run target
// (FielderTarget). The fielding play code fills them; the relay writes
// them field by field (Game/Match/Online/MatchNetRelay.cpp).
//
// A fielder is named by its key (an int32 the two devices share), a ball by
// its id (sent as one byte).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
// One ball object of a fielding play: its id, its state and the play-clock
// time of its last state change.
class FieldBall : public ScriptingObject
{
public:
    // The event of a dead ball.
    static constexpr int32_t kBallDeadEvent = 1;

    int32_t m_Id;
    int32_t m_State;
    float m_Time;
    // The last event triggered on the ball and its value.
    int32_t m_LastEvent;
    int32_t m_LastEventValue;

    using ScriptingObject::Construct;
    void Construct(int32_t id);
    int32_t get_Id() { return m_Id; }
    // Raises an event of the ball (the presentation and the play code listen).
    virtual void Trigger(int32_t event, int32_t value);
};

// A throw: from the holder of the first ball to a base, with its target,
// timing values and flags.
class ThrowRecord : public ScriptingObject
{
public:
    FieldBall* m_Ball;
    FieldBall* m_SecondBall;
    int32_t m_Base;
    NuvexEngine::Vector3 m_Target;
    float m_StartTime;
    float m_Value2;
    float m_FlightTime;
    float m_Value4;
    float m_Value5;
    float m_Value6;
    bool m_Flag1;
    bool m_Flag2;
    bool m_Flag3;
    int32_t m_FielderKey;
};

// The reception side of a throw: its flag and the receiving fielder.
class ThrowContext : public ScriptingObject
{
public:
    bool m_Flag;
    int32_t m_ReceiverKey;
};

// A catch of a ball: its mode and code, start and catch times, and the
// points it runs from and to.
class CatchRecord : public ScriptingObject
{
public:
    FieldBall* m_Ball;
    int32_t m_Mode;
    float m_StartTime;
    float m_CatchTime;
    NuvexEngine::Vector3 m_From;
    NuvexEngine::Vector3 m_To;
    int32_t m_Code;
};

// Where a fielder runs for a ball: its kind, time, distance and point.
class FielderTarget : public ScriptingObject
{
public:
    FieldBall* m_Ball;
    int32_t m_Kind;
    float m_Time;
    float m_Distance;
    NuvexEngine::Vector3 m_Point;
};
}  // namespace Game
