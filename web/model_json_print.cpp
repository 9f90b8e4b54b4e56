// Prints what the page carries ready to parse, so that it costs the page no
// call into the module as it loads: the model the page draws (model/model_json.h),
// or with "start" the command table and the zero word's report (web/page_data.h).
// Run by the page's build under Node.js.
//
//   node --no-experimental-fetch vantrel_model_json.js         -> {"title":...}
//   node --no-experimental-fetch vantrel_model_json.js start   -> {"commands":[...],"report":...}
#include <cstdio>
#include <string>
#include <string_view>

#include "model/model_json.h"
#include "web/page_data.h"

int main(int argc, char** argv) {
    const bool start = argc == 2 && std::string_view(argv[1]) == "start";
    if (argc > 2 || (argc == 2 && !start)) return 2;
    std::string json = start ? vantrel::web::Start_Json() : vantrel::model::Model_Json();
    if (json.empty()) return 1;
    // One line: the runtime writes standard output a line at a time.
    json += '\n';
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() ? 0 : 1;
}
