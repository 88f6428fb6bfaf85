#pragma once
// The attributes script component classes carry for the engine: at most one
// component of the class per game object, the components a script needs
// beside it, its default execution order, running in edit mode too, and
// where it appears in the add-component menu. AttributeHelperEngine reads
// them when the engine asks.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
// At most one component of the carrying class (or its subclasses) on a game
// object.
class DisallowMultipleInclusion : public ScriptingAttribute
{
};

// Up to three component types the carrying script needs on its game object;
// each may be null.
class RequiredComponents : public ScriptingAttribute
{
public:
    ScriptingSystemType* m_Type0;
    ScriptingSystemType* m_Type1;
    ScriptingSystemType* m_Type2;

    using ScriptingAttribute::Construct;
    void Construct(ScriptingSystemType* requiredComponent) { m_Type0 = requiredComponent; }
    void Construct(ScriptingSystemType* requiredComponent, ScriptingSystemType* requiredComponent2)
    {
        m_Type0 = requiredComponent;
        m_Type1 = requiredComponent2;
    }
    void Construct(ScriptingSystemType* requiredComponent, ScriptingSystemType* requiredComponent2, ScriptingSystemType* requiredComponent3)
    {
        m_Type0 = requiredComponent;
        m_Type1 = requiredComponent2;
        m_Type2 = requiredComponent3;
    }
};

// The script also runs in edit mode.
class EditorScript : public ScriptingAttribute
{
};

// The execution order the carrying script class asks for.
class DefaultExecutionOrder : public ScriptingAttribute
{
public:
    int32_t m_Order;

    using ScriptingAttribute::Construct;
    void Construct(int32_t order) { m_Order = order; }
    int32_t get_order() const { return m_Order; }
};

// Where the component appears in the add-component menu, and its place there.
class ComponentMenuPath : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_AddComponentMenu;
    int32_t m_Ordering;

    using ScriptingAttribute::Construct;
    void Construct(ScriptingStringPtr menuName) { Construct(menuName, 0); }
    void Construct(ScriptingStringPtr menuName, int32_t order)
    {
        m_AddComponentMenu = menuName;
        m_Ordering = order;
    }
    ScriptingStringPtr get_componentMenu() const { return m_AddComponentMenu; }
    int32_t get_componentOrder() const { return m_Ordering; }
};
}  // namespace NuvexEngine
