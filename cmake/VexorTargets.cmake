# The source folders in dependency order; tests/ mirrors them.
set(VEXOR_FOLDERS
  platform/core platform
  model
  files files/dialogs
  scene/base scene scene/platform tools/scene-demo
  gridview/core gridview
  controls/core controls/core/flat controls controls/flat controls/forms
  constructions/core constructions
  main/settings/core main/settings main/help main/startup/core main/commands/core
  main
  help)

# vexor_test(<name> SOURCES <files...> LIBS <targets...> [GUI | HEADLESS_GL | OFFSCREEN])
# One CTest entry per test program; GUI tests carry the "gui" label and each
# runs under a virtual X server of its own, so that tests running side by
# side never share a pointer, focus or screen. HEADLESS_GL tests (label
# "gl") draw with Mesa's software OpenGL without a window system; like the
# GUI tests they skip leak checking, as the driver leaks at exit. OFFSCREEN
# tests only paint and type: they run on Qt's offscreen platform, without a
# display. Whatever draws the scene checks in every frame that the buffers
# the drawing keeps match the solids (VEXOR3D_TEST_BUFFERS), the programs
# the end-to-end tests start too.
function(vexor_test name)
  cmake_parse_arguments(T "GUI;HEADLESS_GL;OFFSCREEN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(T_GUI OR T_OFFSCREEN)
    # Widget test programs bring a main() that creates the application,
    # their own or vexor_gui_test_main.
    target_link_libraries(${name} PRIVATE Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if(T_GUI)
    vexor_gui_test_run(${name} ${name} 1280x1024x24)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(T_HEADLESS_GL)
    set_tests_properties(${name} PROPERTIES LABELS gl
      ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0;VEXOR3D_TEST_BUFFERS=1")
  elseif(T_OFFSCREEN)
    set_tests_properties(${name} PROPERTIES LABELS offscreen
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VEXOR3D_TEST_BUFFERS=1")
  else()
    set_tests_properties(${name} PROPERTIES LABELS core)
  endif()
endfunction()

# vexor_gui_test_run(<name> <test program> <screen>)
# A CTest entry running a GUI test program under a virtual X server of its
# own whose screen is <screen> ("1280x1024x24").
function(vexor_gui_test_run name target screen)
  add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 ${screen}" $<TARGET_FILE:${target}>)
  set_tests_properties(${name} PROPERTIES LABELS gui
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0;VEXOR3D_TEST_BUFFERS=1")
endfunction()

# vexor_bench(<name> SOURCES <files...> LIBS <targets...>)
function(vexor_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# vexor_folder_sources(<out>)
# Every .cpp of the current folder and its sub-folders, except those under a
# sub-folder with a CMakeLists.txt of its own (files/dialogs is a library of
# its own), so a new file or sub-folder needs no edit here.
function(vexor_folder_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${own_lists})
    get_filename_component(own_dir ${list_file} DIRECTORY)
    foreach(source ${sources})
      string(FIND "${source}" "${own_dir}/" at)
      if(at EQUAL 0)
        list(REMOVE_ITEM sources ${source})
      endif()
    endforeach()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vexor_library(<name> [DEPS <targets...>])
# A folder's library from every .cpp in it and its sub-folders; header-only
# while it has none.
function(vexor_library name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  vexor_folder_sources(sources)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# vexor_folder_tests(<name> LIBS <targets...> [GUI | HEADLESS_GL | OFFSCREEN])
# One test program from every .cpp in the folder and its sub-folders.
function(vexor_folder_tests name)
  cmake_parse_arguments(F "GUI;HEADLESS_GL;OFFSCREEN" "" "LIBS" ${ARGN})
  vexor_folder_sources(sources)
  if(NOT sources)
    return()
  endif()
  if(F_GUI)
    vexor_test(${name} GUI SOURCES ${sources} LIBS ${F_LIBS})
  elseif(F_HEADLESS_GL)
    vexor_test(${name} HEADLESS_GL SOURCES ${sources} LIBS ${F_LIBS})
  elseif(F_OFFSCREEN)
    vexor_test(${name} OFFSCREEN SOURCES ${sources} LIBS ${F_LIBS})
  else()
    vexor_test(${name} SOURCES ${sources} LIBS ${F_LIBS})
  endif()
endfunction()
