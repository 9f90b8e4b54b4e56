// The window's fixed parts, as the desktop window declares them: the tool
// bar buttons, the menu tree, the colouring schemes and the About text.
// Commands are named by their handler; the module's command table runs them.

const kApplication_Title = "Dr. Orsk's Vantrel";
const kWindow_Caption = "Dr. Orsk's Program to Vantrel";

// name, left, top, width, caption, hint, handler; font: "italic" or "symbol" where not plain Arial.
const kTool_Buttons = [
  ["SpeedButton_Float_Zero", 2, 2, 50, "0.0", "Set Floating Point Value to 0.0", "SpeedButton_Float_ZeroClick"],
  ["SpeedButton_Float_One", 52, 2, 50, "1.0", "Set Floating Point Value to 1.0", "SpeedButton_Float_OneClick"],
  ["SpeedButton_Float_Tenth", 102, 2, 50, "0.1", "Set Floating Point Value to 0.1", "SpeedButton_Float_TenthClick"],
  ["SpeedButton_Float_Phi", 152, 2, 50, "\u03C6", "Set Floating Point Value to 1.618...", "SpeedButton_Float_PhiClick", "symbol"],
  ["SpeedButton_Float_E", 202, 2, 50, "e", "Set Floating Point Value to 2.7182818284590...", "SpeedButton_Float_EClick", "italic"],
  ["SpeedButton_Float_Pi", 252, 2, 50, "\u03C0", "Set Floating Point Value to 3.14159265358979...", "SpeedButton_Float_PiClick", "symbol"],
  ["SpeedButton_Float_Plus1", 302, 2, 60, "+1.0", "Modify Floating Point Value by +1.0", "SpeedButton_Float_Plus1Click"],
  ["SpeedButton_Float_Minus1", 362, 2, 60, "-1.0", "Modify Floating Point Value by -1.0", "SpeedButton_Float_Minus1Click"],
  ["SpeedButton_Float_Times10", 422, 2, 60, "\u00D710.0", "Modify Floating Point Value by \u00D710.0", "SpeedButton_Float_Times10Click"],
  ["SpeedButton_Float_Divide10", 482, 2, 60, "\u00F710.0", "Modify Floating Point Value by \u00F710.0", "SpeedButton_Float_Divide10Click"],
  ["SpeedButton_Float_Times2", 542, 2, 60, "\u00D72.0", "Modify Floating Point Value by \u00D72.0", "SpeedButton_Float_Times2Click"],
  ["SpeedButton_Float_Divide2", 602, 2, 60, "\u00F72.0", "Modify Floating Point Value by \u00F72.0", "SpeedButton_Float_Divide2Click"],
  ["SpeedButton_Integer_Zero", 2, 32, 50, "0", "Set Integer Value to 0", "SpeedButton_Integer_ZeroClick"],
  ["SpeedButton_Integer_One", 52, 32, 50, "1", "Set Integer Value to 1", "SpeedButton_Integer_OneClick"],
  ["SpeedButton_Integer_Not", 102, 32, 50, "NOT", "Set Integer Value to its One's Complement", "SpeedButton_Integer_NotClick"],
  ["SpeedButton_Integer_Arithmetic_Shift_Right", 152, 32, 50, "ASR", "Arithmetic Shift (Sign Extend) Integer Value Right by 1 Bit", "SpeedButton_Integer_Arithmetic_Shift_RightClick"],
  ["SpeedButton_Integer_Rotate_Left", 202, 32, 50, "ROL", "Rotate Integer Value Left by 1 Bit", "SpeedButton_Integer_Rotate_LeftClick"],
  ["SpeedButton_Integer_Rotate_Right", 252, 32, 50, "ROR", "Rotate Integer Value Right by 1 Bit", "SpeedButton_Integer_Rotate_RightClick"],
  ["SpeedButton_Integer_Plus1", 302, 32, 60, "+1", "Modify Integer Value by +1", "SpeedButton_Integer_Plus1Click"],
  ["SpeedButton_Integer_Minus1", 362, 32, 60, "-1", "Modify Integer Value by -1", "SpeedButton_Integer_Minus1Click"],
  ["SpeedButton_Integer_Times10", 422, 32, 60, "\u00D710", "Modify Integer Value by \u00D710", "SpeedButton_Integer_Times10Click"],
  ["SpeedButton_Integer_Divide10", 482, 32, 60, "\u00F710", "Modify Integer Value by \u00F710", "SpeedButton_Integer_Divide10Click"],
  ["SpeedButton_Integer_Times2", 542, 32, 60, "\u00D72", "Modify Integer Value by \u00D72 (Shift Left)", "SpeedButton_Integer_Times2Click"],
  ["SpeedButton_Integer_Divide2", 602, 32, 60, "\u00F72", "Modify Integer Value by \u00F72 (Shift Right)", "SpeedButton_Integer_Divide2Click"],
];

// A key as a shortcut: [modifiers "S", "C", "A" in that order, then KeyboardEvent.code or key].
// Digits and letters go by their physical key (code), the arrows and page keys by
// their meaning (key), so that the keypad's arrows act and its digits do not.
const kShortcut_Key_Names = {
  PageUp: "PgUp", PageDown: "PgDn", ArrowUp: "Up", ArrowDown: "Down", ArrowLeft: "Left", ArrowRight: "Right",
};

// The menu tree: [name, caption ("&" before the mnemonic), shortcut, handler or submenu].
// Separators are ["N1", "-"]. A submenu is an array of rows in place of the handler.
const kMain_Menu = [
  ["File1", "&File", "", [
    ["SaveAs1", "&Save As...", "Ctrl+S", "SaveAs1Click"],
    ["Exit1", "E&xit", "Alt+F4", "Exit1Click"],
  ]],
  ["Edit1", "&Edit", "", [
    ["Copy1", "&Copy", "Ctrl+C", "Copy1Click"],
    ["N5", "-"],
    ["EnterValue1", "&Enter Value...", "Ctrl+E", "EnterValue1Click"],
    ["Details1", "&Details", "F2", "Details1Click"],
  ]],
  ["Actions1", "&Actions", "", [
    ["SetToZero", "&Set to Zero", "Alt+0", "SpeedButton_Integer_ZeroClick"],
    ["N3", "-"],
    ["FloatingPoint1", "&Floating-Point", "", [
      ["Negate_Float", "&Negate", "", "Negate_FloatClick"],
      ["SquareRoot_Float", "S&quare Root", "Shift+Alt+Q", "SquareRoot_FloatClick"],
      ["Square_Float", "Sq&uare", "", "Square_FloatClick"],
      ["Invert_Float", "&Invert (1/X)", "", "Invert_FloatClick"],
      ["Exp_Float", "E&xp (e^x)", "", "Exp_FloatClick"],
      ["Ln_Float", "&Ln", "", "Ln_FloatClick"],
      ["N1", "-"],
      ["SetTo_1_0", "Se&t to 1.0", "Shift+Alt+1", "SpeedButton_Float_OneClick"],
      ["SetTo_0_1", "Set t&o 0.1", "", "SpeedButton_Float_TenthClick"],
      ["SetTo_Phi", "Set to &Phi", "", "SpeedButton_Float_PhiClick"],
      ["SetTo_E", "&Set to e", "Shift+Alt+E", "SpeedButton_Float_EClick"],
      ["SetTo_Pi", "S&et to Pi", "Shift+Alt+P", "SpeedButton_Float_PiClick"],
      ["Add_1_0", "&Add 1.0", "PgUp", "SpeedButton_Float_Plus1Click"],
      ["Subtract_1_0", "Su&btract 1.0", "PgDn", "SpeedButton_Float_Minus1Click"],
      ["Multiply_10_0", "&Multiply 10.0", "", "SpeedButton_Float_Times10Click"],
      ["Divide_10_0", "&Divide 10.0", "", "SpeedButton_Float_Divide10Click"],
      ["Multiply_2_0", "Multipl&y 2.0", "", "SpeedButton_Float_Times2Click"],
      ["Divide_2_0", "Di&vide 2.0", "", "SpeedButton_Float_Divide2Click"],
    ]],
    ["Integer1", "&Integer", "", [
      ["Negate_Integer", "&Negate", "", "Negate_IntegerClick"],
      ["SquareRoot_Integer", "&Square Root", "Alt+Q", "SquareRoot_IntegerClick"],
      ["Square_Integer", "S&quare", "", "Square_IntegerClick"],
      ["N2", "-"],
      ["SetTo_1", "S&et to 1", "Alt+1", "SpeedButton_Integer_OneClick"],
      ["NOT_1s_Complement", "N&OT (1's Complement)", "", "SpeedButton_Integer_NotClick"],
      ["ArithmeticShiftRight", "&Arithmetic Shift Right", "", "SpeedButton_Integer_Arithmetic_Shift_RightClick"],
      ["RotateLeft", "&Rotate Left", "", "SpeedButton_Integer_Rotate_LeftClick"],
      ["RotateRight", "Ro&tate Right", "", "SpeedButton_Integer_Rotate_RightClick"],
      ["Add_1", "A&dd 1", "Up", "SpeedButton_Integer_Plus1Click"],
      ["Subtract_1", "S&ubtract 1", "Down", "SpeedButton_Integer_Minus1Click"],
      ["Multiply_10", "&Multiply 10", "", "SpeedButton_Integer_Times10Click"],
      ["Divide_10", "D&ivide 10", "", "SpeedButton_Integer_Divide10Click"],
      ["Multiply_2", "Mu&ltiply 2 (Shift Left)", "Left", "SpeedButton_Integer_Times2Click"],
      ["Divide_2", "Di&vide 2 (Shift Right)", "Right", "SpeedButton_Integer_Divide2Click"],
    ]],
    ["RGBColor1", "&RGB Color", "", [
      ["SettoBlack", "&Set to Black", "", "SettoBlackClick"],
      ["SettoBlue", "S&et to Blue", "", "SettoBlueClick"],
      ["SettoGreen", "Se&t to Green", "", "SettoGreenClick"],
      ["SettoCyan", "Set t&o Cyan", "", "SettoCyanClick"],
      ["SettoRed", "Set to &Red", "", "SettoRedClick"],
      ["SettoMagenta", "Set to &Magenta", "", "SettoMagentaClick"],
      ["SettoYellow", "Set to &Yellow", "", "SettoYellowClick"],
      ["SettoWhite", "Set to &White", "", "SettoWhiteClick"],
    ]],
  ]],
  ["Options1", "&Options", "", [
    ["ColorasInteger1", "&Color as Integer", "", "ColorasInteger1Click"],
    ["ColorasFloatingPoint1", "C&olor as Floating Point", "", "ColorasFloatingPoint1Click"],
    ["ColorasBytes1", "Co&lor as Bytes", "", "ColorasBytes1Click"],
    ["ColorasHexadecimal1", "Colo&r as Hexadecimal", "", "ColorasHexadecimal1Click"],
    ["ColorasIRGB1", "Color &as IRGB", "", "ColorasIRGB1Click"],
  ]],
  ["Help1", "&Help", "", [
    ["About1", "&About...", "F1", "About1Click"],
  ]],
];

// The hidden menu: digit key n of the main keyboard enters digit n.
const kDigit_Shortcuts = Array.from({length: 10}, (_, n) => [String(n), "d" + n]);

// The colouring schemes in Options order; each gives the tint of bit n.
const kGray = "rgb(128, 128, 128)", kAqua = "rgb(0, 255, 255)", kBlue = "rgb(0, 0, 255)";
const kLime = "rgb(0, 255, 0)", kRed = "rgb(255, 0, 0)";
const kColour_Schemes = {
  ColorasInteger1Click: () => kGray,
  ColorasFloatingPoint1Click: n => (n >= 23 && n <= 30 ? kGray : kAqua),
  ColorasBytes1Click: n => (n & 8 ? kGray : kAqua),
  ColorasHexadecimal1Click: n => (n & 4 ? kGray : kAqua),
  ColorasIRGB1Click: n => [kBlue, kLime, kRed, kGray][(n >> 3) & 3],
};

// Edit, Enter Value... and Edit, Details.
const kEnter_Value_Caption = "Enter Value";
const kEnter_Value_Prompt = "&Value: 0.1, -2.5e-3, inf, 42, -1, 0x3DCCCCCD, 0b101, 0x1.99999ap-4 or 'AB'";
const kDetails_Caption = "Details";

const kAbout_Caption = "About Dr. Orsk's Vantrel V1.0";
// How to read the report with a screen reader, whose line keys change the word there.
const kReport_Description =
  "The word's readings, one a line. Here the arrow keys, Page Up, Page Down and the digits change the word, " +
  "so read the lines with the screen reader's review or browse keys, or open Edit, Details (F2), whose list " +
  "reads line by line.";

const kAbout_Help_Text = [
  "This program shows one 32-bit word in every way it can be read at once. The same pattern of ones and " +
  "zeros is an unsigned integer, a signed integer, a single precision floating point number, four bytes, " +
  "eight hexadecimal nybbles, and an RGB or HTML colour that ignores its upper byte. All of these readings " +
  "are legal at the same time: the bits do not know what they mean, the program that uses them decides. " +
  "Seeing this is at the heart of computer architecture, assembly language and data representation.",
  "The row of bits at the top starts with all zeros, bit 31 at the left and bit 0 at the right. Click a bit " +
  "to flip it. The tool bar buttons set the word to a preset: the floating point values 0.0, 1.0, 0.1, phi, " +
  "e and pi, or the integers 0 and 1. Actions, Toggle Bit (Ctrl+B) flips the bit whose number you type.",
  "The background colours of the bits show the fields of one reading. At first they are all gray, for the " +
  "integer reading. The Options menu recolours them to show the floating point fields (a 1-bit sign, an " +
  "8-bit biased exponent and a 23-bit mantissa), the four bytes, the eight nybbles, or the gray upper byte " +
  "and the red, green and blue bytes of a colour.",
  "The tool bar and the Actions menu change the value: add or subtract one, multiply or divide by 10 or by " +
  "2, in the floating point row and in the integer row. The integer row also has NOT, ROL, ROR and ASR " +
  "(rotate left, rotate right and arithmetic shift right); multiplying and dividing an integer by 2 are " +
  "shifts. The Actions menu repeats every button, so everything can be done from the keyboard, and adds " +
  "square roots, squaring, negation, 1/x, e^x and ln. Edit, Undo (Ctrl+Z) takes a change back and Edit, " +
  "Redo (Ctrl+Y) makes it again.",
  "To type an integer, press the digit keys. Each digit multiplies the integer value by 10 and adds the " +
  "digit, so first set all bits to zero (Alt+0) and then key in the number, for example 1, 2, 3 for 123. " +
  "To give any other value, use Edit, Enter Value (Ctrl+E): type a decimal or hexadecimal float such as 0.1 " +
  "or 0x1.99999ap-4, an integer, a hex word such as 0x3DCCCCCD or characters in quotes, and it shows the " +
  "word it gives and the rounding error before you choose OK.",
  "Not every operation makes sense for every reading. Shifting left doubles an integer, but does something " +
  "odd to a floating point number; adding 1.0 to a float changes bits all over the word. Try an operation " +
  "under a colouring where it seems wrong and watch what happens: that is part of the lesson.",
  "The text area below the tool bar lists every reading of the current word. Copy it to the clipboard with " +
  "Edit, Copy (Ctrl+C), or save it as a text file with File, Save As (Ctrl+S). Select part of the text " +
  "first to copy only that part. Edit, Details (F2) opens a list that follows the word, one line each: its " +
  "exact value, the shortest decimal, its neighbours and ULP, the bytes in memory, C literals and the last " +
  "float command.",
  "A last word on floating point. An operation whose result cannot be held in single precision (an " +
  "overflow, a division by zero, or an invalid operation such as the square root of a negative number) is " +
  "refused: an error box explains why and the word stays as it was. So no operation turns a finite number " +
  "into an infinity or a NaN; you can only reach those by setting the bits yourself. Once there, most " +
  "operations pass an infinity or a quiet NaN through unchanged, and every operation refuses a signalling NaN.",
  "In the browser, the page keeps the program's keys where the browser lets it. Alt+F4 belongs to the " +
  "browser and the desktop: use File, Exit (Alt+F, then X) instead, which closes the page where the " +
  "browser allows it. Save As downloads the file under the name you give. Tab moves to the bit cells, " +
  "where Space or Enter flips the bit.",
].join("\n\n");
