#include "Runtime/Behaviour/BehaviourPlayerLoopSystems.h"
#include "Runtime/Behaviour/BehaviourManager.h"

// The systems do nothing while the managers do not exist (before the
// Behaviour class starts, after it shuts down).

void ScriptRunBehaviourUpdate()
{
    if (BehaviourManager* manager = GetBehaviourManager())
        manager->Update();
}

void ScriptRunBehaviourFixedUpdate()
{
    if (!IsPlayingThisFrame())
        return;
    if (FixedBehaviourManager* manager = GetFixedBehaviourManager())
        manager->Update();
}

void ScriptRunBehaviourLateUpdate()
{
    if (LateBehaviourManager* manager = GetLateBehaviourManager())
        manager->Update();
}
