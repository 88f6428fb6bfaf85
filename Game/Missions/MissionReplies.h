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
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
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
}  // namespace Game
