#pragma once
// QMBanner: one promotion banner as the platform describes it: its id
// (names its today-suppression entry and its touch reports), the place it
// was fetched for, its kind (placement and orientation), display time,
// link and page, and whether it offers the "not again today" box.
//
// Kinds: 1 and 3 top strips, 2 and 4 bottom strips, 5, 7, 9, 10 centred
// panels, 6, 8, 11, 12 full panels; 1, 2, 5, 6, 9, 11 are upright, the
// others sideways; 0 is no kind at all (never listed).
#include <cstdint>
#include <string>

class NSObject;

class QMBanner
{
public:
    std::string bannerID;
    // The place name the banner list was asked for.
    std::string bannerName;
    int32_t bannerType = 0;
    float showTime = 0.0f;
    std::string linkType;
    std::string linkURL;
    std::string bannerURL;
    bool showToday = false;
    bool isSameBannerType = false;

    // Fills the banner from one server object (nothing for null or a value
    // that is not an object). A missing key reads as a placeholder text.
    void setData(NSObject* data);
    // Whether the kind suits the status bar's orientation now; false when
    // either text is empty.
    bool isEqualBannerType(const std::string& direction, const std::string& location) const;
    // The record as pretty-printed JSON.
    std::string toString() const;

    // The kind for the server's "cType", direction ("V"/"H") and location
    // ("T", "B", "C", "F"); 0 for any other combination.
    static int32_t bannerTypeFor(const std::string& type, const std::string& direction, const std::string& location);
    static bool isUprightType(int32_t type);
    static bool isSidewaysType(int32_t type);
};

// The today-suppression entry of a banner id ("banner_" and the id).
std::string QMBannerTodayKey(const std::string& bannerID);
