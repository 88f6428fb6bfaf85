#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/BaseClasses/CommonString.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/GameCode/ScriptObjectServices.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"

void GenerateTypeTree(Object& object, TypeTree& tree, uint32_t flags)
{
    tree.Reset();
    const NativeTypeRecord* type = object.GetType();
    const size_t size = type->size > 0 ? static_cast<size_t>(type->size) : 0;
    TypeTreeBuildTransfer transfer(tree, flags, &object, size);
    if (object.Is<CodeBehaviour>())
    {
        const ScriptObjectServices& services = GetScriptObjectServices();
        ScriptingObjectPtr instance = services.getManagedInstance != nullptr ? services.getManagedInstance(object) : nullptr;
        if (instance != nullptr)
        {
            const ScriptingClassPtr klass = ScriptingObjectGetClass(instance);
            const int instanceSize = klass != nullptr ? ScriptingClassGetInstanceSize(klass) : 0;
            if (instanceSize > 0)
                transfer.SetSecondRegion(instance, static_cast<size_t>(instanceSize));
        }
    }
    transfer.BeginTransfer(CommonString::kBase, type->className, &object, kNoTransferFlags);
    object.VirtualTransfer(transfer);
    transfer.EndTransfer();
}

void ReadObjectThroughTypeTree(Object& object, TypeTreeReadTransfer& transfer)
{
    if (transfer.BeginTransfer(CommonString::kBase, object.GetType()->className, nullptr, 0) == 0)
        return;
    object.VirtualTransfer(transfer);
    transfer.EndTransfer();
}
