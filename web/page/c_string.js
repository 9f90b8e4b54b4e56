// Text into and out of the module: the module's functions take and give
// UTF-8 bytes in its own memory.

const kDecoder = new TextDecoder();

// The module's text at `pointer`, UTF-8 up to a NUL, as a string; its end is
// found and its bytes decoded natively, not byte by byte in script.
export function Module_Text(module, pointer) {
  const heap = module.HEAPU8;
  return kDecoder.decode(heap.subarray(pointer, heap.indexOf(0, pointer)));
}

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
