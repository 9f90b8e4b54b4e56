// Edit, Undo (Ctrl+Z), Redo (Ctrl+Y, Ctrl+Shift+Z) and Actions, Toggle Bit
// (Ctrl+B) in the page, by real key presses, with the desktop's rules: a
// command, a click, a digit, a typed value and a toggled bit are steps; a
// failed command and a colouring scheme are none.
import assert from "node:assert/strict";
import { test } from "node:test";
import { Cells_Word, Native_Reports, Page_Session, Report_Of } from "./page_fixture.mjs";

const session = Page_Session();

const Disabled = (page, id) => page.locator("#" + id).evaluate(item => item.getAttribute("aria-disabled") === "true");

// Presses each key in turn and checks the word after each.
async function Walk(page, steps) {
  for (const [key, word] of steps) {
    await page.keyboard.press(key);
    assert.equal(await Cells_Word(page), word >>> 0, `after ${key}`);
  }
}

test("undo and redo walk back and forth over commands, digits, clicks and typed values", async () => {
  const page = await session.open();
  assert.ok(await Disabled(page, "Undo1"));
  assert.ok(await Disabled(page, "Redo1"));
  await Walk(page, [
    ["Control+KeyZ", 0],           // nothing to undo: nothing happens
    ["Shift+Alt+KeyP", 0x40490FDB],  // pi
    ["Alt+Digit0", 0],
    ["Digit4", 4],
    ["Digit2", 42],
  ]);
  await page.click("#Bit_Label_31");
  await page.keyboard.press("Control+KeyE");
  await page.keyboard.type("0x3DCCCCCD");
  await page.keyboard.press("Enter");
  assert.equal(await Cells_Word(page), 0x3DCCCCCD);
  assert.equal(await Disabled(page, "Undo1"), false);
  await Walk(page, [
    ["Control+KeyZ", 0x8000002A],
    ["Control+KeyZ", 42],
    ["Control+KeyZ", 4],
    ["Control+KeyY", 42],
    ["Control+Shift+KeyZ", 0x8000002A],
    ["Control+KeyZ", 42],
    ["Control+KeyZ", 4],
    ["Control+KeyZ", 0],
    ["Control+KeyZ", 0x40490FDB],
    ["Control+KeyZ", 0],
    ["Control+KeyZ", 0],  // the first word: no more steps
  ]);
  assert.ok(await Disabled(page, "Undo1"));
  assert.equal(await Disabled(page, "Redo1"), false);
  assert.equal(await Report_Of(page), Native_Reports([0]).reports[0]);
  // A new step forgets the steps undone.
  await Walk(page, [["Control+KeyY", 0x40490FDB], ["ArrowUp", 0x40490FDC], ["Control+KeyY", 0x40490FDC]]);
  assert.ok(await Disabled(page, "Redo1"));
  assert.deepEqual(page.problems, []);
});

test("a failed command and a colouring scheme add no step", async () => {
  const page = await session.open();
  await Walk(page, [["Alt+Digit1", 1], ["Alt+Digit0", 0]]);
  // Actions, Floating-Point, Ln on zero: the error box, and the word stays.
  for (const key of ["Alt+KeyA", "KeyF", "KeyL"]) await page.keyboard.press(key);
  assert.ok(await page.locator("#Error_Box").evaluate(box => box.open));
  await page.keyboard.press("Enter");
  // Options, Color as Floating Point.
  for (const key of ["Alt+KeyO", "KeyO"]) await page.keyboard.press(key);
  assert.equal(await page.locator("#ColorasFloatingPoint1").getAttribute("aria-checked"), "true");
  await Walk(page, [["Control+KeyZ", 1], ["Control+KeyZ", 0]]);
  assert.ok(await Disabled(page, "Undo1"));
  // The scheme stays through undo and redo.
  await page.keyboard.press("Control+KeyY");
  assert.equal(await page.locator("#ColorasFloatingPoint1").getAttribute("aria-checked"), "true");
  assert.deepEqual(page.problems, []);
});

test("Toggle Bit flips the bit typed; a bad number keeps the prompt open with its reason", async () => {
  const page = await session.open();
  const prompt = page.locator("#Toggle_Bit_Dialog");
  await page.keyboard.press("Control+KeyB");
  assert.ok(await prompt.evaluate(dialog => dialog.open));
  assert.equal(await page.locator("#Toggle_Bit_Dialog_Caption").textContent(), "Toggle Bit");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Bit_Number");
  await page.keyboard.type("32");
  await page.keyboard.press("Enter");
  assert.ok(await prompt.evaluate(dialog => dialog.open));
  assert.equal(await page.locator("#Reason").textContent(), "32 is out of range: a bit number is 0 to 31.");
  // The text is selected: typing replaces it.
  await page.keyboard.type(" 31 ");
  await page.keyboard.press("Enter");
  assert.equal(await prompt.evaluate(dialog => dialog.open), false);
  assert.equal(await Cells_Word(page), 0x80000000);
  assert.equal(await Report_Of(page), Native_Reports([0x80000000]).reports[0]);
  assert.equal(await page.evaluate(() => document.activeElement.id), "Memo1");
  // Esc leaves the word as it was; the menu item opens the prompt too.
  for (const key of ["Alt+KeyA", "KeyT"]) await page.keyboard.press(key);
  assert.ok(await prompt.evaluate(dialog => dialog.open));
  assert.equal(await page.locator("#Reason").textContent(), "");
  await page.keyboard.type("0");
  await page.keyboard.press("Escape");
  assert.equal(await prompt.evaluate(dialog => dialog.open), false);
  assert.equal(await Cells_Word(page), 0x80000000);
  // One step, undone by Ctrl+Z.
  await Walk(page, [["Control+KeyZ", 0], ["Control+KeyY", 0x80000000]]);
  assert.deepEqual(page.problems, []);
});
