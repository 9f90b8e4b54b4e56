/*
 * Formats bit strings and collects the lines of an explanation, none wider than kStep_Width when
 * it was wrapped here. Add breaks prose without an indent, while Add_Wrapped puts a prefix before
 * the text and indents the continuation lines.
 */
#include "model/step_lines.h"

namespace vantrel::model {

std::string Fours(std::string_view bits) {
    std::string text;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // Groups count from the left, so 23 bits end in a group of three.
        if (i != 0 && i % 4 == 0) text += ' ';
        text += bits[i];
    }
    return text;
}

std::string Point_Bits(std::string_view integer, std::string_view fraction) {
    std::string text(integer);
    if (!fraction.empty()) text += "." + Fours(fraction);
    return text;
}

std::string Bits_Of(std::uint64_t value, int width) {
    std::string bits;
    // Bits above width are dropped silently; width may be at most 64, or the shift is undefined.
    for (int i = width - 1; i >= 0; --i) bits += static_cast<char>('0' + ((value >> i) & 1));
    return bits;
}

std::string Power_Of_Two(int exponent) {
    return "2^" + std::to_string(exponent);
}

void Step_Lines::Add(std::string line) {
    // Prose wraps at blanks, with no indent.
    std::string_view rest = line;
    while (rest.size() > kStep_Width) {
        // Searching from kStep_Width itself finds a blank just after a full line. Without a usable
        // blank the cut is hard, so the loop still advances.
        std::size_t cut = rest.rfind(' ', kStep_Width);
        if (cut == std::string_view::npos || cut == 0) cut = kStep_Width;
        lines_.emplace_back(rest.substr(0, cut));
        rest.remove_prefix(cut);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    }
    lines_.emplace_back(rest);
}

void Step_Lines::Add_Wrapped(std::string_view prefix, std::string_view text) {
    const bool has_blanks = text.find(' ') != std::string_view::npos;
    std::string line(prefix);
    // The subtraction is unsigned, so the prefix must not be longer than kStep_Width.
    std::size_t room = kStep_Width - line.size();
    while (text.size() > room) {
        std::size_t cut = room;
        if (has_blanks) {
            // The last group that fits ends at a blank.
            cut = text.rfind(' ', room);
            if (cut == std::string_view::npos || cut == 0) cut = room;
        }
        line += text.substr(0, cut);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines_.push_back(std::move(line));
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        line.assign(kWrap_Indent, ' ');
        room = kStep_Width - kWrap_Indent;
    }
    line += text;
    lines_.push_back(std::move(line));
}

}  // namespace vantrel::model
