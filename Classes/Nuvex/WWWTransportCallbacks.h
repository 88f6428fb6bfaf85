#pragma once
// The engine's side of the web transport: the calls the shell's HTTP
// connections make back into the engine's per-request transport object
// (`udata`, never owned by the shell). They are called from the web
// operation queue's threads, so whatever they share the engine must lock.
//
// The engine installs its functions as a table (SetWWWTransportCallbacks);
// until it has, every call does nothing, WWWGetUploadChunk offers no bytes
// and WWWValidateServerCertificate accepts no certificate.
#include <cstdint>

struct WWWTransportCallbacks
{
    void (*reportStatusCode)(void* udata, int32_t status);
    void (*reportResponseHeader)(void* udata, const char* name, const char* value);
    void (*reportContentLength)(void* udata, uint32_t estimatedLength);
    void (*reportData)(void* udata, const uint8_t* bytes, uint32_t length, uint32_t estimatedLength);
    void (*reportUploadProgress)(void* udata, uint32_t totalBytesWritten);
    // In: the wanted length; out: the bytes available at the returned pointer.
    const uint8_t* (*getUploadChunk)(void* udata, uint32_t* length);
    void (*consumeUploadBytes)(void* udata, uint32_t count);
    // Nonzero accepts the certificate (DER).
    int32_t (*validateServerCertificate)(void* udata, const uint8_t* der, uint32_t length);
    void (*reportError)(void* udata, int32_t platformErrorCode);
    void (*reportDone)(void* udata);
};

// Installs the engine's table (not copied: it must outlive every
// connection); null removes it. Answers the table it replaced.
const WWWTransportCallbacks* SetWWWTransportCallbacks(const WWWTransportCallbacks* callbacks);

void WWWReportStatusCode(void* udata, int32_t status);
void WWWReportResponseHeader(void* udata, const char* name, const char* value);
void WWWReportContentLength(void* udata, uint32_t estimatedLength);
void WWWReportData(void* udata, const uint8_t* bytes, uint32_t length, uint32_t estimatedLength);
void WWWReportUploadProgress(void* udata, uint32_t totalBytesWritten);
const uint8_t* WWWGetUploadChunk(void* udata, uint32_t* length);
void WWWConsumeUploadBytes(void* udata, uint32_t count);
int32_t WWWValidateServerCertificate(void* udata, const uint8_t* der, uint32_t length);
void WWWReportError(void* udata, int32_t platformErrorCode);
void WWWReportDone(void* udata);
