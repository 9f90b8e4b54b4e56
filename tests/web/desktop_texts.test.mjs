// The page's own texts equal the desktop's, as its real widgets show them
// (printed by desktop_texts): the window title, every menu entry with its
// mnemonic and shortcut text, the tool buttons' captions and hints, the
// swatch, the About box, the Enter Value prompt and the Details window.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { before, test } from "node:test";
import { Page_Session } from "./page_fixture.mjs";

const session = Page_Session();
let desktop;
before(() => {
  const result = spawnSync(process.env.VANTREL_DESKTOP_TEXTS, { encoding: "utf8" });
  assert.equal(result.status, 0, result.stderr);
  desktop = JSON.parse(result.stdout);
});

// Runs in the page: the texts it shows, in the desktop's shapes. A caption
// is written back with "&" before its underlined mnemonic.
function Page_Texts() {
  const caption = element => [...element.childNodes].map(node =>
    node.nodeName === "U" ? "&" + node.textContent : node.textContent).join("");
  const text = id => document.getElementById(id).textContent;
  const menus = [];
  const add = (parent, popup) => {
    for (const child of popup.children) {
      if (child.classList.contains("menu-separator")) {
        menus.push([child.id, parent, "-", ""]);
        continue;
      }
      menus.push([child.id, parent, caption(child.querySelector(".caption")), child.querySelector(".shortcut").textContent]);
      if (child.submenu) add(child.id, child.submenu);
    }
  };
  for (const button of document.querySelectorAll("#MainMenu1 > button")) {
    menus.push([button.id, "", caption(button), ""]);
    add(button.id, document.getElementById(button.getAttribute("aria-owns")));
  }
  return {
    window_title: [document.title, text("Form_Main_Vantrel_Caption")],
    menus,
    tool_buttons: [...document.querySelectorAll("#Panel_Tools button")].map(button =>
      [button.id, button.textContent, button.title]),
    swatch: text("Panel_Colors"),
    report_description: document.getElementById("Memo1").getAttribute("aria-description"),
    about: {
      title: text("Form_About_Caption"),
      help: document.getElementById("Form_About_Memo1").value,
      ok: document.getElementById("BitBtn1").lastChild.textContent.trim(),
    },
    enter_value: {
      title: text("Enter_Value_Dialog_Caption"),
      prompt: caption(document.getElementById("Value_Prompt")),
      value_name: document.getElementById("Value_Box").getAttribute("aria-label"),
    },
    details: {
      title: text("Details_Window_Caption"),
      lines_name: document.getElementById("Details_Lines").getAttribute("aria-label"),
      buttons: [...document.querySelectorAll("#Details_Window button")].map(caption),
    },
  };
}

test("the page's texts are the desktop's", async () => {
  const page = await session.open();
  const shown = await page.evaluate(`(${Page_Texts})()`);
  assert.deepEqual(shown.window_title, [desktop.window_title, desktop.window_title]);
  // Alt+F4 is the browser's (it closes the browser window): the page shows no key for Exit.
  const page_menus = desktop.menus.map(([name, parent, caption, keys]) => [name, parent, caption, keys === "Alt+F4" ? "" : keys]);
  assert.deepEqual(shown.menus, page_menus);
  assert.equal(shown.report_description, desktop.report_description);
  const sorted = rows => [...rows].sort((a, b) => a[0].localeCompare(b[0]));
  assert.equal(shown.tool_buttons.length, 24);
  assert.deepEqual(sorted(shown.tool_buttons), sorted(desktop.tool_buttons));
  assert.equal(shown.swatch, desktop.swatch);
  // The page's help adds one paragraph: the keys that stand in for the browser's own.
  const { help, ...about } = shown.about;
  const { help: desktop_help, ...desktop_about } = desktop.about;
  assert.deepEqual(about, desktop_about);
  assert.ok(help.startsWith(desktop_help + "\n\n"), "the page's help starts with the desktop's");
  assert.doesNotMatch(help.slice(desktop_help.length + 2), /\n/);
  assert.deepEqual(shown.enter_value, desktop.enter_value);
  assert.deepEqual(shown.details, desktop.details);
});
