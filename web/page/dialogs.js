// The modal boxes: the error box of a failing float command, the About box,
// the save prompt and the Enter Value prompt. While one is open the window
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

function Build_Dialogs() {
  // A click on the window behind a box does nothing, not even move the focus.
  document.addEventListener("mousedown", event => {
    const open = Open_Modal();
    if (open && (event.target === open || !open.contains(event.target))) event.preventDefault();
  }, true);

  const error_box = document.getElementById("Error_Box");
  document.getElementById("Error_Box_Caption").textContent = kApplication_Title;
  document.getElementById("Error_Box_OK").addEventListener("click", () => Close_Modal(error_box));
  error_box.addEventListener("cancel", event => {
    event.preventDefault();
    Close_Modal(error_box);
  });

  const about = document.getElementById("Form_About");
  document.getElementById("Form_About_Caption").textContent = kAbout_Caption;
  document.getElementById("Form_About_Memo1").value = kAbout_Help_Text;
  document.getElementById("BitBtn1").addEventListener("click", () => Close_Modal(about));
  // No cancel button: Esc leaves the About box open.
  about.addEventListener("cancel", event => event.preventDefault());

  const save = document.getElementById("SaveDialog1");
  const filter = document.getElementById("SaveDialog1_Filter");
  for (const choice of ["Text Files (*.txt)", "All Files (*.*)"]) filter.add(new Option(choice));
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
}
