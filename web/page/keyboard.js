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
function Shortcut_Name(event) {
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
function Shortcut_Table() {
  const table = new Map();
  for (const row of Page.model.menu) {
    for (const key of row.keys) table.set(key, row);
  }
  return table;
}

function On_Key_Down(event) {
  if (Page.ended) return;
  if (Modal_Open()) {
    Modal_Key(event);
    return;
  }
  if (Menu_Key(event)) return;
  if (event.target.closest && event.target.closest("#Details_Window") && Details_Key(event)) return;
  const key = Shortcut_Name(event);
  if (key === "F10") {
    // F10 takes the keyboard to the menu bar, as on the desktop.
    event.preventDefault();
    Open_Bar_Menu(Menus.bar[0], true);
    return;
  }
  const row = Page.shortcuts.get(key);
  if (row) {
    event.preventDefault();
    event.stopPropagation();
    // A disabled item's keys do nothing.
    const item = document.getElementById(row.name);
    if (!item || item.getAttribute("aria-disabled") !== "true") Run_Item(row);
    return;
  }
  if (/^Alt\+[A-Z]$/.test(key)) {
    // Alt and a letter that is no shortcut opens the menu of that mnemonic.
    const entry = Bar_Mnemonic_Menu(key.slice(4));
    if (entry) {
      event.preventDefault();
      Open_Bar_Menu(entry, true);
    }
    return;
  }
  const cell = event.target.closest && event.target.closest(".bit");
  if (cell && key === "" && (event.key === " " || event.key === "Enter")) {
    event.preventDefault();
    Toggle_Bit(Number(cell.id.slice("Bit_Label_".length)));
  }
}
