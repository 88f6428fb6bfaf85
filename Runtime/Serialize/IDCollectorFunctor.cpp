#include "Runtime/Serialize/IDCollectorFunctor.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include "Runtime/Serialize/TransferFlags.h"

IDCollectorFunctor::IDCollectorFunctor(InstanceIDSet& set) : m_Set(set), m_Pending(kMemTempAlloc)
{
}

int32_t IDCollectorFunctor::GenerateInstanceID(int32_t instanceID, int32_t metaFlags)
{
    if ((metaFlags & kStrongPPtrMask) == 0)
        return instanceID;
    Object* object = ResolvePPtr(&instanceID);
    if (object != nullptr && m_Set.insert(instanceID).second)
        m_Pending.push_back(object);
    return instanceID;
}

void IDCollectorFunctor::WalkPending()
{
    while (!m_Pending.empty())
    {
        Object* object = m_Pending.back();
        m_Pending.pop_back();
        PPtrRemapTransfer transfer(0, this, false);
        object->VirtualTransfer(transfer);
    }
}

void CollectStrongReferences(Object& object, InstanceIDSet& set)
{
    IDCollectorFunctor collector(set);
    collector.GenerateInstanceID(object.GetInstanceID(), kStrongPPtrMask);
    collector.WalkPending();
}
