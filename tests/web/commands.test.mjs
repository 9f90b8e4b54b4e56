// Every command through its button, its menu item and its key gives the
// native vantrel-report --apply result; a failing float command opens the
// error box with the same text and leaves the word.
import assert from "node:assert/strict";
import { before, test } from "node:test";
import { Hex, Native_Apply, Page_Session, Report_Of, Type_Word } from "./page_fixture.mjs";

// Zero, one, pi, -2.5, the largest single, -infinity, a signalling NaN, the
// smallest denormal, all ones and a plain integer.
const kStart_Words = [0x00000000, 0x40490FDB, 0xC0200000, 0x7F7FFFFF, 0xFF800000, 0x7FA00000, 0x00000001,
  0x12345678];
const kMenu_Start_Words = [0xC0200000, 0x7FA00000];

// Shortcut text beside a menu item -> the key Playwright presses.
const kKey_Names = { PgUp: "PageUp", PgDn: "PageDown", Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight" };
function Key_Of(shortcut) {
  return shortcut.split("+").map(part => kKey_Names[part] || (/^[0-9]$/.test(part) ? "Digit" + part :
    /^[A-Z]$/.test(part) ? "Key" + part : part)).join("+");
}


const session = Page_Session();
let page, commands;
before(async () => {
  page = await session.open();
  // The command table as the page carries it, the one its menus name.
  commands = await page.evaluate(() => JSON.parse(document.getElementById("Vantrel_Start").textContent).commands);
});

// Runs `act` on each start word and compares with the native results.
async function Check(route, words, name, act) {
  const results = Native_Apply(words, name);
  for (let i = 0; i < words.length; ++i) await Check_One(route, words[i], name, act, results[i]);
}

async function Check_One(route, word, name, act, expected) {
  await Type_Word(page, word);
  const report_before = await Report_Of(page);
  await act();
  const where = `${name} by ${route} on ${Hex(word)}`;
  const box = page.locator("#Error_Box");
  if (expected.error) {
    assert.ok(await box.evaluate(dialog => dialog.open), `${where}: no error box`);
    assert.equal(await page.locator("#Error_Box_Caption").textContent(), "Dr. Orsk's Vantrel");
    assert.equal((await page.locator("#Error_Box_Text").textContent()).trim(), expected.error, where);
    await page.keyboard.press("Enter");
    assert.equal(await box.evaluate(dialog => dialog.open), false, `${where}: Enter leaves the box open`);
    assert.equal(await Report_Of(page), report_before, `${where}: the word changed`);
  } else {
    assert.equal(await box.evaluate(dialog => dialog.open), false, `${where}: unexpected error box`);
  }
  assert.equal(await Report_Of(page), expected.report, where);
  assert.equal(await page.locator("#MainMenu1 [aria-expanded=true]").count(), 0, `${where}: a menu is open`);
}

test("every tool bar button", async () => {
  const buttons = await page.$$eval("#Panel_Tools button", list => list.map(button => button.id));
  assert.equal(buttons.length, 24);
  for (const id of buttons) {
    const command = commands.find(entry => entry.handler === id + "Click");
    assert.ok(command, id);
    await Check("button", kStart_Words, command.name, () => page.click("#" + id));
  }
});

test("every menu item of a command", async () => {
  const items = await page.$$eval(".menu-item[data-handler]", list => list.map(item => {
    const path = [];
    for (let element = item; element;) {
      path.unshift(element.id);
      const popup = element.parentElement;
      // The submenu item or menu bar entry that owns the popup.
      element = document.querySelector(`[aria-owns="${popup.id}"]`);
    }
    return { handler: item.dataset.handler, path };
  }));
  let count = 0;
  for (const { handler, path } of items) {
    const command = commands.find(entry => entry.handler === handler && entry.kind !== "digit");
    if (!command) continue;  // the window's own items have tests of their own
    ++count;
    await Check("menu " + path.join(" > "), kMenu_Start_Words, command.name, async () => {
      for (const id of path) await page.click("#" + id);
    });
  }
  assert.equal(count, 42);  // every command but the float zero and the ten digits
});

test("every shortcut key, the digits and the keypad", async () => {
  const shortcuts = await page.$$eval(".menu-item[aria-keyshortcuts]", list =>
    list.map(item => [item.getAttribute("aria-keyshortcuts"), item.dataset.handler]));
  for (const [shortcut, handler] of shortcuts) {
    const command = commands.find(entry => entry.handler === handler);
    if (!command) continue;
    await Check("key " + shortcut, kStart_Words, command.name, () => page.keyboard.press(Key_Of(shortcut)));
  }
  for (let digit = 0; digit <= 9; ++digit) {
    await Check("digit key", [0, 0x1999999A], "d" + digit, () => page.keyboard.press("Digit" + digit));
  }
  // The keypad's digits (Num Lock on) do not enter digits; with Num Lock off its 8 is Up.
  await Type_Word(page, 12);
  const twelve = await Report_Of(page);
  const cdp = page.cdp;
  for (let digit = 0; digit <= 9; ++digit) {
    const key = { key: String(digit), code: "Numpad" + digit, location: 3, windowsVirtualKeyCode: 0x60 + digit };
    await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", text: String(digit), ...key });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
  }
  assert.equal(await Report_Of(page), twelve);
  await page.keyboard.press("Numpad8");
  assert.match(await Report_Of(page), /^Unsigned Integer -+ 13$/m);
  await Type_Word(page, 12);
  // Alt+E opens the Edit menu and changes nothing; Esc closes it and the report has the focus again.
  await page.keyboard.press("Alt+KeyE");
  assert.equal(await page.locator("#Edit1").getAttribute("aria-expanded"), "true");
  assert.equal(await Report_Of(page), twelve);
  await page.keyboard.press("Escape");
  assert.equal(await page.locator("#Edit1").getAttribute("aria-expanded"), "false");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Memo1");
  assert.deepEqual(page.problems, []);
});
