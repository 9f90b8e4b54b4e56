// Edit, Steps (F3) in the page, by real key presses: the same text as the
// native tool's --steps for the word, the typed value and the last float
// command, following the word live; Esc closes it, its text keeps its keys.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { test } from "node:test";
import { Cells_Word, Hex, Page_Session, kReport_Tool } from "./page_fixture.mjs";

const session = Page_Session();

// The native tool's steps for `input` (a word, or a typed value with --value), after `apply`.
function Native_Steps(input, { value = false, apply = "" } = {}) {
  const args = ["--steps", "--json", ...(value ? ["--value"] : []), ...(apply ? ["--apply", apply] : []), "--", input];
  const result = spawnSync(kReport_Tool, args, { encoding: "utf8" });
  assert.equal(result.status, 0, result.stderr);
  return JSON.parse(result.stdout).steps.join("\n");
}

const Steps_Text = page => page.locator("#Steps_Text").evaluate(text => text.textContent);
const Steps_Open = page => page.locator("#Steps_Window").evaluate(panel => panel.open);

test("F3 opens the steps of the word, and they follow every change", async () => {
  const page = await session.open();
  await page.keyboard.press("F3");
  assert.ok(await Steps_Open(page));
  assert.equal(await Steps_Text(page), Native_Steps("00000000"));
  assert.equal(await page.locator("#Steps_Window_Caption").textContent(), "Steps");
  // A typed value: how it became the word, until the word changes.
  await page.keyboard.press("Control+KeyE");
  await page.keyboard.type("0.1");
  await page.keyboard.press("Enter");
  assert.equal(await Cells_Word(page), 0x3DCCCCCD);
  assert.equal(await Steps_Text(page), Native_Steps("0.1", { value: true }));
  assert.match(await Steps_Text(page), /^2\. How the typed value 0\.1 became this word$/m);
  await page.click("#Bit_Label_0");
  assert.equal(await Steps_Text(page), Native_Steps(Hex(0x3DCCCCCC)));
  // A float command, and a failed one, show their work.
  await page.keyboard.press("Shift+Alt+KeyQ");  // square root
  const root = await Cells_Word(page);
  assert.equal(await Steps_Text(page), Native_Steps(Hex(0x3DCCCCCC), { apply: "fsqrt" }));
  assert.match(await Steps_Text(page), /^3\. How the last float operation got its result$/m);
  assert.notEqual(root, 0x3DCCCCCC);
});

test("Esc closes the steps; their text keeps its keys, the window's others act from it", async () => {
  const page = await session.open();
  await page.keyboard.press("F3");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Steps_Text");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("PageDown");
  assert.equal(await Cells_Word(page), 0);
  await page.keyboard.press("Shift+Alt+Digit1");  // Set to 1.0, from the panel
  assert.equal(await Cells_Word(page), 0x3F800000);
  assert.equal(await Steps_Text(page), Native_Steps("00000000", { apply: "f1" }));
  await page.keyboard.press("Escape");
  assert.equal(await Steps_Open(page), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), "Memo1");
});
