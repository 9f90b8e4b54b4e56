// Where things are and what fits, measured in a real Chromium with its scroll
// bars shown, as a user's browser has them: the report's widest lines, the
// details panel's place, the Enter Value dialog's width, open menus on a
// scrolled or resized page, the error box, and the save prompt's refusals.
import assert from "node:assert/strict";
import { test } from "node:test";
import { Page_Session, Report_Of, Type_Word } from "./page_fixture.mjs";

const session = Page_Session({ scroll_bars: true });
const Open = options => session.open(undefined, options);
const Box = (page, selector) => page.$eval(selector, element => {
  const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
  return { left, top, right, bottom, width, height };
});

// The words with the widest reports: every true exponent -27..-10, -117..-100
// and 100..127 (with a negative sign and a full fraction), and 0.1.
const kWidest_Words = [];
for (const [low, high] of [[-27, -10], [-117, -100], [100, 127]]) {
  for (let exponent = low; exponent <= high; ++exponent) {
    kWidest_Words.push((0x80000000 | ((exponent + 127) << 23) | 0x007FFFFF) >>> 0);
  }
}
kWidest_Words.push(0x3DCCCCCD);

test("every line of the widest reports fits beside the report's scroll bar", async () => {
  const page = await Open();
  const bar = await page.$eval("#Memo1", memo => memo.offsetWidth - memo.clientWidth - 4);
  assert.ok(bar > 0, "the report shows its scroll bar");
  let longest = 0;
  for (const word of kWidest_Words) {
    await Type_Word(page, word);
    const report = await Report_Of(page);
    longest = Math.max(longest, ...report.split("\n").map(line => line.length));
    const fit = await page.$eval("#Memo1", memo => ({ content: memo.scrollWidth, shown: memo.clientWidth }));
    assert.ok(fit.content <= fit.shown, `${word.toString(16)}: ${fit.content} px of text in ${fit.shown} px`);
  }
  assert.equal(longest, 69);
});

const Details_Place = async page => ({
  panel: await Box(page, "#Details_Window"),
  buttons: await Box(page, "#Details_Close"),
  tools: await Box(page, "#Panel_Tools"),
  bits: await Box(page, "#Panel_Top"),
  window: await Box(page, "#Form_Main_Vantrel"),
  scrolled: await page.evaluate(() => document.scrollingElement.scrollTop),
});

// Where it goes: over the report at 1024 x 600, below the window at 1280 x 1024; at 1280 x 800
// it fits below or not by a few pixels of font height, so either place is right there.
for (const [width, height, below] of [[1024, 600, false], [1280, 800, null], [1280, 1024, true]]) {
  test(`at ${width} x ${height} the details panel covers no bit or tool and shows its buttons`, async () => {
    const page = await Open({ viewport: { width, height } });
    await Type_Word(page, 1);  // the smallest denormal: its long values wrap
    await page.keyboard.press("F2");
    const place = await Details_Place(page);
    assert.equal(place.scrolled, 0, "the page does not scroll");
    assert.ok(place.panel.top >= place.tools.bottom, `panel at ${place.panel.top}, tools end at ${place.tools.bottom}`);
    assert.ok(place.bits.top >= 0, "the bits stay in view");
    assert.ok(place.buttons.bottom <= height && place.panel.bottom <= height, "its buttons are in view");
    assert.ok(place.panel.left >= 0 && place.panel.right <= width);
    if (below !== null) assert.equal(place.panel.top >= place.window.bottom, below);
    // Long values wrap inside the list: nothing to scroll sideways.
    assert.ok(await page.$eval("#Details_Lines", list => list.scrollWidth <= list.clientWidth));
    // It keeps its place when the view changes size.
    await page.setViewportSize({ width: width - 100, height: height - 50 });
    const resized = await Details_Place(page);
    assert.ok(resized.panel.top >= resized.tools.bottom && resized.buttons.bottom <= height - 50);
  });
}

test("the Enter Value dialog keeps its width while the preview changes, and shows the preview whole", async () => {
  const page = await Open();
  await page.keyboard.press("Control+KeyE");
  const width = (await Box(page, "#Enter_Value_Dialog")).width;
  for (const typed of ["1", "1e-45", "0x", "-1.17549435e-38", "0x1p-149", "3.4028235e38", ""]) {
    await page.fill("#Value_Box", typed);
    const dialog = await Box(page, "#Enter_Value_Dialog");
    assert.equal(dialog.width, width, typed);
    const preview = await page.$eval("#Preview", element => ({ content: element.scrollWidth, shown: element.clientWidth }));
    assert.ok(preview.content <= preview.shown, `${typed}: the preview runs past the dialog's edge`);
    const buttons = await Box(page, "#Enter_Value_OK");
    assert.ok((await Box(page, "#Preview")).bottom <= buttons.top, typed);
    assert.ok(dialog.bottom <= 720, `${typed}: the dialog ends in view`);
  }
});

test("an open menu stays under its menu bar entry when the page scrolls or the view resizes", async () => {
  const page = await Open({ viewport: { width: 900, height: 300 } });
  const Under_Its_Entry = async what => {
    const entry = await Box(page, "#Actions1");
    const menu = await Box(page, ".menu:not([hidden])");
    assert.deepEqual([menu.left, menu.top], [entry.left, entry.bottom], what);
  };
  await page.keyboard.press("Alt+KeyA");
  await Under_Its_Entry("opened");
  await page.evaluate(() => window.scrollBy(0, 120));
  await page.waitForFunction(() => document.scrollingElement.scrollTop > 0);
  await Under_Its_Entry("scrolled");
  await page.setViewportSize({ width: 1200, height: 300 });
  await Under_Its_Entry("resized");
});

test("the error box has no icon: its text and OK alone", async () => {
  const page = await Open();
  await page.keyboard.press("Alt+Digit0");
  await page.click("#Actions1");
  await page.click("#FloatingPoint1");
  await page.click("#Invert_Float");
  assert.ok(await page.$eval("#Error_Box", box => box.open));
  const parts = await page.$$eval("#Error_Box .message-body > *", list => list.map(element => element.id));
  assert.deepEqual(parts, ["Error_Box_Text"]);
  await page.keyboard.press("Enter");
});

test("Save As refuses an empty name and a pattern, keeping the prompt open with the reason", async () => {
  const page = await Open();
  let downloads = 0;
  page.on("download", () => ++downloads);
  await page.keyboard.press("Control+KeyS");
  for (const typed of ["", "   ", "*.*", "*.txt", "report?"]) {
    await page.fill("#SaveDialog1_Name", typed);
    await page.keyboard.press("Enter");
    assert.ok(await page.$eval("#SaveDialog1", dialog => dialog.open), `"${typed}" closed the prompt`);
    assert.notEqual(await page.$eval("#SaveDialog1_Name", name => name.validationMessage), "", typed);
  }
  await page.fill("#SaveDialog1_Name", "kept");
  const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Enter")]);
  assert.equal(download.suggestedFilename(), "kept.txt");
  assert.equal(downloads, 1);
});
