// Captions with a mnemonic: "Se&t to 1.0" shows "Set to 1.0" with the t
// underlined, and Alt+T (or T in an open menu) chooses it.

// "Se&t to 1.0" -> ["Se", "t", " to 1.0"]; null without a mnemonic.
export function Caption_Parts(caption) {
  const at = caption.indexOf("&");
  return at < 0 ? null : [caption.slice(0, at), caption[at + 1], caption.slice(at + 2)];
}

// "Se&t to 1.0" -> "Se", <u>t</u>, " to 1.0"
export function Caption_Nodes(caption) {
  const parts = Caption_Parts(caption);
  if (!parts) return [caption];
  const mnemonic = document.createElement("u");
  mnemonic.textContent = parts[1];
  return [parts[0], mnemonic, parts[2]];
}

// "Se&t to 1.0" -> "T"; "" without a mnemonic.
export function Mnemonic_Of(caption) {
  const at = caption.indexOf("&");
  return at < 0 ? "" : caption[at + 1].toUpperCase();
}
