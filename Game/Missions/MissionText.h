#pragma once
// MissionText: the texts the mission panel, the mission screen and the
// mission list cells show for a mission row (or an entry's row), and the
// list cells' prefab.
#include "Game/Core/GameScriptClass.h"

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class MissionEntry;
class MissionRow;

class MissionText : public ScriptingObject
{
public:
    // The step line: text kStepTextId filled with the row's step.
    static constexpr int32_t kStepTextId = 990859;
    // The cells' prefab: kind 0 (prefabs), this folder, no sub-folder.
    static constexpr const char* kCellFolder = "Missions";
    static constexpr const char* kCellPrefab = "MissionCell";

    static ScriptingStringPtr StepText(MissionRow* row);
    // The row's description text filled with its target.
    static ScriptingStringPtr Description(MissionRow* row);
    static void Texts(MissionRow* row, ScriptingStringPtr& stepText, ScriptingStringPtr& description);
    // The same of an entry's row.
    static ScriptingStringPtr StepText(MissionEntry* entry);
    static ScriptingStringPtr Description(MissionEntry* entry);
    static void Texts(MissionEntry* entry, ScriptingStringPtr& stepText, ScriptingStringPtr& description);
    // The list cells' prefab; null when it is missing.
    static NuvexEngine::GameObject* LoadCellPrefab();
};
}  // namespace Game
