#pragma once
// The board missions' server records, plain classes whose constructors set
// nothing; the request parsers fill them.
// - MissionStateRecord: one mission chain's progress (the reply to request
//   8012): the chain id, its last claimed step, the progress.
// - MissionClaimReply: the reply to request 8014: the chains whose step
//   was claimed (MissionClaimResult: chain id, step) and the items granted
//   (MissionClaimGrant: item id, amount).
// - MissionClaimRequest: the body of request 8014, the steps claimed
//   (MissionClaimItem: chain id, step).
// - TrackedMissionRewardReply: the reply to request 8010, the reward of one
//   tracked mission: its group and mission id, a value always 0, the
//   experience gained, the experience and level before the reply and the
//   level after it, and the reward shown (a currency amount or an item).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class ItemEntry;

class MissionStateRecord : public ScriptingObject
{
public:
    int32_t m_ChainId;
    int32_t m_Step;
    int32_t m_Progress;
};

class MissionClaimResult : public ScriptingObject
{
public:
    int32_t m_ChainId;
    int32_t m_Step;
};

class MissionClaimGrant : public ScriptingObject
{
public:
    int32_t m_ItemId;
    int64_t m_Amount;
};

class MissionClaimReply : public ScriptingObject
{
public:
    ScriptingListOf<MissionClaimResult*>* m_Claims;
    ScriptingListOf<MissionClaimGrant*>* m_Grants;
};

class MissionClaimItem : public ScriptingObject
{
public:
    int32_t m_ChainId;
    int32_t m_Step;
};

class MissionClaimRequest : public ScriptingObject
{
public:
    ScriptingListOf<MissionClaimItem*>* m_Items;
};

class TrackedMissionRewardReply : public ScriptingObject
{
public:
    int32_t m_Group;
    int32_t m_MissionId;
    int32_t m_Zero;
    int64_t m_ExperienceGained;
    int64_t m_ExperienceBefore;
    int32_t m_LevelBefore;
    int32_t m_LevelAfter;
    ItemEntry* m_Reward;
};
}  // namespace Game
