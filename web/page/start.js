// Start-up: the window of the zero word as the page carries it (caption,
// cells, tool bar and menu bar in its markup, report and swatch in its
// start's JSON), shown in a first frame; then the module, the rest of the
// window's parts, and the address's link if any. With a link, no frame comes
// before the link's word is shown. The report area holds the focus from the
// start. The page's state is made here and handed to the parts that need it;
// the parts that need each other get closures over the handles made below.
import { Build_Clipboard } from "./clipboard.js";
import { Make_Commands } from "./commands.js";
import { Build_Dialogs } from "./dialogs.js";
import { Build_Explore } from "./explore.js";
import { Hold_Keys } from "./held_keys.js";
import { Build_Lab } from "./lab.js";
import { Build_Practice } from "./practice.js";
import { Build_Steps } from "./steps.js";
import { Build_Keyboard } from "./keyboard.js";
import { Build_Links } from "./links.js";
import { Build_Menus } from "./menus.js";
import { Wasm_From_Page } from "./wasm_bytes.js";
import { Build_Tool_Bar, Build_Window, Show_Report, Word_Updater } from "./window.js";

const Page_Json = id => JSON.parse(document.getElementById(id).textContent);

// Resolves once a frame has been produced; at once on a hidden page, which gets no frames.
const After_Frame = () => new Promise(resolve => {
  if (document.visibilityState === "hidden") resolve();
  else requestAnimationFrame(() => setTimeout(resolve));
});

// `module_factory`: the factory of the module's own script, which makes the
// module over the cells' texts.
async function Start(module_factory) {
  const page = {
    module: null,
    model: null,         // the module's model: texts, tool buttons, menu rows, schemes
    command_table: [],   // the module's commands: {handler, name, kind}, by index
    cells: [],           // Bit_Label_0 .. Bit_Label_31
    memo: null,          // the report area
    swatch: null,
    scheme: "Integer",
    save_name: "",
    ended: false,        // Exit on a page the browser would not close
  };
  let commands = null;  // the window's commands, once the module is there
  // Both written into the page by the module's code as the page was made.
  page.model = Page_Json("Vantrel_Model");
  const start = Page_Json("Vantrel_Start");
  page.command_table = start.commands;
  // A click on a cell, a tool button or a menu item does nothing until the module is there.
  Build_Window(page, n => commands?.toggle_bit(n));
  Build_Tool_Bar(page, index => commands?.run_command(index));
  const menus = Build_Menus(page, row => commands?.run_item(row), () => commands?.update_history());
  page.memo.setAttribute("aria-description", page.model.report_description);
  const held_keys = Hold_Keys();
  const link_given = location.hash !== "";
  if (!link_given) {
    Show_Report(page, start.report, start.swatch);
    page.memo.focus();
    await After_Frame();
    // For the benchmark: the first frame with the report has been produced.
    performance.mark("vantrel-report-shown");
  }

  const module = await module_factory({vantrelCells: page.cells, wasmBinary: await Wasm_From_Page()});
  page.module = module;
  const dialogs = Build_Dialogs(page, n => commands.toggle_bit(n));
  const clipboard = Build_Clipboard(page.memo);
  const update_all = Word_Updater(page, () => {
    explore.refresh_details();
    steps.refresh();
    links.keep_address();
  });
  const explore = Build_Explore(page, {dialogs, clipboard, update_all,
                                       update_history: () => commands.update_history()});
  const steps = Build_Steps(page, {clipboard});
  const lab = Build_Lab(page, {dialogs, update_all, update_history: () => commands.update_history()});
  const practice = Build_Practice(page, {update_all, update_history: () => commands.update_history(),
                                         run_started: () => links.keep_address()});
  const links = Build_Links(page, {update_all, update_history: () => commands.update_history(),
                                   dialogs, explore, steps, lab, practice, clipboard});
  page.scheme_changed = links.keep_address;
  commands = Make_Commands(page, {update_all, dialogs, explore, steps, lab, practice, clipboard, links,
                                  close_menus: menus.close});
  const key_down = Build_Keyboard(page, {dialogs, menus, explore, steps, practice, commands});

  // With a link, focused in the same task as the window was built (no frame
  // and no key comes between), so that the page is laid out once, complete.
  page.memo.focus();
  update_all();
  commands.update_history();
  // The address's link, if any, after the zero word's report.
  links.open_start();
  held_keys.replay(key_down);
  // For the benchmark: the window takes keys from here on.
  performance.mark("vantrel-ready");
  // With a link, the first frame with the report has been produced. Then the
  // drop-down menus (a menu opened sooner builds them itself), and the
  // browser's decimal separator, which that report did not need (a text that
  // needs it sooner asks for it itself).
  requestAnimationFrame(() => setTimeout(() => {
    if (link_given) performance.mark("vantrel-report-shown");
    menus.build_popups();
    document.documentElement.dataset.ready = "true";
    setTimeout(() => module._vantrel_learn_separator());
  }));
}

// The module's script, inline before this one, defines its factory globally.
Start(globalThis.Vantrel_Module);
