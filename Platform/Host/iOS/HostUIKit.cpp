#include "Platform/Host/iOS/HostUIKit.h"

UIScreenState& GetMainScreenState()
{
    static UIScreenState s_State;
    return s_State;
}
