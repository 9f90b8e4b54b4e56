# Writes the self-contained page: the template with its style sheet, its
# script (the page's modules as esbuild joins them), the module's script, its
# wasm (deflated, in base64), the model's JSON and the start's JSON (as
# MODEL_PRINTER writes them under NODE), each data in an element of its own,
# the main window's parts as MARKUP_WRITER writes them from the model, put in
# place, and its Content-Security-Policy naming each inline script by its hash.
#   cmake -DPAGE_DIR=... -DMODULE=vantrel_module.js -DWASM_BASE64=vantrel_module.wasm.deflated.base64
#         -DSCRIPT=vantrel_page.js -DNODE=node -DMODEL_PRINTER=vantrel_model_json.js
#         -DMARKUP_WRITER=write_window_markup.mjs -DOUTPUT=vantrel.html -P make_page.cmake
cmake_minimum_required(VERSION 3.20)
file(READ ${PAGE_DIR}/vantrel.html page)
file(READ ${PAGE_DIR}/vantrel.css style)
string(REPLACE "<!-- style -->" "<style>\n${style}</style>" page "${page}")

# A script's text ends at the first "</script", in any letter case: none may
# appear inside. "<\/script" means the same to JavaScript.
function(escape_script_end text_var)
  string(REGEX REPLACE "</([sS][cC][rR][iI][pP][tT])" "<\\\\/\\1" text "${${text_var}}")
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${SCRIPT} scripts)
file(READ ${MODULE} module)
escape_script_end(module)
escape_script_end(scripts)
file(READ ${WASM_BASE64} wasm)
# The model, and (with "start") the command table and the zero word's report.
function(print_json what out_var)
  execute_process(COMMAND ${NODE} --no-experimental-fetch ${MODEL_PRINTER} ${what}
                  OUTPUT_VARIABLE json OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR json STREQUAL "")
    message(FATAL_ERROR "the page's JSON ${what} was not written (${status})")
  endif()
  # "<\/script" inside a JSON string is the same string.
  escape_script_end(json)
  set(${out_var} "${json}" PARENT_SCOPE)
endfunction()
print_json("" model)
print_json(start start)

# The main window's parts the model fixes, as MARKUP_WRITER writes them from
# the model: in the page, they are there for its first layout.
set(model_file ${OUTPUT}.model.json)
file(WRITE ${model_file} "${model}")
execute_process(COMMAND ${NODE} ${MARKUP_WRITER} ${model_file}
                OUTPUT_VARIABLE markup RESULT_VARIABLE markup_status)
file(REMOVE ${model_file})
if(NOT markup_status EQUAL 0)
  message(FATAL_ERROR "the window's markup was not written (${markup_status})")
endif()
foreach(part caption menu_bar cells tool_bar)
  string(JSON text GET "${markup}" ${part})
  string(FIND "${page}" "<!-- ${part} -->" place)
  if(place EQUAL -1)
    message(FATAL_ERROR "the page has no place for the window's ${part}")
  endif()
  string(REPLACE "<!-- ${part} -->" "${text}" page "${page}")
endforeach()
# Data, not scripts: the browser never runs them, and they need no hash.
string(REPLACE "<!-- module -->"
       "<script type=\"application/octet-stream\" id=\"Vantrel_Wasm\">${wasm}</script>\n<script type=\"application/json\" id=\"Vantrel_Model\">${model}</script>\n<script type=\"application/json\" id=\"Vantrel_Start\">${start}</script>\n<script>\n${module}</script>"
       page "${page}")
string(REPLACE "<!-- scripts -->" "<script>\n\"use strict\";\n${scripts}</script>" page "${page}")

# Base64 of a hexadecimal digest, as a CSP hash source wants it.
function(hex_to_base64 hex out_var)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(result "")
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${hex}" ${at} 6 group)
    string(LENGTH "${group}" group_length)
    set(padded "${group}000000")
    string(SUBSTRING "${padded}" 0 6 padded)
    math(EXPR value "0x${padded}")
    math(EXPR chars "${group_length} / 2 + 1")  # 3 bytes: 4 characters, 2: 3, 1: 2
    foreach(shift 18 12 6 0)
      if(chars GREATER 0)
        math(EXPR index "(${value} >> ${shift}) & 63")
        string(SUBSTRING "${alphabet}" ${index} 1 char)
        string(APPEND result "${char}")
        math(EXPR chars "${chars} - 1")
      else()
        string(APPEND result "=")
      endif()
    endforeach()
    math(EXPR at "${at} + 6")
  endwhile()
  set(${out_var} "${result}" PARENT_SCOPE)
endfunction()

# The hash of every inline script of the finished page, however the scripts
# above were put together: the page's CSP allows these and nothing else.
set(hashes "")
set(rest "${page}")
while(TRUE)
  string(FIND "${rest}" "<script" start)
  if(start EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" ">" tag_end)
  string(SUBSTRING "${rest}" 0 ${tag_end} tag)
  math(EXPR body_start "${tag_end} + 1")
  string(SUBSTRING "${rest}" ${body_start} -1 rest)
  string(FIND "${rest}" "</script" body_end)
  if(body_end EQUAL -1)
    message(FATAL_ERROR "a script of the page has no end")
  endif()
  string(SUBSTRING "${rest}" 0 ${body_end} body)
  string(SUBSTRING "${rest}" ${body_end} -1 rest)
  if(NOT tag MATCHES "[ \t\n]src=" AND NOT tag MATCHES "[ \t\n]type=\"application/(octet-stream|json)\"")
    string(SHA256 digest "${body}")
    hex_to_base64(${digest} base64)
    string(APPEND hashes " 'sha256-${base64}'")
  endif()
endwhile()
string(FIND "${page}" "<!-- script hashes -->" placeholder)
if(placeholder EQUAL -1)
  message(FATAL_ERROR "the page's Content-Security-Policy has no place for the script hashes")
endif()
string(STRIP "${hashes}" hashes)
string(REPLACE "<!-- script hashes -->" "${hashes}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
