#pragma once
// Test support for the built-in resources (included by tests only): a
// persistent manager that knows one file by (path, local identifier), gives
// each pair an instance ID on first use and "loads" an object of the class a
// test put at that identifier.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"

namespace builtinresourcetests
{
class FakeResourceFile : public IPersistentManager
{
public:
    int32_t GetInstanceIDFromPathAndLocalID(const char* path, int64_t localID) override
    {
        const auto key = std::make_pair(std::string(path), localID);
        auto it = ids.find(key);
        if (it != ids.end())
            return it->second;
        const int32_t id = nextID;
        nextID += 2;
        ids[key] = id;
        local[id] = localID;
        return id;
    }
    Object* LoadObject(int32_t instanceID) override
    {
        loads.push_back(instanceID);
        auto it = local.find(instanceID);
        if (it == local.end())
            return nullptr;
        auto type = classes.find(it->second);
        if (type == classes.end())
            return nullptr;
        Object* object = ProduceObject(type->second, type->second, instanceID, kMemBaseObject, kCreateObjectDefault);
        if (object != nullptr)
            object->SetIsPersistent(true);
        return object;
    }
    void MakeObjectUnpersistent(int32_t instanceID, int32_t mode) override
    {
        unpersisted.push_back(instanceID);
        IPersistentManager::MakeObjectUnpersistent(instanceID, mode);
    }
    // The instance ID given to a local identifier of the file, 0 when none.
    int32_t IDOf(int64_t localID) const
    {
        for (const auto& entry : local)
            if (entry.second == localID)
                return entry.first;
        return 0;
    }

    // local identifier -> class of the object stored there
    std::map<int64_t, const NativeTypeRecord*> classes;
    std::map<std::pair<std::string, int64_t>, int32_t> ids;
    std::map<int32_t, int64_t> local;
    std::vector<int32_t> loads;
    std::vector<int32_t> unpersisted;
    int32_t nextID = 1000;
};
} // namespace builtinresourcetests
