#include "core/float_settings.h"

#include <cfenv>

namespace vantrel {

void Establish_Float_Settings() {
#if defined(FE_DFL_ENV)
    std::fesetenv(FE_DFL_ENV);
#endif
#if defined(FE_TONEAREST)
    std::fesetround(FE_TONEAREST);
#endif
}

void Clear_Float_Flags() {
#if defined(FE_ALL_EXCEPT) && FE_ALL_EXCEPT != 0
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

}  // namespace vantrel
