// File, Save As: the report saved as the module writes it, downloaded under
// the name the user typed.

// A name without an extension gets ".txt"; folders are the browser's business.
//   "report" -> "report.txt", "a/b.log" -> "b.log", "  " -> ""
export function Saved_File_Name(typed) {
  const name = typed.trim().split(/[\\/]/).pop();
  if (!name) return "";
  return /\.[^.]+$/.test(name) ? name : name.replace(/\.$/, "") + ".txt";
}

// The saved file's bytes, Windows-1252 with CR LF, as the module writes them.
function Saved_File_Bytes(module) {
  const start = module._vantrel_saved_file();
  return module.HEAPU8.slice(start, start + module._vantrel_saved_file_size());
}

export function Download_Report(module, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([Saved_File_Bytes(module)], {type: "text/plain"}));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}
