#include "Game/Missions/MissionText.h"
#include "Game/Core/AssetLoader.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/MissionTables.h"
#include "Game/Missions/MissionEntry.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/GameObject.h"

namespace
{
ScriptingStringPtr MissionTextFormat(int32_t id, int32_t value)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(value);
    return Game::LocalizedText::Format(id, args);
}
}  // namespace

namespace Game
{
ScriptingStringPtr MissionText::StepText(MissionRow* row)
{
    return MissionTextFormat(kStepTextId, ScriptNotNull(row)->m_Step);
}

ScriptingStringPtr MissionText::Description(MissionRow* row)
{
    ScriptNotNull(row);
    return MissionTextFormat(row->m_TextId, row->m_Target);
}

void MissionText::Texts(MissionRow* row, ScriptingStringPtr& stepText, ScriptingStringPtr& description)
{
    stepText = StepText(row);
    description = Description(row);
}

ScriptingStringPtr MissionText::StepText(MissionEntry* entry)
{
    return StepText(ScriptNotNull(entry)->m_Row);
}

ScriptingStringPtr MissionText::Description(MissionEntry* entry)
{
    return Description(ScriptNotNull(entry)->m_Row);
}

void MissionText::Texts(MissionEntry* entry, ScriptingStringPtr& stepText, ScriptingStringPtr& description)
{
    Texts(ScriptNotNull(entry)->m_Row, stepText, description);
}

NuvexEngine::GameObject* MissionText::LoadCellPrefab()
{
    return AssetLoader::LoadWithSub<NuvexEngine::GameObject>(0, ScriptingStringNew(kCellFolder), ScriptingStringNew(""),
                                                             ScriptingStringNew(kCellPrefab));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MissionText, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionText",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD_AS(Game::MissionText, "StepText", static_cast<ScriptingStringPtr (*)(Game::MissionRow*)>(&Game::MissionText::StepText));
NUVEX_SCRIPT_METHOD_AS(Game::MissionText, "StepText", static_cast<ScriptingStringPtr (*)(Game::MissionEntry*)>(&Game::MissionText::StepText));
NUVEX_SCRIPT_METHOD_AS(Game::MissionText, "Description", static_cast<ScriptingStringPtr (*)(Game::MissionRow*)>(&Game::MissionText::Description));
NUVEX_SCRIPT_METHOD_AS(Game::MissionText, "Description",
                       static_cast<ScriptingStringPtr (*)(Game::MissionEntry*)>(&Game::MissionText::Description));
NUVEX_SCRIPT_METHOD_AS(Game::MissionText, "Texts",
                       static_cast<void (*)(Game::MissionRow*, ScriptingStringPtr&, ScriptingStringPtr&)>(&Game::MissionText::Texts));
NUVEX_SCRIPT_METHOD_AS(Game::MissionText, "Texts",
                       static_cast<void (*)(Game::MissionEntry*, ScriptingStringPtr&, ScriptingStringPtr&)>(&Game::MissionText::Texts));
NUVEX_SCRIPT_METHOD(Game::MissionText, LoadCellPrefab);
