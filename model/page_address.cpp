#include "model/page_address.h"

namespace vantrel::model {

std::string_view Page_Address() {
    // VANTREL_PAGE_ADDRESS: set by the build, "" by default.
    return VANTREL_PAGE_ADDRESS;
}

}  // namespace vantrel::model
