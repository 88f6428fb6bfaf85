#include "PlatformDependent/iPhonePlayer/SystemInfoBindings.h"
#include "PlatformDependent/iPhonePlayer/PlayerPrefsBindings.h"
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include <gtest/gtest.h>
#include <string>

namespace
{
template<typename F>
F SystemInfoTestCall(const char* name)
{
    return reinterpret_cast<F>(RuntimeResolveInternalCall((std::string("NuvexEngine.SystemInfo::") + name).c_str()));
}
} // namespace

TEST(SystemInfoBindings, DeviceTextsAreTheDevicesOwnAndKept)
{
    RegisterIPhonePlayerInternalCalls();
    ResetDeviceInfoCachesForTests();
    auto operatingSystem = SystemInfoTestCall<ScriptingStringPtr (*)()>("GetOperatingSystem");
    auto model = SystemInfoTestCall<ScriptingStringPtr (*)()>("GetDeviceModel");
    auto identifier = SystemInfoTestCall<ScriptingStringPtr (*)()>("GetDeviceUniqueIdentifier");
    auto family = SystemInfoTestCall<int (*)()>("GetOperatingSystemFamily");
    ASSERT_NE(operatingSystem, nullptr);
    ASSERT_NE(model, nullptr);
    ASSERT_NE(identifier, nullptr);
    ASSERT_NE(family, nullptr);

    EXPECT_EQ(ScriptingStringToUtf8(operatingSystem()), std::string(NuvexSystemName()) + " " + NuvexSystemVersion());
    EXPECT_EQ(ScriptingStringToUtf8(model()), NuvexDeviceModel());
    const char* kept = NuvexDeviceModel();
    model();
    EXPECT_EQ(NuvexDeviceModel(), kept) << "read once and kept";
    EXPECT_EQ(family(), 0);

    const std::string vendor = NuvexVendorIdentifier();
    ScriptingStringPtr id = identifier();
    if (vendor.empty())
        EXPECT_EQ(id, nullptr) << "no machine id: null, not an empty text";
    else
    {
        EXPECT_EQ(ScriptingStringToUtf8(id), vendor);
        EXPECT_EQ(vendor.size(), 36u) << "a UUID text";
    }
}
