// Edit, Enter Value... and Edit, Details, as on the desktop.
//  - Enter Value: a modal prompt; while the user types, the preview shows the
//    word the text gives (or why it gives none), and OK stays disabled while
//    the text is no value. OK (or Enter) sets the word through the cells.
//  - Details: a panel beside the window, not modal, that follows the word and
//    the last float command for as long as it is open. Its lines can be
//    selected and copied (Ctrl+C), or all copied at once ("Copy All").

// Calls module function `call` with `text` as UTF-8 bytes and their count (a NUL in it is text).
function With_C_String(text, call) {
  const module = Page.module;
  const size = module.lengthBytesUTF8(text) + 1;
  const pointer = module._malloc(size);
  try {
    module.stringToUTF8(text, pointer, size);
    return call(pointer, size - 1);
  } finally {
    module._free(pointer);
  }
}

function Show_Enter_Value() {
  const dialog = document.getElementById("Enter_Value_Dialog");
  const box = document.getElementById("Value_Box");
  box.value = "";
  Preview_Value();
  Show_Modal(dialog, box);
}

function Preview_Value() {
  const text = document.getElementById("Value_Box").value;
  const module = Page.module;
  document.getElementById("Preview").textContent =
      With_C_String(text, (typed, length) => module.UTF8ToString(module._vantrel_value_preview(typed, length)));
  document.getElementById("Enter_Value_OK").disabled = !With_C_String(text, module._vantrel_is_value);
}

function Accept_Value() {
  const text = document.getElementById("Value_Box").value;
  if (With_C_String(text, Page.module._vantrel_enter_value)) Update_All();
  Update_History_Items();
}

// The details panel's list: the lines, which of them are selected, and the
// current one (where the keys move from).
const Details = {
  list: null,
  current: 0,
  anchor: 0,
};

function Details_Open() {
  return document.getElementById("Details_Window").open;
}

function Details_Items() {
  return [...Details.list.children];
}

function Show_Details() {
  const panel = document.getElementById("Details_Window");
  if (!panel.open) panel.show();
  Refresh_Details();
  Details.list.focus();
}

// The details panel where it hides the least of the window: below it when it
// fits in the view, else over the lower part of the report, never over the
// bits or the tool bar, its list shortened so that its buttons stay in view.
function Place_Details_Panel() {
  const panel = document.getElementById("Details_Window");
  if (!panel.open) return;
  const window_box = document.getElementById("Form_Main_Vantrel").getBoundingClientRect();
  const view_width = document.documentElement.clientWidth;
  const view_height = document.documentElement.clientHeight;
  const gap = 8;
  Details.list.style.maxHeight = "";
  const height = panel.offsetHeight;
  let top = window_box.bottom + gap;
  if (top + height > view_height) {
    top = Math.max(0, Page.memo.getBoundingClientRect().top, view_height - height);
    const over = top + height - view_height;
    if (over > 0) Details.list.style.maxHeight = Math.max(2 * gap, Details.list.offsetHeight - over) + "px";
  }
  panel.style.top = top + "px";
  panel.style.left = Math.max(0, Math.min(window_box.left, view_width - panel.offsetWidth)) + "px";
}

function Close_Details() {
  document.getElementById("Details_Window").close();
  Page.memo.focus();
}

// New texts in the rows there are: the selection stays where it was.
function Refresh_Details() {
  if (!Details_Open()) return;
  const module = Page.module;
  const lines = module.UTF8ToString(module._vantrel_details()).split("\n");
  const items = Details_Items();
  for (let i = items.length - 1; i >= lines.length; --i) items.pop().remove();
  lines.forEach((line, i) => {
    if (i < items.length) {
      if (items[i].textContent !== line) items[i].textContent = line;
      return;
    }
    const item = document.createElement("div");
    item.id = "Details_Line_" + i;
    item.setAttribute("role", "option");
    item.setAttribute("aria-selected", "false");
    item.textContent = line;
    Details.list.append(item);
  });
  Set_Current_Line(Math.min(Details.current, lines.length - 1));
  Place_Details_Panel();
}

function Set_Current_Line(index) {
  const items = Details_Items();
  items.forEach((item, i) => item.classList.toggle("current", i === index));
  Details.current = index;
  Details.list.setAttribute("aria-activedescendant", items[index].id);
  items[index].scrollIntoView({block: "nearest"});
}

// A click or a key: the current line moves to `index`; with `extend` the
// selection runs from the anchor to it, with `toggle` the line flips, else
// it is the only one selected.
function Select_Line(index, extend, toggle) {
  const items = Details_Items();
  index = Math.max(0, Math.min(index, items.length - 1));
  if (toggle) {
    const item = items[index];
    item.setAttribute("aria-selected", String(item.getAttribute("aria-selected") !== "true"));
    Details.anchor = index;
  } else {
    if (!extend) Details.anchor = index;
    const low = Math.min(Details.anchor, index), high = Math.max(Details.anchor, index);
    items.forEach((item, i) => item.setAttribute("aria-selected", String(i >= low && i <= high)));
  }
  Set_Current_Line(index);
}

function Copy_Text(text) {
  Page.copy_text = text;
  try {
    document.execCommand("copy");
  } finally {
    Page.copy_text = null;
  }
}

// The selected lines joined by CR LF, as the report's Copy ends its lines;
// none selected: the current line.
function Copy_Selected_Lines() {
  const items = Details_Items();
  const selected = items.filter(item => item.getAttribute("aria-selected") === "true");
  const lines = (selected.length ? selected : [items[Details.current]]).map(item => item.textContent);
  Copy_Text(lines.join("\r\n"));
}

// Every line ending in CR LF, the last one too, as the report's Copy of the whole report.
function Copy_All_Lines() {
  Copy_Text(Details_Items().map(item => item.textContent + "\r\n").join(""));
}

// A key while the focus is in the details panel: Esc closes it, and the list
// keeps its own keys (the window's shortcuts for them do not act there).
// True if the key was the panel's.
function Details_Key(event) {
  if (event.key === "Escape" || Shortcut_Name(event) === "Alt+A") {
    event.preventDefault();
    event.stopPropagation();
    if (event.key === "Escape") Close_Details();
    else Copy_All_Lines();
    return true;
  }
  if (event.target !== Details.list || event.altKey || event.metaKey) return false;
  const page = Math.max(1, Math.floor(Details.list.clientHeight / Details_Items()[0].offsetHeight) - 1);
  const moves = {ArrowUp: -1, ArrowDown: 1, PageUp: -page, PageDown: page, Home: -Infinity, End: Infinity};
  let used = true;
  if (event.key in moves) {
    const to = Details.current + moves[event.key];
    Select_Line(Number.isFinite(to) ? to : to < 0 ? 0 : Details_Items().length - 1, event.shiftKey, false);
  } else if (event.ctrlKey && event.code === "KeyC") {
    Copy_Selected_Lines();
  } else if (event.ctrlKey && event.code === "KeyA") {
    Details.anchor = 0;
    Select_Line(Details_Items().length - 1, true, false);
  } else if (event.key === " " && !event.ctrlKey) {
    Select_Line(Details.current, false, false);
  } else {
    used = false;
  }
  if (used) {
    event.preventDefault();
    event.stopPropagation();
  }
  return used;
}

function Build_Explore() {
  const dialog = document.getElementById("Enter_Value_Dialog");
  document.getElementById("Enter_Value_Dialog_Caption").textContent = Page.model.enter_value_caption;
  document.getElementById("Value_Prompt").append(...Caption_Nodes(Page.model.enter_value_prompt));
  document.getElementById("Value_Box").addEventListener("input", Preview_Value);
  // Closed at once, not by the form's own (later) close: the word is set before the next key.
  dialog.querySelector("form").addEventListener("submit", event => {
    event.preventDefault();
    Close_Modal(dialog);
    if (event.submitter && event.submitter.id === "Enter_Value_OK") Accept_Value();
  });
  dialog.addEventListener("cancel", event => {
    event.preventDefault();
    Close_Modal(dialog);
  });

  document.getElementById("Details_Window_Caption").textContent = Page.model.details_caption;
  Details.list = document.getElementById("Details_Lines");
  Details.list.addEventListener("mousedown", event => {
    const item = event.target.closest("[role=option]");
    if (item) Select_Line(Details_Items().indexOf(item), event.shiftKey, event.ctrlKey);
  });
  const copy_all = document.getElementById("Copy_All");
  copy_all.append(...Caption_Nodes("Copy &All"));
  copy_all.addEventListener("click", Copy_All_Lines);
  document.getElementById("Details_Close").addEventListener("click", Close_Details);
  window.addEventListener("resize", Place_Details_Panel);
  window.addEventListener("scroll", Place_Details_Panel);
}
