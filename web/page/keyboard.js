// The keyboard map. A key is matched, with exactly its Shift, Ctrl and Alt,
// against every shortcut before the focused control sees it; a shortcut runs
// its command and goes no further. Digits count only on the main keyboard.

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

function Shortcut_Table() {
  const table = new Map(kDigit_Shortcuts);
  const add = rows => {
    for (const [, caption, shortcut, content] of rows) {
      if (caption === "-") continue;
      if (Array.isArray(content)) add(content);
      else if (shortcut) table.set(shortcut, content);
    }
  };
  for (const [, , , rows] of kMain_Menu) add(rows);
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
  const handler = Page.shortcuts.get(key);
  if (handler) {
    event.preventDefault();
    event.stopPropagation();
    Run_Command(handler);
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
