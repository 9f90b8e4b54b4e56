// The main window: the 32 cells hold the word (the module reads and writes
// their text), the tool bar runs the module's commands, and the word updater
// shows the report and the swatch the module builds.

import { Module_Text } from "./c_string.js";

// Where every report line's value starts.
const kReport_Value_Column = 25;

function Keep_Focus(element) {
  // Cells and buttons never take the focus from a click: the report keeps it.
  element.addEventListener("mousedown", event => event.preventDefault());
}

// The cells (in the page as it was built: window_markup.js) into
// `page.cells`, and the report area and the swatch into `page.memo` and
// `page.swatch`; a click on cell n runs `toggle_bit(n)`.
export function Build_Window(page, toggle_bit) {
  page.memo = document.getElementById("Memo1");
  page.swatch = document.getElementById("Panel_Colors");
  for (let n = 31; n >= 0; --n) {
    const cell = document.getElementById("Bit_Label_" + n);
    cell.addEventListener("click", () => toggle_bit(n));
    Keep_Focus(cell);
    page.cells[n] = cell;
  }
}

// The model's tool buttons (in the page as it was built); a click runs `run_command(index)`.
export function Build_Tool_Bar(page, run_command) {
  for (const {name, command} of page.model.tool_buttons) {
    const button = document.getElementById(name);
    button.addEventListener("click", () => run_command(command));
    Keep_Focus(button);
  }
}

// The colour scheme named `scheme` on the cells, checked in the menu.
export function Set_Scheme(page, scheme) {
  page.scheme = scheme;
  for (const row of page.model.menu) {
    // Not there before the menus are built: they take page.scheme then.
    if (row.kind === "scheme") document.getElementById(row.name)?.setAttribute("aria-checked", String(row.scheme === scheme));
  }
  const colours = page.model.schemes[scheme];
  for (let n = 0; n < 32; ++n) page.cells[n].style.backgroundColor = colours[n];
  page.scheme_changed?.();
}

// Shows a word's report (its lines, "\n" between) and its swatch
// (0xRRGGBB, plus 0x1000000 for white text) in the report area, the printed
// report and the swatch.
export function Show_Report(page, report, swatch) {
  page.memo.textContent = report;
  document.getElementById("Print_Report").textContent = report;
  page.memo.setSelectionRange(0, 0);
  page.memo.scrollTop = 0;
  page.swatch.style.backgroundColor = `rgb(${(swatch >> 16) & 255}, ${(swatch >> 8) & 255}, ${swatch & 255})`;
  page.swatch.style.color = swatch & 0x1000000 ? "rgb(255, 255, 255)" : "rgb(0, 0, 0)";
  page.swatch.setAttribute("aria-description", "#" + (swatch & 0xFFFFFF).toString(16).toUpperCase().padStart(6, "0"));
}

// Returns Update_All(): the word as the module now has it, in the report, the
// swatch, the cells' states and (through `refresh_details()`) the details panel.
export function Word_Updater(page, refresh_details) {
  let shown_once = false;  // the report of the start has been shown

  // Tells screen readers the word briefly after each change (the start is no
  // change): "3DCCCCCD, +0.100000001490116", its hex digits and single value.
  const Announce_Word = report => {
    if (!shown_once) {
      shown_once = true;
      return;
    }
    const line = caption => report.split("\n").find(row => row.startsWith(caption)).slice(kReport_Value_Column);
    document.getElementById("Word_Announcement").textContent =
        line("Hexadecimal ") + ", " + line("Single Precision ");
  };

  return function Update_All() {
    const module = page.module;
    const report = Module_Text(module, module._vantrel_report());
    Show_Report(page, report, module._vantrel_swatch());
    for (const cell of page.cells) {
      const checked = cell.firstChild.data === "1" ? "true" : "false";
      if (cell.getAttribute("aria-checked") !== checked) cell.setAttribute("aria-checked", checked);
    }
    refresh_details();
    Announce_Word(report);
  };
}
