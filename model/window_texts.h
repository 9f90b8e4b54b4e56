// The window's own texts, shared by every front end: titles, the About box's
// help, the prompts and captions of the dialogs. Each is written here once.
#pragma once

#include <string_view>

namespace vantrel::model {

// The application's title: the caption of every message box it shows.
inline constexpr std::string_view kApplication_Title = "Dr. Orsk's Vantrel";
inline constexpr std::string_view kWindow_Caption = "Dr. Orsk's Program to Vantrel";
inline constexpr std::string_view kAbout_Caption = "About Dr. Orsk's Vantrel V1.0";

// The report area's accessible description: how to read it with a screen
// reader, whose line keys change the word there.
inline constexpr std::string_view kReport_Description =
    "The word's readings, one a line. Here the arrow keys, Page Up, Page Down and the digits "
    "change the word, so read the lines with the screen reader's review or browse keys, or "
    "open Edit, Details (F2), whose list reads line by line.";

// Edit, Enter Value...
inline constexpr std::string_view kEnter_Value_Caption = "Enter Value";
inline constexpr std::string_view kEnter_Value_Prompt =
    "&Value: 0.1, -2.5e-3, inf, 42, -1, 0x3DCCCCCD, 0b101, 0x1.99999ap-4 or 'AB'";
// Edit, Operate...: the lab over the current word x.
inline constexpr std::string_view kOperate_Caption = "Operate";
inline constexpr std::string_view kOperate_Operation_Prompt = "O&peration:";
inline constexpr std::string_view kOperate_Y_Prompt =
    "&y: 0.6, 2, -1.5e-3, 0x3F800000, 0x1.8p1 or 'AB'";
inline constexpr std::string_view kOperate_Z_Prompt = "&z (for x * y + z):";
// The lab's operations in their order (ops/lab_operation.h), as the lab names them.
inline constexpr std::string_view kOperate_Operations[] = {"x + y", "x - y", "x * y", "x / y",
                                                           "x * y + z (fused, one rounding)"};
// Edit, Details
inline constexpr std::string_view kDetails_Caption = "Details";
// Edit, Steps
inline constexpr std::string_view kSteps_Caption = "Steps";
// Actions, Toggle Bit...
inline constexpr std::string_view kToggle_Bit_Caption = "Toggle Bit";
inline constexpr std::string_view kToggle_Bit_Prompt = "&Bit number (0 to 31):";
// Edit, Open Link...: a link, a bare fragment or a typed value.
inline constexpr std::string_view kOpen_Link_Caption = "Open Link";
inline constexpr std::string_view kOpen_Link_Prompt = "&Link or value:";
// Help, Practice...: the kinds and levels in their order (model/exercise.h).
inline constexpr std::string_view kPractice_Caption = "Practice";
inline constexpr std::string_view kPractice_Kind_Prompt = "&Kind:";
inline constexpr std::string_view kPractice_Level_Prompt = "&Level:";
inline constexpr std::string_view kPractice_Kinds[] = {"Bits to value", "Value to bits", "Classify",
                                                       "Fields",        "Neighbours",    "Predict"};
inline constexpr std::string_view kPractice_Levels[] = {"Small integers", "Simple fractions",
                                                        "Denormals", "Edges"};
inline constexpr std::string_view kPractice_Answer_Prompt = "&Answer:";
inline constexpr std::string_view kPractice_Check = "&Check";
inline constexpr std::string_view kPractice_Next = "&Next";
inline constexpr std::string_view kPractice_Show = "&Show in Window";
inline constexpr std::string_view kPractice_Close = "Close";
// Before the worked steps that a wrong answer shows; where they show, until then.
inline constexpr std::string_view kPractice_Answer_Heading = "The right answer: ";
inline constexpr std::string_view kPractice_Steps_Placeholder =
    "After a wrong answer, the right one is worked out here.";
// File, Save As...
inline constexpr std::string_view kSave_Caption = "Save Results to File...";
inline constexpr std::string_view kSave_Filters[] = {"Text Files (*.txt)", "All Files (*.*)"};

// The help text of the About box: eight paragraphs for students, one per
// topic, separated by blank lines.
std::string_view About_Help_Text();

// The paragraph the page adds to the help: the keys the browser keeps.
std::string_view Browser_Help_Paragraph();

}  // namespace vantrel::model
