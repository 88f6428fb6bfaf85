#include "Runtime/BaseClasses/AwakeFromLoadQueue.h"
#include "Runtime/BaseClasses/Object.h"

AwakeFromLoadQueue::AwakeFromLoadQueue(MemLabelId label) : m_Items(label)
{
}

void AwakeFromLoadQueue::Add(Object& object)
{
    m_Items.push_back(Item{&object, object.GetInstanceID(), object.GetType()});
}

void AwakeFromLoadQueue::PostLoadSetupAll(int32_t mode)
{
    // Index loop: a set-up step may queue further objects.
    for (size_t i = 0; i < m_Items.size(); ++i)
    {
        const Item item = m_Items[i];
        Object* object = GetLoadedObjectByInstanceID(item.instanceID);
        if (object != nullptr && object == item.object)
            object->PostLoadSetup(mode);
    }
}
