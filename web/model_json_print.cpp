// Prints the model the page draws, as JSON (model/model_json.h). Run by the
// page's build under Node.js: the page carries the text ready to parse, so
// that it costs the page no call into the module as it loads.
//
//   node --no-experimental-fetch vantrel_model_json.js   -> {"title":...}
#include <cstdio>
#include <string>

#include "model/model_json.h"

int main() {
    // One line: the runtime writes standard output a line at a time.
    const std::string json = vantrel::model::Model_Json() + '\n';
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() ? 0 : 1;
}
