// Help, Practice...: a panel beside the window, not modal, that draws the
// module's practice run as the desktop's Practice window does: a kind and a
// level (a change starts a fresh run), the status, the question, the answer
// box and its verdict, and the worked steps after a wrong answer. The run is
// the module's (model/practice_session.h) and stays for as long as the page
// is open, closed or not. "Show in Window" sets the word as one step.
import { Caption_Nodes, Mnemonic_Of } from "./captions.js";
import { Module_Text, With_C_String } from "./c_string.js";
import { Shortcut_Name } from "./keyboard.js";
import { Place_Panel } from "./panel_place.js";

// A fresh run's seed: any of the 2^64, as the desktop draws it.
function Random_Seed() {
  return crypto.getRandomValues(new BigUint64Array(1))[0].toString();
}

// `page`: the page's state (module, model, memo); `update_all()` shows the
// word after a change, `update_history()` the Undo and Redo items,
// `run_started()` keeps the address (a new run is a new link).
// Returns {show(request), place(), close(), key(event)}.
export function Build_Practice(page, {update_all, update_history, run_started}) {
  const module = page.module;
  const model = page.model;
  const panel = document.getElementById("Practice_Window");
  const kind_box = document.getElementById("Practice_Kind");
  const level_box = document.getElementById("Practice_Level");
  const answer_box = document.getElementById("Practice_Answer");
  const check_button = document.getElementById("Practice_Check");
  const next_button = document.getElementById("Practice_Next");
  const show_button = document.getElementById("Practice_Show");
  const verdict = document.getElementById("Practice_Verdict");
  const steps = document.getElementById("Practice_Steps");
  let run = null;  // the module's run as its JSON gives it

  const Place = () => Place_Panel(page, panel, steps);

  const Show_Run = json => {
    run = JSON.parse(json);
    kind_box.value = String(run.kind);
    level_box.value = String(run.level);
    document.getElementById("Practice_Status").textContent = run.status;
    document.getElementById("Practice_Question").textContent = run.question;
    // The live region stays in place, empty before an answer, so that each verdict is read out.
    verdict.textContent = run.verdict ?? "";
    // Empty until a wrong answer: the pane keeps its place and says what comes there.
    steps.textContent = run.steps;
    show_button.disabled = !run.can_show;
    Place();
  };

  const Start = (kind, level, seed) => {
    answer_box.value = "";
    Show_Run(With_C_String(module, seed, seed_text =>
      Module_Text(module, module._vantrel_practice_start(kind, level, seed_text))));
    run_started();
  };
  const Start_Chosen = () => Start(Number(kind_box.value), Number(level_box.value), Random_Seed());

  const Check = () => {
    Show_Run(With_C_String(module, answer_box.value, (answer, length) =>
      Module_Text(module, module._vantrel_practice_check(answer, length))));
    answer_box.focus();
  };

  const Next = () => {
    answer_box.value = "";
    Show_Run(Module_Text(module, module._vantrel_practice_next()));
    answer_box.focus();
  };

  const Show_In_Window = () => {
    if (module._vantrel_practice_show()) update_all();
    update_history();
  };

  const Close = () => {
    panel.close();
    page.memo.focus();
  };

  // The prompts' and buttons' mnemonics: Alt and the letter moves the focus
  // to the box, or presses the button.
  const mnemonics = new Map();
  const Label = (id, caption, control) => {
    document.getElementById(id).append(...Caption_Nodes(caption));
    mnemonics.set("Alt+" + Mnemonic_Of(caption), () => control.focus());
  };
  const Button = (button, caption, press) => {
    button.append(...Caption_Nodes(caption));
    button.addEventListener("click", press);
    const mnemonic = Mnemonic_Of(caption);
    if (mnemonic) {
      mnemonics.set("Alt+" + mnemonic, () => {
        if (button.disabled) return;
        button.focus();
        press();
      });
    }
  };

  document.getElementById("Practice_Window_Caption").textContent = model.practice_caption;
  steps.dataset.placeholder = model.practice_steps_placeholder;
  Label("Practice_Kind_Prompt", model.practice_kind_prompt, kind_box);
  Label("Practice_Level_Prompt", model.practice_level_prompt, level_box);
  Label("Practice_Answer_Prompt", model.practice_answer_prompt, answer_box);
  model.practice_kinds.forEach((caption, index) => kind_box.append(new Option(caption, String(index))));
  model.practice_levels.forEach((caption, index) => level_box.append(new Option(caption, String(index))));
  kind_box.addEventListener("change", Start_Chosen);
  level_box.addEventListener("change", Start_Chosen);
  Button(check_button, model.practice_check, Check);
  Button(next_button, model.practice_next, Next);
  Button(show_button, model.practice_show, Show_In_Window);
  Button(document.getElementById("Practice_Close"), model.practice_close, Close);
  window.addEventListener("resize", Place);
  window.addEventListener("scroll", Place);

  // A key while the focus is in the panel: Esc closes it, the mnemonics act,
  // Enter in the answer box checks it (or, once it is right, goes on), and the
  // panel keeps the keys of typing and editing from the window's shortcuts, as
  // the desktop's own window does: a digit typed here never changes the word.
  // The function keys and Alt's still act from here. True if the key was the panel's.
  const Key = event => {
    const key = Shortcut_Name(event);
    const mnemonic = mnemonics.get(key);
    if (event.key === "Escape" || mnemonic) {
      event.preventDefault();
      event.stopPropagation();
      if (mnemonic) mnemonic();
      else Close();
      return true;
    }
    if (event.target === answer_box && event.key === "Enter" && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      event.stopPropagation();
      if (run.solved) Next();
      else Check();
      return true;
    }
    if (event.altKey || event.metaKey || /^F[0-9]{1,2}$/.test(event.key)) return false;
    if (event.target === steps && event.ctrlKey && event.code === "KeyA") {
      event.preventDefault();
      window.getSelection().selectAllChildren(steps);
    }
    // The control's own: typing, editing, moving, copying.
    return !event.ctrlKey || ["KeyA", "KeyC", "KeyV", "KeyX", "KeyZ", "KeyY"].includes(event.code);
  };

  return {
    // `request`: {kind, level, seed} to start on (a link's practice, seed a
    // decimal string or null for a fresh run), or nothing: the run there is.
    show(request) {
      if (request) {
        Start(request.kind, request.level, request.seed ?? Random_Seed());
      } else if (run === null) {
        Start_Chosen();
      }
      if (!panel.open) panel.show();
      Place();
      answer_box.focus();
    },
    place: Place,
    close: () => panel.close(),
    key: Key,
  };
}
