#include "Runtime/BaseClasses/NamedObject.h"
#include <cstring>
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"

NamedObject::NamedObject(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode)
{
}

NamedObject::~NamedObject() = default;

void NamedObject::SetName(const char* name)
{
    if (name == nullptr)
        name = "";
    if (std::strcmp(m_Name.c_str(), name) == 0)
        return;
    m_Name.Assign(name, GetMemoryLabel());
}

NUVEX_DEFINE_TRANSFER_ENTRIES(NamedObject)
