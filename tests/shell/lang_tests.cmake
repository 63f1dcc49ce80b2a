q5_add_gtest(q5_lang_tests
  SOURCES
    language_file_text_test.cpp
    lang_pack_test.cpp
    code_message_test.cpp
    msg_file_test.cpp
    tone_test.cpp
  LIBS q5lang PkgConfig::FLUIDSYNTH)
add_dependencies(q5_lang_tests q5qel-language-files q5qel-tones)

# The command line's failure lines read the message file beside it.
if(TARGET q5qel-cli)
  q5_add_gtest(q5_cli_message_tests SOURCES cli_message_test.cpp LIBS q5lang)
  add_dependencies(q5_cli_message_tests q5qel-cli q5qel-language-files)
endif()

# The real message box, answered by a timer (offscreen).
if(TARGET q5messagebox AND TARGET Qt6::Test)
  add_executable(q5_message_box_widget_tests message_box_widget_test.cpp)
  target_link_libraries(q5_message_box_widget_tests PRIVATE q5messagebox Qt6::Test)
  add_test(NAME q5_message_box_widget_tests COMMAND q5_message_box_widget_tests)
  set_tests_properties(q5_message_box_widget_tests PROPERTIES
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=" TIMEOUT 120)
endif()
