// What goes on the clipboard: the report (the selection, else all of it, with
// its lines ending in CR LF as the saved file has them), or a text of the
// page's own, each through the browser's copy command.

// The report as the clipboard and the saved file have it: every line ends in CR LF.
function Report_With_CRLF(text) {
  return text.replace(/\n/g, "\r\n");
}

// `memo`: the report area. Returns {copy_report(), copy_text(text)}.
export function Build_Clipboard(memo) {
  let copying_report = false;
  let own_text = null;  // what copy_text puts on the clipboard

  document.addEventListener("copy", event => {
    if (own_text !== null) {
      event.clipboardData.setData("text/plain", own_text);
      event.preventDefault();
      return;
    }
    if (!copying_report && event.target !== memo) return;
    const start = memo.selectionStart, end = memo.selectionEnd;
    const text = start !== end ? Report_With_CRLF(memo.value.slice(start, end))
                               : Report_With_CRLF(memo.value + "\n");
    event.clipboardData.setData("text/plain", text);
    event.preventDefault();
  });

  return {
    copy_report() {
      copying_report = true;
      try {
        document.execCommand("copy");
      } finally {
        copying_report = false;
      }
    },
    copy_text(text) {
      own_text = text;
      try {
        document.execCommand("copy");
      } finally {
        own_text = null;
      }
    },
  };
}
