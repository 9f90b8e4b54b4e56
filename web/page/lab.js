// Edit, Operate...: the two-operand lab over the current word x, as on the
// desktop. The operation, the operand y (and z for x * y + z) in the forms of
// Enter Value with the lab's integer rule, and the module's live preview of
// the exact result, the rounding, the flags and the cancelled bits. OK (or
// Enter) sets the word to the result as one step; OK stays disabled while an
// operand is no value.
import { Caption_Nodes } from "./captions.js";
import { Module_Text, With_C_String } from "./c_string.js";

// `page`: the page's state (module, model); `dialogs`: the modal boxes'
// handle (show, close); `update_all()` shows the word after a change,
// `update_history()` the Undo and Redo items. Returns {show(preset)}.
export function Build_Lab(page, {dialogs, update_all, update_history}) {
  const module = page.module;
  const dialog = document.getElementById("Lab_Dialog");
  const operation_box = document.getElementById("Operation_Box");
  const y_box = document.getElementById("Y_Box");
  const z_box = document.getElementById("Z_Box");
  const fused = page.model.operate_operations.length - 1;

  // Calls `call(operation, y, y_length, z, z_length)` with the typed operands in the module.
  const With_Operands = call => With_C_String(module, y_box.value, (y, y_length) =>
    With_C_String(module, z_box.value, (z, z_length) => call(Number(operation_box.value), y, y_length, z, z_length)));

  const Preview = () => {
    const is_fused = Number(operation_box.value) === fused;
    z_box.disabled = !is_fused;
    document.getElementById("Z_Prompt").classList.toggle("disabled", !is_fused);
    const text = With_Operands((...operands) => Module_Text(module, module._vantrel_lab_preview(...operands)));
    document.getElementById("Lab_Preview").textContent = text;
    // The preview's first line is the operand x; anything else is a reason.
    document.getElementById("Lab_OK").disabled = !text.startsWith("x = ");
  };

  document.getElementById("Lab_Dialog_Caption").textContent = page.model.operate_caption;
  document.getElementById("Operation_Prompt").append(...Caption_Nodes(page.model.operate_operation_prompt));
  document.getElementById("Y_Prompt").append(...Caption_Nodes(page.model.operate_y_prompt));
  document.getElementById("Z_Prompt").append(...Caption_Nodes(page.model.operate_z_prompt));
  page.model.operate_operations.forEach((caption, index) => operation_box.append(new Option(caption, String(index))));
  for (const control of [operation_box, y_box, z_box]) control.addEventListener("input", Preview);
  dialog.querySelector("form").addEventListener("submit", event => {
    event.preventDefault();
    dialogs.close(dialog);
    if (event.submitter && event.submitter.id === "Lab_Cancel") return;
    if (With_Operands(module._vantrel_run_lab)) update_all();
    update_history();
  });
  dialog.addEventListener("cancel", event => {
    event.preventDefault();
    dialogs.close(dialog);
  });

  return {
    // `preset`: {operation, y, z} to open on (a link's lab), or nothing.
    show(preset) {
      if (preset) {
        operation_box.value = String(preset.operation);
        y_box.value = preset.y;
        z_box.value = preset.z;
      }
      Preview();
      dialogs.show(dialog, y_box);
      y_box.select();
    },
  };
}
