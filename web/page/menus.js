// The menu bar and its drop-down menus: mouse, mnemonics and arrow keys.
// Choosing an item closes every menu, gives the focus back to the report and
// runs the target of the item's model row. The drop-down menus, hidden until
// opened, are built after the window's first frame, or when first opened if
// that comes sooner.
import { Caption_Nodes, Mnemonic_Of } from "./captions.js";
import { Page_Zoom } from "./panel_place.js";
import { Menu_Bar_Rows } from "./window_markup.js";

// Keys the browser keeps (Alt+F4 closes the browser window, with its other tabs).
const kBrowser_Kept_Keys = new Set(["Alt+F4"]);

function Items_Of(popup) {
  return [...popup.children].filter(child => child.classList.contains("menu-item"));
}

// Under its menu bar entry, or beside its submenu item, wherever that is now.
function Place_Popup({popup, owner, beside}) {
  const place = owner.getBoundingClientRect();
  const zoom = Page_Zoom();
  popup.style.left = (beside ? place.right / zoom - 2 : place.left / zoom) + "px";
  popup.style.top = (beside ? place.top / zoom - 4 : place.bottom / zoom) + "px";
}

// `item` may be null: an item of a menu not built yet, which takes its state when built.
export function Set_Item_Enabled(item, enabled) {
  if (item === null) return;
  if (enabled) item.removeAttribute("aria-disabled");
  else item.setAttribute("aria-disabled", "true");
}

// `page`: the page's state (model, command_table, memo, scheme); `run_item(row)`
// runs the target of a chosen item's model row; `popups_built()` is called once
// the drop-down menus exist, to give their items the state of the moment.
// Returns the menus' handle: close(), key(event), open_first(),
// open_mnemonic(letter) and build_popups().
export function Build_Menus(page, run_item, popups_built) {
  const bar = [];   // menu bar entries: {button, name, caption, popup (once built)}
  const open = [];  // the open popups, outermost first: {popup, owner, beside}

  // The model's rows in `parent`, in menu order.
  const Rows_In = parent => page.model.menu.filter(row => row.parent === parent);

  // The popup of the menu bar entry or submenu item `owner_name`, named by its caption.
  const Build_Popup = (rows, owner_name, owner_caption) => {
    const popup = document.createElement("div");
    popup.className = "menu";
    popup.id = owner_name + "_Popup";
    popup.setAttribute("role", "menu");
    popup.setAttribute("aria-label", owner_caption.replace("&", ""));
    popup.hidden = true;
    for (const row of rows) {
      const {name, caption, key: shortcut} = row;
      if (row.kind === "separator") {
        const line = document.createElement("div");
        line.className = "menu-separator";
        line.setAttribute("role", "separator");
        line.id = name;
        popup.append(line);
        continue;
      }
      const item = document.createElement("div");
      item.id = name;
      item.className = "menu-item";
      item.tabIndex = -1;
      item.dataset.mnemonic = Mnemonic_Of(caption);
      const checkable = row.kind === "scheme";
      item.setAttribute("role", checkable ? "menuitemcheckbox" : "menuitem");
      if (checkable) item.setAttribute("aria-checked", String(row.scheme === page.scheme));
      const check = document.createElement("span");
      check.className = "check";
      const label = document.createElement("span");
      label.className = "caption";
      label.append(...Caption_Nodes(caption));
      // A key the browser keeps for itself is not shown: the page never gets it.
      const taken = kBrowser_Kept_Keys.has(shortcut) ? "" : shortcut;
      const keys = document.createElement("span");
      keys.className = "shortcut";
      keys.textContent = taken;
      if (taken) item.setAttribute("aria-keyshortcuts", taken);
      // Named by the caption alone: not the arrow or the shortcut text beside it.
      item.setAttribute("aria-label", caption.replace("&", ""));
      const arrow = document.createElement("span");
      arrow.setAttribute("aria-hidden", "true");
      item.append(check, label, keys, arrow);
      if (row.kind === "menu") {
        arrow.className = "arrow";
        item.setAttribute("aria-haspopup", "menu");
        item.setAttribute("aria-expanded", "false");
        item.submenu = Build_Popup(Rows_In(name), name, caption);
        item.setAttribute("aria-owns", item.submenu.id);
      } else {
        item.row = row;
        // Named by its handler, as the desktop's command table names it.
        if (row.kind === "command") item.dataset.handler = page.command_table[row.command].handler;
      }
      item.addEventListener("mouseenter", () => Hover_Item(item));
      item.addEventListener("click", () => Choose_Item(item));
      popup.append(item);
    }
    popup.addEventListener("mousedown", event => event.preventDefault());
    document.body.append(popup);
    return popup;
  };

  const Show_Popup = (popup, owner, beside) => {
    popup.hidden = false;
    owner.setAttribute("aria-expanded", "true");
    owner.classList.add("open");
    open.push({popup, owner, beside});
    Place_Popup(open[open.length - 1]);
  };

  // Open menus follow the window when the page scrolls or the view changes size.
  const Place_Open_Popups = () => open.forEach(Place_Popup);

  const Close_Popups_From = depth => {
    while (open.length > depth) {
      const {popup, owner} = open.pop();
      popup.hidden = true;
      owner.setAttribute("aria-expanded", "false");
      owner.classList.remove("open");
    }
  };

  const Close_Menus = () => {
    const had_focus = open.length > 0;
    Close_Popups_From(0);
    if (had_focus) page.memo.focus();
  };

  const Build_Popups = () => {
    if (bar.length === 0 || bar[0].popup) return;
    for (const entry of bar) entry.popup = Build_Popup(Rows_In(entry.name), entry.name, entry.caption);
    popups_built();
  };

  const Open_Bar_Menu = (entry, focus_first) => {
    Build_Popups();
    Close_Popups_From(0);
    Show_Popup(entry.popup, entry.button, false);
    const first = Items_Of(entry.popup)[0];
    if (focus_first) first.focus();
    else entry.button.focus();
  };

  const Depth_Of = item => open.findIndex(entry => entry.popup === item.parentElement);

  const Hover_Item = item => {
    const depth = Depth_Of(item);
    if (depth < 0) return;
    Close_Popups_From(depth + 1);
    item.focus();
    if (item.submenu) Show_Popup(item.submenu, item, true);
  };

  const Choose_Item = item => {
    if (item.submenu) {
      Hover_Item(item);
      Items_Of(item.submenu)[0].focus();
      return;
    }
    // A disabled item (Undo with nothing to undo) does nothing; the menu stays.
    if (item.getAttribute("aria-disabled") === "true") return;
    Close_Menus();
    run_item(item.row);
  };

  // Any key while a menu is open. True if used.
  const Menu_Key = event => {
    if (!open.length) return false;
    event.preventDefault();
    event.stopPropagation();
    const top = open[open.length - 1];
    const items = Items_Of(top.popup);
    const focused = items.indexOf(document.activeElement);
    const bar_index = bar.findIndex(entry => entry.button === open[0].owner);
    const step = (list, from, by) => list[(from + by + list.length) % list.length];
    switch (event.key) {
      case "F10":
        Close_Menus();
        return true;
      case "Escape":
        if (open.length > 1) {
          Close_Popups_From(open.length - 1);
          top.owner.focus();
        } else {
          Close_Menus();
        }
        return true;
      case "ArrowDown":
      case "ArrowUp":
        {
          const down = event.key === "ArrowDown";
          step(items, focused >= 0 ? focused : down ? -1 : 0, down ? 1 : -1).focus();
        }
        return true;
      case "ArrowRight":
        if (focused >= 0 && items[focused].submenu) Choose_Item(items[focused]);
        else Open_Bar_Menu(step(bar, bar_index, 1), true);
        return true;
      case "ArrowLeft":
        if (open.length > 1) {
          Close_Popups_From(open.length - 1);
          top.owner.focus();
        } else {
          Open_Bar_Menu(step(bar, bar_index, -1), true);
        }
        return true;
      case "Enter":
      case " ":
        if (focused >= 0) Choose_Item(items[focused]);
        else if (items.length) items[0].focus();
        return true;
    }
    if (/^Key[A-Z]$/.test(event.code) && !event.ctrlKey) {
      const letter = event.code.slice(3);
      const item = items.find(candidate => candidate.dataset.mnemonic === letter);
      if (item) Choose_Item(item);
    }
    return true;
  };

  // The menu bar's entries are in the page as it was built (window_markup.js).
  for (const {name, caption} of Menu_Bar_Rows(page.model)) {
    const button = document.getElementById(name);
    const entry = {button, name, caption, popup: null};
    button.addEventListener("mousedown", event => {
      event.preventDefault();
      if (open.length && open[0].owner === button) Close_Menus();
      else Open_Bar_Menu(entry, false);
    });
    button.addEventListener("mouseenter", () => {
      if (open.length && open[0].owner !== button) Open_Bar_Menu(entry, false);
    });
    bar.push(entry);
  }
  document.addEventListener("mousedown", event => {
    if (open.length && !event.target.closest(".menu, #MainMenu1")) Close_Menus();
  });
  window.addEventListener("scroll", Place_Open_Popups);
  window.addEventListener("resize", Place_Open_Popups);

  return {
    close: Close_Menus,
    key: Menu_Key,
    // F10: the keyboard to the menu bar's first menu, as on the desktop.
    open_first: () => Open_Bar_Menu(bar[0], true),
    // Alt and a letter: the menu of that mnemonic, if there is one. True if opened.
    open_mnemonic(letter) {
      const entry = bar.find(candidate => candidate.button.dataset.mnemonic === letter);
      if (entry) Open_Bar_Menu(entry, true);
      return entry !== undefined;
    },
    build_popups: Build_Popups,
  };
}
