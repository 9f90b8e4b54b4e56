// The address of the published page, set when building (CMake's
// VANTREL_PAGE_ADDRESS, for example "https://example.org/vantrel.html"), so
// that a link made on the desktop or by vantrel-report opens the page.
//
//   Page_Address() -> "https://example.org/vantrel.html", or "" when none was set:
//                     links are then the bare fragment, "#v1;w=3F800000"
#pragma once

#include <string_view>

namespace vantrel::model {

std::string_view Page_Address();

}  // namespace vantrel::model
