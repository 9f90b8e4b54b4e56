// ESLint for the page's modules, its build's scripts, its tests and its
// benchmark, run from the project's root by scripts/check_style.sh:
//   web/node_modules/.bin/eslint --config web/eslint.config.js web/page tests/web bench/web
import js from "@eslint/js";
import globals from "globals";

export default [
  {
    ignores: ["**/node_modules/"],
  },
  js.configs.recommended,
  {
    rules: {
      "no-unused-vars": ["error", {args: "all", argsIgnorePattern: "^_", caughtErrors: "all"}],
      "no-shadow": "error",
      "no-var": "error",
      "prefer-const": "error",
      "eqeqeq": "error",
      "no-implicit-globals": "error",
      "no-throw-literal": "error",
      "no-unused-expressions": ["error", {allowTernary: true}],
      "no-self-compare": "error",
      "no-unmodified-loop-condition": "error",
      "no-unreachable-loop": "error",
      "array-callback-return": "error",
      "no-constructor-return": "error",
      "no-template-curly-in-string": "error",
    },
  },
  {
    // The page: ES modules in the browser, which share nothing through the
    // global scope (the module's factory is taken from globalThis).
    files: ["web/page/**/*.js"],
    languageOptions: {
      sourceType: "module",
      globals: globals.browser,
    },
  },
  {
    // The tests and the benchmark run in Node.js, and the functions they hand
    // to the page run in the browser.
    files: ["tests/web/**/*.mjs", "bench/web/**/*.mjs"],
    languageOptions: {
      sourceType: "module",
      globals: {...globals.node, ...globals.browser},
    },
  },
  {
    files: ["web/eslint.config.js", "web/*.mjs"],
    languageOptions: {sourceType: "module", globals: globals.node},
  },
];
