// Edit, Steps: a panel beside the window, not modal, that shows the work for
// as long as it is open: how the word encodes its value, how the last typed
// value became it, how the last float command got it. The text is the
// module's, the same as the desktop's and the tool's. It can be selected and
// copied (Ctrl+C), or all copied at once ("Copy All", lines ending in CR LF).
import { Caption_Nodes } from "./captions.js";
import { Shortcut_Name } from "./keyboard.js";
import { Place_Panel } from "./panel_place.js";
import { Module_Text } from "./c_string.js";

// The keys the text keeps for itself: they scroll it, and the window's
// shortcuts for them do not act there.
const kText_Keys = new Set(["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "PageUp", "PageDown", "Home", "End"]);

// `page`: the page's state (module, model, memo); `clipboard`: copy_text.
// Returns {show(), refresh(), close(), key(event)}.
export function Build_Steps(page, {clipboard}) {
  const module = page.module;
  const panel = document.getElementById("Steps_Window");
  const text = document.getElementById("Steps_Text");
  const Place = () => Place_Panel(page, panel, text);

  const Refresh = () => {
    if (!panel.open) return;
    const steps = Module_Text(module, module._vantrel_steps());
    // The same text keeps the selection and the place read.
    if (text.textContent !== steps) text.textContent = steps;
    Place();
  };

  const Close = () => {
    panel.close();
    page.memo.focus();
  };

  const Copy_All = () => clipboard.copy_text(text.textContent.replace(/\n/g, "\r\n") + "\r\n");

  // A key while the focus is in the panel: Esc closes it, Alt+A copies all,
  // and the text keeps its own keys. True if the key was the panel's.
  const Key = event => {
    if (event.key === "Escape" || Shortcut_Name(event) === "Alt+A") {
      event.preventDefault();
      event.stopPropagation();
      if (event.key === "Escape") Close();
      else Copy_All();
      return true;
    }
    if (event.target !== text || event.altKey || event.metaKey) return false;
    if (event.ctrlKey && event.code === "KeyA") {
      event.preventDefault();
      window.getSelection().selectAllChildren(text);
      return true;
    }
    // Ctrl+C copies the selection, and the keys of kText_Keys scroll: the browser's own.
    return (event.ctrlKey && event.code === "KeyC") || (!event.ctrlKey && kText_Keys.has(event.key));
  };

  document.getElementById("Steps_Window_Caption").textContent = page.model.steps_caption;
  text.setAttribute("aria-label", page.model.steps_caption);
  const copy_all = document.getElementById("Steps_Copy_All");
  copy_all.append(...Caption_Nodes("Copy &All"));
  copy_all.addEventListener("click", Copy_All);
  document.getElementById("Steps_Close").addEventListener("click", Close);
  window.addEventListener("resize", Place);
  window.addEventListener("scroll", Place);

  return {
    show() {
      if (!panel.open) panel.show();
      Refresh();
      text.focus();
    },
    refresh: Refresh,
    close: () => panel.close(),
    key: Key,
  };
}
