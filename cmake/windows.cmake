# Pulsaris for Windows: the program with what it loads beside it (there is no windeployqt
# here), and its installers. `cpack` in the build folder makes Pulsaris-<version>-win64.exe,
# an NSIS installer for every user of the machine, and the same files as a portable .zip.

# The Qt libraries the program links, and the plugins Qt loads for it: the platform, and the
# SVG reader and icon engine of the pictures. Qt finds them through qt.conf beside the program.
foreach(library Core Gui Widgets PrintSupport Svg)
  install(FILES $<TARGET_FILE:Qt6::${library}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QSvgPlugin> DESTINATION plugins/imageformats)
install(FILES $<TARGET_FILE:Qt6::QSvgIconPlugin> DESTINATION plugins/iconengines)
install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/qt.conf DESTINATION .)

# Qt's own texts in French: the host's catalogue of the same Qt release (a .qm is the same
# file on every platform).
find_file(PULSARIS_QT_FRENCH qtbase_fr.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${PULSARIS_QT_FRENCH} DESTINATION translations)

# The compiler's runtime, which every MinGW program and the Qt libraries link.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${runtime_path}")
    message(FATAL_ERROR "The MinGW runtime ${runtime} was not found")
  endif()
  install(FILES ${runtime_path} DESTINATION .)
endforeach()

# The libraries come with their symbols, which only a debugger reads; the program's own files
# are stripped by CPack. The strip runs on the installed copies.
install(CODE "
  file(GLOB_RECURSE libraries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
  foreach(library IN LISTS libraries)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${library}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()")

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Pulsaris)
set(CPACK_PACKAGE_VENDOR "L'équipe Pulsaris")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME Pulsaris-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Pulsaris)
# One key whatever the version, so that a newer installer finds the older one to remove.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Pulsaris)
set(CPACK_PACKAGE_EXECUTABLES pulsaris Pulsaris)
set(CPACK_STRIP_FILES ON)
# CPack's default installer is 32-bit, which a 64-bit-only Windows (or Wine) cannot start.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME Pulsaris)
set(CPACK_NSIS_DISPLAY_NAME Pulsaris)
set(CPACK_NSIS_INSTALLED_ICON_NAME pulsaris.exe)
set(CPACK_NSIS_MUI_ICON ${PULSARIS_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${PULSARIS_WINDOWS_ICON})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
include(CPack)
