#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/StringFormatting.h"
#include "Runtime/BaseClasses/ComponentTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"

namespace Nuvex
{
Component::Component(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode), m_GameObject(nullptr)
{
}

Component::~Component() = default;

void Component::CheckConsistency()
{
    EditorExtension::CheckConsistency();
    if (m_GameObject == nullptr || m_GameObject->GetComponentIndex(this) >= 0)
        return;
    const core::string text =
        FormatString("CheckConsistency: GameObject does not reference component %s. Fixing.", GetType()->className);
    DebugStringToFile(text.c_str(), kLogModeError, m_GameObject->GetInstanceID());
    m_GameObject->AppendComponentPair(this);
    m_GameObject->FinishAddComponent(this);
}

const char* Component::GetName() const
{
    return m_GameObject != nullptr ? m_GameObject->GetName() : GetType()->className;
}

void Component::SetName(const char* name)
{
    if (m_GameObject != nullptr)
        m_GameObject->SetName(name);
}

void Component::SetEnabled(bool)
{
    const core::string text = FormatString(
        "Component of class '%s' does not support SetEnabled calls. Do not call SetEnabled on this class.",
        GetType()->className);
    DebugStringToFile(text.c_str(), kLogModeScriptingWarning, GetInstanceID());
}

int32_t Component::GetGameObjectInstanceID() const
{
    return m_GameObject != nullptr ? m_GameObject->GetInstanceID() : 0;
}

void Component::SendMessageAny(const ScriptMessageId& message, MessageData& data)
{
    if (m_GameObject != nullptr)
        SendMessage(*m_GameObject, message, data);
}
} // namespace Nuvex

NUVEX_DEFINE_TRANSFER_ENTRIES(Nuvex::Component)
