# The desktop windows with Qt Test on the offscreen platform, and a session against q5qel-sim.
if(TARGET q5desktop AND TARGET Qt6::Test)
  add_executable(q5_window_tests
    ${CMAKE_CURRENT_LIST_DIR}/window_tests_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_form_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/codeplug_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pager_round_trip_test.cpp)
  target_link_libraries(q5_window_tests PRIVATE q5desktop Qt6::Test)
  target_include_directories(q5_window_tests PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(q5_window_tests
                             PRIVATE Q5QEL_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  add_dependencies(q5_window_tests q5qel-language-files q5qel-sim)
  add_test(NAME q5_window_tests COMMAND q5_window_tests)
  set_tests_properties(q5_window_tests PROPERTIES TIMEOUT 600
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=")
endif()
