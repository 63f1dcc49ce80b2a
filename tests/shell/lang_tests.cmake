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
