// Edit, Enter Value... and Edit, Details, as on the desktop.
//  - Enter Value: a modal prompt; while the user types, the preview shows the
//    word the text gives (or why it gives none), and OK stays disabled while
//    the text is no value. OK (or Enter) sets the word through the cells.
//  - Details: a panel beside the window, not modal, that follows the word and
//    the last float command for as long as it is open. Its lines can be
//    selected and copied (Ctrl+C), or all copied at once ("Copy All").
import { Caption_Nodes } from "./captions.js";
import { Module_Text, With_C_String } from "./c_string.js";
import { Shortcut_Name } from "./keyboard.js";
import { Place_Panel } from "./panel_place.js";

// `page`: the page's state (module, model, memo); `dialogs`: the modal boxes'
// handle (show, close); `clipboard`: copy_text; `update_all()` shows the word
// after a change, `update_history()` the Undo and Redo items. Returns
// {show_enter_value, show_details, refresh_details, close_details, details_key}.
export function Build_Explore(page, {dialogs, clipboard, update_all, update_history}) {
  const module = page.module;

  const Preview_Value = () => {
    const text = document.getElementById("Value_Box").value;
    document.getElementById("Preview").textContent = With_C_String(
        module, text, (typed, length) => Module_Text(module, module._vantrel_value_preview(typed, length)));
    document.getElementById("Enter_Value_OK").disabled = !With_C_String(module, text, module._vantrel_is_value);
  };

  const Accept_Value = () => {
    const text = document.getElementById("Value_Box").value;
    if (With_C_String(module, text, module._vantrel_enter_value)) update_all();
    update_history();
  };

  // The details panel's list: the lines, which of them are selected, and the
  // current one (where the keys move from).
  const panel = document.getElementById("Details_Window");
  const list = document.getElementById("Details_Lines");
  let current = 0;
  let anchor = 0;
  const Items = () => [...list.children];

  const Place_Details_Panel = () => Place_Panel(page, panel, list);

  const Close_Details = () => {
    panel.close();
    page.memo.focus();
  };

  const Set_Current_Line = index => {
    const items = Items();
    items.forEach((item, i) => item.classList.toggle("current", i === index));
    current = index;
    list.setAttribute("aria-activedescendant", items[index].id);
    items[index].scrollIntoView({block: "nearest"});
  };

  // New texts in the rows there are: the selection stays where it was.
  const Refresh_Details = () => {
    if (!panel.open) return;
    const lines = Module_Text(module, module._vantrel_details()).split("\n");
    const items = Items();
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
      list.append(item);
    });
    Set_Current_Line(Math.min(current, lines.length - 1));
    Place_Details_Panel();
  };

  // A click or a key: the current line moves to `index`; with `extend` the
  // selection runs from the anchor to it, with `toggle` the line flips, else
  // it is the only one selected.
  const Select_Line = (index, extend, toggle) => {
    const items = Items();
    index = Math.max(0, Math.min(index, items.length - 1));
    if (toggle) {
      const item = items[index];
      item.setAttribute("aria-selected", String(item.getAttribute("aria-selected") !== "true"));
      anchor = index;
    } else {
      if (!extend) anchor = index;
      const low = Math.min(anchor, index), high = Math.max(anchor, index);
      items.forEach((item, i) => item.setAttribute("aria-selected", String(i >= low && i <= high)));
    }
    Set_Current_Line(index);
  };

  // The selected lines joined by CR LF, as the report's Copy ends its lines;
  // none selected: the current line.
  const Copy_Selected_Lines = () => {
    const items = Items();
    const selected = items.filter(item => item.getAttribute("aria-selected") === "true");
    const lines = (selected.length ? selected : [items[current]]).map(item => item.textContent);
    clipboard.copy_text(lines.join("\r\n"));
  };

  // Every line ending in CR LF, the last one too, as the report's Copy of the whole report.
  const Copy_All_Lines = () => clipboard.copy_text(Items().map(item => item.textContent + "\r\n").join(""));

  // A key while the focus is in the details panel: Esc closes it, and the list
  // keeps its own keys (the window's shortcuts for them do not act there).
  // True if the key was the panel's.
  const Details_Key = event => {
    if (event.key === "Escape" || Shortcut_Name(event) === "Alt+A") {
      event.preventDefault();
      event.stopPropagation();
      if (event.key === "Escape") Close_Details();
      else Copy_All_Lines();
      return true;
    }
    if (event.target !== list || event.altKey || event.metaKey) return false;
    const page_lines = Math.max(1, Math.floor(list.clientHeight / Items()[0].offsetHeight) - 1);
    const moves = {ArrowUp: -1, ArrowDown: 1, PageUp: -page_lines, PageDown: page_lines, Home: -Infinity, End: Infinity};
    let used = true;
    if (event.key in moves) {
      const to = current + moves[event.key];
      Select_Line(Number.isFinite(to) ? to : to < 0 ? 0 : Items().length - 1, event.shiftKey, false);
    } else if (event.ctrlKey && event.code === "KeyC") {
      Copy_Selected_Lines();
    } else if (event.ctrlKey && event.code === "KeyA") {
      anchor = 0;
      Select_Line(Items().length - 1, true, false);
    } else if (event.key === " " && !event.ctrlKey) {
      Select_Line(current, false, false);
    } else {
      used = false;
    }
    if (used) {
      event.preventDefault();
      event.stopPropagation();
    }
    return used;
  };

  const dialog = document.getElementById("Enter_Value_Dialog");
  document.getElementById("Enter_Value_Dialog_Caption").textContent = page.model.enter_value_caption;
  document.getElementById("Value_Prompt").append(...Caption_Nodes(page.model.enter_value_prompt));
  document.getElementById("Value_Box").addEventListener("input", Preview_Value);
  // Closed at once, not by the form's own (later) close: the word is set before the next key.
  dialog.querySelector("form").addEventListener("submit", event => {
    event.preventDefault();
    dialogs.close(dialog);
    if (event.submitter && event.submitter.id === "Enter_Value_OK") Accept_Value();
  });
  dialog.addEventListener("cancel", event => {
    event.preventDefault();
    dialogs.close(dialog);
  });

  document.getElementById("Details_Window_Caption").textContent = page.model.details_caption;
  list.addEventListener("mousedown", event => {
    const item = event.target.closest("[role=option]");
    if (item) Select_Line(Items().indexOf(item), event.shiftKey, event.ctrlKey);
  });
  const copy_all = document.getElementById("Copy_All");
  copy_all.append(...Caption_Nodes("Copy &All"));
  copy_all.addEventListener("click", Copy_All_Lines);
  document.getElementById("Details_Close").addEventListener("click", Close_Details);
  window.addEventListener("resize", Place_Details_Panel);
  window.addEventListener("scroll", Place_Details_Panel);

  return {
    show_enter_value() {
      const box = document.getElementById("Value_Box");
      box.value = "";
      Preview_Value();
      dialogs.show(dialog, box);
    },
    show_details() {
      if (!panel.open) panel.show();
      Refresh_Details();
      list.focus();
    },
    refresh_details: Refresh_Details,
    close_details: () => panel.close(),
    details_key: Details_Key,
  };
}
