#pragma once
// The fielder group's companions that a received online play drives, in
// their least forms: each keeps what it was last given, which the
// presentation and the play code read once they land.
//
// BallTracker: the ball the group follows. BallView: the presentation's
// follow of a throw, a catch, a pick-up or a handled ball, and its release.
// ThrowReceiver: the reception of a peer's throw. CatchHandler: a peer's
// catch and its current record. BallHandler: a ball picked up (active until
// done). FielderTargets: the last run target set for a ball.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class CatchRecord;
class FieldBall;
class ThrowRecord;

class BallTracker : public ScriptingObject
{
public:
    FieldBall* m_Ball;
    virtual void Track(FieldBall* ball) { m_Ball = ball; }
};

class BallView : public ScriptingObject
{
public:
    // 0 none, 1 throw, 2 catch, 3 pick-up, 4 handled.
    int32_t m_FollowKind;
    ScriptingObject* m_Followed;
    FieldBall* m_Released;

    virtual void FollowThrow(ThrowRecord* record);
    virtual void FollowCatch(CatchRecord* record);
    virtual void FollowPickup(FieldBall* ball);
    virtual void FollowHandled(FieldBall* ball);
    virtual void Release(FieldBall* ball) { m_Released = ball; }
};

class ThrowReceiver : public ScriptingObject
{
public:
    int32_t m_BallId;
    int32_t m_SecondBallId;
    int32_t m_Base;
    bool m_Flag1;
    bool m_Flag3;
    bool m_ContextFlag;
    int32_t m_ReceiverKey;
    float m_ArrivalTime;
    bool m_Set;

    virtual void Setup(int32_t ballId, int32_t secondBallId, int32_t base, bool flag1, bool flag3, bool contextFlag, int32_t receiverKey,
                       float arrivalTime);
};

class CatchHandler : public ScriptingObject
{
public:
    int32_t m_BallId;
    CatchRecord* m_Current;

    // The current catch becomes a record of these values (its ball is the
    // group's ball of that id, when there is one).
    virtual void Setup(FieldBall* ball, int32_t ballId, int32_t mode, int32_t code, float startTime, float catchTime, NuvexEngine::Vector3 from,
                       NuvexEngine::Vector3 to);
    CatchRecord* get_Current() { return m_Current; }
};

class BallHandler : public ScriptingObject
{
public:
    bool m_Active;
    bool m_Done;
    FieldBall* m_Ball;
    int32_t m_Action;
    int32_t m_Position;
    float m_X;
    float m_Y;

    // The ball picked up by the fielder at the position: active, not done.
    virtual void Pickup(FieldBall* ball, int32_t action, int32_t position, float x, float y);
    bool get_IsActive() { return m_Active; }
    bool get_IsDone() { return m_Done; }
    void MarkDone() { m_Done = true; }
    FieldBall* get_Ball() { return m_Ball; }
};

class FielderTargets : public ScriptingObject
{
public:
    int32_t m_BallId;
    int32_t m_Kind;
    int32_t m_Extra;
    float m_Time;
    float m_Distance;
    NuvexEngine::Vector3 m_Point;
    int32_t m_SetCount;

    virtual void Set(int32_t ballId, int32_t kind, int32_t extra, float time, float distance, NuvexEngine::Vector3 point);
};

// The companions of one fielder group, made together.
class FieldingCompanions : public ScriptingObject
{
public:
    BallTracker* m_Tracker;
    BallView* m_View;
    ThrowReceiver* m_Receiver;
    CatchHandler* m_CatchHandler;
    BallHandler* m_BallHandler;
    FielderTargets* m_Targets;

    void Construct();
};
}  // namespace Game
