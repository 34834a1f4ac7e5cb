# The site's index.html: the page with its style, its script and the program's loader written into
# it, so the browser reads them with the page instead of asking for each after it. Run as a script:
#   cmake -DPAGE=<index.html> -DSTYLE=<css> -DSCRIPT=<page js> -DLOADER=<tumblor.js> -DOUT=<file>
#         -P InlinePage.cmake
file(READ ${PAGE} _page)
foreach(_part STYLE SCRIPT LOADER)
  file(READ ${${_part}} _${_part})
  string(FIND "${_${_part}}" "</script" _closes)
  string(FIND "${_${_part}}" "</style" _closesStyle)
  if(NOT _closes EQUAL -1 OR NOT _closesStyle EQUAL -1)
    message(FATAL_ERROR "${${_part}} says </script or </style and cannot be written into the page")
  endif()
endforeach()
get_filename_component(_style ${STYLE} NAME)
get_filename_component(_script ${SCRIPT} NAME)
get_filename_component(_loader ${LOADER} NAME)
foreach(_tag
    "<link rel=\"stylesheet\" href=\"${_style}\">|<style>\n${_STYLE}</style>"
    "<script src=\"${_script}\"></script>|<script>\n${_SCRIPT}</script>"
    "<script src=\"${_loader}\"></script>|<script>\n${_LOADER}\n</script>")
  string(FIND "${_tag}" "|" _bar)
  string(SUBSTRING "${_tag}" 0 ${_bar} _from)
  math(EXPR _bar "${_bar} + 1")
  string(SUBSTRING "${_tag}" ${_bar} -1 _to)
  string(FIND "${_page}" "${_from}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no ${_from}")
  endif()
  string(REPLACE "${_from}" "${_to}" _page "${_page}")
endforeach()
file(WRITE ${OUT} "${_page}")
