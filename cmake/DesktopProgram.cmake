# SPDX-License-Identifier: MIT
# Installs a program with its desktop entry, AppStream metainfo and icon (scalable, and drawn at
# each of DESKTOP_ICON_SIZES by scripts/icons.sh), all under one reverse-DNS id, and remembers
# the files for validation in the test suite, which holds the metainfo's newest release to the
# project's version and KROVOLISK_RELEASE_DATE. The entry and the metainfo are written in English
# (<id>.desktop.in, <id>.metainfo.xml.in) and take the translations of every language of
# po/LINGUAS at build time (msgfmt --desktop, msgfmt --xml by gettext's ITS rules for metainfo).
# The icon is also compiled in as :/icons/<id>.svg (library <program>_icon), for a window to show
# where no icon is installed.
set(DESKTOP_ICON_SIZES 16 22 24 32 48 64 128 256)
function(add_desktop_program program id)
    set(dir ${PROJECT_SOURCE_DIR}/${program}/desktop)
    set(po ${PROJECT_SOURCE_DIR}/po)
    set(translations ${po}/LINGUAS)
    foreach(language IN LISTS KROVOLISK_LANGUAGES)
        list(APPEND translations ${po}/${language}.po)
    endforeach()
    set(entry ${PROJECT_BINARY_DIR}/applications/${id}.desktop)
    add_custom_command(OUTPUT ${entry}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/applications
        COMMAND ${MSGFMT} --desktop --template=${dir}/${id}.desktop.in -d ${po} -o ${entry}
        DEPENDS ${dir}/${id}.desktop.in ${translations}
        COMMENT "Desktop entry ${id}.desktop"
        VERBATIM)
    set(english ${PROJECT_BINARY_DIR}/metainfo/${id}.metainfo.xml.in)
    set(metainfo ${PROJECT_BINARY_DIR}/metainfo/${id}.metainfo.xml)
    configure_file(${dir}/${id}.metainfo.xml.in ${english} @ONLY)
    add_custom_command(OUTPUT ${metainfo}
        COMMAND ${MSGFMT} --xml --template=${english} -d ${po} -o ${metainfo}
        DEPENDS ${english} ${translations}
        COMMENT "Metainfo ${id}.metainfo.xml"
        VERBATIM)
    add_custom_target(${program}_desktop_files ALL DEPENDS ${entry} ${metainfo})
    add_resource_library(${program}_icon "${program}_icon" PREFIX "/icons" BASE ${dir}
                         FILES ${dir}/${id}.svg)
    target_link_libraries(${program} PRIVATE ${program}_icon)
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${dir}/${id}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size IN LISTS DESKTOP_ICON_SIZES)
        install(FILES ${dir}/icons/${size}/${id}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    set(${program}_DESKTOP_FILE ${entry} PARENT_SCOPE)
    set(${program}_DESKTOP_TEMPLATE ${dir}/${id}.desktop.in PARENT_SCOPE)
    set(${program}_METAINFO_TEMPLATE ${english} PARENT_SCOPE)
    set(${program}_METAINFO_FILE ${metainfo} PARENT_SCOPE)
    set(${program}_ICONS_DIR ${dir}/icons PARENT_SCOPE)
    set(DESKTOP_PROGRAMS ${DESKTOP_PROGRAMS} ${program} PARENT_SCOPE)
endfunction()
