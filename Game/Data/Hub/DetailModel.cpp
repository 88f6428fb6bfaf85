#include "Game/Data/Hub/DetailModel.h"
#include "Game/Data/CategoryCatalog.h"
#include "Game/UI/DetailChoice.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void DetailModel::Construct()
{
    ScriptingObject::Construct();
    m_Record = nullptr;
    m_Callback = nullptr;
}

DetailModel* DetailModel::Get()
{
    return s_OpenModel != nullptr ? s_OpenModel : ScriptNew<DetailModel>();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::DetailModel, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DetailModel");
NUVEX_SCRIPT_FIELD(Game::DetailModel, m_Record);
NUVEX_SCRIPT_FIELD(Game::DetailModel, m_Callback);
NUVEX_SCRIPT_METHOD(Game::DetailModel, Get);
