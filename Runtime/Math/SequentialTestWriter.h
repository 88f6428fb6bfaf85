#pragma once
// Tests only: a minimal sequential writer for the `Transfer` members of the
// math and geometry value types. It lays the fields out the way the engine's
// sequential write backend does (little-endian scalars in field order,
// vectors as an int32 count, the elements, then padding to 4 bytes) and
// records every field name in order, nested fields included.
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/DynamicArray.h"

class SequentialTestWriter
{
public:
    std::vector<uint8_t> bytes;
    std::vector<std::string> names;

    template<class T>
    void Transfer(T& value, const char* name)
    {
        names.push_back(name);
        Write(value);
    }

    void Align()
    {
        while (bytes.size() % 4 != 0)
            bytes.push_back(0);
    }

    // Reads back a scalar written at `offset`.
    template<class T>
    T Read(size_t offset) const
    {
        T value;
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
        return value;
    }

private:
    template<class T>
    void WriteScalar(T value)
    {
        static_assert(std::is_arithmetic_v<T>);
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }

    void WriteFloats(const float* f, int count, const char* const* fieldNames)
    {
        for (int i = 0; i < count; ++i)
        {
            names.push_back(fieldNames[i]);
            WriteScalar(f[i]);
        }
    }

    void Write(float& v) { WriteScalar(v); }
    void Write(int32_t& v) { WriteScalar(v); }
    void Write(Vector2f& v)
    {
        static const char* const kNames[] = {"x", "y"};
        WriteFloats(v.GetPtr(), 2, kNames);
    }
    void Write(Vector3f& v)
    {
        static const char* const kNames[] = {"x", "y", "z"};
        WriteFloats(v.GetPtr(), 3, kNames);
    }
    void Write(Quaternionf& v)
    {
        static const char* const kNames[] = {"x", "y", "z", "w"};
        WriteFloats(v.GetPtr(), 4, kNames);
    }
    template<class E>
    void Write(dynamic_array<E>& array)
    {
        WriteScalar(static_cast<int32_t>(array.size()));
        for (E& element : array)
        {
            names.push_back("data");
            Write(element);
        }
        Align();
    }
    template<class T>
    void Write(T& object)
    {
        object.Transfer(*this);
    }
};
