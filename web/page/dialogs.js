// The modal boxes: the error box of a failing float command, the About box,
// the save prompt and the Toggle Bit prompt (the Enter Value prompt is
// explore.js's, shown and closed through these). While one is open the
// window takes no commands. (The details panel is a dialog too, but not modal.)
import { Caption_Nodes } from "./captions.js";
import { Module_Text, With_C_String } from "./c_string.js";
import { Shortcut_Name } from "./keyboard.js";
import { Draw_About_Pictures } from "./pictures.js";
import { Download_Report, Saved_File_Name } from "./saved_file.js";

function Open_Modal() {
  return document.querySelector("dialog[open]:modal");
}

// Save stays refused, with the reason shown, while the name gives no file.
function Check_Save_Name() {
  const name = document.getElementById("SaveDialog1_Name");
  const typed = name.value;
  name.setCustomValidity(
      /[*?]/.test(typed) ? "A file name cannot hold * or ?: " + typed.trim() + " is a pattern, not a name." :
      !Saved_File_Name(typed) ? "Type a file name." : "");
}

// Why the typed bit number is none, shown below the box and read out with it.
function Show_Reason(reason) {
  document.getElementById("Reason").textContent = reason;
  const number = document.getElementById("Bit_Number");
  if (reason) number.setAttribute("aria-description", reason);
  else number.removeAttribute("aria-description");
}

// Keys while a box is open: the box's own, never a command of the window.
function Modal_Key(event) {
  const key = Shortcut_Name(event);
  const about_open = document.getElementById("Form_About").open;
  if (["F1", "F2", "F3", "Ctrl+S", "Ctrl+E", "Ctrl+K"].includes(key) || (about_open && event.key === "Escape")) {
    event.preventDefault();
  }
  if (key === "Alt+V" && document.getElementById("Enter_Value_Dialog").open) {
    event.preventDefault();
    document.getElementById("Value_Box").focus();
  }
  // The lab's prompts: O&peration, &y, &z.
  const lab_keys = {"Alt+P": "Operation_Box", "Alt+Y": "Y_Box", "Alt+Z": "Z_Box"};
  if (lab_keys[key] && document.getElementById("Lab_Dialog").open) {
    event.preventDefault();
    document.getElementById(lab_keys[key]).focus();
  }
  if (key === "Alt+B" && document.getElementById("Toggle_Bit_Dialog").open) {
    event.preventDefault();
    document.getElementById("Bit_Number").focus();
  }
}

// `page`: the page's state (module, model, memo, save_name); `toggle_bit(n)`
// flips bit n as a click on its cell does. Returns the boxes' handle:
// is_open(), show(dialog, focus), close(dialog), key(event) and the show_*
// of each box.
export function Build_Dialogs(page, toggle_bit) {
  const model = page.model;
  let pictures_drawn = false;

  const Show_Modal = (dialog, focus) => {
    dialog.showModal();
    focus.focus();
  };
  const Close_Modal = dialog => {
    dialog.close();
    page.memo.focus();
  };

  // OK: a bit number flips that bit and closes the prompt; anything else
  // keeps the prompt open with the reason, the text selected.
  const Accept_Bit_Number = () => {
    const number = document.getElementById("Bit_Number");
    const module = page.module;
    const bit = With_C_String(module, number.value, module._vantrel_bit_number);
    if (bit < 0) {
      Show_Reason(With_C_String(module, number.value,
                                typed => Module_Text(module, module._vantrel_bit_number_reason(typed))));
      number.select();
      number.focus();
      return;
    }
    Close_Modal(document.getElementById("Toggle_Bit_Dialog"));
    toggle_bit(bit);
  };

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
    page.memo.focus();
    if (save.returnValue !== "save") return;
    const name = Saved_File_Name(document.getElementById("SaveDialog1_Name").value);
    if (!name) return;
    page.save_name = name;
    Download_Report(page.module, name);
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

  return {
    is_open: () => Open_Modal() !== null,
    show: Show_Modal,
    close: Close_Modal,
    key: Modal_Key,
    show_error(text) {
      document.getElementById("Error_Box_Text").textContent = text;
      Show_Modal(error_box, document.getElementById("Error_Box_OK"));
    },
    show_about() {
      if (!pictures_drawn) {
        Draw_About_Pictures();
        pictures_drawn = true;
      }
      Show_Modal(about, document.getElementById("BitBtn1"));
    },
    show_save() {
      const name = document.getElementById("SaveDialog1_Name");
      name.value = page.save_name;
      Check_Save_Name();
      Show_Modal(save, name);
      name.select();
    },
    show_toggle_bit() {
      const number = document.getElementById("Bit_Number");
      number.value = "";
      Show_Reason("");
      Show_Modal(toggle, number);
    },
  };
}
