# edu_install_desktop_entry(<program> TEMPLATE <file.desktop.in> ICON <file.svg>)
# Installs <prefix>/share/applications/edusuite-<program>.desktop, whose Exec names the installed
# program under <prefix>/<EDU_INSTALL_DIR>/<program>/ (the prefix given to cmake --install), and
# the icon as <prefix>/share/icons/hicolor/scalable/apps/edusuite-<program>.svg.
include_guard(GLOBAL)

function(edu_install_desktop_entry program)
  cmake_parse_arguments(D "" "TEMPLATE;ICON" "" ${ARGN})
  get_filename_component(template ${D_TEMPLATE} ABSOLUTE)
  get_filename_component(icon ${D_ICON} ABSOLUTE)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME edusuite-${program}.svg)
  install(CODE "
    set(edu_prefix \"\${CMAKE_INSTALL_PREFIX}\")
    if(IS_ABSOLUTE \"${EDU_INSTALL_DIR}\")
      set(EDU_PROGRAM_DIR \"${EDU_INSTALL_DIR}/${program}\")
    else()
      set(EDU_PROGRAM_DIR \"\${edu_prefix}/${EDU_INSTALL_DIR}/${program}\")
    endif()
    set(EDU_PROGRAM \"\${EDU_PROGRAM_DIR}/${program}\")
    set(edu_entry \"\$ENV{DESTDIR}\${edu_prefix}/${CMAKE_INSTALL_DATADIR}/applications/edusuite-${program}.desktop\")
    message(STATUS \"Installing: \${edu_entry}\")
    configure_file(\"${template}\" \"\${edu_entry}\" @ONLY)
  ")
endfunction()
