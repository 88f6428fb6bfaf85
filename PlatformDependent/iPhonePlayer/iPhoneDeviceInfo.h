#pragma once
// The device and its operating system: identifiers, names, model and
// generation, processors, memory, system version, preferred language,
// screen density, reachability and the stylus capability of the model.
//
// Text results are copies made once and kept for the run (callers never
// free them), except NuvexOperatingSystemText and NuvexProcessorArchitecture,
// which give a new string each call. Callable from any thread: the caches
// are written without a lock, and racing first calls store equal values.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

// The advertising identifier and tracking flag come from the platform shell
// (NuvexAdvertisingIdentifier, AdvertisingTrackingEnabled in PlatformShell.h).
bool NuvexAdvertisingTrackingEnabled();
const char* NuvexVendorIdentifier();
const char* NuvexDeviceUniqueIdentifier();
const char* NuvexDeviceName();
const char* NuvexSystemName();
const char* NuvexSystemVersion();
const char* NuvexDeviceModel();
// The first preferred language, or null when there is none.
const char* NuvexPreferredLanguage();

// The processor count is the landed GetProcessorCount (Runtime/Threads/ProcessorCount.h).
int32_t NuvexDeviceGeneration();
int32_t NuvexDeviceGenerationFromModel(const char* model);
bool NuvexDeviceSupportsStylus();
bool NuvexIsIPhone();
int32_t NuvexScreenDpi();
int32_t NuvexScreenDpiForGeneration(int32_t generation);
bool NuvexIsWideColorDisplay();
// `wideColorAllowed`: the graphics capabilities allow wide colour.
bool IsColorGamutSupported(int32_t gamut, bool wideColorAllowed);
// 0 not reachable, 1 carrier data network, 2 local network.
int32_t NuvexInternetReachability();
int32_t InternetReachabilityFromFlags(bool flagsRead, uint32_t flags);
core::string NuvexOperatingSystemText();
int32_t NuvexOperatingSystemVersionNumber();
int32_t OperatingSystemVersionNumberFromText(const char* version);
core::string NuvexProcessorArchitecture();
int32_t NuvexPhysicalMemoryMB();
int32_t NuvexGraphicsMemoryMB();
int32_t GraphicsMemoryMBFromPhysical(int32_t physicalMB);
int32_t NuvexSystemLanguage();
// The system-language number of a preferred language (null: 42).
int32_t SystemLanguageFromPreferredLanguage(const char* language);
bool NuvexIsARKitAvailable();
int32_t NuvexProcessorFrequency();

struct NuvexAdvertisingInfoRecord
{
    core::string identifier;
    bool trackingEnabled = false;
};
bool NuvexAdvertisingInfo(NuvexAdvertisingInfoRecord& out);

// Forgets every cached answer. Tests only.
void ResetDeviceInfoCachesForTests();
