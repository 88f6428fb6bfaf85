#include "Game/Data/GroupModel.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void GroupModel::SetGroupId(int32_t id)
{
    m_GroupId = id;
    m_IsMember = id > 0;
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::GroupModel);
NUVEX_SCRIPT_CLASS(Game::GroupModel, Game::Singleton<Game::GroupModel>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GroupModel");
NUVEX_SCRIPT_FIELD(Game::GroupModel, m_GroupId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::GroupModel, m_IsMember, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::GroupModel, SetGroupId);
NUVEX_SCRIPT_METHOD(Game::GroupModel, GetGroupId);
NUVEX_SCRIPT_METHOD(Game::GroupModel, get_IsMember);
