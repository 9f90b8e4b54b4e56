// Start-up: the window with its 32 "0" cells, then the module and its model
// (tool bar, menus, dialogs), then the report of the zero word; the report
// area holds the focus from the start.

function Browser_Decimal_Separator() {
  const parts = new Intl.NumberFormat().formatToParts(1.5);
  const separator = (parts.find(part => part.type === "decimal") || {}).value || ".";
  return separator.length === 1 && separator.charCodeAt(0) < 256 ? separator.charCodeAt(0) : 46;
}

async function Start() {
  Build_Window();
  Page.memo.focus();

  Page.module = await Vantrel_Module({vantrelCells: Page.cells});
  Page.model = Read_Model(Page.module);
  document.title = Page.model.caption;
  document.getElementById("Form_Main_Vantrel_Caption").textContent = Page.model.caption;
  Build_Tool_Bar();
  Build_Menus();
  Build_Dialogs();
  Build_Explore();
  Page.shortcuts = Shortcut_Table();
  window.addEventListener("keydown", On_Key_Down, true);
  document.addEventListener("copy", On_Copy);
  Page.memo.setAttribute("aria-description", Page.model.report_description);
  Page.module._vantrel_set_separator(Browser_Decimal_Separator());
  Update_All();
  Update_History_Items();
  document.documentElement.dataset.ready = "true";
  // For the benchmark: the first frame with the report has been produced.
  requestAnimationFrame(() => setTimeout(() => performance.mark("vantrel-report-shown")));
}

Start();
