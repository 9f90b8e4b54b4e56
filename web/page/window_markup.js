// The parts of the main window that the model fixes, as HTML, written into
// the page as it is built (web/write_window_markup.mjs), so that the page's
// first layout needs no script to build them: the caption, the 32 cells of
// the zero word, the tool bar's buttons and the menu bar's entries. The page's
// script finds them by id and wires them (window.js, menus.js).
//   Window_Markup(model) -> {caption, cells, tool_bar, menu_bar}
import { Caption_Parts, Mnemonic_Of } from "./captions.js";

const kEscapes = {"&": "&amp;", "<": "&lt;", ">": "&gt;", "\"": "&quot;", "'": "&#39;"};

// "a < b" -> "a &lt; b": text or a quoted attribute value.
export function Escape_Html(text) {
  return String(text).replace(/[&<>"']/g, char => kEscapes[char]);
}

// "Se&t to 1.0" -> "Se<u>t</u> to 1.0", as Caption_Nodes builds it.
export function Caption_Html(caption) {
  const parts = Caption_Parts(caption);
  if (!parts) return Escape_Html(caption);
  const [before, mnemonic, after] = parts.map(Escape_Html);
  return before + "<u>" + mnemonic + "</u>" + after;
}

// Bit 31 first; n: the bit's number. A switch named "Bit n", described by
// its field.
function Cell_Html(n) {
  const field = n === 31 ? "sign" : n >= 23 ? "exponent" : "fraction";
  return `<span id="Bit_Label_${n}" class="bit" title="Bit ${n}" tabindex="0" role="switch" ` +
         `aria-label="Bit ${n}" aria-description="${field}" aria-checked="false">0</span>`;
}

// The model's tool button at its place; the desktop's places count from the
// bevel's outer edge, the page's from inside its one-pixel border.
function Tool_Button_Html({name, left, top, width, caption, hint, font}) {
  return `<button id="${Escape_Html(name)}" class="tool-button${font ? " " + Escape_Html(font) : ""}" ` +
         `style="left: ${left - 1}px; top: ${top - 1}px; width: ${width}px;" title="${Escape_Html(hint)}" ` +
         `tabindex="-1" aria-label="${Escape_Html(hint)}">${Escape_Html(caption)}</button>`;
}

// A menu bar entry: owns its drop-down menu (built later, named NAME_Popup),
// named by its caption alone.
function Menu_Bar_Entry_Html({name, caption}) {
  return `<button id="${Escape_Html(name)}" tabindex="-1" role="menuitem" aria-haspopup="menu" ` +
         `aria-expanded="false" data-mnemonic="${Escape_Html(Mnemonic_Of(caption))}" ` +
         `aria-owns="${Escape_Html(name)}_Popup" aria-label="${Escape_Html(caption.replace("&", ""))}">` +
         `${Caption_Html(caption)}</button>`;
}

// The menu bar's entries: the visible top-level rows (the digits' menu,
// never shown, has shortcuts only).
export function Menu_Bar_Rows(model) {
  return model.menu.filter(row => row.parent === "" && row.visible);
}

export function Window_Markup(model) {
  const cells = [];
  for (let n = 31; n >= 0; --n) cells.push(Cell_Html(n));
  return {
    caption: Escape_Html(model.caption),
    cells: cells.join(""),
    tool_bar: model.tool_buttons.map(Tool_Button_Html).join(""),
    menu_bar: Menu_Bar_Rows(model).map(Menu_Bar_Entry_Html).join(""),
  };
}
