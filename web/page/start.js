// Start-up: the window with its 32 "0" cells, then the module, then the
// report of the zero word; the report area holds the focus from the start.

function Browser_Decimal_Separator() {
  const parts = new Intl.NumberFormat().formatToParts(1.5);
  const separator = (parts.find(part => part.type === "decimal") || {}).value || ".";
  return separator.length === 1 && separator.charCodeAt(0) < 256 ? separator.charCodeAt(0) : 46;
}

async function Start() {
  document.title = kWindow_Caption;
  Build_Window();
  Build_Menus();
  Build_Dialogs();
  Build_Explore();
  Page.shortcuts = Shortcut_Table();
  window.addEventListener("keydown", On_Key_Down, true);
  document.addEventListener("copy", On_Copy);
  Page.memo.setAttribute("aria-description", kReport_Description);
  Page.memo.focus();

  Page.module = await Vantrel_Module({vantrelCells: Page.cells});
  JSON.parse(Page.module.UTF8ToString(Page.module._vantrel_commands())).forEach((command, index) => {
    Page.commands.set(command.name, index);
    if (command.kind !== "digit") Page.commands.set(command.handler, index);
  });
  Page.module._vantrel_set_separator(Browser_Decimal_Separator());
  Update_All();
  document.documentElement.dataset.ready = "true";
  // For the benchmark: the first frame with the report has been produced.
  requestAnimationFrame(() => setTimeout(() => performance.mark("vantrel-report-shown")));
}

Start();
