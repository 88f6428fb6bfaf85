#pragma once
// The reference-visiting backend: running an object's Transfer with it calls
// the functor once per serialized object reference, with the referenced
// instance ID (0 for a null reference) and the meta flags in force: a stack
// of meta-flag words, each the flags of one field ORed with those of the
// fields around it. With write-back on, the reference is replaced by the ID
// the functor answers. Plain values are never touched.
#include <cstdint>
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/StreamingInfo.h"

class PPtrRemapTransfer
{
public:
    // Meta flags start as [0].
    PPtrRemapTransfer(uint32_t flags, GenerateIDFunctor* functor, bool writeBack);
    // The stack may live in the object itself: no copies.
    PPtrRemapTransfer(const PPtrRemapTransfer&) = delete;
    PPtrRemapTransfer& operator=(const PPtrRemapTransfer&) = delete;

    bool IsReading() const { return false; }
    bool IsWriting() const { return false; }
    bool IsRemapPPtrTransfer() const { return true; }
    uint32_t GetFlags() const { return m_Flags; }
    void SetVersion(int32_t) {}
    bool IsVersionSmallerOrEqual(int32_t) const { return false; }
    bool DidReadLastProperty() const { return false; }
    bool IsWritingPPtrBack() const { return m_WriteBack; }
    GenerateIDFunctor* GetFunctor() const { return m_Functor; }
    void Align() {}

    // Pushes `flags` ORed with the current top; the result is current.
    void PushMetaFlag(int32_t flags)
    {
        const int32_t top = *m_Top | flags;
        if (m_Top + 1 == m_StackEnd)
            GrowMetaFlagStack();
        *++m_Top = top;
    }
    // Back to the entry below (the bottom 0 always stays).
    void PopMetaFlag()
    {
        if (m_Top != m_Bottom)
            --m_Top;
    }
    int32_t GetMetaFlags() const { return *m_Top; }

    // Visits one reference: the field's flags pushed (when it has any), the
    // functor asked with the ID and the flags in force, popped again. The
    // caller stores the answer when IsWritingPPtrBack.
    int32_t RemapInstanceID(int32_t instanceID, int32_t metaFlags)
    {
        if (m_Functor == nullptr)
            return instanceID;
        if (metaFlags == 0)
            return m_Functor->GenerateInstanceID(instanceID, GetMetaFlags());
        PushMetaFlag(metaFlags);
        const int32_t remapped = m_Functor->GenerateInstanceID(instanceID, GetMetaFlags());
        PopMetaFlag();
        return remapped;
    }

    void TransferTypelessHeader(uint32_t&, const char*, int32_t = 0) {}
    void TransferTypelessBytes(uint32_t, void*) {}
    void TransferStreamingInfo(StreamingInfo&, const char*) {}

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
        else if constexpr (serialize_traits::IsDynamicArray<T>::value)
        {
            using Element = typename T::value_type;
            // Arrays of plain values hold no reference.
            // A field without flags of its own leaves the flags in force as
            // they are: nothing to push (the fields inside push and pop in
            // pairs), as for a reference.
            if constexpr (!(kIsScalar<Element> || kIsString<Element> || kFloatComponents<Element> != 0))
            {
                if (metaFlags != 0)
                    PushMetaFlag(metaFlags);
                for (auto& element : value)
                    Transfer(element, "data");
                if (metaFlags != 0)
                    PopMetaFlag();
            }
        }
        else if (metaFlags == 0)
        {
            value.Transfer(*this);
        }
        else
        {
            PushMetaFlag(metaFlags);
            value.Transfer(*this);
            PopMetaFlag();
        }
    }

private:
    static constexpr size_t kInlineDepth = 16;

    // Twice the room, in owned memory, keeping the entries.
    void GrowMetaFlagStack();

    uint32_t m_Flags;
    GenerateIDFunctor* m_Functor;
    bool m_WriteBack;
    // The meta-flag stack: [m_Bottom, m_Top] in use, room up to m_StackEnd.
    // It lives in m_InlineStack until it grows past it, then in m_Grown.
    int32_t* m_Bottom;
    int32_t* m_Top;
    int32_t* m_StackEnd;
    int32_t m_InlineStack[kInlineDepth];
    dynamic_array<int32_t> m_Grown;
};
