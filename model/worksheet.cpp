/*
 * Draws practice tasks for a request and writes them as a question sheet, an answer key or JSON
 * lines. Make_Worksheet draws the tasks once and the three writers take the finished vector, so
 * sheet and key agree as long as both get the same request and tasks. A task's number is its place
 * in the vector plus one in every output. The key and the JSON both get their steps from
 * Worked_Steps while writing.
 */
#include "model/worksheet.h"

#include "core/number_texts.h"
#include "model/task_stream.h"
#include "model/worked_steps.h"

namespace vantrel {

namespace {

std::string Heading(std::string_view title, const Worksheet_Request& request, std::size_t count) {
    return std::string(title) + ", seed " + std::to_string(request.seed) + ": " +
           std::to_string(count) + (count == 1 ? " task\n" : " tasks\n");
}

// " 7. " for a sheet of ten or more, so the texts of all tasks start in one column.
std::string Number_Label(std::size_t number, std::size_t count) {
    // The number must not exceed count: a longer one would make the unsigned padding below wrap
    // round to a huge length.
    const std::string digits = std::to_string(number);
    const std::size_t width = std::to_string(count).size();
    return std::string(width - digits.size(), ' ') + digits + ". ";
}

std::string Json_String(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u00" + Hex_String(static_cast<unsigned char>(c), 2);
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::vector<Exercise> Make_Worksheet(const Worksheet_Request& request) {
    Task_Stream stream(request.seed, request.kinds, request.level);
    std::vector<Exercise> tasks;
    // Next moves the stream on, so call order is task order. A count of zero or less gives no
    // tasks.
    for (int i = 0; i < request.count; ++i) tasks.push_back(stream.Next());
    return tasks;
}

std::string Worksheet_Text(const Worksheet_Request& request, const std::vector<Exercise>& tasks) {
    std::string text = Heading("Worksheet", request, tasks.size());
    // All labels of a sheet are equally wide, so the last one gives the column of the questions: 4
    // for 12 tasks.
    const std::string indent(Number_Label(tasks.size(), tasks.size()).size(), ' ');
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const Exercise& task = tasks[i];
        text += "\n" + Number_Label(i + 1, tasks.size()) + std::string(Kind_Name(task.kind)) +
                ", " + std::string(Level_Name(task.level)) + "\n";
        text += indent + task.question + "\n";
    }
    return text;
}

std::string Answer_Key_Text(const Worksheet_Request& request, const std::vector<Exercise>& tasks) {
    std::string text = Heading("Answer key", request, tasks.size());
    const std::string indent(Number_Label(tasks.size(), tasks.size()).size(), ' ');
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const Exercise& task = tasks[i];
        text += "\n" + Number_Label(i + 1, tasks.size()) + task.answer + "\n";
        for (const std::string& step : Worked_Steps(task)) text += indent + "  " + step + "\n";
    }
    return text;
}

std::string Worksheet_Json(const std::vector<Exercise>& tasks) {
    std::string text;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const Exercise& task = tasks[i];
        text += "{\"number\":" + std::to_string(i + 1);
        text += ",\"kind\":" + Json_String(Kind_Name(task.kind));
        text += ",\"level\":" + Json_String(Level_Name(task.level));
        text += ",\"question\":" + Json_String(task.question);
        // The field name depends on the kind: this one has "value" as text, the others "word" as a
        // hex string.
        if (task.kind == Exercise_Kind::Value_To_Bits) {
            text += ",\"value\":" + Json_String(task.value_text);
        } else {
            text += ",\"word\":" + Json_String(Hex_String(task.word, 8));
        }
        if (task.kind == Exercise_Kind::Predict) {
            text += ",\"operation\":" + Json_String(Operation_Text(task));
        }
        text += ",\"answer\":" + Json_String(task.answer);
        text += ",\"steps\":[";
        const std::vector<std::string> steps = Worked_Steps(task);
        for (std::size_t s = 0; s < steps.size(); ++s) {
            text += (s > 0 ? "," : "") + Json_String(steps[s]);
        }
        // Json_String escapes line feeds inside the texts, so this one alone ends the object's
        // line.
        text += "]}\n";
    }
    return text;
}

}  // namespace vantrel
