#include "Game/Missions/MissionReplies.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(Game::MissionStateRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionStateRecord");
NUVEX_SCRIPT_FIELD(Game::MissionStateRecord, m_ChainId);
NUVEX_SCRIPT_FIELD(Game::MissionStateRecord, m_Step);
NUVEX_SCRIPT_FIELD(Game::MissionStateRecord, m_Progress);
NUVEX_SCRIPT_LIST(Game::MissionStateRecord*);
NUVEX_SCRIPT_CLASS(Game::MissionClaimResult, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionClaimResult");
NUVEX_SCRIPT_FIELD(Game::MissionClaimResult, m_ChainId);
NUVEX_SCRIPT_FIELD(Game::MissionClaimResult, m_Step);
NUVEX_SCRIPT_LIST(Game::MissionClaimResult*);
NUVEX_SCRIPT_CLASS(Game::MissionClaimGrant, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionClaimGrant");
NUVEX_SCRIPT_FIELD(Game::MissionClaimGrant, m_ItemId);
NUVEX_SCRIPT_FIELD(Game::MissionClaimGrant, m_Amount);
NUVEX_SCRIPT_LIST(Game::MissionClaimGrant*);
NUVEX_SCRIPT_CLASS(Game::MissionClaimReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionClaimReply");
NUVEX_SCRIPT_FIELD(Game::MissionClaimReply, m_Claims);
NUVEX_SCRIPT_FIELD(Game::MissionClaimReply, m_Grants);
NUVEX_SCRIPT_CLASS(Game::MissionClaimItem, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionClaimItem");
NUVEX_SCRIPT_FIELD(Game::MissionClaimItem, m_ChainId);
NUVEX_SCRIPT_FIELD(Game::MissionClaimItem, m_Step);
NUVEX_SCRIPT_LIST(Game::MissionClaimItem*);
NUVEX_SCRIPT_CLASS(Game::MissionClaimRequest, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionClaimRequest");
NUVEX_SCRIPT_FIELD(Game::MissionClaimRequest, m_Items);
NUVEX_SCRIPT_CLASS(Game::TrackedMissionRewardReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TrackedMissionRewardReply");
NUVEX_SCRIPT_FIELD(Game::TrackedMissionRewardReply, m_Group);
NUVEX_SCRIPT_FIELD(Game::TrackedMissionRewardReply, m_MissionId);
NUVEX_SCRIPT_FIELD(Game::TrackedMissionRewardReply, m_Zero);
NUVEX_SCRIPT_FIELD(Game::TrackedMissionRewardReply, m_ExperienceGained);
NUVEX_SCRIPT_FIELD(Game::TrackedMissionRewardReply, m_ExperienceBefore);
NUVEX_SCRIPT_FIELD(Game::TrackedMissionRewardReply, m_LevelBefore);
NUVEX_SCRIPT_FIELD(Game::TrackedMissionRewardReply, m_LevelAfter);
NUVEX_SCRIPT_FIELD(Game::TrackedMissionRewardReply, m_Reward);
