# Writes the self-contained page: the template with its style sheet, its
# scripts and the module (JavaScript with the wasm inside) put in place.
#   cmake -DPAGE_DIR=... -DMODULE=vantrel_module.js -DOUTPUT=vantrel.html -P make_page.cmake
file(READ ${PAGE_DIR}/vantrel.html page)
file(READ ${PAGE_DIR}/vantrel.css style)
string(REPLACE "<!-- style -->" "<style>\n${style}</style>" page "${page}")

set(scripts "")
foreach(name tables pictures dialogs explore menus window keyboard start)
  file(READ ${PAGE_DIR}/${name}.js code)
  string(APPEND scripts "${code}\n")
endforeach()
file(READ ${MODULE} module)
# A script's text ends at the first "</script": none may appear inside.
string(REPLACE "</script" "<\\/script" module "${module}")
string(REPLACE "</script" "<\\/script" scripts "${scripts}")
string(REPLACE "<!-- module -->" "<script>\n${module}</script>" page "${page}")
string(REPLACE "<!-- scripts -->" "<script>\n\"use strict\";\n${scripts}</script>" page "${page}")
file(WRITE ${OUTPUT} "${page}")
