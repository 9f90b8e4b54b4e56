// The modal boxes: the error box of a failing float command, the About box,
// the save prompt, the Toggle Bit prompt and the Enter Value prompt. While one is open the window
// takes no commands. (The details panel is a dialog too, but not modal.)

function Open_Modal() {
  return document.querySelector("dialog[open]:modal");
}

function Modal_Open() {
  return Open_Modal() !== null;
}

function Show_Modal(dialog, focus) {
  dialog.showModal();
  focus.focus();
}

function Close_Modal(dialog) {
  dialog.close();
  Page.memo.focus();
}

function Show_Error(text) {
  const box = document.getElementById("Error_Box");
  document.getElementById("Error_Box_Text").textContent = text;
  Show_Modal(box, document.getElementById("Error_Box_OK"));
}

function Show_About() {
  if (!Page.pictures_drawn) {
    Draw_About_Pictures();
    Page.pictures_drawn = true;
  }
  Show_Modal(document.getElementById("Form_About"), document.getElementById("BitBtn1"));
}

function Show_Save_Dialog() {
  const name = document.getElementById("SaveDialog1_Name");
  name.value = Page.save_name;
  Check_Save_Name();
  Show_Modal(document.getElementById("SaveDialog1"), name);
  name.select();
}

// Save stays refused, with the reason shown, while the name gives no file.
function Check_Save_Name() {
  const name = document.getElementById("SaveDialog1_Name");
  const typed = name.value;
  name.setCustomValidity(
      /[*?]/.test(typed) ? "A file name cannot hold * or ?: " + typed.trim() + " is a pattern, not a name." :
      !Saved_File_Name(typed) ? "Type a file name." : "");
}

function Show_Toggle_Bit() {
  const number = document.getElementById("Bit_Number");
  number.value = "";
  Show_Reason("");
  Show_Modal(document.getElementById("Toggle_Bit_Dialog"), number);
}

// Why the typed bit number is none, shown below the box and read out with it.
function Show_Reason(reason) {
  document.getElementById("Reason").textContent = reason;
  const number = document.getElementById("Bit_Number");
  if (reason) number.setAttribute("aria-description", reason);
  else number.removeAttribute("aria-description");
}

// OK: a bit number flips that bit and closes the prompt; anything else
// keeps the prompt open with the reason, the text selected.
function Accept_Bit_Number() {
  const number = document.getElementById("Bit_Number");
  const module = Page.module;
  const bit = With_C_String(number.value, module._vantrel_bit_number);
  if (bit < 0) {
    Show_Reason(With_C_String(number.value, typed => module.UTF8ToString(module._vantrel_bit_number_reason(typed))));
    number.select();
    number.focus();
    return;
  }
  Close_Modal(document.getElementById("Toggle_Bit_Dialog"));
  Toggle_Bit(bit);
}

function Build_Dialogs() {
  const model = Page.model;
  // A click on the window behind a box does nothing, not even move the focus.
  document.addEventListener("mousedown", event => {
    const open = Open_Modal();
    if (open && (event.target === open || !open.contains(event.target))) event.preventDefault();
  }, true);

  const error_box = document.getElementById("Error_Box");
  document.getElementById("Error_Box_Caption").textContent = model.title;
  document.getElementById("Error_Box_OK").addEventListener("click", () => Close_Modal(error_box));
  error_box.addEventListener("cancel", event => {
    event.preventDefault();
    Close_Modal(error_box);
  });

  const about = document.getElementById("Form_About");
  document.getElementById("Form_About_Caption").textContent = model.about_caption;
  document.getElementById("Form_About_Memo1").value = model.about_text + "\n\n" + model.browser_help;
  document.getElementById("BitBtn1").addEventListener("click", () => Close_Modal(about));
  // No cancel button: Esc leaves the About box open.
  about.addEventListener("cancel", event => event.preventDefault());

  const save = document.getElementById("SaveDialog1");
  document.getElementById("SaveDialog1_Caption").textContent = model.save_caption;
  const filter = document.getElementById("SaveDialog1_Filter");
  for (const choice of model.save_filters) filter.add(new Option(choice));
  save.addEventListener("close", () => {
    Page.memo.focus();
    if (save.returnValue !== "save") return;
    const name = Saved_File_Name(document.getElementById("SaveDialog1_Name").value);
    if (!name) return;
    Page.save_name = name;
    Download_Report(name);
  });
  document.getElementById("SaveDialog1_Name").addEventListener("input", Check_Save_Name);
  save.addEventListener("cancel", () => { save.returnValue = "cancel"; });
  document.getElementById("SaveDialog1_Cancel").addEventListener("click", () => { save.returnValue = "cancel"; });

  const toggle = document.getElementById("Toggle_Bit_Dialog");
  document.getElementById("Toggle_Bit_Dialog_Caption").textContent = model.toggle_bit_caption;
  document.getElementById("Bit_Number_Prompt").append(...Caption_Nodes(model.toggle_bit_prompt));
  toggle.querySelector("form").addEventListener("submit", event => {
    event.preventDefault();
    if (event.submitter && event.submitter.id === "Toggle_Bit_Cancel") Close_Modal(toggle);
    else Accept_Bit_Number();
  });
  toggle.addEventListener("cancel", event => {
    event.preventDefault();
    Close_Modal(toggle);
  });
}

// Keys while a box is open: the box's own, never a command of the window.
function Modal_Key(event) {
  const key = Shortcut_Name(event);
  const about_open = document.getElementById("Form_About").open;
  if (key === "F1" || key === "F2" || key === "Ctrl+S" || key === "Ctrl+E" || (about_open && event.key === "Escape")) {
    event.preventDefault();
  }
  if (key === "Alt+V" && document.getElementById("Enter_Value_Dialog").open) {
    event.preventDefault();
    document.getElementById("Value_Box").focus();
  }
  if (key === "Alt+B" && document.getElementById("Toggle_Bit_Dialog").open) {
    event.preventDefault();
    document.getElementById("Bit_Number").focus();
  }
}
