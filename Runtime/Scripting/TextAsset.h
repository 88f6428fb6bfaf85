#pragma once
// The asset that holds a text or a block of bytes for script code (the
// game's data tables, server lists, localized strings), and the base of
// CodeScript. Its content is kept exactly, zero bytes included.
//
// Serialized form (TextAssetTransfer.h): the NamedObject part ("m_Name"),
// then "m_Script" (string, meta flags 0x4000001): an int32 length, the bytes
// and padding to 4.
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/CoreString.h"

class TextAsset : public NamedObject
{
public:
    // The meta flags of "m_Script".
    static constexpr int32_t kScriptMetaFlags = 0x4000001;

    // Starts with empty content.
    TextAsset(MemLabelId label, ObjectCreationMode mode);
    ~TextAsset() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<TextAsset>(); }

    const core::string& GetScript() const { return m_Script; }
    // Replaces the content with a copy (any bytes, of the string's length).
    void SetScript(const core::string& script);
    // A new managed byte array holding a copy of the content; empty, never
    // null, for empty content. Null only when the runtime cannot allocate it.
    ScriptingArrayPtr GetBytesArray() const;

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    // Reading checks the length against the bytes left before allocating;
    // corrupt data is reported and leaves the name and content as they were.
    NUVEX_DECLARE_TRANSFER_ENTRIES

protected:
    core::string m_Script;

private:
    // Both read backends: read into a temporary, keep it only when the data
    // was whole.
    template<typename ReadTransfer>
    void ReadChecked(ReadTransfer& transfer);
};

// Registers TextAsset with the type registry.
void RegisterTextAssetType();
