#include "Runtime/Scripting/TextAsset.h"
#include <cstring>
#include <string>
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/TextAssetTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"

TextAsset::TextAsset(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode), m_Script(kMemString)
{
}

TextAsset::~TextAsset() = default;

void TextAsset::SetScript(const core::string& script)
{
    m_Script.assign(script.data(), script.size());
}

ScriptingArrayPtr TextAsset::GetBytesArray() const
{
    ScriptingClassPtr byteClass = GetScriptingManagerClassTable().byte;
    if (byteClass == nullptr)  // no script manager yet: the core library's own
        byteClass = ScriptingImageClassFromName(ScriptingGetCorlib(), "System", "Byte");
    ScriptingArrayPtr bytes = ScriptingArrayNew(byteClass, 1, m_Script.size());
    if (bytes != nullptr && !m_Script.empty())
        memcpy(ScriptingArrayElementAddress(bytes, 0, 1), m_Script.data(), m_Script.size());
    return bytes;
}

void TextAsset::VirtualTransfer(SequentialWriteTransfer& transfer)
{
    Transfer(transfer);
}

void TextAsset::VirtualTransfer(PPtrRemapTransfer& transfer)
{
    Transfer(transfer);
}

void TextAsset::VirtualTransfer(TypeTreeBuildTransfer& transfer)
{
    Transfer(transfer);
}

template<typename ReadTransfer>
void TextAsset::ReadChecked(ReadTransfer& transfer)
{
    // Read into a temporary: corrupt data must not cost the content held.
    // The readers check the length against the bytes left before they
    // allocate, and tell when it did not fit.
    const std::string name = GetName();
    core::string script(kMemString);
    const bool alreadyPastEnd = transfer.DidReadPastEnd();
    NamedObject::Transfer(transfer);
    transfer.Transfer(script, "m_Script", kScriptMetaFlags);
    const bool scriptRead = transfer.DidReadLastProperty();
    transfer.Align();
    if (!alreadyPastEnd && transfer.DidReadPastEnd())
    {
        SetName(name.c_str());
        std::string message = "TextAsset '" + name +
                              "': its serialized data is corrupt (a length runs past the end of the data); the asset keeps "
                              "its previous content.";
        DebugStringToFile(message.c_str(), kLogModeError, GetInstanceID());
        return;
    }
    // Data without the field (read by name) leaves the content as it is.
    if (scriptRead)
        m_Script.swap(script);
}

void TextAsset::VirtualTransfer(SequentialReadTransfer& transfer)
{
    ReadChecked(transfer);
}

void TextAsset::VirtualTransfer(TypeTreeReadTransfer& transfer)
{
    ReadChecked(transfer);
}

void RegisterTextAssetType()
{
    RegisterNativeClass<TextAsset, NamedObject>({"TextAsset", "", "Core", 49});
}
