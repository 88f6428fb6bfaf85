#pragma once
// The base of every engine object that carries its own name without being a
// game object or a component: meshes, materials, textures, shaders, clips,
// fonts, text assets, settings assets and the like.
#include "Runtime/BaseClasses/ConstantString.h"
#include "Runtime/BaseClasses/Object.h"

class NamedObject : public EditorExtension
{
public:
    // The name starts empty.
    NamedObject(MemLabelId label, ObjectCreationMode mode);
    ~NamedObject() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<NamedObject>(); }
    const char* GetName() const override { return m_Name.c_str(); }
    // Takes a copy under the object's own memory label unless the name is
    // already equal (byte-wise), in which case nothing changes.
    void SetName(const char* name) override;

    // Serialized form: "m_Name" (NamedObjectTransfer.h).
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    // The serialization backends' entries (bodies: Runtime/Serialize/TransferEntries.h).
    NUVEX_DECLARE_TRANSFER_ENTRIES

protected:
    ConstantString m_Name;
};
