// Edit, Enter Value... and Edit, Details against the native tool: typed values
// of every form (and rejected ones) give vantrel-report --value's word, report
// and message; the details panel shows vantrel-report --details' lines, and
// follows the word and the last float command while it is open.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { test } from "node:test";
import { Hex, kReport_Tool, Page_Session, Report_Of, Type_Word } from "./page_fixture.mjs";

const session = Page_Session();

const Focused_Id = page => page.evaluate(() => document.activeElement.id);
const Is_Open = (page, id) => page.$eval("#" + id, dialog => dialog.open);

// vantrel-report --value --json on one typed text: the JSON object, or the
// message of a text that is no value.
function Native_Value(typed) {
  const result = spawnSync(kReport_Tool, ["--separator", ".", "--value", "--json", "--", typed], { encoding: "utf8" });
  const object = JSON.parse(result.stdout);
  // A refused text gets an error object: {"input":N,"error":"\"...\" is not a value (why)"}.
  if (object.error !== undefined) return { rejected: /is not a value \((.*)\)$/.exec(object.error)[1] };
  return object;
}

// vantrel-report --details [--apply commands] on one word: the details lines after the report.
function Native_Details(word, apply) {
  const args = ["--separator", ".", "--details", ...(apply ? ["--apply", apply] : []), Hex(word)];
  const lines = spawnSync(kReport_Tool, args, { encoding: "utf8" }).stdout.split("\n\n")[0].split("\n");
  return lines.slice(lines.findIndex(line => line.startsWith("Exact Value")));
}

// One typed text of each form, blanks around it, a character beyond ASCII, and texts that are no value.
const kTyped = ["0.1", "-2.5e-3", "1e10", "-1e-50", "inf", "-Infinity", "nan", "42", "-1", "4294967295",
  "-2147483648", "0x3DCCCCCD", "0b101", "0x1.99999ap-4", "-0x1p-149", "'AB'", "'\u00DC'", " 7 ",
  "", "0x", "1e39", "4294967296", "0b102", "'ABCDE'", "0x1.8", "twelve",
  "-0", "100", "10000000000", "0.1f", "0x1.99999ap-4f", "0x3F800000u", "\u00A00.5\u00A0", "1\u202E"];

test("Enter Value: each typed form previews and sets the native word; rejected texts keep OK off", async () => {
  const page = await Open();
  for (const typed of kTyped) {
    const native = Native_Value(typed);
    await Type_Word(page, 0x12345678);
    const before = await Report_Of(page);
    await page.keyboard.press("Control+KeyE");
    assert.equal(await Focused_Id(page), "Value_Box");
    await page.keyboard.type(typed);
    const preview = await page.locator("#Preview").textContent();
    const ok_disabled = await page.locator("#Enter_Value_OK").isDisabled();
    await page.keyboard.press("Enter");
    const where = `typed ${JSON.stringify(typed)}`;
    if (native.rejected) {
      assert.equal(preview, native.rejected, where);
      assert.ok(ok_disabled, where);
      assert.ok(await Is_Open(page, "Enter_Value_Dialog"), `${where}: Enter closed the prompt`);
      await page.keyboard.press("Escape");
      assert.equal(await Report_Of(page), before, where);
    } else {
      assert.ok(!ok_disabled, where);
      assert.match(preview, new RegExp(`^Word: ${native.word} `), where);
      const stored = /^Stored value: (.*)$/m.exec(preview);
      if (stored) assert.equal(stored[1], native.exact, where);
      const error = /^Rounding error: \+?(\S+)/m.exec(preview);
      if (error) assert.equal(error[1], native.rounding_error, where);
      assert.equal(await Report_Of(page), native.report.join("\n"), where);
    }
    assert.equal(await Is_Open(page, "Enter_Value_Dialog"), false, where);
    assert.equal(await Focused_Id(page), "Memo1", where);
  }
  assert.deepEqual(page.problems, []);
});

test("Enter Value: a NUL is text, so what follows it is read and refused, as on the desktop and in the tool", async () => {
  const page = await Open();
  await Type_Word(page, 0x12345678);
  const before = await Report_Of(page);
  await page.keyboard.press("Control+KeyE");
  await page.fill("#Value_Box", "1\u0000<b>x</b>");
  assert.equal(await page.locator("#Preview").textContent(), "decimal real: unexpected character '\\x00'");
  assert.ok(await page.locator("#Enter_Value_OK").isDisabled());
  await page.keyboard.press("Enter");
  assert.ok(await Is_Open(page, "Enter_Value_Dialog"));
  await page.keyboard.press("Escape");
  assert.equal(await Report_Of(page), before);
});

test("Enter Value: named dialog and box, the menu item, Esc and Cancel keep the word", async () => {
  const page = await Open();
  await Type_Word(page, 0x3F800000);
  const before = await Report_Of(page);
  // Edit, Enter Value... by its mnemonics.
  await page.keyboard.press("Alt+KeyE");
  await page.keyboard.press("KeyE");
  const dialog = page.getByRole("dialog", { name: "Enter Value", exact: true });
  assert.ok(await dialog.isVisible());
  assert.equal(await dialog.getAttribute("aria-modal"), "true");
  assert.equal(await page.getByRole("textbox", { name: "Value", exact: true }).getAttribute("id"), "Value_Box");
  // Commands and other dialogs wait while it is open.
  await page.keyboard.type("2");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("F2");
  assert.equal(await Is_Open(page, "Details_Window"), false);
  await page.keyboard.press("Escape");
  assert.equal(await Report_Of(page), before);
  await page.click("#Edit1");
  await page.click("#EnterValue1");
  assert.equal(await page.inputValue("#Value_Box"), "");
  await page.keyboard.type("0.5");
  await page.click("#Enter_Value_Cancel");
  assert.equal(await Report_Of(page), before);
  assert.equal(await Focused_Id(page), "Memo1");
});

// A start word and what is done with the details open: tool buttons clicked,
// keys pressed in the report; `apply` is the same for vantrel-report.
const kDetails_Cases = [
  { word: 0x3DCCCCCD, act: [], apply: "" },
  { word: 0x00000001, act: [], apply: "" },
  { word: 0x7FC00000, act: [], apply: "" },
  { word: 0xFF800000, act: [], apply: "" },
  { word: 0x40000000, act: ["key Shift+Alt+KeyQ"], apply: "fsqrt" },
  { word: 0x00000001, act: ["#SpeedButton_Float_Divide2"], apply: "fdiv2" },
  { word: 0x3F800000, act: ["#SpeedButton_Float_Times10", "key ArrowUp", "key Digit7"], apply: "fmul10,iadd1,d7" },
  { word: 0xBF800000, act: ["key Shift+Alt+KeyQ", "key Enter"], apply: "fsqrt" },  // fails: Enter closes the box
];

test("Details: the lines of vantrel-report --details, live as the word and float commands change", async () => {
  const page = await Open();
  const lines = () => page.$$eval("#Details_Lines [role=option]", items => items.map(item => item.textContent));
  await page.keyboard.press("F2");
  assert.ok(await page.getByRole("dialog", { name: "Details", exact: true }).isVisible());
  assert.equal(await Focused_Id(page), "Details_Lines");
  assert.deepEqual(await lines(), [...Native_Details(0), "Last Float Command ----- none yet"]);
  for (const { word, act, apply } of kDetails_Cases) {
    await page.focus("#Memo1");
    await Type_Word(page, word);
    for (const step of act) {
      if (step.startsWith("key ")) await page.keyboard.press(step.slice(4));
      else await page.click(step);
    }
    const expected = Native_Details(word, apply);
    const shown = await lines();
    const where = `${Hex(word)} then ${apply || "nothing"}`;
    assert.deepEqual(shown.slice(0, -1), expected.slice(0, shown.length - 1), where);
    // The last float command of the run so far, as the desktop keeps it.
    if (apply) assert.equal(shown.at(-1), expected.at(-1), where);
  }
  // Through the menu it is raised and takes the focus; Esc closes it.
  await page.focus("#Memo1");
  await page.click("#Edit1");
  await page.click("#Details1");
  assert.equal(await Focused_Id(page), "Details_Lines");
  await page.keyboard.press("Escape");
  assert.equal(await Is_Open(page, "Details_Window"), false);
  assert.equal(await Focused_Id(page), "Memo1");
  assert.deepEqual(page.problems, []);
});

test("Details: keys move and select lines; Ctrl+C copies the selected ones, Copy All every one, with CR LF", async () => {
  const page = await Open({ permissions: ["clipboard-read", "clipboard-write"] });
  await Type_Word(page, 0x3DCCCCCD);
  const report = await Report_Of(page);
  await page.keyboard.press("F2");
  const expected = [...Native_Details(0x3DCCCCCD), "Last Float Command ----- none yet"];
  const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Shift+ArrowDown");
  await page.keyboard.press("Control+KeyC");
  // Line ends as the report's Copy has them: CR LF between lines, and after
  // every line when all are copied.
  assert.equal(await clipboard(), expected.slice(1, 3).join("\r\n"));
  assert.equal(await Report_Of(page), report);  // the arrows were the list's, not commands
  await page.keyboard.press("Alt+KeyA");
  assert.equal(await clipboard(), expected.map(line => line + "\r\n").join(""));
  assert.equal(await page.locator("#Actions1").getAttribute("aria-expanded"), "false");
});

function Open(options) {
  return session.open(undefined, options);
}
