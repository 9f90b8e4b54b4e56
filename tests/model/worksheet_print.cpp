// worksheet_print SEED COUNT KINDS sheet|answers|json: the bytes vantrel-report
// --worksheet writes, from the model alone, so that builds without the tool
// (WebAssembly) can be compared with it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/worksheet.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: worksheet_print SEED COUNT KINDS|all sheet|answers|json\n", stderr);
        return 2;
    }
    vantrel::Worksheet_Request request;
    request.seed = std::strtoull(argv[1], nullptr, 10);
    request.count = std::atoi(argv[2]);
    std::string_view kinds = argv[3];
    while (kinds != "all" && !kinds.empty()) {
        const std::size_t comma = kinds.find(',');
        const auto kind = vantrel::Kind_Of_Name(kinds.substr(0, comma));
        if (!kind) return 2;
        request.kinds.push_back(*kind);
        kinds = comma == std::string_view::npos ? std::string_view() : kinds.substr(comma + 1);
    }
    const auto tasks = vantrel::Make_Worksheet(request);
    const std::string_view mode = argv[4];
    const std::string text = mode == "json"      ? vantrel::Worksheet_Json(tasks)
                             : mode == "answers" ? vantrel::Answer_Key_Text(request, tasks)
                                                 : vantrel::Worksheet_Text(request, tasks);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
