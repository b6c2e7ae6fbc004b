# The page of the web edition: its files, and where they are installed. The
# emscripten build (scripts/web) builds and installs it; a native build that is
# told where a built page is (scripts/package passes
# -DZM_WEB_PAGE_DIR=build-web/web, built by scripts/web --page) installs it
# beside the programs, so that the Debian package holds it too.
set(ZM_WEB_PAGE_SOURCES index.html zolmark.css zolmark.js)
set(ZM_WEB_PAGE_FILES ${ZM_WEB_PAGE_SOURCES} zolmark-core.js)
set(ZM_WEB_PAGE_DESTINATION ${CMAKE_INSTALL_DATADIR}/zolmark-manager/web)

function(zm_install_web_page folder)
  list(TRANSFORM ZM_WEB_PAGE_FILES PREPEND ${folder}/ OUTPUT_VARIABLE paths)
  install(FILES ${paths} DESTINATION ${ZM_WEB_PAGE_DESTINATION})
endfunction()

if(NOT EMSCRIPTEN)
  set(ZM_WEB_PAGE_DIR "" CACHE PATH "A built page of the web edition (scripts/web --page) to install")
  if(ZM_WEB_PAGE_DIR)
    foreach(file ${ZM_WEB_PAGE_FILES})
      if(NOT EXISTS ${ZM_WEB_PAGE_DIR}/${file})
        message(FATAL_ERROR "ZM_WEB_PAGE_DIR has no ${file}: scripts/web --page builds the page")
      endif()
    endforeach()
    zm_install_web_page(${ZM_WEB_PAGE_DIR})
  endif()
endif()
