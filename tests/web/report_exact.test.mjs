// The page's report equals the native vantrel-report, character for
// character, for a spread of words typed in as a user does: Alt+0, digits.
import assert from "node:assert/strict";
import { test } from "node:test";
import { Hex, Native_Reports, Page_Session, Report_Of, Spread_Words, Type_Word } from "./page_fixture.mjs";

const kWord_Count = Number(process.env.VANTREL_WEB_WORDS || 2000);

const session = Page_Session();

test("reports of typed words equal the native reports", async () => {
  const words = Spread_Words(kWord_Count);
  const expected = Native_Reports(words).reports;
  assert.equal(expected.length, words.length);
  const page = await session.open();
  const mismatches = [];
  for (let i = 0; i < words.length; ++i) {
    await Type_Word(page, words[i]);
    const shown = await Report_Of(page);
    if (shown !== expected[i]) mismatches.push(`${Hex(words[i])}:\n${shown}\n--- native:\n${expected[i]}`);
  }
  assert.deepEqual(page.problems, []);
  assert.equal(mismatches.length, 0, `${mismatches.length} of ${words.length} differ; first:\n${mismatches[0]}`);
});
