#pragma once
// QMBanner: one promotion banner as the platform describes it. Its id
// names the banner in touch reports.
#include <string>

class QMBanner
{
public:
    std::string bannerID;
    // The place name the banner list was asked for.
    std::string bannerName;
};
