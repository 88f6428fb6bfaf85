#pragma once
// The native sides of the script SystemInfo class's device facts and of the
// console log writer. The device texts come from the platform shell, each
// asked once on first use and kept for the life of the process. Main thread
// only.

namespace SystemInfo_Bindings
{
// "<system name> <system version>" (an unknown part reads as empty).
const char* GetOperatingSystem();
// Always 0, the family "other".
int GetOperatingSystemFamily();
// The vendor identifier as a UUID text; null when the platform gives none.
const char* GetDeviceUniqueIdentifier();
// The hardware model ("hw.machine"); empty when the platform gives none.
const char* GetDeviceModel();
// Forgets the kept texts, so that the next reads ask the platform again.
// For tests, which swap platform shells.
void ForgetDeviceTexts();
} // namespace SystemInfo_Bindings

namespace LogWriter_Bindings
{
// Writes the text unchanged to the console log: no stack trace, no log
// handlers.
void WriteStringToNuvexLogImpl(const char* text);
} // namespace LogWriter_Bindings

// Registers the device members of "NuvexEngine.SystemInfo::" and
// "NuvexEngine.NuvexLogWriter::WriteStringToNuvexLogImpl".
void RegisterSystemInfoInternalCalls();
