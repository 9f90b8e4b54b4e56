// The main window over the module: the 32 cells hold the word (the module
// reads and writes their text), the model from the module gives the tool bar,
// the menus, the schemes and the texts, and Update_All shows the report and
// the swatch the module builds. The module's word state keeps the history.

const Page = {
  module: null,
  model: null,  // the module's model: texts, tool buttons, menu rows, schemes
  commands: [],  // the module's command table: {handler, name, kind}, by index
  cells: [],    // Bit_Label_0 .. Bit_Label_31
  memo: null,
  swatch: null,
  scheme: "Integer",
  save_name: "",
  copy_text: null,  // what Copy_Text puts on the clipboard
  ended: false,
  shown_once: false,  // the report of the start has been shown
};

// Where every report line's value starts.
const kReport_Value_Column = 25;

// What each window action of the menu rows does here.
const kWindow_Actions = {
  Save_As: () => Show_Save_Dialog(),
  Exit: () => Exit_Program(),
  Undo: () => Undo(),
  Redo: () => Redo(),
  Copy: () => Copy_Report(),
  Enter_Value: () => Show_Enter_Value(),
  Details: () => Show_Details(),
  Toggle_Bit: () => Show_Toggle_Bit(),
  About: () => Show_About(),
};

// Reads the model; a row naming an action the page lacks stops the start.
function Read_Model(module) {
  const model = JSON.parse(module.UTF8ToString(module._vantrel_model()));
  Page.commands = JSON.parse(module.UTF8ToString(module._vantrel_commands()));
  for (const row of model.menu) {
    if (row.kind === "action" && !kWindow_Actions[row.action]) throw new Error("no window action " + row.action);
  }
  return model;
}

function Keep_Focus(element) {
  // Cells and buttons never take the focus from a click: the report keeps it.
  element.addEventListener("mousedown", event => event.preventDefault());
}

function Build_Window() {
  Page.memo = document.getElementById("Memo1");
  Page.swatch = document.getElementById("Panel_Colors");
  const strip = document.getElementById("Panel_Top");
  for (let n = 31; n >= 0; --n) {
    const cell = document.createElement("span");
    cell.id = "Bit_Label_" + n;
    cell.className = "bit";
    cell.textContent = "0";
    cell.title = "Bit " + n;
    cell.tabIndex = 0;
    cell.setAttribute("role", "switch");
    cell.setAttribute("aria-label", "Bit " + n);
    cell.setAttribute("aria-description", n === 31 ? "sign" : n >= 23 ? "exponent" : "fraction");
    cell.setAttribute("aria-checked", "false");
    cell.addEventListener("click", () => Toggle_Bit(n));
    Keep_Focus(cell);
    strip.append(cell);
    Page.cells[n] = cell;
  }
}

function Build_Tool_Bar() {
  const tools = document.getElementById("Panel_Tools");
  for (const {name, left, top, width, caption, hint, font, command} of Page.model.tool_buttons) {
    const button = document.createElement("button");
    button.id = name;
    button.className = "tool-button" + (font ? " " + font : "");
    button.style.left = left - 1 + "px";
    button.style.top = top - 1 + "px";
    button.style.width = width + "px";
    button.textContent = caption;
    button.title = hint;
    button.tabIndex = -1;
    button.setAttribute("aria-label", hint);
    button.addEventListener("click", () => Run_Command(command));
    Keep_Focus(button);
    tools.append(button);
  }
}

function Update_All() {
  const module = Page.module;
  const report = module.UTF8ToString(module._vantrel_report());
  Page.memo.textContent = report;
  Page.memo.setSelectionRange(0, 0);
  Page.memo.scrollTop = 0;
  const swatch = module._vantrel_swatch();
  Page.swatch.style.backgroundColor =
      `rgb(${(swatch >> 16) & 255}, ${(swatch >> 8) & 255}, ${swatch & 255})`;
  Page.swatch.style.color = swatch & 0x1000000 ? "rgb(255, 255, 255)" : "rgb(0, 0, 0)";
  Page.swatch.setAttribute("aria-description", "#" + (swatch & 0xFFFFFF).toString(16).toUpperCase().padStart(6, "0"));
  for (const cell of Page.cells) {
    const checked = cell.firstChild.data === "1" ? "true" : "false";
    if (cell.getAttribute("aria-checked") !== checked) cell.setAttribute("aria-checked", checked);
  }
  Refresh_Details();
  Announce_Word(report);
}

// Tells screen readers the word briefly after each change (the start is no
// change): "3DCCCCCD, +0.100000001490116", its hex digits and single value.
function Announce_Word(report) {
  if (!Page.shown_once) {
    Page.shown_once = true;
    return;
  }
  const line = caption => report.split("\n").find(row => row.startsWith(caption)).slice(kReport_Value_Column);
  document.getElementById("Word_Announcement").textContent =
      line("Hexadecimal ") + ", " + line("Single Precision ");
}

// A menu item or a shortcut: the target its model row names.
function Run_Item(row) {
  if (Page.ended || Modal_Open()) return;
  if (row.kind === "command") Run_Command(row.command);
  else if (row.kind === "scheme") Set_Scheme(row.scheme);
  else if (row.kind === "action") kWindow_Actions[row.action]();
}

// `index` in the module's command table.
function Run_Command(index) {
  if (Page.ended || Modal_Open()) return;
  if (Page.module._vantrel_run(index)) {
    Update_All();
  } else {
    // The word stays, but the details show the failed command.
    Refresh_Details();
    Show_Error(Page.module.UTF8ToString(Page.module._vantrel_error_text(index)));
  }
  Update_History_Items();
}

function Toggle_Bit(n) {
  if (Page.ended || Modal_Open()) return;
  Page.module._vantrel_toggle_bit(n);
  Update_All();
  Update_History_Items();
}

function Undo() {
  if (Page.module._vantrel_undo()) Update_All();
  Update_History_Items();
}

function Redo() {
  if (Page.module._vantrel_redo()) Update_All();
  Update_History_Items();
}

// Undo and Redo are enabled exactly when there is a step to take.
function Update_History_Items() {
  const history = Page.module._vantrel_history();
  Set_Item_Enabled(document.getElementById("Undo1"), (history & 1) !== 0);
  Set_Item_Enabled(document.getElementById("Redo1"), (history & 2) !== 0);
}

function Set_Scheme(scheme) {
  Page.scheme = scheme;
  for (const row of Page.model.menu) {
    if (row.kind === "scheme") document.getElementById(row.name).setAttribute("aria-checked", String(row.scheme === scheme));
  }
  const colours = Page.model.schemes[scheme];
  for (let n = 0; n < 32; ++n) Page.cells[n].style.backgroundColor = colours[n];
}

// The report as the clipboard and the saved file have it: every line ends in CR LF.
function Report_With_CRLF(text) {
  return text.replace(/\n/g, "\r\n");
}

function Copy_Report() {
  Page.copying = true;
  try {
    document.execCommand("copy");
  } finally {
    Page.copying = false;
  }
}

function On_Copy(event) {
  if (Page.copy_text !== null) {
    event.clipboardData.setData("text/plain", Page.copy_text);
    event.preventDefault();
    return;
  }
  const memo = Page.memo;
  if (!Page.copying && event.target !== memo) return;
  const start = memo.selectionStart, end = memo.selectionEnd;
  const text = start !== end ? Report_With_CRLF(memo.value.slice(start, end))
                             : Report_With_CRLF(memo.value + "\n");
  event.clipboardData.setData("text/plain", text);
  event.preventDefault();
}

// The saved file's bytes, Windows-1252 with CR LF, as the module writes them.
function Saved_File_Bytes() {
  const module = Page.module;
  const start = module._vantrel_saved_file();
  return module.HEAPU8.slice(start, start + module._vantrel_saved_file_size());
}

// A name without an extension gets ".txt"; folders are the browser's business.
function Saved_File_Name(typed) {
  const name = typed.trim().split(/[\\/]/).pop();
  if (!name) return "";
  return /\.[^.]+$/.test(name) ? name : name.replace(/\.$/, "") + ".txt";
}

function Download_Report(name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([Saved_File_Bytes()], {type: "text/plain"}));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

function Exit_Program() {
  window.close();
  // A page the browser will not close ends here instead: nothing is kept.
  Page.ended = true;
  Close_Menus();
  document.getElementById("Details_Window").close();
  document.getElementById("Form_Main_Vantrel").hidden = true;
  document.getElementById("Ended").hidden = false;
}
