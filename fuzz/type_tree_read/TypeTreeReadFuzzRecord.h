#pragma once
// The class the type-tree read fuzz target reads: fields of every kind the
// backends know (scalars, aligned ones, a string, float vectors, arrays of
// plain values, of aligned structures, of strings and of arrays, an object
// reference, typeless data, streaming info), and the input layout shared by
// the target and its seed generator.
#include <cstdint>
#include <cstring>
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Serialize/StreamingInfo.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace typetreefuzz
{
// Input: a flags byte (kMutate, kSwap, kPerReadRenames, kFromFile); with
// kMutate a count byte and that many 4-byte mutations (operation, node,
// other node, value) applied to the class's own tree; the rest is the
// object's stored bytes.
enum InputFlags : uint8_t
{
    kMutate = 1,
    kSwap = 2,
    kPerReadRenames = 4,
    kFromFile = 8
};
inline constexpr size_t kMaxMutations = 16;
inline constexpr size_t kMaxNodes = 512;

struct Pair
{
    int32_t first = 0;
    uint16_t second = 0;
    static const char* GetTypeString() { return "FuzzPair"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(first, "first");
        transfer.Transfer(second, "second");
        transfer.Align();
    }
};

struct Record
{
    int32_t count = 0;
    bool flag = false;
    core::string name{kMemTempAlloc};
    Vector3f position{0, 0, 0};
    Quaternionf rotation{0, 0, 0, 1};
    dynamic_array<float> weights{kMemTempAlloc};
    dynamic_array<Pair> pairs{kMemTempAlloc};
    dynamic_array<core::string> tags{kMemTempAlloc};
    dynamic_array<dynamic_array<Vector2f>> paths{kMemTempAlloc};
    int32_t target = 0;
    dynamic_array<uint8_t> image{kMemTempAlloc};
    StreamingInfo stream;
    double ratio = 0;
    int64_t big = 0;
    int8_t tail = 0;

    static const char* GetTypeString() { return "FuzzRecord"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(3);
        transfer.Transfer(count, "m_Count");
        transfer.Transfer(flag, "m_Flag");
        transfer.Align();
        transfer.Transfer(name, "m_Name");
        transfer.Transfer(position, "m_Position");
        transfer.Transfer(rotation, "m_Rotation");
        transfer.Transfer(weights, "m_Weights");
        transfer.Transfer(pairs, "m_Pairs");
        transfer.Transfer(tags, "m_Tags");
        transfer.Transfer(paths, "m_Paths");
        TransferInstanceIDReference(transfer, target, "m_Target", "PPtr<Object>", kStrongPPtrMask);
        uint32_t size = static_cast<uint32_t>(image.size());
        transfer.TransferTypelessHeader(size, "m_Image");
        if (transfer.IsReading())
            image.resize_initialized(size, 0);
        transfer.TransferTypelessBytes(size, image.data());
        transfer.TransferStreamingInfo(stream, "m_Stream");
        transfer.Transfer(ratio, "m_Ratio");
        transfer.Transfer(big, "m_Big");
        transfer.Transfer(tail, "m_Tail");
        transfer.Align();
    }
};

// The end of the subtree that starts at node `i`.
inline size_t SubtreeEnd(const dynamic_array<TypeTreeNode>& nodes, size_t i)
{
    size_t end = i + 1;
    while (end < nodes.size() && nodes[end].m_Depth > nodes[i].m_Depth)
        ++end;
    return end;
}

// Applies one mutation that keeps the tree a tree: the root stays first,
// depths stay those of a pre-order walk (subtrees move whole), names and
// types point at strings the tree already has.
inline void Mutate(TypeTree& tree, const uint8_t mutation[4])
{
    dynamic_array<TypeTreeNode>& nodes = tree.GetNodes();
    const size_t i = mutation[1] % nodes.size();
    const size_t j = mutation[2] % nodes.size();
    const uint8_t value = mutation[3];
    TypeTreeNode& node = nodes[i];
    switch (mutation[0] % 10)
    {
    case 0:
    {
        static const int32_t kSizes[] = {-1, 0, 1, 2, 4, 8, 12, 0x7FFFFFFF, -2};
        node.m_ByteSize = value < 9 ? kSizes[value] : static_cast<int32_t>(value);
        break;
    }
    case 1:
        node.m_MetaFlag ^= kAlignBytesFlag;
        break;
    case 2:
        node.m_MetaFlag ^= kAnyChildUsesAlignBytesFlag;
        break;
    case 3:
        node.m_IsArray ^= 1;
        break;
    case 4:
        node.m_NameOffset = nodes[j].m_NameOffset;
        break;
    case 5:
        node.m_TypeOffset = nodes[j].m_TypeOffset;
        break;
    case 6:
        if (i != 0)
        {
            const size_t end = SubtreeEnd(nodes, i);
            nodes.erase(nodes.begin() + i, nodes.begin() + end);
        }
        break;
    case 7:
        if (i != 0)
        {
            const size_t end = SubtreeEnd(nodes, i);
            if (nodes.size() + (end - i) <= kMaxNodes)
            {
                dynamic_array<TypeTreeNode> copy(kMemTempAlloc);
                copy.assign(nodes.begin() + i, nodes.begin() + end);
                for (size_t k = 0; k < copy.size(); ++k)
                    nodes.insert(nodes.begin() + end + k, copy[k]);
            }
        }
        break;
    case 8:
        if (i != 0)
        {
            // Swaps the subtree with its next sibling.
            const size_t end = SubtreeEnd(nodes, i);
            if (end < nodes.size() && nodes[end].m_Depth == nodes[i].m_Depth)
            {
                const size_t nextEnd = SubtreeEnd(nodes, end);
                dynamic_array<TypeTreeNode> reordered(kMemTempAlloc);
                reordered.assign(nodes.begin() + end, nodes.begin() + nextEnd);
                for (size_t k = i; k < end; ++k)
                    reordered.push_back(nodes[k]);
                for (size_t k = 0; k < reordered.size(); ++k)
                    nodes[i + k] = reordered[k];
            }
        }
        break;
    default:
        node.m_Version = static_cast<int16_t>(value);
        break;
    }
}
} // namespace typetreefuzz
