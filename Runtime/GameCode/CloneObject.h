#pragma once
// Deep copies of engine objects (the script API's Instantiate). For a game
// object, or a component on one, the whole transform subtree below that game
// object is copied: every game object, every component and the transform
// hierarchy. Any other object (an asset, a component without a game object)
// is copied alone. Each copy's data comes from serializing its source and
// reading that into the copy; then every object reference inside the copies
// that names one of the sources is redirected to that source's copy, so a
// copied hierarchy refers to itself and references outside it stay. The
// returned copy gets "(Clone)" appended to its name (a component's name is
// its game object's), and all copies are awakened together, once, after
// every copy has its data and references.
//
// Main thread. Sources must not be null. Only producing the copies runs
// under ObjectLock; serialization, remapping and awakening run without it.
#include <cstdint>
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Utilities/DynamicArray.h"

class Object;
class Transform;
struct Vector3f;
struct Quaternionf;

// Pairs (source instance ID, clone instance ID), sorted by source ID once
// every clone exists; looked up by binary search.
class TempRemapTable
{
public:
    struct Pair
    {
        int32_t source;
        int32_t clone;
    };

    TempRemapTable();
    void Reserve(size_t count) { m_Pairs.reserve(count); }
    void Add(int32_t source, int32_t clone) { m_Pairs.push_back(Pair{source, clone}); }
    void Sort();
    // The clone ID of a source ID; false when the table does not have it.
    bool Find(int32_t source, int32_t& clone) const;

    size_t Size() const { return m_Pairs.size(); }
    const Pair& operator[](size_t i) const { return m_Pairs[i]; }
    const Pair* begin() const { return m_Pairs.begin(); }
    const Pair* end() const { return m_Pairs.end(); }

private:
    dynamic_array<Pair> m_Pairs;
};

// Answers the clone ID of a source in the table and any other ID unchanged.
class RemapFunctorTempRemapTable : public GenerateIDFunctor
{
public:
    explicit RemapFunctorTempRemapTable(const TempRemapTable& table) : m_Table(&table) {}
    int32_t GenerateInstanceID(int32_t instanceID, int32_t metaFlags) override;

private:
    const TempRemapTable* m_Table;
};

// The entry points; each answers the clone of the source, or null when it
// was destroyed while being awakened.
Object* CloneObject(Object& source);
// The clone goes under `parent`, keeping its local values, or its source's
// world pose when `keepWorldPose` is set; the parent's subtree is told its
// children changed ("OnTransformChildrenChanged" to the parent's game object).
Object* CloneObjectWithParent(Object& source, Transform& parent, bool keepWorldPose);
// The clone is a root at the world position and then rotation given.
Object* InstantiateObject(Object& source, const Vector3f& position, const Quaternionf& rotation);

// The steps, for callers that awaken later themselves.
Object* InstantiateObjectWithoutAwake(Object& source, Transform* parent, const Vector3f& position,
                                      const Quaternionf& rotation, TempRemapTable& table);
// Produces every copy, copies the data and remaps the references; answers
// the copy of `source`. Nothing is awakened.
Object* CloneObjectImpl(Object& source, Transform* parent, TempRemapTable& table);
// A new, empty, registered object of the source's exact type (a script
// component gets the source's script). The caller holds ObjectLock.
Object* ProduceClone(Object& source);
// Puts `clone` (its own transform or its game object's) at the world pose
// of `source`'s; nothing when either has no transform.
void CopyWorldPose(Object& source, Object& clone);
// Awakens every clone of the table; answers the object to return for
// `result` (null when it was destroyed meanwhile; for a transform, the
// transform its game object has now).
Object* AwakeAndActivateClonedObjects(Object* result, const TempRemapTable& table);
