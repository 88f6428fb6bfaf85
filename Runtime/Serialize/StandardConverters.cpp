#include "Runtime/Serialize/StandardConverters.h"
#include <cstring>
#include <type_traits>
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Serialize/TypeTreeConversions.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"

namespace
{
// Stored "bool" is one unsigned byte.
template<typename Stored, typename Requested>
bool ConvertStoredNumber(void* destination, TypeTreeReadTransfer& transfer)
{
    using Read = std::conditional_t<std::is_same_v<Stored, bool>, uint8_t, Stored>;
    const Read stored = transfer.ReadActiveValue<Read>();
    Requested value;
    if constexpr (std::is_same_v<Requested, bool>)
        value = stored != 0;
    else
        value = static_cast<Requested>(stored); // extension by the stored type's sign, narrowing keeps the low bytes
    std::memcpy(destination, &value, sizeof(value));
    return true;
}

template<typename Stored>
bool ConvertStoredClassID(void* destination, TypeTreeReadTransfer& transfer)
{
    const Stored stored = transfer.ReadActiveValue<Stored>();
    const NativeTypeRecord* type = nullptr;
    const bool none = std::is_same_v<Stored, uint16_t> ? stored == static_cast<Stored>(0xFFFF)
                                                        : static_cast<int32_t>(stored) == -1;
    if (!none)
        type = FindTypeByPersistentTypeID(static_cast<int32_t>(stored));
    std::memcpy(destination, &type, sizeof(type));
    return true;
}

template<typename Stored>
void RegisterStandardIntegerRow(const char* storedName)
{
    RegisterConversion(storedName, "UInt64", &ConvertStoredNumber<Stored, uint64_t>);
    RegisterConversion(storedName, "SInt64", &ConvertStoredNumber<Stored, int64_t>);
    RegisterConversion(storedName, "int", &ConvertStoredNumber<Stored, int32_t>);
    RegisterConversion(storedName, "unsigned int", &ConvertStoredNumber<Stored, uint32_t>);
    RegisterConversion(storedName, "UInt16", &ConvertStoredNumber<Stored, uint16_t>);
    RegisterConversion(storedName, "SInt16", &ConvertStoredNumber<Stored, int16_t>);
    RegisterConversion(storedName, "UInt8", &ConvertStoredNumber<Stored, uint8_t>);
    RegisterConversion(storedName, "SInt8", &ConvertStoredNumber<Stored, int8_t>);
    RegisterConversion(storedName, "bool", &ConvertStoredNumber<Stored, bool>);
}
} // namespace

void RegisterStandardConverters()
{
    if (IsConversionTableFilled())
        return;
    RegisterConversion("float", "double", &ConvertStoredNumber<float, double>);
    RegisterConversion("double", "float", &ConvertStoredNumber<double, float>);
    RegisterConversion("int", "float", &ConvertStoredNumber<int32_t, float>);

    RegisterStandardIntegerRow<uint64_t>("UInt64");
    RegisterStandardIntegerRow<int32_t>("int");
    RegisterStandardIntegerRow<uint32_t>("unsigned int");
    RegisterStandardIntegerRow<uint16_t>("UInt16");
    RegisterStandardIntegerRow<int16_t>("SInt16");
    RegisterStandardIntegerRow<uint8_t>("UInt8");
    RegisterStandardIntegerRow<int8_t>("SInt8");
    RegisterStandardIntegerRow<bool>("bool");

    RegisterConversion("SInt16", "Type*", &ConvertStoredClassID<int16_t>);
    RegisterConversion("UInt16", "Type*", &ConvertStoredClassID<uint16_t>);
    RegisterConversion("int", "Type*", &ConvertStoredClassID<int32_t>);
    RegisterConversion("unsigned int", "Type*", &ConvertStoredClassID<uint32_t>);
    MarkConversionTableFilled();
}
