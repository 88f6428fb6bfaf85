#include "Platform/PublisherSdk/Sdk/QMSupport.h"

QMSupport& QMSupport::sharedInstance()
{
    static QMSupport* shared = new QMSupport();
    return *shared;
}
