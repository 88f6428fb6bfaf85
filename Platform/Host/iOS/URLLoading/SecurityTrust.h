#pragma once
// The headless form of the Security framework's server-trust objects: a
// trust holds the certificate chain a server presented (DER, leaf first) and
// the host name it was reached by; `SecTrustEvaluate` checks the chain
// against the system's certificate store with mbed TLS's verifier (the chain
// must lead to a trusted root, every certificate be in date and the leaf name
// the host).
//
// Results: a chain that verifies gives "unspecified" (4), the answer for a
// trust the user never overrode; one that does not (unknown root, self-signed,
// expired, wrong host) a recoverable failure (5); a leaf that does not parse
// a fatal failure (6). "Proceed" and "deny" come only from trust settings a
// user made, which this host has none of. A trust without certificates
// fails the evaluation call itself.
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/SecurityStatus.h"

#include <cstdint>
#include <string>
#include <vector>


enum SecTrustResultType : uint32_t
{
    kSecTrustResultInvalid = 0,
    kSecTrustResultProceed = 1,
    kSecTrustResultDeny = 3,
    kSecTrustResultUnspecified = 4,
    kSecTrustResultRecoverableTrustFailure = 5,
    kSecTrustResultFatalTrustFailure = 6,
    kSecTrustResultOtherError = 7
};

class SecTrust : public NSObject
{
public:
    static SecTrust* createWithCertificates(std::vector<std::vector<uint8_t>> chain, std::string host);
    // A trust whose evaluation answers the given status and result, for tests
    // of what code does with each answer.
    static SecTrust* createWithEvaluationForTests(std::vector<std::vector<uint8_t>> chain, OSStatus status,
                                                  SecTrustResultType result);

    const std::vector<std::vector<uint8_t>>& certificates() const { return m_Chain; }
    const std::string& host() const { return m_Host; }

private:
    friend OSStatus SecTrustEvaluate(SecTrust* trust, SecTrustResultType* result);
    SecTrust() = default;
    std::vector<std::vector<uint8_t>> m_Chain;
    std::string m_Host;
    bool m_Preset = false;
    OSStatus m_PresetStatus = errSecSuccess;
    SecTrustResultType m_PresetResult = kSecTrustResultInvalid;
};

// `SecTrustEvaluate`: errSecParam for a missing trust or one without
// certificates; otherwise errSecSuccess and the result.
OSStatus SecTrustEvaluate(SecTrust* trust, SecTrustResultType* result);
int64_t SecTrustGetCertificateCount(const SecTrust* trust);
// The DER bytes of the certificate at an index (`SecTrustGetCertificateAtIndex`
// then `SecCertificateCopyData`); null past the chain.
const std::vector<uint8_t>* SecTrustGetCertificateAtIndex(const SecTrust* trust, int64_t index);

// The DER bytes of a PEM certificate text; empty when it does not parse.
std::vector<uint8_t> SecCertificateDERFromPEM(const char* pem);

// The system's certificate store: a PEM bundle of trusted roots, by default
// "/etc/ssl/certs/ca-certificates.crt". Tests point it at a root of their
// own; an empty path trusts nothing.
void SetSystemTrustAnchorsFile(const std::string& path);
std::string GetSystemTrustAnchorsFile();
// A PEM file of further authorities the application trusts beside the
// system's store (a loopback service's own authority, say); "" for none,
// the default. Verification itself is never turned off.
void SetAddedTrustAnchorsFile(const std::string& path);
std::string GetAddedTrustAnchorsFile();
