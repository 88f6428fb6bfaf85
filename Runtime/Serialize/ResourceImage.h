#pragma once
// A whole resource file of a serialized file (its path, a "." and the
// extension of its kind) loaded into memory, from which the transfer
// backends read streamed payloads through the read cursor's group.
#include <cstdint>

enum ResourceImageKind : int32_t
{
    kResourceImageGPU = 0,      // "resG"
    kResourceImageResource = 1, // "res"
    kResourceImageStreamed = 2, // "resS"
    kResourceImageKindCount = 3
};

// The file extension of a kind ("resG", "res", "resS"); null outside the kinds.
const char* GetResourceImageExtension(int32_t kind);

class ResourceImage
{
public:
    // Reads the whole file at `path` (label Resource, 16-byte aligned). A
    // file that cannot be read completely reports the error "Resource image
    // couldn't be loaded completely" and keeps what was read; one of 4 GiB or
    // more (beyond the 32-bit size) is refused with the same error and
    // stays empty.
    explicit ResourceImage(const char* path);
    ~ResourceImage();
    ResourceImage(const ResourceImage&) = delete;
    ResourceImage& operator=(const ResourceImage&) = delete;

    const uint8_t* GetData() const { return m_Data; }
    uint32_t GetSize() const { return m_Size; }

private:
    uint8_t* m_Data;
    uint32_t m_Size;
};

// The resource images of one serialized file, by kind; null where a kind is
// not loaded. Not owned.
struct ResourceImageGroup
{
    ResourceImage* resourceImages[kResourceImageKindCount] = {};
};
