// What the window does: the module's commands, the bit toggles, Undo and
// Redo, the colour schemes and the window actions the model's menu rows name.
// Nothing runs once the page has ended or while a modal box is open.
import { Set_Item_Enabled } from "./menus.js";
import { Set_Scheme } from "./window.js";
import { Module_Text } from "./c_string.js";

// `page`: the page's state (module, model, ended); `update_all()` shows the
// word after a change; the handles of the modal boxes (`dialogs`), of
// Enter Value and Details (`explore`), of Steps (`steps`), of the lab
// (`lab`), of Practice (`practice`), of the clipboard and of the links; `close_menus()`.
// Throws if a menu row names a window action the page lacks.
// Returns {run_item(row), run_command(index), toggle_bit(n), update_history()}.
export function Make_Commands(page, {update_all, dialogs, explore, steps, lab, practice, clipboard, links, close_menus}) {
  const module = page.module;
  const Blocked = () => page.ended || dialogs.is_open();

  // Undo and Redo are enabled exactly when there is a step to take.
  const Update_History_Items = () => {
    const history = module._vantrel_history();
    Set_Item_Enabled(document.getElementById("Undo1"), (history & 1) !== 0);
    Set_Item_Enabled(document.getElementById("Redo1"), (history & 2) !== 0);
  };

  // `index` in the module's command table.
  const Run_Command = index => {
    if (Blocked()) return;
    if (module._vantrel_run(index)) {
      update_all();
    } else {
      // The word stays, but the details and the steps show the failed command.
      explore.refresh_details();
      steps.refresh();
      dialogs.show_error(Module_Text(module, module._vantrel_error_text(index)));
    }
    Update_History_Items();
  };

  const Toggle_Bit = n => {
    if (Blocked()) return;
    module._vantrel_toggle_bit(n);
    update_all();
    Update_History_Items();
  };

  const Step_History = step => {
    if (step()) update_all();
    Update_History_Items();
  };

  const Exit_Program = () => {
    window.close();
    // A page the browser will not close ends here instead: nothing is kept.
    page.ended = true;
    close_menus();
    explore.close_details();
    steps.close();
    practice.close();
    document.getElementById("Form_Main_Vantrel").hidden = true;
    document.getElementById("Ended").hidden = false;
  };

  // What each window action of the menu rows does here.
  const window_actions = {
    Save_As: () => dialogs.show_save(),
    Exit: Exit_Program,
    Undo: () => Step_History(module._vantrel_undo),
    Redo: () => Step_History(module._vantrel_redo),
    Copy: () => clipboard.copy_report(),
    Copy_Link: () => links.copy_link(),
    Open_Link: () => links.show_open_link(),
    Enter_Value: () => explore.show_enter_value(),
    Operate: () => lab.show(),
    Details: () => explore.show_details(),
    Steps: () => steps.show(),
    Toggle_Bit: () => dialogs.show_toggle_bit(),
    About: () => dialogs.show_about(),
    Practice: () => practice.show(),
  };
  for (const row of page.model.menu) {
    if (row.kind === "action" && !window_actions[row.action]) throw new Error("no window action " + row.action);
  }

  return {
    // A menu item or a shortcut: the target its model row names.
    run_item(row) {
      if (Blocked()) return;
      if (row.kind === "command") Run_Command(row.command);
      else if (row.kind === "scheme") Set_Scheme(page, row.scheme);
      else if (row.kind === "action") window_actions[row.action]();
    },
    run_command: Run_Command,
    toggle_bit: Toggle_Bit,
    update_history: Update_History_Items,
  };
}
