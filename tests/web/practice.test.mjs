// Help, Practice... in the page, by real key presses: a link's practice opens
// the run of its seed, kind and level, task for task the worksheet the native
// tool writes for them; right and wrong answers, the streak, the worked steps,
// Show in Window as one step, and the address and Copy Link carrying the run.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { test } from "node:test";
import { Cells_Word, Page_Session, kReport_Tool } from "./page_fixture.mjs";

const session = Page_Session();

// vantrel-report's worksheet of `count` tasks: {question, word, value, answer, steps} each.
function Worksheet(kind, level, seed, count = 10) {
  const result = spawnSync(kReport_Tool, ["--worksheet", seed, "--kinds", kind, "--level", level,
                                          "--count", String(count), "--json"], { encoding: "utf8" });
  assert.equal(result.status, 0, result.stderr);
  return result.stdout.trim().split("\n").map(line => JSON.parse(line));
}

async function Open_Link(link, options = {}) {
  const probe = await session.open();
  const url = probe.url().split("#")[0] + link;
  await probe.context().close();
  return session.open(url, options);
}

// What the panel shows.
const Shown = page => page.evaluate(() => {
  const text = id => document.getElementById(id).textContent;
  const steps = document.getElementById("Practice_Steps");
  return {
    open: document.getElementById("Practice_Window").open,
    status: text("Practice_Status"),
    question: text("Practice_Question"),
    verdict: text("Practice_Verdict"),
    steps: steps.hidden ? "" : steps.textContent,
    answer: document.getElementById("Practice_Answer").value,
    focus: document.activeElement.id,
    can_show: !document.getElementById("Practice_Show").disabled,
  };
});
const Hash = page => page.evaluate(() => location.hash);

async function Answer(page, text) {
  await page.keyboard.type(text);
  await page.keyboard.press("Enter");
}

// kind, level, seed: every kind, every level, seeds small and large.
const kRuns = [
  ["bits_to_value", "small_integers", "1"],
  ["value_to_bits", "simple_fractions", "18446744073709551615"],
  ["classify", "edges", "7"],
  ["fields", "denormals", "42"],
  ["neighbours", "edges", "9007199254740993"],
  ["predict", "simple_fractions", "3"],
];

test("a link's practice is the worksheet's run: ten right answers by the keyboard, the streak counting to 10", async () => {
  for (const [kind, level, seed] of kRuns) {
    const link = `#v1;practice=${kind}:${level}:${seed}`;
    const page = await Open_Link(link);
    // The address keeps the run, after the word it shows beside.
    const kept = `#v1;w=00000000;practice=${kind}:${level}:${seed}`;
    const tasks = Worksheet(kind, level, seed);
    let shown = await Shown(page);
    assert.ok(shown.open, link);
    assert.equal(shown.focus, "Practice_Answer", link);
    assert.equal(await Hash(page), kept);
    for (const [i, task] of tasks.entries()) {
      const where = `${link} task ${i + 1}`;
      assert.equal(shown.question, task.question, where);
      assert.equal(shown.status, `Task ${i + 1}. Streak: ${i}.`, where);
      assert.equal(shown.answer, "", where);
      assert.equal(shown.verdict, "", where);
      await Answer(page, task.answer);
      shown = await Shown(page);
      assert.match(shown.verdict, /^Right/, `${where}: ${task.answer}`);
      assert.equal(shown.status, `Task ${i + 1}. Streak: ${i + 1}.`, where);
      assert.equal(shown.steps, "", where);
      if (i + 1 < tasks.length) {
        // Enter again: the next task, the answer box cleared and still focused.
        await page.keyboard.press("Enter");
        shown = await Shown(page);
        assert.equal(shown.focus, "Practice_Answer", where);
      }
    }
    assert.equal(shown.status, "Task 10. Streak: 10.", link);
    // The digits typed in the answer box never reached the word.
    assert.equal(await Cells_Word(page), 0, link);
    assert.equal(await Hash(page), kept);
    assert.deepEqual(page.problems, [], link);
    await page.context().close();
  }
});

test("a wrong answer shows the worked steps and ends the streak; a right one after it keeps it at 0", async () => {
  const [kind, level, seed] = ["classify", "edges", "7"];
  const page = await Open_Link(`#v1;practice=${kind}:${level}:${seed}`);
  const tasks = Worksheet(kind, level, seed, 3);
  await Answer(page, tasks[0].answer);
  await page.keyboard.press("Enter");
  const wrong = tasks[1].answer === "zero" ? "normal" : "zero";
  await Answer(page, wrong);
  let shown = await Shown(page);
  assert.match(shown.verdict, /^Wrong: /);
  assert.equal(shown.status, "Task 2. Streak: 0.");
  assert.ok(shown.steps.startsWith("The right answer: "), shown.steps);
  // The steps are the worksheet's worked steps.
  assert.ok(shown.steps.endsWith(tasks[1].steps.join("\n")), shown.steps);
  assert.equal(shown.focus, "Practice_Answer");
  // Enter on a task not solved checks again; the right answer now solves it.
  await page.keyboard.press("Control+KeyA");
  await Answer(page, tasks[1].answer);
  shown = await Shown(page);
  assert.match(shown.verdict, /^Right/);
  assert.equal(shown.status, "Task 2. Streak: 0.");
  assert.equal(shown.steps, "");
  await page.keyboard.press("Enter");
  shown = await Shown(page);
  assert.equal(shown.question, tasks[2].question);
  assert.equal(shown.status, "Task 3. Streak: 0.");
  // An answer that cannot be read only says so.
  await Answer(page, "purple");
  shown = await Shown(page);
  assert.doesNotMatch(shown.verdict, /^(Right|Wrong)/);
  assert.equal(shown.status, "Task 3. Streak: 0.");
  assert.deepEqual(page.problems, []);
});

test("Show in Window sets the task's word as one step; a value's word only once answered", async () => {
  const page = await Open_Link("#v1;practice=value_to_bits:simple_fractions:5");
  const [task] = Worksheet("value_to_bits", "simple_fractions", "5", 1);
  assert.equal((await Shown(page)).can_show, false);
  await page.keyboard.press("Alt+KeyS");
  assert.equal(await Cells_Word(page), 0);
  await Answer(page, task.answer);
  assert.equal((await Shown(page)).can_show, true);
  await page.keyboard.press("Alt+KeyS");
  assert.equal(await Cells_Word(page), parseInt(task.answer, 16));
  // The window's steps tell how the task's value became the word.
  await page.keyboard.press("F3");
  assert.match(await page.locator("#Steps_Text").textContent(), /How the typed value .* became this word/);
  await page.keyboard.press("Escape");
  await page.keyboard.press("Control+KeyZ");
  assert.equal(await Cells_Word(page), 0);

  const words = await Open_Link("#v1;practice=bits_to_value:denormals:5");
  const [bits_task] = Worksheet("bits_to_value", "denormals", "5", 1);
  assert.equal((await Shown(words)).can_show, true);
  await words.keyboard.press("Alt+KeyS");
  assert.equal(await Cells_Word(words), parseInt(bits_task.word, 16));
  assert.notEqual(await words.$eval("#Undo1", item => item.getAttribute("aria-disabled")), "true");
  assert.match(await Hash(words), /^#v1;w=[0-9A-F]{8};practice=bits_to_value:denormals:5$/);
});

test("Help, Practice... by the keyboard: mnemonics, a new kind a new run, the run kept, the address and Copy Link", async () => {
  const page = await session.open(undefined, { permissions: ["clipboard-read", "clipboard-write"] });
  await page.keyboard.press("Alt+KeyH");
  await page.keyboard.press("KeyP");
  let shown = await Shown(page);
  assert.ok(shown.open);
  assert.equal(shown.focus, "Practice_Answer");
  assert.equal(shown.status, "Task 1. Streak: 0.");
  assert.equal(await page.locator("#Practice_Window_Caption").textContent(), "Practice");
  assert.equal(await page.locator("#Practice_Verdict").getAttribute("aria-live"), "polite");
  const first = /;practice=bits_to_value:small_integers:(\d+)$/.exec(await Hash(page));
  assert.ok(first, await Hash(page));
  assert.equal(shown.question, Worksheet("bits_to_value", "small_integers", first[1], 1)[0].question);

  // Alt+K and Alt+L reach the boxes; a new choice starts a fresh run.
  await page.keyboard.press("Alt+KeyK");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Practice_Kind");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Alt+KeyL");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Practice_Level");
  await page.keyboard.press("End");
  const fresh = /;practice=value_to_bits:edges:(\d+)$/.exec(await Hash(page));
  assert.ok(fresh, await Hash(page));
  const tasks = Worksheet("value_to_bits", "edges", fresh[1], 2);
  assert.equal((await Shown(page)).question, tasks[0].question);

  // Alt+A, typing, Alt+C checks; Alt+N goes on.
  await page.keyboard.press("Alt+KeyA");
  await page.keyboard.type(tasks[0].answer);
  await page.keyboard.press("Alt+KeyC");
  shown = await Shown(page);
  assert.match(shown.verdict, /^Right/);
  assert.equal(shown.focus, "Practice_Answer");
  await page.keyboard.press("Alt+KeyN");
  shown = await Shown(page);
  assert.equal(shown.question, tasks[1].question);
  assert.equal(shown.status, "Task 2. Streak: 1.");
  assert.equal(shown.answer, "");

  // Esc closes it and the address forgets it; reopened, the same task.
  await page.keyboard.press("Escape");
  shown = await Shown(page);
  assert.equal(shown.open, false);
  assert.equal(await page.evaluate(() => document.activeElement.id), "Memo1");
  assert.doesNotMatch(await Hash(page), /practice/);
  await page.keyboard.press("Alt+KeyH");
  await page.keyboard.press("KeyP");
  shown = await Shown(page);
  assert.equal(shown.question, tasks[1].question);
  assert.equal(shown.status, "Task 2. Streak: 1.");
  assert.equal(shown.focus, "Practice_Answer");

  // Copy Link from the panel carries the run.
  await page.keyboard.press("Alt+KeyE");
  await page.keyboard.press("KeyL");
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copied, await page.evaluate(() => location.href));
  assert.match(copied, new RegExp(`^http://[^#]+#v1;w=00000000;practice=value_to_bits:edges:${fresh[1]}$`));

  // A link without a seed: a fresh run of its kind and level.
  await page.evaluate(() => { location.hash = "#v1;practice=fields:denormals"; });
  await page.waitForFunction(() => /practice=fields:denormals:\d+$/.test(location.hash));
  const linked = /:(\d+)$/.exec(await Hash(page))[1];
  assert.equal((await Shown(page)).question, Worksheet("fields", "denormals", linked, 1)[0].question);

  // File, Exit closes it with the window.
  await page.keyboard.press("Alt+KeyF");
  await page.keyboard.press("KeyX");
  assert.equal((await Shown(page)).open, false);
  assert.deepEqual(page.problems, []);
});
