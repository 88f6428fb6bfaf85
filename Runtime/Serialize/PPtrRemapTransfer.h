#pragma once
// The reference-visiting backend: running an object's Transfer with it calls
// the functor once per serialized object reference, with the referenced
// instance ID and the meta flags in force (the field's own, ORed with those
// of the fields around it). With write-back on, the reference is replaced by
// the ID the functor answers. Plain values are not visited.
#include <cstdint>
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Serialize/SerializeTraits.h"

class PPtrRemapTransfer
{
public:
    PPtrRemapTransfer(uint32_t options, GenerateIDFunctor* functor, bool writeBack)
        : m_Flags(options), m_Functor(functor), m_WriteBack(writeBack)
    {
    }

    bool IsReading() const { return false; }
    bool IsWriting() const { return false; }
    bool IsRemapPPtrTransfer() const { return true; }
    uint32_t GetFlags() const { return m_Flags; }
    void SetVersion(int32_t) {}
    bool IsVersionSmallerOrEqual(int32_t) const { return false; }
    bool DidReadLastProperty() const { return false; }
    bool IsWritingPPtrBack() const { return m_WriteBack; }
    void Align() {}

    int32_t RemapInstanceID(int32_t instanceID, int32_t metaFlags)
    {
        if (m_Functor == nullptr)
            return instanceID;
        return m_Functor->GenerateInstanceID(instanceID, m_MetaFlags | metaFlags);
    }

    // ORs flags into the current meta flags for one field; PopMetaFlag
    // restores the previous value.
    void PushMetaFlag(int32_t flags)
    {
        if (m_Depth < kMaxDepth)
            m_Saved[m_Depth] = m_MetaFlags;
        ++m_Depth;
        m_MetaFlags |= flags;
    }
    void PopMetaFlag()
    {
        if (m_Depth == 0)
            return;
        --m_Depth;
        if (m_Depth < kMaxDepth)
            m_MetaFlags = m_Saved[m_Depth];
    }

    template<typename T>
    void Transfer(T& value, const char* name, int32_t metaFlags = 0)
    {
        (void)name;
        using namespace serialize_traits;
        if constexpr (kIsScalar<T> || kIsString<T> || kFloatComponents<T> != 0)
        {
            (void)value;
            (void)metaFlags;
        }
        else
        {
            PushMetaFlag(metaFlags);
            if constexpr (serialize_traits::IsDynamicArray<T>::value)
            {
                for (auto& element : value)
                    Transfer(element, "data");
            }
            else
            {
                value.Transfer(*this);
            }
            PopMetaFlag();
        }
    }

private:
    static constexpr int kMaxDepth = 32;

    uint32_t m_Flags;
    GenerateIDFunctor* m_Functor;
    bool m_WriteBack;
    int32_t m_MetaFlags = 0;
    int m_Depth = 0;
    int32_t m_Saved[kMaxDepth] = {};
};
