#include "Runtime/BaseClasses/CommonString.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/HashMap.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include <cstring>

namespace
{
// The marker word, then the words. The literal's own terminator is the final
// empty string.
struct CommonStringBlock
{
    uint32_t marker;
    char words[kCommonStringBufferSize];
};

constexpr CommonStringBlock kCommonStrings = {
    0xFFFFFFFFu,
    "AABB\0" // 0
    "AnimationClip\0" // 5
    "AnimationCurve\0" // 19
    "AnimationState\0" // 34
    "Array\0" // 49
    "Base\0" // 55
    "BitField\0" // 60
    "bitset\0" // 69
    "bool\0" // 76
    "char\0" // 81
    "ColorRGBA\0" // 86
    "Component\0" // 96
    "data\0" // 106
    "deque\0" // 111
    "double\0" // 117
    "dynamic_array\0" // 124
    "FastPropertyName\0" // 138
    "first\0" // 155
    "float\0" // 161
    "Font\0" // 167
    "GameObject\0" // 172
    "Generic Code\0" // 183
    "GradientNEW\0" // 196
    "GUID\0" // 208
    "GUIStyle\0" // 213
    "int\0" // 222
    "list\0" // 226
    "long long\0" // 231
    "map\0" // 241
    "Matrix4x4f\0" // 245
    "MdFour\0" // 256
    "CodeBehaviour\0" // 263
    "CodeScript\0" // 277
    "m_ByteSize\0" // 288
    "m_Curve\0" // 299
    "m_EditorClassIdentifier\0" // 307
    "m_EditorHideFlags\0" // 331
    "m_Enabled\0" // 349
    "m_ExtensionPtr\0" // 359
    "m_GameObject\0" // 374
    "m_Index\0" // 387
    "m_IsArray\0" // 395
    "m_IsStatic\0" // 405
    "m_MetaFlag\0" // 416
    "m_Name\0" // 427
    "m_ObjectHideFlags\0" // 434
    "m_PrefabInternal\0" // 452
    "m_PrefabParentObject\0" // 469
    "m_Script\0" // 490
    "m_StaticEditorFlags\0" // 499
    "m_Type\0" // 519
    "m_Version\0" // 526
    "Object\0" // 536
    "pair\0" // 543
    "PPtr<Component>\0" // 548
    "PPtr<GameObject>\0" // 564
    "PPtr<Material>\0" // 581
    "PPtr<CodeBehaviour>\0" // 596
    "PPtr<CodeScript>\0" // 616
    "PPtr<Object>\0" // 633
    "PPtr<Prefab>\0" // 646
    "PPtr<Sprite>\0" // 659
    "PPtr<TextAsset>\0" // 672
    "PPtr<Texture>\0" // 688
    "PPtr<Texture2D>\0" // 702
    "PPtr<Transform>\0" // 718
    "Prefab\0" // 734
    "Quaternionf\0" // 741
    "Rectf\0" // 753
    "RectInt\0" // 759
    "RectOffset\0" // 767
    "second\0" // 778
    "set\0" // 785
    "short\0" // 789
    "size\0" // 795
    "SInt16\0" // 800
    "SInt32\0" // 807
    "SInt64\0" // 814
    "SInt8\0" // 821
    "staticvector\0" // 827
    "string\0" // 840
    "TextAsset\0" // 847
    "TextMesh\0" // 857
    "Texture\0" // 866
    "Texture2D\0" // 874
    "Transform\0" // 884
    "TypelessData\0" // 894
    "UInt16\0" // 907
    "UInt32\0" // 914
    "UInt64\0" // 921
    "UInt8\0" // 928
    "unsigned int\0" // 934
    "unsigned long long\0" // 947
    "unsigned short\0" // 966
    "vector\0" // 981
    "Vector2f\0" // 988
    "Vector3f\0" // 997
    "Vector4f\0" // 1006
    "m_ScriptingClassIdentifier\0" // 1015
    "Gradient\0" // 1042
    "Type*\0" // 1051
    "int2_storage\0" // 1057
    "int3_storage\0" // 1070
    "BoundsInt\0" // 1083
    "m_CorrespondingSourceObject\0" // 1093
};
static_assert(sizeof(kCommonStrings.words) == kCommonStringBufferSize, "the buffer is 1122 bytes");

struct CommonStringEntry
{
    uint32_t hash;
    const char* word;
};

constexpr uint32_t kBucketCount = 21;

// Most texts looked up (object names) are no common word: a bit per
// (length, first character) pair turns them away before hashing.
constexpr uint32_t kCommonStringFilterBits = 2048;
inline uint32_t CommonStringFilterIndex(size_t length, const char* text)
{
    return (static_cast<uint32_t>(length) * 131u + static_cast<uint8_t>(text[0])) % kCommonStringFilterBits;
}

struct CommonStringLookup
{
    dynamic_array<CommonStringEntry> buckets[kBucketCount];
    uint64_t filter[kCommonStringFilterBits / 64] = {};
    size_t longest = 0;

    CommonStringLookup()
    {
        const char* const begin = kCommonStrings.words;
        const char* const end = begin + kCommonStringBufferSize;
        for (const char* word = begin; word < end; word += std::strlen(word) + 1)
        {
            const uint32_t hash = core::hash_detail::HashTextFNV1a(word);
            buckets[hash % kBucketCount].push_back(CommonStringEntry{hash, word});
            const size_t length = std::strlen(word);
            const uint32_t bit = CommonStringFilterIndex(length, word);
            filter[bit / 64] |= uint64_t(1) << (bit % 64);
            longest = length > longest ? length : longest;
        }
        // Shrink each bucket's storage to its size.
        for (auto& bucket : buckets)
        {
            dynamic_array<CommonStringEntry> exact(kMemDynamicArray);
            exact.reserve(bucket.size());
            exact.assign(bucket.begin(), bucket.end());
            bucket.swap(exact);
        }
    }
};

CommonStringLookup* s_Lookup = nullptr;

void CreateCommonStringTable(void*)
{
    s_Lookup = NUVEX_NEW(CommonStringLookup, kMemString)();
}

void DestroyCommonStringTable(void*)
{
    NUVEX_DELETE(s_Lookup, kMemString);
    s_Lookup = nullptr;
}

// Before the ordinary start-up callbacks: names are assigned from them.
StaticInitCleanup s_CommonStringStartup(&CreateCommonStringTable, &DestroyCommonStringTable, -1);
} // namespace

const char* GetCommonStringBuffer()
{
    return kCommonStrings.words;
}

bool IsCommonStringPointer(const char* text)
{
    const uintptr_t begin = reinterpret_cast<uintptr_t>(kCommonStrings.words);
    const uintptr_t p = reinterpret_cast<uintptr_t>(text);
    return p >= begin && p < begin + kCommonStringBufferSize;
}

const char* CommonStringTable::Find(const char* text)
{
    if (text == nullptr)
        return nullptr;
    if (IsCommonStringPointer(text))
        return text;
    if (s_Lookup == nullptr)
        return nullptr;
    const size_t length = strnlen(text, s_Lookup->longest + 1);
    if (length > s_Lookup->longest)
        return nullptr;
    const uint32_t bit = CommonStringFilterIndex(length, text);
    if ((s_Lookup->filter[bit / 64] & (uint64_t(1) << (bit % 64))) == 0)
        return nullptr;
    const uint32_t hash = core::hash_detail::HashTextFNV1a(text);
    for (const CommonStringEntry& entry : s_Lookup->buckets[hash % kBucketCount])
        if (entry.hash == hash && std::strcmp(entry.word, text) == 0)
            return entry.word;
    return nullptr;
}

const char* const CommonString::kBufferBegin = kCommonStrings.words;
const char* const CommonString::kBufferEnd = kCommonStrings.words + kCommonStringBufferSize;
const char* const CommonString::kArray = kCommonStrings.words + 49;
const char* const CommonString::kBase = kCommonStrings.words + 55;
const char* const CommonString::kBool = kCommonStrings.words + 76;
const char* const CommonString::kChar = kCommonStrings.words + 81;
const char* const CommonString::kColorRGBA = kCommonStrings.words + 86;
const char* const CommonString::kData = kCommonStrings.words + 106;
const char* const CommonString::kDouble = kCommonStrings.words + 117;
const char* const CommonString::kFirst = kCommonStrings.words + 155;
const char* const CommonString::kFloat = kCommonStrings.words + 161;
const char* const CommonString::kInt = kCommonStrings.words + 222;
const char* const CommonString::kMap = kCommonStrings.words + 241;
const char* const CommonString::kPair = kCommonStrings.words + 543;
const char* const CommonString::kPPtrMaterial = kCommonStrings.words + 581;
const char* const CommonString::kPPtrObject = kCommonStrings.words + 633;
const char* const CommonString::kPPtrSprite = kCommonStrings.words + 659;
const char* const CommonString::kQuaternionf = kCommonStrings.words + 741;
const char* const CommonString::kRectf = kCommonStrings.words + 753;
const char* const CommonString::kRectInt = kCommonStrings.words + 759;
const char* const CommonString::kSecond = kCommonStrings.words + 778;
const char* const CommonString::kSet = kCommonStrings.words + 785;
const char* const CommonString::kSInt16 = kCommonStrings.words + 800;
const char* const CommonString::kSInt32 = kCommonStrings.words + 807;
const char* const CommonString::kSInt64 = kCommonStrings.words + 814;
const char* const CommonString::kSInt8 = kCommonStrings.words + 821;
const char* const CommonString::kSize = kCommonStrings.words + 795;
const char* const CommonString::kStaticvector = kCommonStrings.words + 827;
const char* const CommonString::kString = kCommonStrings.words + 840;
const char* const CommonString::kTypelessData = kCommonStrings.words + 894;
const char* const CommonString::kUInt16 = kCommonStrings.words + 907;
const char* const CommonString::kUInt32 = kCommonStrings.words + 914;
const char* const CommonString::kUInt64 = kCommonStrings.words + 921;
const char* const CommonString::kUInt8 = kCommonStrings.words + 928;
const char* const CommonString::kUnsignedInt = kCommonStrings.words + 934;
const char* const CommonString::kVector = kCommonStrings.words + 981;
const char* const CommonString::kVector2f = kCommonStrings.words + 988;
const char* const CommonString::kVector3f = kCommonStrings.words + 997;
const char* const CommonString::kVector4f = kCommonStrings.words + 1006;
