// Edit, Operate... (Ctrl+K) in the page, by real key presses: the module's
// preview while typing, OK as one step with the result the native tool's
// --apply gives, IEEE special results taken as results, the lab's trace in
// Details, and the conversions of the Actions menu.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { test } from "node:test";
import { Cells_Word, Page_Session, kReport_Tool } from "./page_fixture.mjs";

const session = Page_Session();

// The word vantrel-report gives for the typed value `x` after `apply`.
function Native_Word(x, apply) {
  const result = spawnSync(kReport_Tool, ["--json", "--value", "--apply", apply, "--", x], { encoding: "utf8" });
  assert.equal(result.status, 0, result.stderr);
  return parseInt(JSON.parse(result.stdout).word, 16);
}

async function Enter_Value(page, text) {
  await page.keyboard.press("Control+KeyE");
  await page.keyboard.type(text);
  await page.keyboard.press("Enter");
}

const Preview = page => page.locator("#Lab_Preview").textContent();

test("0.3 + 0.6: the preview shows the operands' rounding and the exact sum, OK is one step", async () => {
  const page = await session.open();
  await Enter_Value(page, "0.3");
  await page.keyboard.press("Control+KeyK");
  assert.ok(await page.locator("#Lab_Dialog").evaluate(dialog => dialog.open));
  await page.keyboard.type("0x");
  assert.equal(await Preview(page), "y: hex word: no hex digits after 0x");
  assert.ok(await page.locator("#Lab_OK").isDisabled());
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await page.keyboard.type("0.6");
  const preview = await Preview(page);
  assert.match(preview, /^y = 3F19999A = 0\.60000002384185791015625$/m);
  assert.match(preview, /^ {4}typed 0\.6: rounding error \+0\.00000002384185791015625 \(rounded up\)$/m);
  assert.match(preview, /^Exact result: 0\.900000035762786865234375$/m);
  assert.match(preview, /^Rounded: 3F666667 /m);
  await page.keyboard.press("Enter");
  assert.equal(await Cells_Word(page), Native_Word("0.3", "add=0.6"));
  assert.equal(await Cells_Word(page), 0x3F666667);
  await page.keyboard.press("F2");
  const details = await page.locator("#Details_Lines").textContent();
  assert.match(details, /add 3E99999A 3F19999A -> 3F666667/);
  await page.keyboard.press("Escape");
  await page.keyboard.press("Control+KeyZ");
  assert.equal(await Cells_Word(page), 0x3E99999A);
});

test("1 / 0 is +inf with divide by zero, and fused multiply-add reads z", async () => {
  const page = await session.open();
  await Enter_Value(page, "1.0");
  await page.keyboard.press("Control+KeyK");
  await page.selectOption("#Operation_Box", "3");  // x / y
  await page.fill("#Y_Box", "0");
  assert.match(await Preview(page), /^Flags: divide_by_zero$/m);
  await page.click("#Lab_OK");
  assert.equal(await Cells_Word(page), 0x7F800000);
  assert.equal(await page.locator("#Error_Box").evaluate(box => box.open), false);
  await Enter_Value(page, "1.0");
  await page.keyboard.press("Control+KeyK");
  await page.selectOption("#Operation_Box", "4");  // x * y + z
  assert.equal(await page.locator("#Z_Box").isDisabled(), false);
  await page.fill("#Y_Box", "2");
  await page.fill("#Z_Box", "-2");
  assert.match(await Preview(page), /^Exact result: 0$/m);
  await page.keyboard.press("Enter");
  assert.equal(await Cells_Word(page), Native_Word("1.0", "fma=2:-2"));
});

test("the Actions menu's conversions run itof and ftoi", async () => {
  const page = await session.open();
  await Enter_Value(page, "16777217");  // the integer's bit pattern
  await page.click("#Actions1");
  await page.click("#IntegerToFloat1");
  assert.equal(await Cells_Word(page), Native_Word("16777217", "itof"));
  await page.click("#Actions1");
  await page.click("#FloatToInteger1");
  assert.equal(await Cells_Word(page), Native_Word("16777217", "itof,ftoi"));
});
