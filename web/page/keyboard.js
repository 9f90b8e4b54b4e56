// The keyboard map. A key is matched, with exactly its Shift, Ctrl and Alt,
// against every shortcut before the focused control sees it; a shortcut runs
// its command and goes no further. Digits count only on the main keyboard.

// The browser's names of the keys a shortcut names otherwise. Digits and
// letters go by their physical key (code), the arrows and page keys by their
// meaning (key), so that the keypad's arrows act and its digits do not.
const kShortcut_Key_Names = {
  PageUp: "PgUp", PageDown: "PgDn", ArrowUp: "Up", ArrowDown: "Down", ArrowLeft: "Left", ArrowRight: "Right",
};

// "Shift+Alt+E", "Ctrl+C", "PgUp", "7", or "" for a key no shortcut names.
export function Shortcut_Name(event) {
  if (event.metaKey) return "";
  let key = "";
  if (/^Digit[0-9]$/.test(event.code)) key = event.code.slice(5);
  else if (/^[a-z]$/i.test(event.key)) key = event.key.toUpperCase();
  else if (/^Key[A-Z]$/.test(event.code)) key = event.code.slice(3);
  else if (/^F[0-9]{1,2}$/.test(event.key)) key = event.key;
  else key = kShortcut_Key_Names[event.key] || "";
  if (!key) return "";
  return (event.shiftKey ? "Shift+" : "") + (event.ctrlKey ? "Ctrl+" : "") + (event.altKey ? "Alt+" : "") + key;
}

// Every key of every menu row, hidden ones too -> the row.
function Shortcut_Table(model) {
  const table = new Map();
  for (const row of model.menu) {
    for (const key of row.keys) table.set(key, row);
  }
  return table;
}

// Takes every key of the page first. `page`: the page's state (model, ended);
// the handles of the modal boxes (`dialogs`), the menus (`menus`), the
// details panel (`explore`), the steps panel (`steps`), the practice panel
// (`practice`) and the window's commands (`commands`:
// run_item(row), toggle_bit(n)). Returns the key handler, for keys held
// before the page took them (held_keys.js).
export function Build_Keyboard(page, {dialogs, menus, explore, steps, practice, commands}) {
  const shortcuts = Shortcut_Table(page.model);
  const Key_Down = event => {
    if (page.ended) return;
    if (dialogs.is_open()) {
      dialogs.key(event);
      return;
    }
    if (menus.key(event)) return;
    if (event.target.closest && event.target.closest("#Details_Window") && explore.details_key(event)) return;
    if (event.target.closest && event.target.closest("#Steps_Window") && steps.key(event)) return;
    if (event.target.closest && event.target.closest("#Practice_Window") && practice.key(event)) return;
    const key = Shortcut_Name(event);
    if (key === "F10") {
      // F10 takes the keyboard to the menu bar, as on the desktop.
      event.preventDefault();
      menus.open_first();
      return;
    }
    const row = shortcuts.get(key);
    if (row) {
      event.preventDefault();
      event.stopPropagation();
      // A disabled item's keys do nothing.
      const item = document.getElementById(row.name);
      if (!item || item.getAttribute("aria-disabled") !== "true") commands.run_item(row);
      return;
    }
    if (/^Alt\+[A-Z]$/.test(key)) {
      // Alt and a letter that is no shortcut opens the menu of that mnemonic.
      if (menus.open_mnemonic(key.slice(4))) event.preventDefault();
      return;
    }
    const cell = event.target.closest && event.target.closest(".bit");
    if (cell && key === "" && (event.key === " " || event.key === "Enter")) {
      event.preventDefault();
      commands.toggle_bit(Number(cell.id.slice("Bit_Label_".length)));
    }
  };
  window.addEventListener("keydown", Key_Down, true);
  return Key_Down;
}
