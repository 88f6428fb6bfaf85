#pragma once
// NuvexEngine.Behaviour, a component that can be enabled and disabled, and
// NuvexEngine.CodeBehaviour, the base class of every game script (its own
// members come with the script component base; here it is the class the
// attribute queries stop at). The wrappers raise
// System.NullReferenceException for a null or destroyed behaviour from the
// native. Main thread only.
#include "ScriptApi/Core/Component.h"

namespace NuvexEngine
{
class Behaviour : public Component
{
public:
    bool get_enabled();
    void set_enabled(bool value);
    // Enabled, and its game object active in the hierarchy.
    bool get_isActiveAndEnabled();
};

class CodeBehaviour : public Behaviour
{
};
}  // namespace NuvexEngine
