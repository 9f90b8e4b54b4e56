// Text into the module: the module's functions take UTF-8 bytes in its own memory.

// Calls `call(pointer, length)` with `text` as UTF-8 bytes in `module`'s
// memory and their count (a NUL in it is text); returns what `call` returns.
export function With_C_String(module, text, call) {
  const size = module.lengthBytesUTF8(text) + 1;
  const pointer = module._malloc(size);
  try {
    module.stringToUTF8(text, pointer, size);
    return call(pointer, size - 1);
  } finally {
    module._free(pointer);
  }
}
