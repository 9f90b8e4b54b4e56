// The main window over the module: the 32 cells hold the word (the module
// reads and writes their text), the tool bar runs commands by handler name,
// and Update_All shows the report and the swatch the module builds.

const Page = {
  module: null,
  commands: new Map(),  // handler name or short name -> index in the command table
  cells: [],            // Bit_Label_0 .. Bit_Label_31
  memo: null,
  swatch: null,
  scheme: "ColorasInteger1Click",
  save_name: "",
  copy_text: null,  // what Copy_Text puts on the clipboard
  ended: false,
  shown_once: false,  // the report of the start has been shown
};

// Where every report line's value starts.
const kReport_Value_Column = 25;

// The window's own handlers; every other handler is a command of the module.
const kWindow_Handlers = {
  SaveAs1Click: () => Show_Save_Dialog(),
  Exit1Click: () => Exit_Program(),
  Copy1Click: () => Copy_Report(),
  About1Click: () => Show_About(),
  EnterValue1Click: () => Show_Enter_Value(),
  Details1Click: () => Show_Details(),
};
for (const handler of Object.keys(kColour_Schemes)) kWindow_Handlers[handler] = () => Set_Scheme(handler);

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
  const tools = document.getElementById("Panel_Tools");
  for (const [name, left, top, width, caption, hint, handler, font] of kTool_Buttons) {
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
    button.addEventListener("click", () => Run_Command(handler));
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

function Run_Command(handler) {
  if (Page.ended || Modal_Open()) return;
  const own = kWindow_Handlers[handler];
  if (own) {
    own();
    return;
  }
  const index = Page.commands.get(handler);
  if (index === undefined) return;
  if (Page.module._vantrel_run(index)) {
    Update_All();
  } else {
    // The word stays, but the details show the failed command.
    Refresh_Details();
    Show_Error(Page.module.UTF8ToString(Page.module._vantrel_error_text(index)));
  }
}

function Toggle_Bit(n) {
  if (Page.ended || Modal_Open()) return;
  Page.module._vantrel_toggle_bit(n);
  Update_All();
}

function Set_Scheme(handler) {
  Page.scheme = handler;
  for (const [name, , , item_handler] of kMain_Menu.find(row => row[0] === "Options1")[3]) {
    document.getElementById(name).setAttribute("aria-checked", String(item_handler === handler));
  }
  const colour = kColour_Schemes[handler];
  for (let n = 0; n < 32; ++n) Page.cells[n].style.backgroundColor = colour(n);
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
